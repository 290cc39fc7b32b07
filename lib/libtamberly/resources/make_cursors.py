#!/usr/bin/env python3
"""Draws the timeline's mouse cursors as 32 x 32 PNG files with alpha, each
with its hot spot in the text entry "hotspot" ("x y"): the pan cursor (105),
the cursor and edge drag cursor (425), the slides row's single and double bar
cursors (315, 424) and the ruler's open and grabbing hands (423, 328). Run it
in this folder after changing a cursor."""

import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tamberly", "resources", "images"))
sys.path.insert(0, os.path.join(ROOT, "tamberly", "ui", "resources", "images"))
from make_images import Canvas  # noqa: E402
from make_record_images import save_png  # noqa: E402

SIZE = 32
BLACK = (0.0, 0.0, 0.0)
WHITE = (1.0, 1.0, 1.0)


def save_cursor(canvas, hot_spot, path):
    """A PNG file with the hot spot's text entry right after the header chunk."""
    save_png(canvas, path)
    with open(path, "rb") as file:
        png = file.read()
    text = b"tEXt" + b"hotspot\0" + f"{hot_spot[0]} {hot_spot[1]}".encode()
    entry = struct.pack(">I", len(text) - 4) + text + struct.pack(">I", zlib.crc32(text))
    after_header = 8 + 25  # the signature and the IHDR chunk
    with open(path, "wb") as file:
        file.write(png[:after_header] + entry + png[after_header:])


def outlined(draw, fill, edge):
    """The shape in `fill` with a one-pixel rim in `edge`, so that it shows on any background."""
    shape = Canvas(SIZE, SIZE)
    draw(shape)
    c = Canvas(SIZE, SIZE)
    for y in range(SIZE):
        for x in range(SIZE):
            rim = max(shape.pixels[j][i][3] for j in range(max(0, y - 1), min(SIZE, y + 2))
                      for i in range(max(0, x - 1), min(SIZE, x + 2)))
            a = shape.pixels[y][x][3]
            colour = tuple(fill[k] * a + edge[k] * (1 - a) for k in range(3))
            c.pixels[y][x] = colour + (rim,)
    return c


def arrows(c, left, right, y=16, reach=8):
    """Arrow heads pointing out to the left from `left` and to the right from `right`."""
    c.rect(left - reach + 3, y - 1, left, y + 1, BLACK)
    c.rect(right, y - 1, right + reach - 3, y + 1, BLACK)
    c.polygon([(left - reach + 4, y - 4.5), (left - reach - 0.5, y), (left - reach + 4, y + 4.5)], BLACK)
    c.polygon([(right + reach - 4, y - 4.5), (right + reach + 0.5, y), (right + reach - 4, y + 4.5)], BLACK)


def pan(c):
    """Two arrows pointing left and right over a bar."""
    c.rect(8, 15, 24, 17, BLACK)
    arrows(c, 9, 23, reach=6)


def cursor_drag(c):
    """The cursor line with its head, to be moved left or right."""
    c.polygon([(12.5, 4), (19.5, 4), (16, 8)], BLACK)
    c.rect(15, 6, 17, 28, BLACK)
    arrows(c, 13, 19)


def bars(count):
    def draw(c):
        lefts = [15] if count == 1 else [11.5, 18.5]
        for left in lefts:
            c.rect(left, 6, left + 2, 26, BLACK)
        arrows(c, lefts[0] - 1, lefts[-1] + 3)
    return draw


def hand(closed):
    """A hand seen from its back: fingers up and open, or curled to grab."""
    def draw(c):
        c.rect(9, 15, 23, 26, BLACK)
        c.circle(16, 25, 7, BLACK)
        tops = (9, 5, 6, 10) if not closed else (13, 12, 12, 14)
        for i, top in enumerate(tops):
            x = 10.5 + i * 3.6
            c.line(x, top, x, 18, 3.2, BLACK)
        if closed:
            c.line(9.5, 19, 7.5, 16, 3.2, BLACK)
        else:
            c.line(9.5, 20, 5.5, 14, 3.2, BLACK)
    return draw


def hand_lines(closed):
    """The creases between the fingers, drawn over the white hand."""
    def draw(c):
        top = 14 if closed else 11
        for i in range(3):
            x = 12.3 + i * 3.6
            c.line(x, top, x, 17.5, 0.8, BLACK)
    return draw


CURSORS = [
    (105, "pan_cursor.png", (16, 16), lambda: outlined(pan, BLACK, WHITE)),
    (425, "cursor_drag.png", (16, 16), lambda: outlined(cursor_drag, BLACK, WHITE)),
    (315, "single_bar_cursor.png", (16, 16), lambda: outlined(bars(1), BLACK, WHITE)),
    (424, "double_bar_cursor.png", (16, 16), lambda: outlined(bars(2), BLACK, WHITE)),
    (423, "open_hand_cursor.png", (16, 16), lambda: outlined(hand(False), WHITE, BLACK)),
    (328, "grabbing_cursor.png", (16, 18), lambda: outlined(hand(True), WHITE, BLACK)),
]

if __name__ == "__main__":
    for number, name, hot_spot, make in CURSORS:
        canvas = make()
        if number in (423, 328):
            hand_lines(number == 328)(canvas)
        save_cursor(canvas, hot_spot, name)
