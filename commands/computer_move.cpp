// The computer's turn as the window shows it: the engine plays it on the
// record, then the board, the PASS button, the hint and the result follow.
#include "commands/game.h"
#include "commands/result_texts.h"
#include "engine/computer_turn.h"

namespace orvan {

void Game::AnnounceEnd() {
    // Nothing is left to hint at or to pass on.
    SetHintAvailable(false);
    screen_.SetVisible(Control::btnpass, false);
    SetCountCaptions();
    ShowResultText();
    MarkLegalMoves();
}

void Game::ShowResultText() {
    if (ColourWords() && g_.computerDiscs != g_.playerDiscs) {
        const int32_t winner =
            g_.computerDiscs > g_.playerDiscs ? g_.computerImage : g_.playerImage;
        screen_.SetCaption(Control::lblover, winner == kImageWhite ? kWhiteWins : kBlackWins);
        return;
    }
    if (g_.computerDiscs > g_.playerDiscs)
        screen_.SetCaption(Control::lblover, kComputerWins);
    else if (g_.playerDiscs > g_.computerDiscs)
        screen_.SetCaption(Control::lblover, kPlayerWins);
    else
        screen_.SetCaption(Control::lblover, kDraw);
}

void Game::ComputerMove() {
    // Colours and the start position are fixed once the computer has played.
    if (g_.moveNumber == 0 || g_.moveNumber == 1) {
        screen_.SetEnabled(Control::Invertdiscs1, false);
        screen_.SetEnabled(Control::Change_side, false);
    }
    const int32_t recorded = recordedReply_.value_or(kSearchMove);
    recordedReply_.reset();
    handedOverTo_.reset();
    const TurnOutcome outcome = PlayComputerTurn(g_, screen_, recorded);
    lastTurn_ = outcome;
    switch (outcome) {
        case TurnOutcome::GameOverAtStart:
            AnnounceEnd();
            Play(EndSound());
            return;
        case TurnOutcome::GameOver:
            // A last move is heard as every move, then the end.
            if (g_.bestSquare != kNoBestSquare) {
                DrawBoard();
                Play(Sound::Move);
            }
            AnnounceEnd();
            Play(EndSound());
            return;
        case TurnOutcome::ComputerPassed:
            MarkLegalMoves();
            Play(Sound::Pass);
            return;
        case TurnOutcome::Moved:
        case TurnOutcome::MovedPlayerMustPass:
            Play(Sound::Move);
            DrawBoard();
            screen_.SetVisible(Control::btnpass, outcome == TurnOutcome::MovedPlayerMustPass);
            SetHintAvailable(true);
            MarkLegalMoves();
            return;
    }
}

}  // namespace orvan
