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

std::string_view Game::ResultWords(const ResultTexts& texts) const {
    if (g_.computerDiscs == g_.playerDiscs) return texts.draw;
    const bool computerWon = g_.computerDiscs > g_.playerDiscs;
    if (ColourWords()) {
        const int32_t winner = computerWon ? g_.computerImage : g_.playerImage;
        return winner == kImageWhite ? texts.whiteWins : texts.blackWins;
    }
    return computerWon ? texts.computerWins : texts.personWins;
}

void Game::ShowResultText() { screen_.SetCaption(Control::lblover, ResultWords(kResultCaptions)); }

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
