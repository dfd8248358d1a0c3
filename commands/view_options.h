// The options of the View menu, how the settings file keeps them (section
// "View", beside "Level"), and the zoom steps of the window's client area.
// Every option has its default and the zoom is 100 % unless the file says
// otherwise: then the window looks and behaves as it always has.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "commands/settings.h"

namespace orvan {

// The View menu's on/off options, in the order of kViewOptions, and the
// Game menu's (Pass automatically, Two players), kept and stored the same way.
enum class ViewOption {
    ShowLastMove,
    AnimateMoves,
    HighContrast,
    MoveValues,
    StatusBar,
    PassAutomatically,
    TwoPlayers,
    Sound,
    Count
};
inline constexpr int kViewOptionCount = static_cast<int>(ViewOption::Count);

// The script output prints the options whose field is "view" as one run of
// flags, "view=010"; an option with a field of its own prints "FIELD=1" while
// it differs from its default.
inline constexpr std::string_view kViewField = "view";

// The menu an option's item goes in.
enum class OptionMenu { View, Game };

struct ViewOptionRow {
    ViewOption option;
    std::string_view key;      // its entry in the settings file's "View" section (1 on, 0 off)
    std::string_view caption;  // the View menu item's text; the item is ViewItem(option)
    std::string_view word;     // the script runner's `option WORD on|off`
    bool on;                   // with no usable entry in the settings file
    std::string_view field;    // the script output's field (see kViewField)
    OptionMenu menu = OptionMenu::View;  // the Game menu's follow Pass
};

// One row per option, in the order of the View menu. The settings file, the
// menu, the script runner and its output, the random command sequences and
// the tests take the options from here; what an option does is its drawing.
inline constexpr ViewOptionRow kViewOptions[] = {
    {ViewOption::ShowLastMove, "ShowLastMove", "Show last move", "lastmove", false, kViewField},
    {ViewOption::AnimateMoves, "AnimateMoves", "Animate moves", "animate", false, kViewField},
    {ViewOption::HighContrast, "HighContrast", "High contrast", "contrast", false, kViewField},
    {ViewOption::MoveValues, "MoveValues", "Move values", "values", false, "values"},
    {ViewOption::StatusBar, "StatusBar", "Status bar", "statusbar", false, "status"},
    {ViewOption::PassAutomatically, "PassAutomatically", "Pass automatically", "autopass", false,
     "autopass", OptionMenu::Game},
    // Neither side is the computer's: the two people at the screen take turns.
    {ViewOption::TwoPlayers, "TwoPlayers", "Two players", "twoplayers", false, "twoplayers",
     OptionMenu::Game},
    {ViewOption::Sound, "Sound", "Sound", "sound", false, "sound"},
};

constexpr bool RowsFollowTheEnumeration() {
    if (std::size(kViewOptions) != kViewOptionCount) return false;
    for (int i = 0; i < kViewOptionCount; ++i)
        if (kViewOptions[i].option != static_cast<ViewOption>(i)) return false;
    return true;
}
static_assert(RowsFollowTheEnumeration(), "one row per ViewOption, in its order");

constexpr const ViewOptionRow& RowOf(ViewOption option) {
    return kViewOptions[static_cast<int>(option)];
}

struct ViewOptions {
    ViewOptions() {
        for (const ViewOptionRow& row : kViewOptions) (*this)[row.option] = row.on;
    }
    bool& operator[](ViewOption option) { return on[static_cast<size_t>(option)]; }
    bool operator[](ViewOption option) const { return on[static_cast<size_t>(option)]; }
    bool operator==(const ViewOptions&) const = default;

    std::array<bool, kViewOptionCount> on{};
    int32_t zoomPercent = 100;
};

inline constexpr std::string_view kViewSection = "View";
inline constexpr std::string_view kZoomKey = "Zoom";

// The options as the settings file holds them; missing or unusable entries
// give the defaults (an option is on when its number is not 0; a zoom that is
// no step gives 100).
ViewOptions ReadViewOptions(SettingsStore& settings);

// The sizes the client area is drawn at, in percent. Each keeps the board's
// lines sharp: a layout pixel becomes a whole block of screen pixels, or a
// block of one or two pixels in a regular pattern.
inline constexpr int32_t kZoomSteps[] = {100, 125, 150, 175, 200, 250, 300, 400};
bool IsZoomStep(int32_t percent);
// The step above / below `percent` (the largest / smallest step stays).
int32_t ZoomStepAbove(int32_t percent);
int32_t ZoomStepBelow(int32_t percent);
// The largest step at which a layout of layoutWidth x layoutHeight pixels fits
// in width x height; 100 when none does.
int32_t ZoomToFit(int width, int height, int layoutWidth, int layoutHeight);

}  // namespace orvan
