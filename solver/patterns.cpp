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
            layout.instances[static_cast<size_t>(instance++)] = {shape, size, squares};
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

void InstanceIndices(const Position& p, int* indices) {
    const PatternLayout& layout = Layout();
    // Each square's digit once, then every instance reads its squares' digits.
    uint8_t digit[64];
    for (int sq = 0; sq < 64; ++sq)
        digit[sq] = static_cast<uint8_t>((p.player >> sq & 1) + 2 * (p.opponent >> sq & 1));
    for (int i = 0; i < kInstanceCount; ++i) {
        const ShapeInstance& instance = layout.instances[static_cast<size_t>(i)];
        int code = 0;
        for (int k = 0; k < instance.size; ++k)
            code = code * 3 + digit[instance.squares[static_cast<size_t>(k)]];
        indices[i] = layout.codeOffset[static_cast<size_t>(instance.shape)] + code;
    }
}

}  // namespace orvan::solver
