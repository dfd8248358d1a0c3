// Where the level and the view options are remembered between runs. Reading never fails (a missing
// or unreadable entry gives the default); a failed write returns the message to show ("Unable to
// write to <file>").
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvan {

// The playing level's entry of the settings file (the view options are in
// commands/view_options.h).
inline constexpr std::string_view kLevelSection = "Level";
inline constexpr std::string_view kLevelKey = "Number";

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual int32_t ReadInteger(std::string_view section, std::string_view key,
                                int32_t fallback) = 0;
    // std::nullopt on success, otherwise the error message.
    virtual std::optional<std::string> WriteInteger(std::string_view section, std::string_view key,
                                                    int32_t value) = 0;
};

// Settings kept in memory only: for headless play and tests. Each entry is
// kept under its section and key; `level` is the file's level entry.
class MemorySettings final : public SettingsStore {
public:
    explicit MemorySettings(std::optional<int32_t> level = std::nullopt) {
        if (level) entries_[Name(kLevelSection, kLevelKey)] = *level;
    }
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) override {
        const auto found = entries_.find(Name(section, key));
        return found != entries_.end() ? found->second : fallback;
    }
    std::optional<std::string> WriteInteger(std::string_view section, std::string_view key,
                                            int32_t value) override {
        entries_[Name(section, key)] = value;
        return std::nullopt;
    }
    std::optional<int32_t> level() const { return entry(kLevelSection, kLevelKey); }
    std::optional<int32_t> entry(std::string_view section, std::string_view key) const {
        const auto found = entries_.find(Name(section, key));
        if (found == entries_.end()) return std::nullopt;
        return found->second;
    }

private:
    static std::string Name(std::string_view section, std::string_view key) {
        return std::string(section) + "/" + std::string(key);
    }
    std::map<std::string, int32_t> entries_;
};

}  // namespace orvan
