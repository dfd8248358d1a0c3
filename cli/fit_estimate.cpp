#include "cli/fit_estimate.h"

#include <array>
#include <cmath>
#include <vector>

#include "cli/lcg.h"
#include "solver/endgame_solver.h"
#include "solver/estimate.h"

namespace orvan {

namespace {

using solver::Bits;
using solver::Features;
using solver::kFeatureCount;
using solver::Position;

struct Sample {
    Features features;
    double label;
};

// Least squares with a little ridge, by the normal equations.
std::array<double, kFeatureCount> Fit(const std::vector<Sample>& samples) {
    constexpr int n = kFeatureCount;
    double a[n][n + 1] = {};
    for (const Sample& s : samples) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) a[i][j] += s.features[i] * s.features[j];
            a[i][n] += s.features[i] * s.label;
        }
    }
    for (int i = 0; i < n; ++i) a[i][i] += 1.0;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        for (int k = 0; k <= n; ++k) std::swap(a[col][k], a[pivot][k]);
        for (int r = 0; r < n; ++r) {
            if (r == col || a[col][col] == 0) continue;
            const double factor = a[r][col] / a[col][col];
            for (int k = col; k <= n; ++k) a[r][k] -= factor * a[col][k];
        }
    }
    std::array<double, n> w{};
    for (int i = 0; i < n; ++i) w[i] = a[i][i] != 0 ? a[i][n] / a[i][i] : 0;
    return w;
}

double MeanError(const std::vector<Sample>& samples, const std::array<double, kFeatureCount>& w) {
    double sum = 0;
    for (const Sample& s : samples) {
        double v = 0;
        for (int i = 0; i < kFeatureCount; ++i) v += w[i] * s.features[i];
        sum += std::fabs(v - s.label);
    }
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

}  // namespace

std::vector<Position> SelfPlayGame(Lcg& random) {
    Position p = std::get<Position>(solver::PositionOfText(
        "---------------------------OX------XO---------------------------", true));
    std::vector<Position> line{p};
    for (int ply = 0;; ++ply) {
        Bits moves = p.Moves();
        if (!moves) {
            p = p.Pass();
            if (!p.Moves()) break;
            continue;
        }
        int sq;
        if (ply < 10 || random.Below(8) == 0) {
            int pick = random.Below(solver::PopCount(moves));
            while (pick-- > 0) moves &= moves - 1;
            sq = solver::FirstBit(moves);
        } else {
            sq = solver::Estimate(p, 10.0, 2).bestMove;
        }
        p = p.Play(sq);
        line.push_back(p);
    }
    return line;
}

void RunFitEstimate(int games, uint64_t seed, std::FILE* out) {
    Lcg random(seed);
    solver::EndgameSolver exact({1, 64});
    std::vector<Sample> late;
    std::vector<std::vector<Position>> lines;
    for (int g = 0; g < games; ++g) {
        lines.push_back(SelfPlayGame(random));
        for (const Position& p : lines.back()) {
            const int empties = p.Empties();
            if (empties < 12 || empties > 18) continue;
            late.push_back({solver::FeaturesOf(p), static_cast<double>(exact.Solve(p).value)});
        }
    }
    const auto lateWeights = Fit(late);
    std::vector<Sample> early;
    for (const auto& line : lines) {
        for (const Position& p : line) {
            const int empties = p.Empties();
            if (empties < 22 || empties > 34) continue;
            early.push_back(
                {solver::FeaturesOf(p), static_cast<double>(solver::Estimate(p, 10.0, 4).value)});
        }
    }
    const auto earlyWeights = Fit(early);
    std::fprintf(out,
                 "// Written by scripts/fit-estimate.sh (orvan-engine fit-estimate %d %llu); do "
                 "not edit.\n// %zu positions of 12-18 empty squares, mean error %.2f discs; "
                 "%zu of 22-34, %.2f.\n",
                 games, static_cast<unsigned long long>(seed), late.size(),
                 MeanError(late, lateWeights), early.size(), MeanError(early, earlyWeights));
    const auto print = [out](const char* name, const std::array<double, kFeatureCount>& w) {
        std::fprintf(out, "constexpr double %s[kFeatureCount] = {", name);
        for (int i = 0; i < kFeatureCount; ++i) std::fprintf(out, "%s%.4f", i ? ", " : "", w[i]);
        std::fprintf(out, "};\n");
    };
    print("kEarlyWeights", earlyWeights);
    print("kLateWeights", lateWeights);
}

}  // namespace orvan
