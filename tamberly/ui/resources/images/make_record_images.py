#!/usr/bin/env python3
"""Draws the record-narration dialog's button pictures as PNG files (the
dialog loads them as RCDATA): 32 x 32 for the start button, 16 x 16 for the
small ones. Each picture is drawn twice, under its own id and under the id
eleven above it, the source of its greyed copy. Run it from this folder; the
.png files it writes are committed."""

import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "resources", "images"))
from make_images import BLUE, DARK, GOLD, GREEN, LIGHT, RED, scaled  # noqa: E402


def save_png(canvas, path):
    rows = bytearray()
    for line in canvas.pixels:
        rows.append(0)
        for r, g, b, a in line:
            rows += bytes(round(v * 255) for v in (r, g, b, a))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                  chunk(b"IEND", b""))


def star(c, k):
    c.polygon([(8 * k + 7 * k * math.cos(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
                8.5 * k - 7 * k * math.sin(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45))
               for i in range(10)], GOLD)


def next_slide(c, k):
    c.rect(1 * k, 3 * k, 12 * k, 12 * k, DARK)
    c.rect(2 * k, 4 * k, 11 * k, 11 * k, LIGHT)
    c.rect(3 * k, 5.5 * k, 9 * k, 6.5 * k, BLUE)
    c.polygon([(9 * k, 6 * k), (15 * k, 9.5 * k), (9 * k, 13 * k)], GREEN)


def play(c, k):
    c.polygon([(4 * k, 2 * k), (14 * k, 8 * k), (4 * k, 14 * k)], GREEN)


def record(c, k):
    c.circle(8 * k, 8 * k, 6 * k, RED)


def stop(c, k):
    c.rect(3 * k, 3 * k, 13 * k, 13 * k, DARK)


def pause(c, k):
    c.rect(3.5 * k, 2.5 * k, 6.5 * k, 13.5 * k, BLUE)
    c.rect(9.5 * k, 2.5 * k, 12.5 * k, 13.5 * k, BLUE)


def step(c, k, forward):
    """A triangle against a bar: to the next slide, or back to the one before."""
    if forward:
        c.polygon([(3 * k, 2.5 * k), (11 * k, 8 * k), (3 * k, 13.5 * k)], BLUE)
        c.rect(11 * k, 2.5 * k, 13.5 * k, 13.5 * k, BLUE)
    else:
        c.polygon([(13 * k, 2.5 * k), (5 * k, 8 * k), (13 * k, 13.5 * k)], BLUE)
        c.rect(2.5 * k, 2.5 * k, 5 * k, 13.5 * k, BLUE)


PICTURES = {
    450: (32, star),
    451: (32, next_slide),
    452: (16, lambda c, k: step(c, k, True)),
    453: (16, pause),
    454: (32, play),
    455: (16, play),
    456: (16, lambda c, k: step(c, k, False)),
    457: (32, record),
    458: (16, record),
    459: (32, stop),
    460: (16, stop),
}

if __name__ == "__main__":
    for number, (size, draw) in PICTURES.items():
        canvas = scaled(size, draw)
        save_png(canvas, f"{number}.png")
        save_png(canvas, f"{number + 11}.png")
