// The one record that holds every piece of game, history, search and view
// state. Plain fixed-size data: it is value-initialised (all zeros) when it is
// created and nothing in it is ever allocated during play.
#pragma once

#include <cstdint>

namespace orvan {

// Cell codes of `board`.
inline constexpr int32_t kEmpty = 0;
inline constexpr int32_t kComputer = 1;
inline constexpr int32_t kPlayer = 2;
inline constexpr int32_t kBorder = 5;

inline constexpr int kCellCount = 100;     // 10 x 10, a one-cell frame around 8 x 8
inline constexpr int kHistorySlots = 62;   // positions 0..61
inline constexpr int kFlipListSize = 30;   // a probe writes entries 1..20 at most
inline constexpr int kMaxFlips = 20;       // room for one move's flipped cells
inline constexpr int kEmptyListSize = 65;  // entries 1..64: a set-up board may hold under 4 discs
inline constexpr int kCandidateRoom = 60;  // legal moves of one side, at most 60
inline constexpr int kOrderedPlies = 6;    // plies 1..6 walk a sorted candidate list
inline constexpr int kMaxPly = 16;
inline constexpr int kLevelLimitCount = 11;

// The values that stand for something other than a square or a row.
inline constexpr int32_t kNoBestSquare = 0;    // `bestSquare`: the computer has no move and passes
inline constexpr int32_t kPass = 0;            // a record's or a turn's square of a pass
inline constexpr int32_t kPassReplyRow = -1;   // `hintRow`, `predictedReplyRow`: the player passes
inline constexpr int32_t kSetUpPosition = -1;  // `slotMove`: a slot recorded without a move
inline constexpr int32_t kSearchMove = -1;     // for a recorded square: search for the move instead

inline constexpr int32_t kNoScore = -200;  // a maximum nothing has set yet
inline constexpr int32_t kRootStart = -2000;

// The fast search plays; the straightforward one is kept as its executable
// reference (agreement tests, bench).
enum class SearchKind : uint8_t { Fast, Reference };

// Cell index of a square: 10 x column + row, both 1..8 on the board.
constexpr int CellOf(int column, int row) { return 10 * column + row; }
constexpr bool IsPlayingCell(int cell) {
    return cell >= 11 && cell <= 88 && cell % 10 >= 1 && cell % 10 <= 8;
}

struct GameState {
    // Board, counts, move number.
    int32_t board[kCellCount];
    int32_t computerDiscs;
    int32_t playerDiscs;
    int32_t moveNumber;

    // Turn and pass flags.
    int32_t computerPassed;
    int32_t playerMustPass;
    uint8_t playerToMove[kHistorySlots];

    // Probe results.
    int32_t probeSquare;
    int32_t flipCount;          // 1 + discs flipped; 1 means illegal
    int32_t blockedDirections;  // 8 means illegal
    int32_t flipList[kFlipListSize];

    // The player's click.
    int32_t clickColumn;
    int32_t clickRow;
    int32_t playerMoved;

    // History.
    int32_t savedBoard[kHistorySlots][kCellCount];
    int32_t savedWeights[kHistorySlots][kCellCount];
    int32_t savedComputerDiscs[kHistorySlots];
    int32_t savedPlayerDiscs[kHistorySlots];
    int32_t historyLength;
    // The square of the move that led to each slot's position, or
    // kSetUpPosition, so the line of play can be written out; 0 where nothing
    // was recorded. `lastMove` carries the square from the move to its recording.
    int32_t slotMove[kHistorySlots];
    int32_t lastMove;

    // Evaluation.
    int32_t squareWeight[kCellCount];
    int32_t replyScore;
    int32_t evalMode;  // 2 adjacency phase, 3 mobility phase

    // Move lists. Lists are 1-based, as the rules that walk them count.
    int32_t emptyList[kEmptyListSize];
    int32_t emptyCount;
    int32_t candidateSquare[kOrderedPlies + 1][kCandidateRoom + 1];
    int32_t candidateScore[kOrderedPlies + 1][kCandidateRoom + 1];
    int32_t candidateCount[kOrderedPlies + 1];
    uint8_t candidateFallback[kOrderedPlies + 1];
    int32_t probeBest;

    // Search and computer turn, per ply 1..16.
    int32_t plySquare[kMaxPly + 1];
    int32_t plyFlips[kMaxPly + 1][kMaxFlips];
    int32_t plyFlipCount[kMaxPly + 1];
    int32_t moveScore[kMaxPly + 1];
    int32_t bestReply[kMaxPly + 1];
    int32_t rootBest;
    int32_t bestSquare;
    int32_t bestFlips[kMaxFlips];
    int32_t bestFlipCount;
    int32_t predictedReplyColumn;
    int32_t predictedReplyRow;
    int32_t thinkProgress;
    int64_t probeCount;     // work figure: probes run since the counter was cleared
    SearchKind searchKind;  // which search a turn runs; the zero value is the fast one

    // Levels: levelLimits[1..11] are L1..L11; entry 0 is unused.
    int32_t levelLimits[kLevelLimitCount + 1];
    int32_t levelNumber;

    // View.
    int32_t computerImage;
    int32_t playerImage;
    int32_t showMoves;
    int32_t legalMap[9][9];  // [column][row], 1..8
    int32_t hintColumn;
    int32_t hintRow;
    uint8_t noHint;

    // Board setup.
    uint8_t setupMode;
    int32_t setupBrush;
};

}  // namespace orvan
