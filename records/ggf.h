// GGF: (;GM[Othello]...BO[8 <64 squares> <side>]B[F5]W[D6]...;), several
// games in one text, each perhaps after a game count as servers write it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "records/record.h"

namespace orvan {

// Every game of a GGF text; a game whose text is broken keeps its error. The
// refusal of the whole text when not even the first game starts.
std::variant<std::vector<RecordEntry>, RecordError> ReadGgf(std::string_view text);

struct GgfHeader {
    std::string date;
    std::string black;  // the players' names
    std::string white;
};
// Every move with its side, a PA for every pass, and the result: RE[?] until the
// game is over.
std::string WriteGgf(const GameRecord& record, const GgfHeader& header);

// A date as GGS writes it, from seconds since 1970: "2026.12.16_14:03:11.UTC".
std::string GgsDate(int64_t secondsSinceEpoch);

}  // namespace orvan
