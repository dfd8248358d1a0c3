// Reading a record in a test: the one game of a text, a failure reported
// where there is none, and its moves as squares in a line.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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

// The sample records committed in `directory`, each with its file name: every
// file but the expected outputs, scripts and tests kept beside them.
inline std::vector<std::pair<std::string, std::string>> SampleRecords(
    const std::filesystem::path& directory) {
    std::vector<std::pair<std::string, std::string>> records;
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        std::string name = file.path().filename().string();
        if (file.path().extension() == ".expected" || file.path().extension() == ".sh" ||
            name.ends_with("_test.cpp"))
            continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        records.emplace_back(std::move(name), std::move(text));
    }
    return records;
}

}  // namespace orvan::testing
