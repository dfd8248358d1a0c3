// The game as the window sees it: the one GameState together with every
// routine that draws and every command handler. The window owns a Game, routes
// its events and commands to the handlers below, and implements Screen.
#pragma once

#include "commands/screen.h"
#include "commands/settings.h"
#include "engine/computer_turn.h"
#include "game/game_state.h"

namespace orvan {

class Game {
public:
    Game(Screen& screen, SettingsStore& settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& state() { return g_; }
    const GameState& state() const { return g_; }
    // How the last computer turn ended; headless drivers read it.
    TurnOutcome lastTurnOutcome() const { return lastTurn_; }

    // Runs the start-up sequence of the main window's construction.
    void StartUp();

    // Window events.
    void Bupdate();                  // paint
    void hinton();                   // activation, "Hint" and "?"
    void mouseclick(int x, int y);   // any mouse button

    // Game menu and buttons.
    void newgame();
    void chmove();
    void passmove();
    void takeback();
    void forward();
    void startpositionClick();
    void endpositionClick();
    void showmoves();
    void invert();

    // Level menu.
    void Fun11Click();
    void Fun21Click();
    void candid();
    void master();
    void Gmaster();
    void Orvan1Click();
    void ChooseLevel(int32_t levelNumber);

    // Board setup.
    void SetupboardClick();
    void putwhiteClick();
    void putblackClick();
    void putnothingClick();
    void whiteClick();
    void blackClick();

    // Routines the handlers share.
    void PlayerMove();
    void ComputerMove();
    void DrawBoard();
    void MarkLegalMoves();
    void RestorePosition();

private:
    void SetUpStartPosition(bool inverted);
    void AnnounceEnd();
    void SetCountCaptions();
    void SetHintAvailable(bool available);
    void HideSetupControls();
    void ApplyLevel(int32_t levelNumber);
    void WriteLevelSetting();
    void EditSquare();
    void LeaveSetupForComputer(int32_t computerImage);
    void DrawCell(int column, int row);

    GameState g_{};
    Screen& screen_;
    SettingsStore& settings_;
    TurnOutcome lastTurn_ = TurnOutcome::None;
    bool invertTicked_ = false;  // the tick of "Invert discs"
};

}  // namespace orvan
