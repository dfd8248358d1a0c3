// The settings file: an initialisation-file text ([Section] headers and
// key=value lines). Section and key names match without regard to case, the
// first matching entry counts, whitespace around names and values is ignored,
// and "0x"/"0X" introduces a hexadecimal value. Writing changes only the one
// value: every other byte of the file stays as it was, and the new file
// replaces the old one in a single rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commands/settings.h"

namespace orvan {

// The integer stored under section/key in `text`, if there is one and it reads
// as an integer.
std::optional<int32_t> ReadIniInteger(std::string_view text, std::string_view section,
                                      std::string_view key);

// `text` with the value of section/key set to `value` in decimal; the entry (and
// the section) is added when missing.
std::string WriteIniInteger(std::string_view text, std::string_view section, std::string_view key,
                            int32_t value);

// Parses an integer value: optional sign, decimal digits or 0x/0X and hex
// digits, nothing else; nullopt when it is not one or does not fit 32 bits.
std::optional<int32_t> ParseIniNumber(std::string_view value);

class IniFile final : public SettingsStore {
public:
    explicit IniFile(std::filesystem::path path) : path_(std::move(path)) {}
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) override;
    std::optional<std::string> WriteInteger(std::string_view section, std::string_view key,
                                            int32_t value) override;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace orvan
