// The rules: the start position, the two move probes, the player's pass test,
// and making and taking back a move. The probes read `probeSquare` and `board`
// and leave `flipCount`, `blockedDirections` and `flipList` behind; they never
// write the board.
#pragma once

#include "game/game_state.h"

namespace orvan {

// Directions in the order every probe tries them: down, down-right, down-left,
// left, right, up-right, up, up-left.
inline constexpr int kProbeDirections[8] = {+1, +11, -9, -10, +10, +9, -1, -11};

void ResetBoard(GameState& g, bool swapped);

void ProbeComputerMove(GameState& g);
void ProbePlayerMove(GameState& g);
void ProbeMove(GameState& g, int32_t side);  // side kComputer or kPlayer

void CheckPlayerMustPass(GameState& g);

// The one scan for legal squares: probes the empty squares in scan order and
// calls `visit(square)` for each where `side` may move, with the probe's
// results still in place. Stops, returning true, when `visit` returns true.
template <typename Visit>
bool FindLegalSquare(GameState& g, int32_t side, Visit visit) {
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int s = CellOf(column, row);
            if (g.board[s] != kEmpty) continue;
            g.probeSquare = s;
            ProbeMove(g, side);
            if (g.flipCount > 1 && visit(s)) return true;
        }
    }
    return false;
}

// Whether `side` may move on the empty `square` of `board`, as a probe would
// find it, without touching a record's probe results.
bool IsLegalOn(const int32_t (&board)[kCellCount], int square, int32_t side);

// Whether `side` has a move anywhere on the board.
bool HasLegalMove(GameState& g, int32_t side);

// The squares where `side` may move, in scan order; returns how many.
int CollectLegalSquares(GameState& g, int32_t side, int32_t (&squares)[64]);

constexpr int32_t Opponent(int32_t side) { return side == kComputer ? kPlayer : kComputer; }

// Puts `side`'s disc on `square` and turns the `count` cells of `flips`; the
// search makes and takes back its trial moves with these two.
inline void ApplyMove(GameState& g, int square, const int32_t* flips, int count, int32_t side) {
    g.board[square] = side;
    for (int i = 0; i < count; ++i) g.board[flips[i]] = side;
}
inline void UndoMove(GameState& g, int square, const int32_t* flips, int count, int32_t side) {
    const int32_t other = Opponent(side);
    for (int i = 0; i < count; ++i) g.board[flips[i]] = other;
    g.board[square] = kEmpty;
}

// A move played in the game: ApplyMove, the two disc counts, and the square
// noted for the recording that follows.
void PlayMove(GameState& g, int square, const int32_t* flips, int count, int32_t side);

// Plays the move the last probe found for `side` at `probeSquare`.
inline void PlayProbedMove(GameState& g, int32_t side) {
    PlayMove(g, g.probeSquare, &g.flipList[1], g.flipCount - 1, side);
}

// Hands every disc on the board to the other side and swaps the two counts:
// the position stays, the owners change.
void SwapDiscOwners(GameState& g);

// Gives the four centre squares the start position with the computer on the
// main diagonal (d4, e5) or, when `computerOnMainDiagonal` is false, on the other.
void SetCentreDiscs(GameState& g, bool computerOnMainDiagonal);

}  // namespace orvan
