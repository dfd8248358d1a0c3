// Round trip of game records after random command sequences: the game is
// saved, opened in a fresh game and saved again. The two records must be the
// same, and so must the positions of the line and the end of the game.
//
// Environment: ORVAN_ROUND_TRIPS=N sequences per profile (default 150).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/board_text.h"
#include "game/history.h"
#include "game/rules.h"
#include "records/game_record.h"
#include "tests/sequence_driver.h"

namespace orvan::testing {
namespace {

constexpr std::string_view kDate = "2026.01.01";

int SequenceCount() {
    const char* text = std::getenv("ORVAN_ROUND_TRIPS");
    return text != nullptr && *text != '\0' ? std::atoi(text) : 150;
}

BoardColours ColoursOf(const GameState& g) {
    return {g.playerImage == kImageBlack ? kPlayer : kComputer};
}

std::string Position(std::string board, int32_t black, int32_t white) {
    board += ' ';
    board += std::to_string(black);
    board += '/';
    board += std::to_string(white);
    return board;
}

// A slot's position in colours: the board text and black's and white's discs.
std::string SlotText(const GameState& g, int slot) {
    int32_t board[kCellCount];
    std::copy(std::begin(g.savedBoard[slot]), std::end(g.savedBoard[slot]), board);
    const BoardColours colours = ColoursOf(g);
    const int32_t computer = g.savedComputerDiscs[slot];
    const int32_t player = g.savedPlayerDiscs[slot];
    const bool playerBlack = colours.blackCode == kPlayer;
    return Position(BoardText(board, colours), playerBlack ? player : computer,
                    playerBlack ? computer : player);
}

std::string LiveText(const GameState& g) {
    return Position(BoardText(g.board, ColoursOf(g)), CountDiscs(g.board, ColoursOf(g).blackCode),
                    CountDiscs(g.board, Opponent(ColoursOf(g).blackCode)));
}

void RoundTrip(Profile profile, uint64_t seed) {
    Session a;
    Generator generator(seed, profile);
    for (size_t i = 0; i < generator.length(); ++i) a.Apply(generator.Next(a));
    SCOPED_TRACE(std::string(ProfileName(profile)) + " seed " + std::to_string(seed));
    const GameState& ga = a.state();
    const std::string saved = a.game().RecordText(false, kDate);

    // A fresh game where the person has the same colour and level, or where
    // two people play as they did.
    Session b;
    if (a.game().TwoPlayers()) b.game().ViewOptionClick(ViewOption::TwoPlayers);
    if (ga.playerImage == kImageWhite && !a.game().TwoPlayers()) {
        b.game().Fun11Click();
        b.game().chmove();
    }
    b.game().ChooseLevel(ga.levelNumber);
    const std::optional<std::string> error = b.game().OpenRecord(saved);
    ASSERT_EQ(error, std::nullopt) << saved;
    const GameState& gb = b.state();
    // The line's moves and its first slot.
    const GameRecord record = std::get<GameRecord>(ReadRecord(saved));
    int moves = 0;
    for (const RecordMove& move : record.moves) moves += move.square != kPass;
    const int firstSlot = ga.historyLength - moves;
    // A line that is a single position reached by a move played on a board
    // edited by hand: when the person must pass there, only play shows PASS
    // before the computer's turn; opened, the computer takes its turn.
    if (moves == 0 && firstSlot >= 1 && firstSlot < kHistorySlots && ga.slotMove[firstSlot] > 0 &&
        ga.playerToMove[firstSlot] == 0)
        return;
    // Board setup keeps the pass flags of the play before it, so a confirmed
    // position can end the game at once although the computer has a move. A
    // record does not carry those flags: opened, the computer plays.
    const bool shownOver =
        a.view().caption(Control::lblover).find_first_not_of(' ') != std::string::npos;
    const bool over = saved.find("RE[?]") == std::string::npos;
    if (moves == 0 && shownOver && !over) return;
    ASSERT_EQ(b.game().RecordText(false, kDate), saved);
    EXPECT_EQ(b.game().RecordText(true, kDate), a.game().RecordText(true, kDate));

    // The line's positions, from its last back to its first move.
    for (int k = 0; k < moves; ++k) {
        const int slotA = HistorySlot(ga.historyLength - k);
        const int slotB = HistorySlot(gb.historyLength - k);
        ASSERT_EQ(SlotText(ga, slotA), SlotText(gb, slotB)) << "slot " << slotA << " / " << slotB;
    }
    if (moves > 0) {
        EXPECT_EQ(LiveText(gb), SlotText(ga, HistorySlot(ga.historyLength)));
    }

    // Where the first game shows the end of its line, the second shows the same.
    if (ga.moveNumber == ga.historyLength && ga.setupMode == 0 && moves > 0 &&
        LiveText(ga) == SlotText(ga, HistorySlot(ga.historyLength))) {
        EXPECT_EQ(LiveText(ga), LiveText(gb));
        if (over) {
            // Over: the result shows, whatever step the first game has reached.
            EXPECT_NE(b.view().caption(Control::lblover).find_first_not_of(' '), std::string::npos);
            return;
        }
        EXPECT_EQ(ga.playerMustPass, gb.playerMustPass);
        EXPECT_EQ(PlayerToMoveFlag(const_cast<GameState&>(ga), ga.moveNumber),
                  PlayerToMoveFlag(const_cast<GameState&>(gb), gb.moveNumber));
    }
}

// Names holding the characters GGF escapes are written so that they read back.
TEST(RecordRoundTrip, NamesWithEscapedCharacters) {
    const std::string names = R"(PB[al\]ice]PW[b\\ob])";
    Session a;
    ASSERT_EQ(a.game().OpenRecord("(;GM[Othello]" + names + "B[F5]W[D6];)"), std::nullopt);
    const std::string saved = a.game().RecordText(false, kDate);
    EXPECT_NE(saved.find(names), std::string::npos) << saved;
    const GameRecord read = std::get<GameRecord>(ReadRecord(saved));
    EXPECT_EQ(read.black, "al]ice");
    EXPECT_EQ(read.white, "b\\ob");
    Session b;
    ASSERT_EQ(b.game().OpenRecord(saved), std::nullopt);
    EXPECT_EQ(b.game().RecordText(false, kDate), saved);
}

TEST(RecordRoundTrip, AfterRandomCommandSequences) {
    const int count = SequenceCount();
    for (const Profile profile : {Profile::Light, Profile::Endgame}) {
        for (int seed = 1; seed <= count; ++seed) {
            RoundTrip(profile, static_cast<uint64_t>(seed));
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace orvan::testing
