// Game records: writing the current line of play, and opening a record by
// replaying it through the game's own commands, so that the history, weights,
// flags and controls are exactly what play would have left.
#include <algorithm>
#include <iterator>
#include <memory>

#include "commands/board_geometry.h"
#include "commands/disc_colours.h"
#include "commands/game.h"
#include "commands/levels.h"
#include "game/board_text.h"
#include "game/history.h"
#include "game/rules.h"
#include "records/record_text.h"

namespace orvan {

namespace {

constexpr std::string_view kPersonName = "Player";
// Each of two people at the screen.
constexpr std::string_view kHumanName = "Human";

Colour ColourOfCode(const GameState& g, int32_t code) { return BoardColoursOf(g).ColourOf(code); }

int32_t CodeOfColour(const GameState& g, Colour c) { return BoardColoursOf(g).OwnerOf(c); }

// Puts `cells` on the scratch board with an intact frame.
void LoadBoard(GameState& scratch, const int32_t (&cells)[kCellCount]) {
    for (int cell = 0; cell < kCellCount; ++cell)
        scratch.board[cell] = IsPlayingCell(cell) ? cells[cell] : kBorder;
}

bool SameSquares(const int32_t (&a)[kCellCount], const int32_t (&b)[kCellCount]) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (IsPlayingCell(cell) && a[cell] != b[cell]) return false;
    return true;
}

// Plays the move that led to slot n on the scratch board, which holds the
// position before it; false when the slot does not follow from it (a board
// edited by hand in between, or a slot of another line).
bool PlayRecordedMove(GameState& scratch, const GameState& g, int n) {
    const int32_t square = g.slotMove[n];
    if (!IsPlayingCell(square) || scratch.board[square] != kEmpty) return false;
    const int32_t mover = g.savedBoard[n][square];
    if (mover != kComputer && mover != kPlayer) return false;
    scratch.probeSquare = square;
    ProbeMove(scratch, mover);
    if (scratch.flipCount == 1) return false;
    PlayProbedMove(scratch, mover);
    return SameSquares(scratch.board, g.savedBoard[n]) &&
           CountDiscs(scratch.board, kComputer) == g.savedComputerDiscs[n] &&
           CountDiscs(scratch.board, kPlayer) == g.savedPlayerDiscs[n];
}

}  // namespace

GameRecord Game::CurrentRecord() const {
    const GameState& g = g_;
    auto scratch = std::make_unique<GameState>();
    const BoardColours colours = BoardColoursOf(g);

    // The line's first position: walk back from the last recorded one while
    // each slot follows from the one before by its move. Below slot 1 lies the
    // unrecorded start of a New game, in either arrangement.
    int32_t startBoard[kCellCount];
    const int end = HistorySlot(g.historyLength);
    int start = end;
    bool newGameStart = g.historyLength == 0 && g.slotMove[0] == 0;
    if (newGameStart) ResetBoard(*scratch, invertTicked_);
    std::copy(std::begin(scratch->board), std::end(scratch->board), startBoard);
    while (g.historyLength == end && start >= 1 && g.slotMove[start] > 0) {
        if (start == 1) {
            for (const bool swapped : {false, true}) {
                ResetBoard(*scratch, swapped);
                std::copy(std::begin(scratch->board), std::end(scratch->board), startBoard);
                if (PlayRecordedMove(*scratch, g, 1)) {
                    newGameStart = true;
                    break;
                }
            }
            if (newGameStart) {
                start = 0;
                break;
            }
        }
        LoadBoard(*scratch, g.savedBoard[start - 1]);
        if (!PlayRecordedMove(*scratch, g, start)) break;
        --start;
    }
    if (!newGameStart) {
        LoadBoard(*scratch, g.savedBoard[start]);
        std::copy(std::begin(scratch->board), std::end(scratch->board), startBoard);
    }

    // Forward from the start, with the passes between. A side that moved while
    // the other had a move means the line really begins there.
    GameRecord record;
    for (;;) {
        LoadBoard(*scratch, startBoard);
        record = GameRecord{};
        record.startBoard = BoardText(startBoard, colours);
        if (start < end) {
            record.toMove = ColourOfCode(g, g.savedBoard[start + 1][g.slotMove[start + 1]]);
        } else if (!newGameStart) {
            // No move yet: the side that can move, or whose turn the game gave.
            const bool computerCan = HasLegalMove(*scratch, kComputer);
            const bool playerCan = HasLegalMove(*scratch, kPlayer);
            const bool playerTurn =
                computerCan && playerCan ? g.playerToMove[start] == 1 : playerCan;
            record.toMove = !computerCan && !playerCan
                                ? Colour::Black
                                : ColourOfCode(g, playerTurn ? kPlayer : kComputer);
        }
        Colour side = record.toMove;
        int restart = -1;
        for (int n = start + 1; n <= end && restart < 0; ++n) {
            const int32_t square = g.slotMove[n];
            const Colour mover = ColourOfCode(g, g.savedBoard[n][square]);
            if (mover != side) {
                if (HasLegalMove(*scratch, CodeOfColour(g, side))) {
                    restart = n - 1;
                    break;
                }
                record.moves.push_back({kPass, side});
            }
            PlayRecordedMove(*scratch, g, n);
            record.moves.push_back({square, mover});
            side = Other(mover);
        }
        if (restart < 0) {
            const bool sideCan = HasLegalMove(*scratch, CodeOfColour(g, side));
            const bool otherCan = HasLegalMove(*scratch, CodeOfColour(g, Other(side)));
            // The computer's pass happens at once; the person's waits for PASS.
            if (!sideCan && otherCan && CodeOfColour(g, side) == kComputer)
                record.moves.push_back({kPass, side});
            if (!sideCan && !otherCan) {
                const int32_t black = CountDiscs(scratch->board, colours.blackCode);
                const int32_t white = CountDiscs(scratch->board, Opponent(colours.blackCode));
                record.result = FinalResult(black, white);
            }
            return record;
        }
        start = restart;
        newGameStart = false;
        LoadBoard(*scratch, g.savedBoard[start]);
        std::copy(std::begin(scratch->board), std::end(scratch->board), startBoard);
    }
}

