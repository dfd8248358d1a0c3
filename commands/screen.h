// What the game logic may do to the window, and nothing more: draw one board
// image on a square, set a label's caption, show or hide a control, enable or
// disable a control or menu item, tick a menu item, move the progress bar, and
// report a platform error. The window implements it with real widgets; tests
// and the command-line tool use their own implementations.
#pragma once

#include <iterator>
#include <string_view>

#include "commands/sound.h"
#include "commands/view_options.h"
#include "engine/progress.h"

namespace orvan {

// Controls and menu items the game logic touches, named as in the window.
enum class Control {
    // Labels: the captions before the two counts ("orvan:", "you:"), the counts, the result.
    Label2,
    Label3,
    lblhdisc,
    lblpdisc,
    lblover,
    // Push and speed buttons.
    btnpass,
    putwhite,
    putblack,
    putnothing,
    white,
    black,
    Hintb,
    // Menu items.
    Hint1,
    Showmoves1,
    Invertdiscs1,
    Change_side,
    Setupboard,
    Fun11,
    Fun21,
    Candidatemaster1,
    Master1,
    Gmaster1,
    Orvan1,
    // The View menu's options, one item per row of kViewOptions (ViewItem).
    FirstViewItem,
    // How many controls there are.
    Count = FirstViewItem + kViewOptionCount,
};
inline constexpr int kControlCount = static_cast<int>(Control::Count);

// The View menu item of an option.
constexpr Control ViewItem(ViewOption option) {
    return static_cast<Control>(static_cast<int>(Control::FirstViewItem) +
                                static_cast<int>(option));
}

// The images of the board view.
enum BoardImage : int {
    kImageEmpty = 0,
    kImageWhite = 1,
    kImageBlack = 2,
    kImageDot = 3,
    kImageHint = 4,
    // Drawn over the disc of the last move while "Show last move" is on.
    kImageLastMove = 5,
};

// The captions before the counts: the computer's and the person's, or, while
// two people play, each side's colour.
inline constexpr std::string_view kComputerLabel = "orvan:";
inline constexpr std::string_view kPersonLabel = "you:";
inline constexpr std::string_view kWhiteLabel = "white:";
inline constexpr std::string_view kBlackLabel = "black:";

// How each control looks when the window first appears, before start-up runs.
struct ControlStart {
    bool visible;
    bool enabled;
    bool checked;
    std::string_view caption;
};
constexpr ControlStart InitialControlState(Control c) {
    switch (c) {
        case Control::Label2: return {true, true, false, kComputerLabel};
        case Control::Label3: return {true, true, false, kPersonLabel};
        case Control::lblhdisc:
        case Control::lblpdisc: return {true, true, false, "2"};
        case Control::btnpass:
        case Control::putwhite:
        case Control::putblack:
        case Control::putnothing:
        case Control::white:
        case Control::black: return {false, true, false, ""};
        case Control::Hintb:
        case Control::Hint1: return {true, false, false, ""};
        case Control::Showmoves1: return {true, true, true, ""};
        default: return {true, true, false, ""};
    }
}

// The thinking bar is the one part of it the search itself moves.
class Screen : public SearchProgress {
public:
    virtual ~Screen() = default;
    // Draws image `image` of the board set with its corner on the square.
    virtual void DrawSquare(int column, int row, int image) = 0;
    virtual void SetCaption(Control control, std::string_view caption) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual void SetChecked(Control control, bool checked) = 0;
    // A platform error, such as a failed write of the settings file.
    virtual void ShowError(std::string_view message) = 0;
    // The View menu's options changed (and at start-up): how the board is
    // drawn, animated and scaled. Screens that only record may ignore it.
    virtual void ApplyView(const ViewOptions&) {}
    // The largest zoom the screen can show: a window that keeps its size
    // (maximized, full screen) holds no more than fits in it.
    virtual int32_t LargestZoom() const { return kZoomSteps[std::size(kZoomSteps) - 1]; }
    // Shows or hides the keyboard's focus frame on a square.
    virtual void ShowFocus(int /*column*/, int /*row*/, bool /*shown*/) {}
    // Plays a sound; the game asks only while View > Sound is on.
    virtual void PlaySound(Sound /*sound*/) {}
};

// A screen that shows nothing: for headless play and analysis.
class NullScreen final : public Screen {
public:
    void DrawSquare(int, int, int) override {}
    void SetCaption(Control, std::string_view) override {}
    void SetVisible(Control, bool) override {}
    void SetEnabled(Control, bool) override {}
    void SetChecked(Control, bool) override {}
    void SetProgress(int) override {}
    void ShowError(std::string_view) override {}
};

}  // namespace orvan
