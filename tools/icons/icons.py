#!/usr/bin/env python3
"""Draws the completion list's 16 x 16 kind icons and the 32 x 32 program
icon into resources/images/ (python3 only, no imaging library).

    python3 tools/icons/icons.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "images")

# 5 x 7 glyphs, "#" = ink.
GLYPHS = {
    "f": ["..##.", ".#...", ".#...", "####.", ".#...", ".#...", ".#..."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "p": [".....", "####.", "#...#", "#...#", "####.", "#....", "#...."],
    "#": [".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."],
    "<>": ["..#...#..", ".#.....#.", "#.......#", ".#.....#.", "..#...#..", ".........",
           "........."],
}


def png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def badge(fill, border, glyph, glyph_colour=(255, 255, 255)):
    """A rounded 14 x 14 square with a white glyph in the middle."""
    img = [[(0, 0, 0, 0)] * 16 for _ in range(16)]
    for y in range(1, 15):
        for x in range(1, 15):
            corner = (x in (1, 14)) and (y in (1, 14))
            if corner:
                continue
            edge = x in (1, 14) or y in (1, 14)
            img[y][x] = border + (255,) if edge else fill + (255,)
    rows = GLYPHS[glyph]
    gw, gh = len(rows[0]), len(rows)
    ox, oy = (16 - gw) // 2, (16 - gh) // 2
    if glyph == "<>":
        oy += 1
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == "#":
                img[oy + y][ox + x] = glyph_colour + (255,)
    return img


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def program_icon():
    """A quill across a slate square, drawn with 4 x 4 supersampling."""
    size, ss = 32, 4
    slate = (62, 84, 110)
    slate_dark = (40, 55, 74)
    feather = (250, 250, 245)
    shaft = (200, 170, 90)
    ink = (30, 30, 36)

    def colour_at(px, py):
        # Rounded square background.
        r = 5.0
        cx = min(max(px, r), size - r)
        cy = min(max(py, r), size - r)
        if (px - cx) ** 2 + (py - cy) ** 2 > r * r:
            return None
        base = slate_dark if (px < 1.2 or py < 1.2 or px > size - 1.2 or py > size - 1.2) else slate
        # The quill runs from the nib at (7, 27) to the top right (28, 3).
        ax, ay, bx, by = 7.0, 27.0, 28.0, 3.0
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        t = ((px - ax) * ux + (py - ay) * uy) / length  # 0 at the nib, 1 at the tip
        d = (px - ax) * -uy + (py - ay) * ux  # distance across the shaft
        if 0.0 <= t <= 1.0:
            half = 5.2 * math.sin(math.pi * min(1.0, max(0.0, (t - 0.18) / 0.82))) ** 0.8
            if t > 0.18 and -half <= d <= half * 0.75:
                # Barbs: faint diagonal lines across the vane.
                barb = (t * 26 + d * 0.35) % 1.0 < 0.12
                return mix(feather, (205, 210, 220), 0.6) if barb else feather
            if abs(d) <= 0.7:
                return shaft if t > 0.12 else ink
        # A line of ink under the nib.
        if 25.5 <= py <= 27.0 and 3.0 <= px <= 14.0:
            return ink
        return base

    img = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    c = colour_at(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss)
                    if c is not None:
                        acc[0] += c[0]
                        acc[1] += c[1]
                        acc[2] += c[2]
                        acc[3] += 1
            n = ss * ss
            a = acc[3]
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((int(acc[0] / a), int(acc[1] / a), int(acc[2] / a), int(255 * a / n)))
        img.append(row)
    return img


def main():
    icons = {
        "PHPFUNC": badge((112, 86, 170), (78, 58, 125), "f"),
        "JSOBJ": badge((214, 160, 30), (160, 115, 15), "O"),
        "JSMTH": badge((196, 70, 140), (145, 45, 100), "m"),
        "PROP": badge((40, 140, 160), (25, 100, 118), "p"),
        "CSSATTR": badge((60, 150, 80), (38, 108, 55), "#"),
        "HTMLTAG": badge((225, 110, 45), (170, 75, 25), "<>"),
    }
    for name, img in icons.items():
        png(os.path.join(OUT, name + ".png"), 16, 16, img)
    png(os.path.join(OUT, "QUILLET32.png"), 32, 32, program_icon())


if __name__ == "__main__":
    main()