// The players of an opened record keep their names while the line agrees with
// the record's turns, move for move, as far as both go.
bool Game::FollowsOpenedRecord(const GameRecord& line) const {
    if (!opened_ || line.startBoard != opened_->record.startBoard ||
        line.toMove != opened_->record.toMove)
        return false;
    const std::vector<Turn>& turns = opened_->turns;
    for (size_t i = 0; i < line.moves.size() && i < turns.size(); ++i)
        if (line.moves[i].square != turns[i].square || line.moves[i].colour != turns[i].colour)
            return false;
    return true;
}

std::string Game::RecordText(RecordFormat format, std::string_view date) const {
    const GameRecord record = CurrentRecord();
    const std::string computer = "Orvan " + std::string(LevelName(g_.levelNumber));
    const bool personBlack = PlayerColour(g_) == Colour::Black;
    GgfHeader header{std::string(date), personBlack ? std::string(kPersonName) : computer,
                     personBlack ? computer : std::string(kPersonName)};
    if (TwoPlayers()) header.black = header.white = std::string(kHumanName);
    if (FollowsOpenedRecord(record)) {
        header.black = opened_->record.black;
        header.white = opened_->record.white;
    }
    return WriteRecord(record, format, header);
}

std::optional<std::string> Game::OpenRecord(std::string_view text, int32_t number,
                                            const WthorNames& names) {
    auto checked = ReadCheckedGame(text, number, names);
    if (const auto* error = std::get_if<RecordError>(&checked)) return error->message;
    CheckedGame& game = std::get<CheckedGame>(checked);
    PlayRecord(game.record, game.turns);
    // Names only a GGF record gives; without them the line is written as ours.
    if (!game.record.black.empty() || !game.record.white.empty()) opened_ = std::move(game);
    return std::nullopt;
}

namespace {

// Whether `side` has a legal move on the record's start board.
bool CanMoveAtStart(const GameRecord& record, Colour side) {
    auto scratch = std::make_unique<GameState>();  // large: off the stack
    if (ReadBoardText(record.startBoard, kRecordColours, scratch->board) != nullptr) return false;
    return HasLegalMove(*scratch, kRecordColours.OwnerOf(side));
}

}  // namespace

