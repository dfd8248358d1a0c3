/*
 * Reads the view options from the settings store and picks zoom percentages from kZoomSteps, whose
 * ascending order the step and fit searches rely on.
 */
#include "commands/view_options.h"

#include <algorithm>
#include <iterator>

namespace orvan {

ViewOptions ReadViewOptions(SettingsStore& settings) {
    ViewOptions view;
    for (const ViewOptionRow& row : kViewOptions)
        view[row.option] = settings.ReadInteger(kViewSection, row.key, row.on ? 1 : 0) != 0;
    const int32_t zoom = settings.ReadInteger(kViewSection, kZoomKey, 100);
    view.zoomPercent = IsZoomStep(zoom) ? zoom : 100;
    return view;
}

bool IsZoomStep(int32_t percent) {
    return std::find(std::begin(kZoomSteps), std::end(kZoomSteps), percent) != std::end(kZoomSteps);
}

// `percent` need not be a step itself: 110 gives 125.
int32_t ZoomStepAbove(int32_t percent) {
    for (const int32_t step : kZoomSteps)
        if (step > percent) return step;
    return std::end(kZoomSteps)[-1];
}

int32_t ZoomStepBelow(int32_t percent) {
    // Walked from the largest step down, so the first smaller one is the nearest: 160 gives 150.
    for (auto step = std::rbegin(kZoomSteps); step != std::rend(kZoomSteps); ++step)
        if (*step < percent) return *step;
    return kZoomSteps[0];
}

int32_t ZoomToFit(int width, int height, int layoutWidth, int layoutHeight) {
    int32_t fit = kZoomSteps[0];
    // Cross-multiplied in 64 bits, so nothing rounds or overflows; an exact fit counts: width 700
    // holds a 400-pixel layout at 175.
    for (const int32_t step : kZoomSteps)
        if (int64_t{layoutWidth} * step <= int64_t{width} * 100 &&
            int64_t{layoutHeight} * step <= int64_t{height} * 100)
            fit = step;
    return fit;
}

}  // namespace orvan
