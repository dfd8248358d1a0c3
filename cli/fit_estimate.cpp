/*
 * Fits the weights of the solver's pattern evaluation to self-played positions and prints them as
 * a C++ table. RunFitEstimate sorts the positions into phases, labels each with an exact score or
 * a shallow search, and lets Fit adjust that phase's part of the shared Model. Phases must run in
 * ascending order, because each starts from the weights of the one before and Search labels
 * positions with the model as fitted so far. PrintWeights packs the result at the end.
 */
#include "cli/fit_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <vector>

#include "cli/lcg.h"
#include "cli/self_play.h"
#include "solver/endgame_solver.h"
#include "solver/pattern_eval.h"
#include "solver/patterns.h"

namespace orvan {

namespace {

using solver::Bits;
using solver::kInstanceCount;
using solver::kPhaseCount;
using solver::Position;

constexpr int kExactEmpties = 16;  // labelled by the solver up to here, in milliseconds
constexpr int kLabelDepth = 4;     // the search that labels earlier positions
constexpr int kEpochs = 300;
constexpr double kStep = 0.02;   // about one over the weights a position adds up
constexpr double kRidge = 50.0;  // pulls rarely seen codes towards zero
constexpr int kHoldOut = 10;     // one sample in this many only measures the fit

// A position reduced to what the linear model reads. The label, in discs for the side to move,
// stays 0 until RunFitEstimate fills it in, so Fit must not see a sample before that.
struct Sample {
    Position position;
    std::array<uint32_t, kInstanceCount> index;  // canonical codes
    int mobility;
    double label = 0;
};

// Every phase's weights: the constant, the mobility weight, then the canonical codes.
struct Model {
    // The two extra places hold the constant and the mobility weight, which is why code c has its
    // weight at c + 2 throughout.
    int stride = solver::Layout().canonicalSize + 2;
    std::vector<double> w = std::vector<double>(static_cast<size_t>(kPhaseCount * stride), 0.0);
    double* Phase(int phase) { return w.data() + static_cast<size_t>(phase * stride); }
};

// Codes go through the canonical table, so instances that map to the same code share one weight. A
// code occurring twice in a position counts twice, in Predict and in Fit alike.
Sample SampleOf(const Position& p) {
    Sample s;
    s.position = p;
    int indices[kInstanceCount];
    solver::InstanceIndices(p, indices);
    const auto& layout = solver::Layout();
    for (int i = 0; i < kInstanceCount; ++i)
        s.index[static_cast<size_t>(i)] =
            static_cast<uint32_t>(layout.canonical[static_cast<size_t>(indices[i])]);
    // Own moves minus the opponent's: 8 against 5 gives 3.
    s.mobility =
        solver::PopCount(p.Moves()) - solver::PopCount(solver::LegalMoves(p.opponent, p.player));
    return s;
}

double Predict(const double* w, const Sample& s) {
    double v = w[0] + w[1] * s.mobility;
    for (const uint32_t i : s.index) v += w[i + 2];
    return v;
}

// Clamped because no score exceeds 64 discs; Fit works with the unclamped prediction.
double Evaluate(Model& model, const Position& p) {
    return std::clamp(Predict(model.Phase(solver::PhaseOf(p.Empties())), SampleOf(p)), -64.0, 64.0);
}

// Alpha-beta on the model, children tried best first by their evaluation.
double Search(Model& model, const Position& p, int depth, double alpha, double beta) {
    const Bits moves = p.Moves();
    // A pass costs no depth. It cannot recurse forever, since the opponent is known to have a move
    // or the game is scored as finished.
    if (!moves) {
        const Position passed = p.Pass();
        if (!passed.Moves()) return solver::FinalScore(p);
        return -Search(model, passed, depth, -beta, -alpha);
    }
    // Tested after the pass, so the model is asked only about positions with a move, the kind it
    // is fitted on.
    if (depth == 0) return Evaluate(model, p);
    std::array<std::pair<double, Position>, solver::kMaxMoves> children;
    int count = 0;
    for (Bits m = moves; m; m &= m - 1) {
        const Position child = p.Play(solver::FirstBit(m));
        // At depth 1 each child is evaluated by its own call anyway, so an ordering value would
        // only double the work.
        children[static_cast<size_t>(count++)] = {depth > 1 ? Evaluate(model, child) : 0.0, child};
    }
    // Child values are the opponent's view, so the lowest comes first: a child at -6 is worth 6
    // here.
    std::sort(children.begin(), children.begin() + count,
              [](const auto& a, const auto& b) { return a.first < b.first; });
    double best = -1000;
    for (int i = 0; i < count; ++i) {
        const double v =
            -Search(model, children[static_cast<size_t>(i)].second, depth - 1, -beta, -alpha);
        if (v > best) {
            best = v;
            alpha = std::max(alpha, v);
            if (alpha >= beta) break;
        }
    }
    return best;
}

struct FitReport {
    size_t samples = 0;
    double trainError = 0;
    double heldOutError = 0;
};

// Gradient steps on the squared error, each code's step scaled by how often
// it is seen.
FitReport Fit(double* w, int stride, const std::vector<Sample>& all, int maxEmpties) {
    // The hold-out goes by index in this filtered list: of 25 samples, 0, 10 and 20 only measure
    // the fit. A lone sample is held out, and the weights then stay as they were.
    std::vector<Sample> samples;
    for (const Sample& s : all)
        if (s.position.Empties() <= maxEmpties) samples.push_back(s);
    std::vector<double> seen(static_cast<size_t>(stride), 0.0);
    std::vector<double> gradient(static_cast<size_t>(stride), 0.0);
    // Starts at 1 so that the division by it is defined even when every mobility is 0.
    double mobilitySquares = 1;
    for (size_t n = 0; n < samples.size(); ++n) {
        if (n % kHoldOut == 0) continue;
        for (const uint32_t i : samples[n].index) seen[i + 2] += 1;
        seen[0] += 1;
        mobilitySquares += samples[n].mobility * samples[n].mobility;
    }
    seen[1] = mobilitySquares;
    for (int epoch = 0; epoch < kEpochs; ++epoch) {
        std::fill(gradient.begin(), gradient.end(), 0.0);
        for (size_t n = 0; n < samples.size(); ++n) {
            if (n % kHoldOut == 0) continue;
            const Sample& s = samples[n];
            // All residuals of an epoch use the same weights, which move only after the last
            // sample.
            const double r = s.label - Predict(w, s);
            gradient[0] += r;
            gradient[1] += r * s.mobility;
            for (const uint32_t i : s.index) gradient[i + 2] += r;
        }
        // The constant moves by the mean residual: 2, 4 and -3 raise it by 1.
        w[0] += gradient[0] / std::max(seen[0], 1.0);
        w[1] += gradient[1] / seen[1];
        // A code seen 50 times with residual 4 each time moves by 0.02 * 200 / 100 = 0.04, one
        // seen once by about 0.0016. A code not seen in training has no gradient and keeps the
        // weight inherited from the phase before.
        for (int i = 2; i < stride; ++i)
            w[i] +=
                kStep * gradient[static_cast<size_t>(i)] / (seen[static_cast<size_t>(i)] + kRidge);
    }
    FitReport report;
    report.samples = samples.size();
    size_t train = 0;
    size_t held = 0;
    for (size_t n = 0; n < samples.size(); ++n) {
        // The report gives absolute errors, though the steps above reduce squared ones.
        const double e = std::fabs(samples[n].label - Predict(w, samples[n]));
        if (n % kHoldOut == 0) {
            report.heldOutError += e;
            ++held;
        } else {
            report.trainError += e;
            ++train;
        }
    }
    // The floor of 1 keeps a phase without samples from dividing by zero.
    report.trainError /= std::max<size_t>(train, 1);
    report.heldOutError /= std::max<size_t>(held, 1);
    return report;
}

// The weights in units of 1/kEvalScale disc, a run of zeros as 0 and its length.
void PrintWeights(Model& model, std::FILE* out) {
    std::vector<int> packed;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const double* w = model.Phase(phase);
        for (int i = 0; i < model.stride; ++i) {
            // Clamped to fit the int16_t table printed below.
            const int v = static_cast<int>(
                std::clamp(std::lround(w[i] * solver::kEvalScale), -32767L, 32767L));
            // The weights 5, 0, 0, 0, -2 become 5, 0, 3, -2. Lengths are at least 1, so a 0 in the
            // last place but one can only mean that the last number is a run length that may still
            // grow. Runs carry on across phase borders, and one longer than 32767 is split: 40000
            // zeros give 0, 32767, 0, 7233.
            if (v != 0) {
                packed.push_back(v);
            } else if (packed.size() >= 2 && packed[packed.size() - 2] == 0 &&
                       packed.back() < 32767) {
                ++packed.back();
            } else {
                packed.push_back(0);
                packed.push_back(1);
            }
        }
    }
    std::fprintf(out,
                 "// clang-format off\nconstexpr int kWeightScale = %d;\n"
                 "constexpr int16_t kPatternWeights[] = {\n",
                 solver::kEvalScale);
    for (size_t i = 0; i < packed.size(); ++i)
        std::fprintf(out, "%d,%s", packed[i], i % 24 == 23 || i + 1 == packed.size() ? "\n" : "");
    std::fprintf(out, "};\n// clang-format on\n");
}

}  // namespace

