#!/usr/bin/env python3
"""Draws the window's bitmap artwork: the grey abstract picture on the left of
the main window (at 1x and 2x) and the 32 x 32 window icon.

Standard library only; the output depends on nothing but this file, so running
it again gives the same pixels:  python3 ui/images/make_images.py
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp(v):
    return max(0, min(255, int(round(v))))


# --- The decorative picture ---------------------------------------------------
# Soft overlapping lit spheres and flowing bands in greys, evaluated in the
# picture's own 233 x 410 coordinates so that every scale shows the same design.

SPHERES = [  # centre x, centre y, radius, base grey
    (60.0, 70.0, 52.0, 200.0),
    (175.0, 140.0, 70.0, 150.0),
    (80.0, 235.0, 46.0, 225.0),
    (190.0, 300.0, 38.0, 110.0),
    (45.0, 350.0, 62.0, 170.0),
    (140.0, 395.0, 30.0, 235.0),
]


def decor_value(x, y):
    # Background: diagonal flowing bands.
    t = 0.035 * (x + 0.6 * y) + 1.8 * math.sin(0.021 * y + 0.013 * x)
    grey = 176.0 + 34.0 * math.sin(t) + 14.0 * math.sin(0.09 * x - 0.05 * y)
    for cx, cy, radius, base in SPHERES:
        dx, dy = (x - cx) / radius, (y - cy) / radius
        d2 = dx * dx + dy * dy
        if d2 >= 1.0:
            # A faint shadow ring outside each sphere.
            if d2 < 1.35:
                grey *= 1.0 - 0.18 * (1.35 - d2) / 0.35
            continue
        dz = math.sqrt(1.0 - d2)
        light = max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * dz)
        shine = max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * dz) ** 24
        shade = base * (0.45 + 0.55 * light) + 70.0 * shine
        edge = min(1.0, (1.0 - d2) * 12.0)  # soft rim blending into what lies under it
        grey = grey * (1.0 - edge) + shade * edge
    return grey


def decor(scale):
    width, height = 233 * scale, 410 * scale
    samples = 2
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            total = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / scale
                    y = (py + (sy + 0.5) / samples) / scale
                    total += decor_value(x, y)
            g = clamp(total / (samples * samples))
            row.append((g, g, g, 255))
        rows.append(row)
    return width, height, rows


# --- The window icon -----------------------------------------------------------
# "orvan" in a 5-pixel italic letter set above the four centre discs of the
# start position: white, black over black, white.

LETTERS = {
    "o": [".##.", "#..#", "#..#", "#..#", ".##."],
    "r": ["#.##", "##..", "#...", "#...", "#..."],
    "v": ["#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "a": [".##.", "...#", ".###", "#..#", ".###"],
    "n": ["#.#.", "##.#", "#..#", "#..#", "#..#"],
}


def disc_colour(white, dx, dy, dz):
    light = max(0.0, -0.45 * dx - 0.55 * dy + 0.70 * dz)
    shine = light ** 20
    if white:
        v = 170.0 + 70.0 * light + 40.0 * shine
    else:
        v = 12.0 + 55.0 * light * light + 150.0 * shine
    return clamp(v)


def icon():
    size = 32
    board = (224, 224, 224, 255)
    rows = [[board for _ in range(size)] for _ in range(size)]
    for i in range(size):
        for edge in ((0, i), (size - 1, i), (i, 0), (i, size - 1)):
            rows[edge[1]][edge[0]] = (0, 0, 0, 255)

    # The word: 5 rows high, each row shifted right by its height above the base / 2.
    x = 3
    top = 1
    for letter in "orvan":
        glyph = LETTERS[letter]
        for gy, line in enumerate(glyph):
            slant = (len(glyph) - 1 - gy) // 2
            for gx, mark in enumerate(line):
                if mark == "#":
                    rows[top + gy][x + gx + slant] = (0, 0, 0, 255)
        x += len(glyph[0]) + 1

    # The four discs, each 12 px across, in a 2 x 2 block.
    samples = 4
    for index, white in enumerate((True, False, False, True)):
        left = 4 + 12 * (index % 2)
        upper = 7 + 12 * (index // 2)
        cx, cy, radius = left + 6.0, upper + 6.0, 5.7
        for py in range(upper, upper + 12):
            for px in range(left, left + 12):
                cover = 0
                total = 0.0
                for sy in range(samples):
                    for sx in range(samples):
                        dx = (px + (sx + 0.5) / samples - cx) / radius
                        dy = (py + (sy + 0.5) / samples - cy) / radius
                        d2 = dx * dx + dy * dy
                        if d2 < 1.0:
                            cover += 1
                            total += disc_colour(white, dx, dy, math.sqrt(1.0 - d2))
                if cover:
                    n = samples * samples
                    base = rows[py][px][0]
                    v = clamp((total + base * (n - cover)) / n)
                    rows[py][px] = (v, v, v, 255)
    return size, size, rows


def main():
    for scale, name in ((1, "decor.png"), (2, "decor@2x.png")):
        w, h, rows = decor(scale)
        write_png(os.path.join(HERE, name), w, h, rows)
    w, h, rows = icon()
    write_png(os.path.join(HERE, "orvan_icon.png"), w, h, rows)


if __name__ == "__main__":
    main()
