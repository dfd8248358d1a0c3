// Reading a record in a test: the one game of a text, a failure reported
// where there is none, and its moves as squares in a line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "records/game_record.h"

namespace orvan::testing {

inline GameRecord Read(std::string_view text) {
    auto parsed = ReadRecord(text);
    if (const auto* error = std::get_if<RecordError>(&parsed)) {
        ADD_FAILURE() << text << ": " << error->message;
        return {};
    }
    return std::get<GameRecord>(parsed);
}

// "f5 d6 pass c3".
inline std::string Squares(const GameRecord& record) {
    std::string text;
    for (const RecordMove& move : record.moves) {
        if (!text.empty()) text += ' ';
        text += move.square == kPass ? std::string("pass") : SquareName(move.square);
    }
    return text;
}

}  // namespace orvan::testing
