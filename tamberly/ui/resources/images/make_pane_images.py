#!/usr/bin/env python3
"""Draws the slide thumbnails pane's bitmaps: the selected and the hovered
row's background (123 x 74) and the placeholder of a picture not yet loaded
(32 x 32 with alpha). Run it from this folder; the .bmp files are committed."""

import struct


def write_bmp(name, width, height, pixels, alpha):
    """pixels(x, y) gives (r, g, b, a) with y from the top."""
    bits = 32 if alpha else 24
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixels(x, y)
            row += bytes((b, g, r, a)) if alpha else bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header + data)


def row_background(top, bottom, border):
    def pixels(x, y):
        if x == 0 or y == 0 or x == 122 or y == 73:
            return border + (255,)
        t = y / 73.0
        return tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
    return pixels


def placeholder(x, y):
    # A framed picture: a sun and a hill in grey on a light ground.
    if not (4 <= x <= 27 and 7 <= y <= 24):
        return (0, 0, 0, 0)
    if x in (4, 27) or y in (7, 24):
        return (128, 128, 128, 255)
    if (x - 20) ** 2 + (y - 12) ** 2 <= 6:
        return (170, 170, 170, 255)
    if y >= 24 - (x - 4) * 0.6 and y >= 16 + abs(x - 12) * 0.5:
        return (150, 150, 150, 255)
    return (235, 235, 235, 255)


write_bmp("351.bmp", 123, 74, row_background((216, 232, 252), (176, 206, 246), (120, 160, 220)), False)
write_bmp("352.bmp", 123, 74, row_background((240, 246, 254), (222, 234, 252), (170, 196, 236)), False)
write_bmp("442.bmp", 32, 32, placeholder, True)
