/*
 * Turns one game of a record text into a report, either a line-by-line summary or the game written
 * out in a record format. Reading and checking come first, and a failure there returns at once as
 * a refused report holding the error line, whatever output was asked for.
 */
#include "cli/record_reader.h"

#include <algorithm>
#include <variant>

#include "records/game_record.h"

namespace orvan {

namespace {

char SideLetter(Colour c) { return c == Colour::Black ? 'X' : 'O'; }

}  // namespace

RecordReport ReportRecord(std::string_view text, int32_t number, RecordOutput output,
                          std::string_view date, const WthorNames& names) {
    auto read = ReadCheckedGame(text, number, names);
    if (const auto* error = std::get_if<RecordError>(&read))
        return {"error " + error->message + "\n", true};
    const CheckedGame& game = std::get<CheckedGame>(read);
    if (output != RecordOutput::Summary) {
        const GameRecord record = WrittenRecord(game);
        const GgfHeader header{std::string(date), record.black, record.white};
        // Summary was ruled out above, so the last branch stands for Ggf; a new RecordOutput value
        // would also land there unless given its own case.
        const RecordFormat format = output == RecordOutput::Transcript ? RecordFormat::Transcript
                                    : output == RecordOutput::Pgn      ? RecordFormat::Pgn
                                                                       : RecordFormat::Ggf;
        return {WriteRecord(record, format, header) + "\n", false};
    }
    std::string lines = "games " + std::to_string(game.games) + "\ngame " +
                        std::to_string(game.number) + "\nstart " + game.record.startBoard + ' ' +
                        SideLetter(game.record.toMove) + "\nturns";
    for (const Turn& turn : game.turns) {
        lines += ' ';
        lines += SideLetter(turn.colour);
        lines += ':';
        // A pass has no square to name, so it is told apart before SquareName is called.
        lines += turn.square == kPass ? std::string("pass") : SquareName(turn.square);
    }
    const std::string& result = game.record.resultText;
    // The dash keeps the result line from ending blank when the record has none.
    lines += "\nresult " + (result.empty() ? std::string("-") : result) + "\n";
    if (!game.record.comment.empty()) {
        std::string comment = game.record.comment;
        // Line breaks become spaces so that the comment stays on its one line; a "\r\n" pair
        // leaves two spaces.
        std::replace_if(
            comment.begin(), comment.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        lines += "comment " + comment + "\n";
    }
    return {lines, false};
}

}  // namespace orvan
