#include "ui/board_images.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace orvan::ui {

namespace {

constexpr QRgb kBoardGrey = qRgb(224, 224, 224);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kHintFrame = qRgb(120, 120, 120);
constexpr QRgb kMarkRed = qRgb(210, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Grey level of a lit sphere at the unit-disc point (dx, dy), light from the top left.
int SphereGrey(bool white, double dx, double dy) {
    const double dz = std::sqrt(std::max(0.0, 1.0 - dx * dx - dy * dy));
    const double light = std::max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * dz);
    const double shine = std::pow(light, 20.0);
    if (white) {
        const double rim = 0.82 + 0.18 * std::min(1.0, dz * 3.0);
        return Clamp255((175.0 + 80.0 * light + 40.0 * shine) * rim);
    }
    return Clamp255(15.0 + 70.0 * light * light + 150.0 * shine);
}

// A design of `size` client pixels rendered at `dpr`: `flat(x, y)` gives the
// colour of client pixel (x, y); a disc, if any, is blended over it with
// 4 x 4 samples per device pixel.
template <typename Flat>
QImage Render(int size, qreal dpr, Flat flat, int disc, double radius) {
    const int device = std::max(size, qRound(size * dpr));
    QImage image(device, device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(static_cast<double>(device) / size);
    const double scale = static_cast<double>(size) / device;  // client pixels per device pixel
    const double centre = size / 2.0;
    constexpr int kSamples = 4;
    for (int y = 0; y < device; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < device; ++x) {
            const int cx = std::min(size - 1, static_cast<int>((x + 0.5) * scale));
            const int cy = std::min(size - 1, static_cast<int>((y + 0.5) * scale));
            QRgb base = flat(cx, cy);
            if (disc != 0) {
                int covered = 0;
                double grey = 0.0;
                for (int sy = 0; sy < kSamples; ++sy) {
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const double dx = ((x + (sx + 0.5) / kSamples) * scale - centre) / radius;
                        const double dy = ((y + (sy + 0.5) / kSamples) * scale - centre) / radius;
                        if (dx * dx + dy * dy >= 1.0) continue;
                        ++covered;
                        grey += SphereGrey(disc == 1, dx, dy);
                    }
                }
                if (covered > 0) {
                    const double part = static_cast<double>(covered) / (kSamples * kSamples);
                    const double g = grey / covered;
                    const double a = qAlpha(base) / 255.0;
                    // Premultiplied blend of the disc over the flat colour.
                    const auto mix = [&](int channel) {
                        return Clamp255(g * part + channel * (1.0 - part));
                    };
                    base = qRgba(mix(qRed(base)), mix(qGreen(base)), mix(qBlue(base)),
                                 Clamp255(255.0 * (part + a * (1.0 - part))));
                }
            }
            line[x] = base;
        }
    }
    return image;
}

bool OnFrame(int x, int y, int size) { return x == 0 || y == 0 || x == size - 1 || y == size - 1; }

// The drawing for low vision: the desktop palette's text colour on its base
// colour (black on white unless a high-contrast palette says otherwise),
// frames two pixels wide on each square (three where squares meet), discs
// ringed in the text colour, dots of 12 pixels and a plus four pixels thick.
QImage HighContrastImage(int index, qreal dpr) {
    constexpr int n = kSquareSize;
    const QPalette palette = QGuiApplication::palette();
    const QColor ink = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const int device = std::max(n, qRound(n * dpr));
    QImage image(device, device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(static_cast<double>(device) / n);
    image.fill(index == 5 ? QColor(Qt::transparent) : base);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (index != 5) {
        for (const QRect& edge :
             {QRect(0, 0, n, 2), QRect(0, n - 2, n, 2), QRect(0, 0, 2, n), QRect(n - 2, 0, 2, n)})
            painter.fillRect(edge, ink);
    }
    const QPointF centre(n / 2.0, n / 2.0);
    switch (index) {
        case 1:
        case 2:
            painter.setPen(QPen(ink, 3));
            painter.setBrush(index == 1 ? QColor(Qt::white) : QColor(Qt::black));
            painter.drawEllipse(centre, 17.5, 17.5);
            break;
        case 3:
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(centre, 6.0, 6.0);
            break;
        case 4:
            painter.fillRect(QRect(12, 23, 25, 4), ink);
            painter.fillRect(QRect(22, 12, 4, 25), ink);
            break;
        case 5:
            painter.setPen(QPen(Qt::white, 2.5));
            painter.setBrush(QColor(kMarkRed));
            painter.drawEllipse(centre, 7.0, 7.0);
            break;
        default: break;
    }
    return image;
}

}  // namespace

QImage BoardImage(int index, qreal dpr, bool highContrast) {
    if (highContrast) return HighContrastImage(index, dpr);
    constexpr int n = kSquareSize;
    constexpr double kDiscRadius = 19.0;  // 38 px across
    switch (index) {
        case 1:
        case 2:
            return Render(
                n, dpr, [](int x, int y) { return OnFrame(x, y, n) ? kBlack : kBoardGrey; }, index,
                kDiscRadius);
        case 3:
            return Render(
                n, dpr,
                [](int x, int y) {
                    const bool dot = x >= 23 && x <= 25 && y >= 23 && y <= 25;
                    return OnFrame(x, y, n) || dot ? kBlack : kBoardGrey;
                },
                0, 0.0);
        case 4:
            return Render(
                n, dpr,
                [](int x, int y) {
                    if (OnFrame(x, y, n)) return kHintFrame;
                    const bool across = y == 25 && x >= 17 && x <= 31;
                    const bool down = x == 24 && y >= 18 && y <= 32;
                    return across || down ? kBlack : kBoardGrey;
                },
                0, 0.0);
        case 5:
            // Drawn over the disc: a red dot in a white ring, clear on either colour.
            return Render(
                n, dpr,
                [](int x, int y) {
                    const int d = (x - 24) * (x - 24) + (y - 24) * (y - 24);
                    return d <= 20 ? kMarkRed : d <= 36 ? kWhite : QRgb{0};
                },
                0, 0.0);
        default:
            return Render(
                n, dpr, [](int x, int y) { return OnFrame(x, y, n) ? kBlack : kBoardGrey; }, 0,
                0.0);
    }
}

QImage SetupGlyph(int kind, qreal dpr) {
    constexpr int n = kGlyphSize;
    if (kind == 1 || kind == 2)
        return Render(
            n, dpr, [](int, int) { return QRgb{0}; }, kind, 16.0);
    return Render(
        n, dpr, [](int x, int y) { return OnFrame(x, y, n) ? kBlack : kBoardGrey; }, 0, 0.0);
}

QImage FlipFrame(const QImage& empty, const QImage& from, const QImage& to, double progress) {
    QImage frame = empty.copy();
    const QImage& disc = progress < 0.5 ? from : to;
    const double width = std::abs(std::cos(progress * M_PI));
    constexpr double n = kSquareSize;
    // The disc's part of its image, inside the square's frame: the frame's
    // lines, narrowed with the disc, would stand inside the square.
    const QRectF area(4, 4, n - 8, n - 8);
    const double dpr = disc.devicePixelRatio();
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(n / 2, 0);
    painter.scale(width, 1);
    painter.translate(-n / 2, 0);
    painter.drawImage(
        area, disc,
        QRectF(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr));
    return frame;
}

}  // namespace orvan::ui
