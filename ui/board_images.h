// The pictures the board is drawn with, made at the screen's pixel density so
// that they stay sharp: the window is laid out in fixed logical pixels, each of
// which becomes a block of device pixels, and the discs are shaded at full
// device resolution.
#pragma once

#include <QImage>

namespace orvan::ui {

inline constexpr int kSquareSize = 49;  // client pixels of one board image
inline constexpr int kGlyphSize = 40;   // client pixels of a setup-button glyph

// Board image `index` (0 empty, 1 white disc, 2 black disc, 3 legal-move dot,
// 4 hint marker, 5 last-move mark: transparent but for the mark, drawn over
// the disc), `dpr` device pixels per client pixel.
// `highContrast`: the drawing for low vision (see board_images.cpp).
QImage BoardImage(int index, qreal dpr, bool highContrast = false);

// A disc turning about its vertical axis, `progress` 0 to 1: `from` narrowing
// to an edge, then `to` widening back, over `empty`. Only the discs turn, not
// the squares they are drawn on.
QImage FlipFrame(const QImage& empty, const QImage& from, const QImage& to, double progress);

// Glyph of a setup button: 0 empty grey square, 1 white disc, 2 black disc.
QImage SetupGlyph(int kind, qreal dpr);

}  // namespace orvan::ui
