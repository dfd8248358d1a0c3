#include "solver/patterns.h"

#include <algorithm>
#include <vector>

namespace orvan::solver {

namespace {

struct Square {
    int x, y;
};

// Each shape in its orientation at the a1 corner or the first row.
const std::vector<std::vector<Square>>& Shapes() {
    static const std::vector<std::vector<Square>> shapes = [] {
        std::vector<std::vector<Square>> s(kShapeCount);
        for (int x = 0; x < 8; ++x) s[0].push_back({x, 0});  // edge and its two X squares
        s[0].push_back({1, 1});
        s[0].push_back({6, 1});
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 5; ++x) s[1].push_back({x, y});  // 2 x 5 corner block
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) s[2].push_back({x, y});  // 3 x 3 corner block
        for (int row = 1; row <= 3; ++row)
            for (int x = 0; x < 8; ++x) s[static_cast<size_t>(2 + row)].push_back({x, row});
        for (int length = 8; length >= 4; --length)  // the diagonals of 8 squares down to 4
            for (int i = 0; i < length; ++i)
                s[static_cast<size_t>(6 + 8 - length)].push_back({i, i + 8 - length});
        return s;
    }();
    return shapes;
}

Square Transform(Square s, int t) {
    if (t & 1) s.x = 7 - s.x;
    if (t & 2) s.y = 7 - s.y;
    if (t & 4) std::swap(s.x, s.y);
    return s;
}

int Power3(int n) {
    int p = 1;
    while (n-- > 0) p *= 3;
    return p;
}

void BuildLayout(PatternLayout& layout) {
    int instance = 0;
    for (int shape = 0; shape < kShapeCount; ++shape) {
        const auto& base = Shapes()[static_cast<size_t>(shape)];
        const int size = static_cast<int>(base.size());
        std::vector<uint64_t> seen;
        // The shape's mirror: the position in the list of each square's image
        // under a symmetry that keeps the shape's squares, if one does.
        std::vector<int> mirror(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) mirror[static_cast<size_t>(i)] = i;
        for (int t = 0; t < 8; ++t) {
            std::array<int, kMaxShapeSquares> squares{};
            uint64_t set = 0;
            for (int i = 0; i < size; ++i) {
                const Square s = Transform(base[static_cast<size_t>(i)], t);
                squares[static_cast<size_t>(i)] = 8 * s.y + s.x;
                set |= uint64_t{1} << squares[static_cast<size_t>(i)];
            }
            if (std::find(seen.begin(), seen.end(), set) != seen.end()) continue;
            seen.push_back(set);
            layout.instances[static_cast<size_t>(instance++)] = {shape, size, squares, t};
        }
        for (int t = 1; t < 8; ++t) {
            bool keeps = true;
            std::vector<int> image(static_cast<size_t>(size));
            for (int i = 0; i < size && keeps; ++i) {
                const Square s = Transform(base[static_cast<size_t>(i)], t);
                keeps = false;
                for (int j = 0; j < size; ++j)
                    if (base[static_cast<size_t>(j)].x == s.x &&
                        base[static_cast<size_t>(j)].y == s.y)
                        image[static_cast<size_t>(i)] = j, keeps = true;
            }
            bool moves = false;  // a symmetry that keeps every square is no mirror
            for (int i = 0; i < size; ++i) moves = moves || image[static_cast<size_t>(i)] != i;
            if (keeps && moves) {
                mirror = image;
                break;
            }
        }
        const int codes = Power3(size);
        layout.codes[static_cast<size_t>(shape)] = codes;
        layout.codeOffset[static_cast<size_t>(shape)] = layout.tableSize;
        layout.canonicalOffset[static_cast<size_t>(shape)] = layout.canonicalSize;
        std::vector<int> rank(static_cast<size_t>(codes), -1);
        int canonical = 0;
        for (int code = 0; code < codes; ++code) {
            // The mirrored code: digit i moves to the place of its image.
            int mirrored = 0;
            for (int i = 0; i < size; ++i) {
                const int digit = code / Power3(size - 1 - i) % 3;
                mirrored += digit * Power3(size - 1 - mirror[static_cast<size_t>(i)]);
            }
            const int first = std::min(code, mirrored);
            if (rank[static_cast<size_t>(first)] < 0)
                rank[static_cast<size_t>(first)] = canonical++;
            layout.canonical[static_cast<size_t>(layout.tableSize + code)] =
                layout.canonicalSize + rank[static_cast<size_t>(first)];
        }
        layout.canonicalCount[static_cast<size_t>(shape)] = canonical;
        layout.tableSize += codes;
        layout.canonicalSize += canonical;
    }
}

}  // namespace

const PatternLayout& Layout() {
    // Static, not on the stack: the table of canonical codes is large.
    static PatternLayout layout;
    static const bool built = (BuildLayout(layout), true);
    (void)built;
    return layout;
}

