// The board as screen readers see it: a table of 64 cells, each named by its
// coordinate and contents ("d3, empty, legal move"), the focused one being
// the square under the keyboard's focus frame.
#pragma once

namespace orvan::ui {

// Makes screen readers use the board's interface for every BoardCanvas; once
// per process.
void InstallBoardAccessibility();

}  // namespace orvan::ui