void RunFitEstimate(int games, uint64_t seed, std::FILE* out) {
    Lcg random(seed);
    // Positions without a move are left out, as Search passes on those instead of evaluating them.
    std::array<std::vector<Sample>, kPhaseCount> phases;
    for (int g = 0; g < games; ++g)
        for (const Position& p : SelfPlayGame(random))
            if (p.Moves())
                phases[static_cast<size_t>(solver::PhaseOf(p.Empties()))].push_back(SampleOf(p));
    solver::EndgameSolver exact({1, 64});
    Model model;
    std::fprintf(out,
                 "// Written by scripts/fit-estimate.sh (orvan-engine fit-estimate %d %llu); do "
                 "not edit.\n// Phase: positions, mean error in discs on those fitted and on "
                 "the tenth held out.\n",
                 games, static_cast<unsigned long long>(seed));
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        if (phase > 0)
            std::copy(model.Phase(phase - 1), model.Phase(phase - 1) + model.stride,
                      model.Phase(phase));
        // The exact labels first, then a search on weights fitted to them.
        std::vector<Sample>& samples = phases[static_cast<size_t>(phase)];
        bool searched = false;
        bool solved = false;
        for (Sample& s : samples) {
            if (s.position.Empties() <= kExactEmpties) {
                s.label = exact.Solve(s.position).value;
                solved = true;
            } else {
                searched = true;
            }
        }
        // Needed only for a phase with both kinds of label: the limit keeps the still unlabelled
        // samples, whose label is 0, out of this first fit. A phase with no exact labels is
        // searched with the weights copied from the phase before.
        if (searched && solved) Fit(model.Phase(phase), model.stride, samples, kExactEmpties);
        for (Sample& s : samples)
            if (s.position.Empties() > kExactEmpties)
                s.label = Search(model, s.position, kLabelDepth, -1000, 1000);
        // The limit of 64 takes in every sample, and the fit goes on from the weights already
        // there.
        const FitReport r = Fit(model.Phase(phase), model.stride, samples, 64);
        std::fprintf(out, "// %d: %zu, %.2f, %.2f\n", phase, r.samples, r.trainError,
                     r.heldOutError);
        std::fflush(out);
        // Progress goes to stderr to stay out of the generated table; the time is processor time
        // since the program started.
        std::fprintf(stderr, "phase %d fitted at %.1f s\n", phase,
                     static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    }
    PrintWeights(model, out);
}

}  // namespace orvan