// The start as New game, Invert discs and Switch colors make it, or else as a
// board set up by hand and confirmed; then every turn as play makes it: the
// person's moves as clicks, their passes with PASS, and the computer's turns
// with the recorded square in place of the search. When the record ends with
// the computer to move, it searches, as after any move of the person.
void Game::PlayRecord(const GameRecord& record, const std::vector<Turn>& turns,
                      std::optional<Colour> personSide) {
    if (TwoPlayers()) {
        PlayRecordForTwo(record, turns);
        return;
    }
    const Colour person = personSide.value_or(PlayerColour(g_));
    size_t next = 0;
    auto recordComputerTurn = [&] {
        recordedReply_ = next < turns.size() ? turns[next++].square : kSearchMove;
    };

    newgame();
    const std::string invertedBoard = InvertedStartBoard();
    const bool fromNewGame =
        record.toMove == Colour::Black &&
        (record.startBoard == StandardStartBoard() || record.startBoard == invertedBoard);
    if (fromNewGame) {
        if (invertTicked_ != (record.startBoard == invertedBoard)) invert();
        if (person == Colour::White) {
            recordComputerTurn();
            chmove();
        }
    } else {
        SetUpRecordStart(record);
        const bool personCanMove = CanMoveAtStart(record, person);
        bool personStarts = false;
        if (record.toMove != person) {
            recordComputerTurn();
        } else if (!turns.empty() && turns[0].square == kPass) {
            ++next;  // the person cannot move: the computer starts
            recordComputerTurn();
        } else if (turns.empty() && !personCanMove && CanMoveAtStart(record, Other(person))) {
            recordComputerTurn();  // as the record's implied pass: the computer starts
        } else {
            recordedReply_ = kPass;  // the person starts
            personStarts = true;
        }
        if (person == Colour::Black)
            whiteClick();
        else
            blackClick();
        // The computer's turn that hands the person the move is no pass of
        // the game's: nothing says "Orvan passed", and a later PASS of the
        // person's does not end the game.
        if (personStarts && personCanMove) g_.computerPassed = 0;
    }
    while (next < turns.size()) {
        const Turn turn = turns[next++];
        recordComputerTurn();
        if (turn.square == kPass) {
            passmove();
        } else {
            mouseclick(SquareLeft(turn.square / 10) + kSquarePixels / 2,
                       SquareTop(turn.square % 10) + kSquarePixels / 2);
        }
    }
    recordedReply_.reset();
}

// While two people play, every turn of the record is a press or a PASS, and
// the record's side to move takes code 1 of a set-up board, as the computer
// would.
void Game::PlayRecordForTwo(const GameRecord& record, const std::vector<Turn>& turns) {
    newgame();
    const std::string invertedBoard = InvertedStartBoard();
    if (record.toMove == Colour::Black &&
        (record.startBoard == StandardStartBoard() || record.startBoard == invertedBoard)) {
        if (invertTicked_ != (record.startBoard == invertedBoard)) invert();
    } else {
        SetUpRecordStart(record);
        if (record.toMove == Colour::White)
            whiteClick();
        else
            blackClick();
    }
    for (const Turn& turn : turns) {
        if (turn.square == kPass)
            passmove();
        else
            mouseclick(SquareLeft(turn.square / 10) + kSquarePixels / 2,
                       SquareTop(turn.square % 10) + kSquarePixels / 2);
    }
}

// Board setup with the brushes, from the start of a new game, where the
// computer has white; the user's brush is kept.
void Game::SetUpRecordStart(const GameRecord& record) {
    const int32_t brush = g_.setupBrush;
    // The brush that puts down `image`: kImageEmpty, kImageWhite or kImageBlack.
    const auto takeBrush = [this](int32_t image) {
        if (image == kImageWhite)
            putwhiteClick();
        else if (image == kImageBlack)
            putblackClick();
        else
            putnothingClick();
    };
    int32_t cells[kCellCount];
    ReadBoardText(record.startBoard, kPlayerBlack, cells);
    SetupboardClick();
    for (int column = 1; column <= 8; ++column) {
        for (int row = 1; row <= 8; ++row) {
            const int32_t want = cells[CellOf(column, row)];
            if (g_.board[CellOf(column, row)] == want) continue;
            takeBrush(want == kEmpty ? kImageEmpty : DiscImage(kPlayerBlack.ColourOf(want)));
            mouseclick(SquareLeft(column) + kSquarePixels / 2, SquareTop(row) + kSquarePixels / 2);
        }
    }
    takeBrush(brush);
}

}  // namespace orvan
