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
void Unpack(std::array<PhaseWeights, kPhaseCount>& phases) {
    const PatternLayout& layout = Layout();
    static std::array<int16_t, kPatternCodes + 2> canonical;  // static: large
    size_t at = 0;
    for (PhaseWeights& phase : phases) {
        const int count = layout.canonicalSize + 2;
        for (int i = 0; i < count;) {
            const int16_t v = kPatternWeights[at++];
            if (v != 0) {
                canonical[static_cast<size_t>(i++)] = v;
                continue;
            }
            for (int run = kPatternWeights[at++]; run > 0; --run)
                canonical[static_cast<size_t>(i++)] = 0;
        }
        phase.constant = canonical[0];
        phase.mobility = canonical[1];
        for (int code = 0; code < layout.tableSize; ++code)
            phase.table[static_cast<size_t>(code)] =
                canonical[static_cast<size_t>(layout.canonical[static_cast<size_t>(code)] + 2)];
    }
}

const std::array<PhaseWeights, kPhaseCount>& Weights() {
    static std::array<PhaseWeights, kPhaseCount> phases;
    static const bool unpacked = (Unpack(phases), true);
    (void)unpacked;
    return phases;
}

}  // namespace

int EvaluateScaled(const Position& p) {
    const PhaseWeights& w = Weights()[static_cast<size_t>(PhaseOf(p.Empties()))];
    int indices[kInstanceCount];
    InstanceIndices(p, indices);
    int sum = w.constant +
              w.mobility * (PopCount(p.Moves()) - PopCount(LegalMoves(p.opponent, p.player)));
    for (const int index : indices) sum += w.table[static_cast<size_t>(index)];
    return sum;
}

}  // namespace orvan::solver
