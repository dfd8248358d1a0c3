// Keyboard play: a focus frame over the board's squares. The arrow keys move
// it, Enter (or Space) presses the focused square as the mouse would. The
// frame starts on d3, a legal first move for black from the start position,
// shows only once a key is used, and a mouse press hides it again.
#pragma once

namespace orvan {

enum class BoardKey { Left, Right, Up, Down, Enter };

struct BoardFocus {
    int column = 4;
    int row = 3;
    bool shown = false;
};

}  // namespace orvan
