// A screen that remembers what the user would see: the image on every square,
// every control's caption, visibility, enabled state and tick, the progress bar
// and the errors shown. The script runner prints it; the tests inspect it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "commands/screen.h"

namespace orvan {

class RecordingScreen final : public Screen {
public:
    struct ControlView {
        bool visible;
        bool enabled;
        bool checked;
        std::string caption;
    };

    RecordingScreen() {
        for (int i = 0; i < kControlCount; ++i) {
            const ControlStart start = InitialControlState(static_cast<Control>(i));
            controls_[i] = {start.visible, start.enabled, start.checked,
                            std::string(start.caption)};
        }
        for (auto& column : squares_) column.fill(-1);
    }

    void DrawSquare(int column, int row, int image) override {
        squares_.at(column).at(row) = image;
        ++draws_;
    }
    void SetCaption(Control c, std::string_view caption) override { at(c).caption = caption; }
    void SetVisible(Control c, bool visible) override { at(c).visible = visible; }
    void SetEnabled(Control c, bool enabled) override { at(c).enabled = enabled; }
    void SetChecked(Control c, bool checked) override { at(c).checked = checked; }
    void SetProgress(int position) override { progress_.push_back(position); }
    void ShowError(std::string_view message) override { errors_.emplace_back(message); }
    void ApplyView(const ViewOptions& view) override { view_ = view; }
    void PlaySound(Sound sound) override { sounds_.push_back(sound); }
    void ShowFocus(int column, int row, bool shown) override {
        focusColumn_ = column;
        focusRow_ = row;
        focusShown_ = shown;
    }

    // The image shown on a square (-1: never drawn).
    int image(int column, int row) const { return squares_.at(column).at(row); }
    int image(int cell) const { return image(cell / 10, cell % 10); }
    const ControlView& control(Control c) const { return controls_.at(static_cast<size_t>(c)); }
    const std::string& caption(Control c) const { return control(c).caption; }
    bool visible(Control c) const { return control(c).visible; }
    bool enabled(Control c) const { return control(c).enabled; }
    bool checked(Control c) const { return control(c).checked; }
    // Every position the progress bar was set to, in order.
    const std::vector<int>& progress() const { return progress_; }
    // Where the bar stands: the last position given, 0 before any.
    int lastProgress() const { return progress_.empty() ? 0 : progress_.back(); }
    const std::vector<std::string>& errors() const { return errors_; }
    // Every sound played, in order.
    const std::vector<Sound>& sounds() const { return sounds_; }
    long draws() const { return draws_; }
    // The view options as last applied.
    const ViewOptions& view() const { return view_; }
    // The focus frame's square as "d3", empty while it is hidden.
    std::string focus() const {
        if (!focusShown_) return "";
        return {static_cast<char>('a' + focusColumn_ - 1), static_cast<char>('0' + focusRow_)};
    }
    void ClearProgress() { progress_.clear(); }

    // Cells showing a given image, in scan order.
    std::vector<int> CellsShowing(int imageIndex) const {
        std::vector<int> cells;
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row)
                if (image(column, row) == imageIndex) cells.push_back(10 * column + row);
        return cells;
    }

private:
    ControlView& at(Control c) { return controls_.at(static_cast<size_t>(c)); }

    std::array<ControlView, kControlCount> controls_{};
    std::array<std::array<int, 10>, 10> squares_{};
    std::vector<int> progress_;
    std::vector<std::string> errors_;
    std::vector<Sound> sounds_;
    long draws_ = 0;
    ViewOptions view_;
    int focusColumn_ = 0;
    int focusRow_ = 0;
    bool focusShown_ = false;
};

}  // namespace orvan
