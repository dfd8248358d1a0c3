/*
 * Sets up the opening position, plays moves with their disc counts, and finds which squares are
 * legal for a side. A probe reads `probeSquare` and the board, then leaves its answer in
 * `flipCount`, `blockedDirections` and `flipList`, which the next probe overwrites. A caller must
 * therefore use or copy the flips before probing again. The border cells end each walk along a
 * line, since their code matches neither side.
 */
#include "game/rules.h"

#include <utility>

namespace orvan {

void ResetBoard(GameState& g, bool swapped) {
    for (int cell = 0; cell < kCellCount; ++cell)
        g.board[cell] = IsPlayingCell(cell) ? kEmpty : kBorder;
    g.computerDiscs = 2;
    g.playerDiscs = 2;
    g.computerPassed = 0;
    g.playerMustPass = 0;
    g.moveNumber = 0;
    // The centre discs must come after the loop, which empties all 64 playing cells; the counts of
    // 2 set above already include them.
    SetCentreDiscs(g, !swapped);
}

void SetCentreDiscs(GameState& g, bool computerOnMainDiagonal) {
    const int32_t onMainDiagonal = computerOnMainDiagonal ? kComputer : kPlayer;
    g.board[44] = g.board[55] = onMainDiagonal;
    g.board[45] = g.board[54] = Opponent(onMainDiagonal);
}

void SwapDiscOwners(GameState& g) {
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            int32_t& cell = g.board[CellOf(column, row)];
            if (cell == kComputer || cell == kPlayer) cell = Opponent(cell);
        }
    }
    // The counts belong to owners, so they change hands together with the cells.
    std::swap(g.computerDiscs, g.playerDiscs);
}

void PlayMove(GameState& g, int square, const int32_t* flips, int count, int32_t side) {
    ApplyMove(g, square, flips, count, side);
    g.lastMove = square;
    int32_t& own = side == kComputer ? g.computerDiscs : g.playerDiscs;
    int32_t& other = side == kComputer ? g.playerDiscs : g.computerDiscs;
    // The placed disc adds one to the flips: from 2-2, a move turning one disc gives 4-1.
    own += count + 1;
    other -= count;
}

namespace {

// Occupancy is not tested here, so callers check for an empty square first. With the computer on
// 44 and 55 and the player on 45 and 54, a computer probe of 46 stores 45 in entry 1 and ends with
// `flipCount` 2 and 7 blocked directions.
template <int32_t own, int32_t other>
void Probe(GameState& g) {
    ++g.probeCount;
    int32_t flipCount = 1;
    int32_t blocked = 0;
    const int square = g.probeSquare;
    // The frame keeps every walk from a playing square inside the array; any
    // other square is simply not a move.
    if (!IsPlayingCell(square)) {
        g.flipCount = 1;
        g.blockedDirections = 8;
        return;
    }
    for (const int d : kProbeDirections) {
        // Entries are written before the run is known to close, so an open run rewinds to this
        // mark and the next direction overwrites them.
        const int32_t mark = flipCount;
        int t = square + d;
        if (g.board[t] != other) {
            ++blocked;
            continue;
        }
        for (;;) {
            g.flipList[flipCount++] = t;
            t += d;
            const int32_t code = g.board[t];
            if (code == own) break;
            if (code != other) {  // open run: its entries no longer count
                flipCount = mark;
                ++blocked;
                break;
            }
        }
    }
    g.flipCount = flipCount;
    g.blockedDirections = blocked;
}

}  // namespace

// Works on a bare board and leaves the probe results untouched; like the probe, it does not check
// that the square is empty.
bool IsLegalOn(const int32_t (&board)[kCellCount], int square, int32_t side) {
    if (!IsPlayingCell(square)) return false;
    const int32_t other = Opponent(side);
    for (const int d : kProbeDirections) {
        int t = square + d;
        if (board[t] != other) continue;
        while (board[t] == other) t += d;
        if (board[t] == side) return true;
    }
    return false;
}

void ProbeComputerMove(GameState& g) { Probe<kComputer, kPlayer>(g); }
void ProbePlayerMove(GameState& g) { Probe<kPlayer, kComputer>(g); }

void ProbeMove(GameState& g, int32_t side) {
    if (side == kComputer)
        ProbeComputerMove(g);
    else
        ProbePlayerMove(g);
}

// Scans the whole board even after a legal move turns up, and leaves `probeSquare` at 88.
void CheckPlayerMustPass(GameState& g) {
    g.playerMustPass = 1;
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int s = CellOf(column, row);
            g.probeSquare = s;
            if (g.board[s] == kEmpty) {
                ProbePlayerMove(g);
                if (g.flipCount != 1) g.playerMustPass = 0;
            }
        }
    }
}

bool HasLegalMove(GameState& g, int32_t side) {
    return FindLegalSquare(g, side, [](int) { return true; });
}

int CollectLegalSquares(GameState& g, int32_t side, int32_t (&squares)[64]) {
    int count = 0;
    FindLegalSquare(g, side, [&](int s) {
        squares[count++] = s;
        return false;
    });
    return count;
}

}  // namespace orvan
