// Where the level is remembered between runs. Reading never fails (a missing or
// unreadable entry gives the default); a failed write returns the message to
// show ("Unable to write to <file>").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvan {

// The one entry of the settings file: the playing level.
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

// Settings kept in memory only: for headless play and tests.
class MemorySettings final : public SettingsStore {
public:
    explicit MemorySettings(std::optional<int32_t> level = std::nullopt) : level_(level) {}
    int32_t ReadInteger(std::string_view, std::string_view, int32_t fallback) override {
        return level_.value_or(fallback);
    }
    std::optional<std::string> WriteInteger(std::string_view, std::string_view,
                                            int32_t value) override {
        level_ = value;
        return std::nullopt;
    }
    std::optional<int32_t> level() const { return level_; }

private:
    std::optional<int32_t> level_;
};

}  // namespace orvan
