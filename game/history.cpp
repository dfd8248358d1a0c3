/*
 * Saves the live position into its history slot and brings one back. Recording advances the move
 * number itself, whereas restoring reads the number already set, so a caller picks the position
 * first. Restoring leaves the move number and history length alone.
 */
#include "game/history.h"

#include <algorithm>
#include <iterator>

namespace orvan {

void RecordPosition(GameState& g) {
    const int32_t n = ++g.moveNumber;
    g.historyLength = n;
    const int slot = HistorySlot(n);
    g.savedComputerDiscs[slot] = g.computerDiscs;
    g.savedPlayerDiscs[slot] = g.playerDiscs;
    // Zero is no playing square, so it can mean "no move"; clearing it afterwards keeps this move
    // from being credited to a later recording.
    g.slotMove[slot] = g.lastMove != 0 ? g.lastMove : kSetUpPosition;
    g.lastMove = 0;
    std::copy(std::begin(g.board), std::end(g.board), g.savedBoard[slot]);
    std::copy(std::begin(g.squareWeight), std::end(g.squareWeight), g.savedWeights[slot]);
}

void CopySlotToPosition(GameState& g) {
    const int slot = HistorySlot(g.moveNumber);
    g.computerDiscs = g.savedComputerDiscs[slot];
    g.playerDiscs = g.savedPlayerDiscs[slot];
    std::copy(std::begin(g.savedBoard[slot]), std::end(g.savedBoard[slot]), g.board);
    std::copy(std::begin(g.savedWeights[slot]), std::end(g.savedWeights[slot]), g.squareWeight);
    // A slot that was never recorded holds zeros; the frame stays the frame.
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!IsPlayingCell(cell)) {
            g.board[cell] = kBorder;
            g.squareWeight[cell] = 0;
        }
    }
}

}  // namespace orvan
