/*
 * Picks the two name files in a database's folder and hands their bytes to the WTHOR reader; one
 * that is absent, ambiguous or unreadable comes through as an empty string.
 */
#include "commands/record_files.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

namespace orvan {

namespace {

std::string Lowered(std::string text) {
    // A negative char other than EOF would be undefined behaviour in tolower.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The companion with this extension ("jou", "trn"), read whole; a names file
// never holds more than 65,535 names.
std::string Companion(const std::filesystem::path& folder, const std::string& extension,
                      size_t field) {
    std::optional<std::filesystem::path> only;
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = entry.path();
        if (Lowered(path.extension().string()) != "." + extension) continue;
        if (Lowered(path.stem().string()) == "wthor") {
            only = path;
            // Drops earlier candidates: after a.jou and b.jou the count is 2, and wthor.jou makes
            // it 1 again.
            count = 1;
            break;
        }
        only = path;
        ++count;
    }
    if (count != 1) return {};
    std::ifstream in(*only, std::ios::binary);
    std::string bytes(kWthorHeaderBytes + 65535 * field, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer is normal; gcount then gives its real length, 0 if opening
    // failed.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}  // namespace

WthorNames CompanionNames(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path, so look in the current directory.
    if (folder.empty()) folder = ".";
    return ReadWthorNames(Companion(folder, "jou", kWthorPlayerBytes),
                          Companion(folder, "trn", kWthorTournamentBytes));
}

}  // namespace orvan
