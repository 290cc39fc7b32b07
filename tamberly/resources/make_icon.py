#!/usr/bin/env python3
"""Draws the program's icon (a microphone on a blue badge) at 16 and 32
pixels as PNG pictures with alpha. Run it from this folder; the files are committed."""

import struct
import zlib


def pixel(x, y, size):
    centre = size / 2 - 0.5
    if ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5 > size / 2 - 0.5:
        return (0, 0, 0, 0)
    mx, my = x * 32.0 / size, y * 32.0 / size
    white = (255, 255, 255, 255)
    if 12 <= mx <= 20 and 6 <= my <= 18 and ((mx - 16) ** 2 / 16 + max(0, abs(my - 12) - 2) ** 2 / 16) <= 1.2:
        return white
    if 15 <= mx <= 17 and 18 <= my <= 24:
        return white
    if 11 <= mx <= 21 and 24 <= my <= 26:
        return white
    return (38, 98, 170, 255)


def write_png(name, size):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y, size)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(name, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                  chunk(b"IEND", b""))


write_png("icon16.png", 16)
write_png("icon32.png", 32)
