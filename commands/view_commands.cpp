// The View menu: its three options and the zoom, each remembered in the
// settings file's "View" section as soon as it changes.
#include "commands/game.h"

namespace orvan {

namespace {
constexpr std::pair<ViewOption, Control> kOptionItems[] = {
    {ViewOption::ShowLastMove, Control::ShowLastMove1},
    {ViewOption::AnimateMoves, Control::AnimateMoves1},
    {ViewOption::HighContrast, Control::HighContrast1},
};
}  // namespace

void Game::LoadViewOptions() {
    view_ = ReadViewOptions(settings_);
    for (const auto& [option, item] : kOptionItems) screen_.SetChecked(item, view_[option]);
    screen_.ApplyView(view_);
}

void Game::WriteViewSetting(std::string_view key, int32_t value) {
    if (auto error = settings_.WriteInteger(kViewSection, key, value)) screen_.ShowError(*error);
}

void Game::ToggleViewOption(ViewOption option, Control item) {
    view_[option] = !view_[option];
    screen_.SetChecked(item, view_[option]);
    WriteViewSetting(ViewOptionKey(option), view_[option] ? 1 : 0);
    screen_.ApplyView(view_);
}

void Game::ShowLastMove1Click() {
    ToggleViewOption(ViewOption::ShowLastMove, Control::ShowLastMove1);
}
void Game::AnimateMoves1Click() {
    ToggleViewOption(ViewOption::AnimateMoves, Control::AnimateMoves1);
}
void Game::HighContrast1Click() {
    ToggleViewOption(ViewOption::HighContrast, Control::HighContrast1);
}

void Game::SetZoom(int32_t percent) {
    if (!IsZoomStep(percent) || percent == view_.zoomPercent) return;
    view_.zoomPercent = percent;
    WriteViewSetting(kZoomKey, percent);
    screen_.ApplyView(view_);
}

void Game::ZoomIn1Click() { SetZoom(ZoomStepAbove(view_.zoomPercent)); }
void Game::ZoomOut1Click() { SetZoom(ZoomStepBelow(view_.zoomPercent)); }
void Game::ActualSize1Click() { SetZoom(100); }

}  // namespace orvan
