// The game as the window sees it: the one GameState together with every
// routine that draws and every command handler. The window owns a Game, routes
// its events and commands to the handlers below, and implements Screen. The
// handlers keep the window's historic names (`candid`, `chmove`, `Fun11Click`,
// ...); ARCHITECTURE.md's glossary says what each one is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/board_focus.h"
#include "commands/screen.h"
#include "commands/settings.h"
#include "commands/view_options.h"
#include "engine/computer_turn.h"
#include "game/game_state.h"
#include "records/game_record.h"

namespace orvan {

struct ResultTexts;

class Game {
public:
    Game(Screen& screen, SettingsStore& settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& state() { return g_; }
    const GameState& state() const { return g_; }
    // How the last computer turn ended (none before the first); headless
    // drivers read it.
    std::optional<TurnOutcome> lastTurnOutcome() const { return lastTurn_; }

    // Runs the start-up sequence of the main window's construction.
    void StartUp();

    // Window events.
    void Bupdate();  // paint
    void hinton();   // activation, "Hint" and "?"
    // The window's activation: hinton, but while two people play it only
    // draws again a hint already asked for, with no search and nothing told.
    void Activated();
    void mouseclick(int x, int y);  // any mouse button
    // The press alone, without the computer's answer: true when the computer
    // is to answer now. mouseclick is PressBoard, then ComputerMove; the
    // window splits them to show the person's move first.
    bool PressBoard(int x, int y);

    // Keyboard play (keyboard_play.cpp). KeyPress is to keypress what
    // PressBoard is to mouseclick.
    void keypress(BoardKey key);
    bool KeyPress(BoardKey key);
    const BoardFocus& focus() const { return focus_; }
    // A square's name for screen readers: "d3, empty, legal move".
    std::string SquareName(int column, int row) const;
    // The cell of the move that led to the position shown (0: none, as for the
    // start, a set-up position and setup mode).
    int32_t LastMoveCell() const;

    // Game menu and buttons.
    void newgame();
    void chmove();
    void passmove();
    void takeback();
    void forward();
    void undomove();  // Undo move (undo_move.cpp)
    // Whether Undo move would show another position: its item is enabled then.
    bool CanUndoMove() const { return UndoTarget() >= 0; }
    void startpositionClick();
    void endpositionClick();
    void showmoves();
    void invert();

    // Level menu: each item applies its level and stores it in the settings file.
    void Fun11Click();
    void Fun21Click();
    void candid();
    void master();
    void Gmaster();
    void Orvan1Click();
    // Applies a level without storing it (start-up, headless drivers).
    void ChooseLevel(int32_t levelNumber);

    // View menu (view_commands.cpp). The options are remembered in the
    // settings file; the zoom only scales what the window shows.
    const ViewOptions& view() const { return view_; }
    // Any option's item (a row of kViewOptions): toggles it and stores it.
    void ViewOptionClick(ViewOption option);
    void ZoomIn1Click();
    void ZoomOut1Click();
    void ActualSize1Click();
    // Any zoom step (the menu, the script runner).
    void SetZoom(int32_t percent);
    // The same, following the window's size: a failed write is not reported.
    void FollowWindowZoom(int32_t percent);

    // Two players and Demo (two_players.cpp). While two people play, or the
    // computer plays itself, neither side is the computer's: each move hands
    // the turn to the other side, with its own dots and PASS.
    bool TwoPlayers() const { return view_[ViewOption::TwoPlayers] || demo_; }
    // The side whose turn it is in the position shown (kPlayer or kComputer),
    // and whether it has to pass.
    int32_t SideToMove() const;
    bool SideMustPass() const;
    // The move the computer would play for `side` here at the current level
    // (0: none), found on a copy of the record.
    int32_t ComputerChoiceFor(int32_t side);
    // Game > Demo: the computer plays both sides, one move a step; a step
    // passes first when the side to move must. StartDemo is false where no
    // move is left (board setup, a finished game); DemoStep is false once the
    // game is over. StopDemo leaves the position to play on from: against the
    // computer, the person takes the side to move.
    bool StartDemo();
    bool DemoStep();
    void StopDemo();
    bool DemoRunning() const { return demo_; }
    // The side the computer took when two players became one, until the next
    // move or command that changes the position: the status bar says so.
    std::optional<int32_t> HandedOverTo() const { return handedOverTo_; }

    // The status bar's line for the position shown (status_line.cpp), and
    // whether Pass automatically is to pass for the person now: the person
    // must pass at the end of the line of play and the game goes on.
    std::string StatusText() const;
    bool PassAutomaticallyDue() const;

    // Board setup.
    void SetupboardClick();
    void putwhiteClick();
    void putblackClick();
    void putnothingClick();
    void whiteClick();
    void blackClick();

    // Game records. The current line of play runs from its start (New game or a
    // confirmed set-up) to the last recorded move, whatever position is shown.
    GameRecord CurrentRecord() const;
    // The line in `format` when it has moves from the standard position, else
    // as GGF; dated `date`.
    std::string RecordText(RecordFormat format, std::string_view date) const;
    // A transcript when `preferTranscript`, as Copy game writes it.
    std::string RecordText(bool preferTranscript, std::string_view date) const {
        return RecordText(preferTranscript ? RecordFormat::Transcript : RecordFormat::Ggf, date);
    }
    // A legal record becomes the game, played through the game's own routines:
    // game `number` of the text, 0 for its first 8 x 8 one; a WTHOR database's
    // players and tournaments are named from `names`. Otherwise returns the
    // reason, and nothing has changed.
    std::optional<std::string> OpenRecord(std::string_view text, int32_t number = 0,
                                          const WthorNames& names = {});

    // The review of the line of play (review_commands.cpp), whose turns are
    // `turns`. Shows the position before turn `turn` (from 0) as navigation
    // does; the start of a New game, which the history does not keep, shows
    // as its first kept position, as Start position shows it.
    void ShowTurnPosition(const std::vector<Turn>& turns, int32_t turn);
    // Play from the position before turn `turn` of `line`, the person taking
    // the side to move, as a confirmed set-up starts it.
    void PlayFromTurn(const GameRecord& line, const std::vector<Turn>& turns, int32_t turn);

    // Routines the handlers share.
    // Switch colors at any move, for drivers where either colour may become the
    // computer's (the GTP engine): every disc changes owner, every colour keeps
    // its squares, and the player's turn follows.
    void SwapSidesMidGame();

    void PlayerMove();
    void ComputerMove();
    // Whether the shown position's turn is the person's, as its history flag has it.
    bool PersonToMove() const;
    void DrawBoard();
    void MarkLegalMoves();
    void RestorePosition();

private:
    void SetUpStartPosition(bool inverted);
    // The start board with its weights, counts and legal-move dots drawn.
    void DrawStartBoard(bool inverted);
    // Undo move's position (-1: none), and the arrangement of the start the
    // person's first move was made from, when the person made it.
    int32_t UndoTarget() const;
    std::optional<bool> PersonsOpeningFrom() const;
    void ShowGameStart(bool inverted);
    void AnnounceEnd();
    // How the position shown ends the game, from its disc counts: the side
    // that won, or its colour while the words are colours.
    std::string_view ResultWords(const ResultTexts& texts) const;
    // The result text of the position shown.
    void ShowResultText();
    void ClearResultText();
    void SetCountCaptions();
    void SetHintAvailable(bool available);
    void HideSetupControls();
    void ApplyLevel(int32_t levelNumber);
    void PickLevel(int32_t levelNumber);
    void WriteLevelSetting();
    void EditSquare();
    void LeaveSetupForComputer(Colour computer);
    void DrawCell(int column, int row);
    // The person plays `person`, or keeps their colour.
    void PlayRecord(const GameRecord& record, const std::vector<Turn>& turns,
                    std::optional<Colour> person = std::nullopt);
    void SetUpRecordStart(const GameRecord& record);
    void PlayRecordForTwo(const GameRecord& record, const std::vector<Turn>& turns);
    bool FollowsOpenedRecord(const GameRecord& line) const;
    void LoadViewOptions();
    void DrawLastMoveMark();
    void HideFocus();
    bool PersonMayPlay(int cell) const;
    // Two players (two_players.cpp): `side` is to move now, or must pass, or
    // the game is over (true).
    bool ShowTurnOf(int32_t side);
    void PassForSideToMove();
    void ShowTwoPlayerHint(bool search = true);
    void ShowTurnAfterNavigationForTwo();
    void ApplyTwoPlayers();
    // The computer takes the side not to move, the person the other; with the
    // computer to move, every disc of the line changes owner.
    void HandSideNotToMoveToComputer();
    void ExchangeSidesInLine();
    void SetCountLabels();
    void Play(Sound sound);
    Sound EndSound() const;
    bool NeitherSideCanMove() const;
    void WriteViewSetting(std::string_view key, int32_t value, bool reportFailure = true);
    void ApplyZoom(int32_t percent, bool reportFailure);

    GameState g_{};
    Screen& screen_;
    SettingsStore& settings_;
    std::optional<TurnOutcome> lastTurn_;
    bool invertTicked_ = false;  // the tick of "Invert discs"
    ViewOptions view_;
    BoardFocus focus_;
    // While a record is opened: the computer's recorded square for its next
    // turn, played in place of the search.
    std::optional<int32_t> recordedReply_;
    // The last record opened that names its players, until New game.
    std::optional<CheckedGame> opened_;
    bool demo_ = false;
    std::optional<int32_t> handedOverTo_;
    // Two players went off while the board was being set up.
    bool handOverAfterSetup_ = false;
    // A demo game played to its end: its result is in colours until the
    // position changes, as the computer played both sides.
    bool demoGameOver_ = false;
    bool ColourWords() const { return TwoPlayers() || demoGameOver_; }
    void LeaveDemoGame();
    // The two-player hint and the board, side and level it was found for.
    int32_t hintSquare_ = 0;
    int32_t hintSide_ = 0;
    int32_t hintLevel_ = 0;
    int32_t hintBoard_[kCellCount] = {};
};

}  // namespace orvan
