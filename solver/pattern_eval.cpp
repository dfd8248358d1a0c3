#include "solver/pattern_eval.h"

#include <array>
#include <cstdint>

namespace orvan::solver {

namespace {

#include "solver/pattern_weights.inc"

static_assert(kWeightScale == kEvalScale);

struct PhaseWeights {
    int constant = 0;
    int mobility = 0;
    std::array<int16_t, kPatternCodes> table{};  // by codeOffset + code
};

// The weights of every phase, unpacked from their canonical codes: a 0 in the
// file is followed by how many zeros it stands for.
// A weights file written for other shapes does not fit: every weight is then
// zero rather than misread.
bool Unpack(std::array<PhaseWeights, kPhaseCount>& phases) {
    const PatternLayout& layout = Layout();
    static std::array<int16_t, kPatternCodes + 2> canonical;  // static: large
    constexpr size_t kSize = sizeof kPatternWeights / sizeof kPatternWeights[0];
    const size_t count = static_cast<size_t>(layout.canonicalSize) + 2;
    size_t at = 0;
    for (size_t phase = 0; phase < phases.size(); ++phase) {
        for (size_t i = 0; i < count;) {
            if (at >= kSize) return false;
            const int16_t v = kPatternWeights[at++];
            const int run = v != 0 ? 1 : at < kSize ? kPatternWeights[at++] : 0;
            if (run <= 0 || i + static_cast<size_t>(run) > count) return false;
            for (int k = 0; k < run; ++k) canonical[i++] = v;
        }
        phases[phase].constant = canonical[0];
        phases[phase].mobility = canonical[1];
        for (int code = 0; code < layout.tableSize; ++code)
            phases[phase].table[static_cast<size_t>(code)] =
                canonical[static_cast<size_t>(layout.canonical[static_cast<size_t>(code)] + 2)];
    }
    return at == kSize;
}

struct Loaded {
    std::array<PhaseWeights, kPhaseCount> phases;
    bool fits = false;
};

const Loaded& Weights() {
    static Loaded loaded;
    static const bool unpacked = [] {
        loaded.fits = Unpack(loaded.phases);
        if (!loaded.fits) loaded.phases = {};
        return true;
    }();
    (void)unpacked;
    return loaded;
}

}  // namespace

bool WeightsFitPatterns() { return Weights().fits; }

int EvaluateScaled(const Position& p) {
    const PhaseWeights& w = Weights().phases[static_cast<size_t>(PhaseOf(p.Empties()))];
    int indices[kInstanceCount];
    InstanceIndices(p, indices);
    int sum = w.constant +
              w.mobility * (PopCount(p.Moves()) - PopCount(LegalMoves(p.opponent, p.player)));
    for (const int index : indices) sum += w.table[static_cast<size_t>(index)];
    return sum;
}

}  // namespace orvan::solver
