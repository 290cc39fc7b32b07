#!/usr/bin/env python3
"""Draws the pictures of the "video is not available" placeholder: the crossed
camera (192.png, 68 x 68 with alpha) and the panel behind it (193.bmp,
232 x 174, 32 bits). Run it from this folder; the files are committed."""

import struct
import zlib


def write_png(name, width, height, pixels):
    """pixels(x, y) gives (r, g, b, a) with y from the top."""
    raw = b"".join(b"\0" + b"".join(bytes(pixels(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(name, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def write_bmp32(name, width, height, pixels):
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixels(x, y)
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header + data)


GREY = (120, 120, 120, 255)
CLEAR = (0, 0, 0, 0)


def camera(x, y):
    # A cross from corner to corner over the camera.
    if abs(x - y) <= 2 and 8 <= x <= 60:
        return (170, 60, 60, 255)
    body = 10 <= x <= 44 and 22 <= y <= 46
    lens = 44 <= x <= 58 and abs(y - 34) <= (x - 44) * 0.7 + 3
    return GREY if body or lens else CLEAR


def panel(x, y):
    t = y / 173.0
    level = int(46 - 18 * t)
    return (level, level, level + 4, 255)


write_png("192.png", 68, 68, camera)
write_bmp32("193.bmp", 232, 174, panel)
