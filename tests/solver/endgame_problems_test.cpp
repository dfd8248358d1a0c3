// Problems 20 to 39 (6 to 26 empty squares): minutes under the sanitizers,
// so they run only when ORVAN_LONG_TESTS=1 asks for the long runs.
#include <gtest/gtest.h>

#include <variant>

#include "solver/endgame_solver.h"
#include "tests/solver/problem_data.h"
#include "tests/test_support.h"

namespace orvan::solver {
namespace {

TEST(EndgameProblems, TwentyToThirtyNineWithOneThread) {
    if (!testing::LongRun()) GTEST_SKIP() << "set ORVAN_LONG_TESTS=1 to run them";
    const auto problems = testing::EndgameProblems();
    EndgameSolver solver({1, 64});
    for (const EndgameProblem& problem : problems) {
        if (problem.number < 20 || problem.number > 39) continue;
        const Position p = std::get<Position>(PositionOfText(problem.board, problem.blackToMove));
        const SolveResult result = solver.Solve(p);
        EXPECT_EQ(result.value, problem.best) << "problem " << problem.number;
        bool bestListed = false;
        for (const auto& [name, value] : problem.moves)
            bestListed =
                bestListed || (value == problem.best && MoveOfName(name) == result.bestMove);
        EXPECT_TRUE(bestListed) << "problem " << problem.number << " " << MoveName(result.bestMove);
    }
}

}  // namespace
}  // namespace orvan::solver
