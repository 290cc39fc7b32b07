#!/usr/bin/env python3
"""Draws the ruler's and the slides row's pictures: the ruler background
(bitmap 332), the row background, a slide and a held slide end (333 to 335)
and the two step markers (336, 337; 32 bits with premultiplied alpha). Run it
in this folder after changing a picture."""

import struct


def write_bmp(path, width, height, pixel, bits):
    """pixel(x, y) -> (r, g, b, a), y from the top; bits 24 or 32."""
    stride = (width * bits // 8 + 3) // 4 * 4
    data = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixel(x, y)
            if bits == 24:
                row += bytes((b, g, r))
            else:
                row += bytes((b * a // 255, g * a // 255, r * a // 255, a))
        row += bytes(stride - len(row))
        data += row
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header + bytes(data))


def gradient(top, bottom, height):
    def pixel(_x, y):
        t = y / (height - 1)
        return tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
    return pixel


def marker(colour):
    """A line down the middle column under a small head."""
    def pixel(x, y):
        if x == 3 or (y < 4 and abs(x - 3) <= 3 - y):
            return colour + (255,)
        return (0, 0, 0, 0)
    return pixel


write_bmp("ruler_background.bmp", 1, 30, gradient((246, 247, 250), (214, 219, 228), 30), 24)
write_bmp("slides_row_background.bmp", 1, 33, gradient((98, 92, 86), (70, 65, 60), 33), 24)
write_bmp("slide.bmp", 1, 33, gradient((236, 241, 248), (203, 215, 232), 33), 24)
write_bmp("slide_end.bmp", 1, 33, gradient((250, 214, 150), (226, 166, 84), 33), 24)
write_bmp("step_marker.bmp", 7, 33, marker((124, 120, 119)), 32)
write_bmp("held_step_marker.bmp", 7, 33, marker((221, 23, 23)), 32)
