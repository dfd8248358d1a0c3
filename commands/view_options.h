// The options of the View menu, how the settings file keeps them (section
// "View", beside "Level"), and the zoom steps of the window's client area.
// Every option is off and the zoom is 100 % unless the file says otherwise:
// then the window looks and behaves as it always has.
#pragma once

#include <cstdint>
#include <string_view>

#include "commands/settings.h"

namespace orvan {

enum class ViewOption { ShowLastMove, AnimateMoves, HighContrast };

struct ViewOptions {
    bool showLastMove = false;
    bool animateMoves = false;
    bool highContrast = false;
    int32_t zoomPercent = 100;

    bool& operator[](ViewOption option) {
        return option == ViewOption::ShowLastMove   ? showLastMove
               : option == ViewOption::AnimateMoves ? animateMoves
                                                    : highContrast;
    }
    bool operator[](ViewOption option) const {
        return option == ViewOption::ShowLastMove   ? showLastMove
               : option == ViewOption::AnimateMoves ? animateMoves
                                                    : highContrast;
    }
    bool operator==(const ViewOptions&) const = default;
};

inline constexpr std::string_view kViewSection = "View";
inline constexpr std::string_view kZoomKey = "Zoom";
std::string_view ViewOptionKey(ViewOption option);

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
