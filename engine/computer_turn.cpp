#include "engine/computer_turn.h"

#include <algorithm>

#include "engine/evaluation.h"
#include "engine/move_lists.h"
#include "engine/ply_rules.h"
#include "engine/search_choice.h"
#include "game/board_text.h"
#include "game/history.h"
#include "game/rules.h"

namespace orvan {

void SetEvalMode(GameState& g) { g.evalMode = EvalPhaseAt(g.moveNumber); }

namespace {

// The search has no test for the end of the game, so a move that takes every
// one of the player's discs can lose to one of higher value. Such a move wins
// on the spot: the first of them in scan order replaces the search's choice.
// The search's value, hint and node count stay as it left them. The player's
// discs are counted on the board: after a set-up the counters may differ.
void PreferWipeout(GameState& g) {
    const int32_t playerDiscs = CountDiscs(g.board, kPlayer);
    FindLegalSquare(g, kComputer, [&g, playerDiscs](int s) {
        if (g.flipCount - 1 != playerDiscs) return false;
        g.bestSquare = s;
        g.bestFlipCount = g.flipCount - 1;
        std::copy(&g.flipList[1], &g.flipList[g.flipCount], g.bestFlips);
        return true;
    });
}

}  // namespace

SearchResult ThinkComputerMove(GameState& g, SearchProgress& progress, int32_t recordedSquare) {
    const int64_t nodesBefore = g.probeCount;
    ApplyEndgameWeights(g);
    BuildEmptyList(g);
    g.rootBest = kRootStart;
    if (CountsFlips(g)) ClearPlayingWeights(g);
    g.computerPassed = 0;
    g.thinkProgress = 0;
    g.bestSquare = kNoBestSquare;
    g.bestFlipCount = 0;
    if (recordedSquare == kSearchMove) {
        SearchResult found = RunChosenSearch(g, progress);
        PreferWipeout(g);
        found.bestSquare = g.bestSquare;
        found.flipCount = g.bestFlipCount;
        std::copy(g.bestFlips, g.bestFlips + g.bestFlipCount, found.flips);
        return found;
    }
    g.hintColumn = 0;
    g.hintRow = 0;
    if (recordedSquare != kPass) {
        g.probeSquare = recordedSquare;
        ProbeComputerMove(g);
        if (g.flipCount > 1) {  // otherwise not a move: the turn passes
            g.bestSquare = recordedSquare;
            g.bestFlipCount = g.flipCount - 1;
            std::copy(&g.flipList[1], &g.flipList[g.flipCount], g.bestFlips);
        }
    }
    return ResultInRecord(g, nodesBefore);
}

namespace {
bool BoardDecided(const GameState& g) {
    return g.computerDiscs + g.playerDiscs == 64 || g.computerDiscs == 0 || g.playerDiscs == 0;
}
}  // namespace

TurnOutcome PlayComputerTurn(GameState& g, SearchProgress& progress, int32_t recordedSquare) {
    SetEvalMode(g);
    if ((g.playerMustPass == 1 && g.computerPassed == 1) || BoardDecided(g))
        return TurnOutcome::GameOverAtStart;

    ThinkComputerMove(g, progress, recordedSquare);
    progress.SetProgress(0);

    if (g.bestSquare == kNoBestSquare && g.playerMustPass == 1) return TurnOutcome::GameOver;
    if (g.bestSquare == kNoBestSquare) {
        PlayerToMoveFlag(g, g.moveNumber) = 1;
        g.computerPassed = 1;
        // When the player cannot move either, the game is over now rather than
        // leaving the player without a move and without a PASS button.
        CheckPlayerMustPass(g);
        return g.playerMustPass == 1 ? TurnOutcome::GameOver : TurnOutcome::ComputerPassed;
    }

    PlayMove(g, g.bestSquare, g.bestFlips, g.bestFlipCount, kComputer);
    PlayerToMoveFlag(g, g.moveNumber) = 0;
    RecordPosition(g);
    if (BoardDecided(g)) return TurnOutcome::GameOver;
    CheckPlayerMustPass(g);
    PlayerToMoveFlag(g, g.moveNumber) = g.playerMustPass == 1 ? 0 : 1;
    // Neither side can move: the game is over now, not after a PASS that
    // could only lead to the result.
    if (g.playerMustPass == 1 && !HasLegalMove(g, kComputer)) return TurnOutcome::GameOver;
    return g.playerMustPass == 1 ? TurnOutcome::MovedPlayerMustPass : TurnOutcome::Moved;
}

}  // namespace orvan
