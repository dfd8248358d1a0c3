// `orvan-engine record`: one game of a text, read as Paste game reads it and
// printed in a fixed form, so that other programs' readers can be checked
// against this one:
//   games G
//   game N
//   start <64 squares a1..h1, a2..h8: X, O, -> <side to move: X or O>
//   turns X:f5 O:d6 X:pass ...   (every turn, the passes the record left out too)
//   result <RE as the record writes it, or ->
//   comment <what a book or position line holds after its moves or side>  (only when it has one)
// or the game as Orvan writes it; or "error <message>".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/wthor.h"

namespace orvan {

enum class RecordOutput { Summary, Ggf, Transcript, Pgn };

struct RecordReport {
    std::string text;  // the lines, each ending in a line break
    bool refused = false;
};

// Game `number` of `text` (0: its first 8 x 8 game); `date` goes into DT when
// the game is written as GGF.
RecordReport ReportRecord(std::string_view text, int32_t number, RecordOutput output,
                          std::string_view date, const WthorNames& names = {});

}  // namespace orvan