namespace {

// The board's discs as seen through a symmetry: bit (x, y) of the result is
// bit (y, x), (x, 7 - y) or (7 - x, y) of the board.
Bits Transposed(Bits b) {
    Bits t = (b ^ (b >> 7)) & 0x00AA00AA00AA00AAULL;
    b ^= t ^ (t << 7);
    t = (b ^ (b >> 14)) & 0x0000CCCC0000CCCCULL;
    b ^= t ^ (t << 14);
    t = (b ^ (b >> 28)) & 0x00000000F0F0F0F0ULL;
    return b ^ t ^ (t << 28);
}
Bits RowsReversed(Bits b) { return __builtin_bswap64(b); }
Bits ColumnsReversed(Bits b) {
    b = ((b >> 1) & 0x5555555555555555ULL) | ((b & 0x5555555555555555ULL) << 1);
    b = ((b >> 2) & 0x3333333333333333ULL) | ((b & 0x3333333333333333ULL) << 2);
    return ((b >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((b & 0x0F0F0F0F0F0F0F0FULL) << 4);
}

// The base-3 value of up to eight squares' digits of one side, bit k of the
// index for the k-th square, the first most significant: kTernary[n][bits].
constexpr auto kTernary = [] {
    std::array<std::array<uint16_t, 256>, 9> table{};
    for (int n = 0; n <= 8; ++n)
        for (int bits = 0; bits < (1 << n); ++bits) {
            int value = 0;
            for (int k = 0; k < n; ++k) value = value * 3 + (bits >> k & 1);
            table[static_cast<size_t>(n)][static_cast<size_t>(bits)] = static_cast<uint16_t>(value);
        }
    return table;
}();

// The code of n squares: the mover's digit 1, the other side's 2.
int Digits(int n, unsigned own, unsigned other) {
    const auto& ternary = kTernary[static_cast<size_t>(n)];
    return ternary[own] + 2 * ternary[other];
}

int Digit(int sq, Bits own, Bits other) {
    return static_cast<int>((own >> sq & 1) + 2 * (other >> sq & 1));
}

constexpr Bits kMainDiagonal = 0x8040201008040201ULL;

// A shape's code where it lies in its base orientation, read off whole rows
// and diagonals at a time rather than square by square.
int BaseCode(int shape, Bits own, Bits other) {
    const auto row = [](Bits b, int y, unsigned mask) {
        return static_cast<unsigned>(b >> (8 * y)) & mask;
    };
    switch (shape) {
        case 0:  // the first row, then b2 and g2
            return Digits(8, row(own, 0, 0xFF), row(other, 0, 0xFF)) * 9 +
                   Digit(9, own, other) * 3 + Digit(14, own, other);
        case 1:  // two rows of five
            return Digits(5, row(own, 0, 0x1F), row(other, 0, 0x1F)) * 243 +
                   Digits(5, row(own, 1, 0x1F), row(other, 1, 0x1F));
        case 2:  // three rows of three
            return Digits(3, row(own, 0, 7), row(other, 0, 7)) * 729 +
                   Digits(3, row(own, 1, 7), row(other, 1, 7)) * 27 +
                   Digits(3, row(own, 2, 7), row(other, 2, 7));
        case 3:
        case 4:
        case 5:  // the second, third and fourth rows
            return Digits(8, row(own, shape - 2, 0xFF), row(other, shape - 2, 0xFF));
        default: {  // the diagonal (i, i + k) of 8 - k squares
            const int k = shape - 6;
            const auto diagonal = [k](Bits b) {
                return static_cast<unsigned>(ColumnsOf((b >> (8 * k)) & kMainDiagonal));
            };
            return Digits(8 - k, diagonal(own), diagonal(other));
        }
    }
}

}  // namespace

void InstanceIndices(const Position& p, int* indices) {
    const PatternLayout& layout = Layout();
    // Each symmetry's view of the board once, then the base shapes read off it.
    Bits seenOwn[8];
    Bits seenOther[8];
    for (int t = 0; t < 8; ++t) {
        Bits own = p.player;
        Bits other = p.opponent;
        if (t & 4) own = Transposed(own), other = Transposed(other);
        if (t & 2) own = RowsReversed(own), other = RowsReversed(other);
        if (t & 1) own = ColumnsReversed(own), other = ColumnsReversed(other);
        seenOwn[t] = own;
        seenOther[t] = other;
    }
    for (int i = 0; i < kInstanceCount; ++i) {
        const ShapeInstance& instance = layout.instances[static_cast<size_t>(i)];
        const auto t = static_cast<size_t>(instance.symmetry);
        indices[i] = layout.codeOffset[static_cast<size_t>(instance.shape)] +
                     BaseCode(instance.shape, seenOwn[t], seenOther[t]);
    }
}

}  // namespace orvan::solver
