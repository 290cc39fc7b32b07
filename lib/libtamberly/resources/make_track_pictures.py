#!/usr/bin/env python3
"""Draws the track rows' pictures: the edge handles (bitmaps 341 to 344) and the
volume handles (446, 447, 32 bits with premultiplied alpha); make_cursors.py
draws the pan cursor. Run it in this folder after changing a picture."""

import math
import struct


def write_bmp(path, width, height, pixels, bits):
    """pixels[y][x] = (r, g, b, a), top row first; bits 24 or 32."""
    stride = (width * bits // 8 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b, a = pixels[y][x]
            row += bytes((b, g, r)) if bits == 24 else bytes((b, g, r, a))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header + data)


def edge_handle(width, height, face, line, border):
    """A grip: a face with a border and three short ridges in the middle."""
    pixels = [[face + (255,) for _ in range(width)] for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                pixels[y][x] = border + (255,)
    middle = height // 2
    for offset in (-4, 0, 4):
        y = middle + offset
        if 1 <= y < height - 1:
            for x in range(2, width - 2):
                pixels[y][x] = line + (255,)
    return pixels


def volume_handle(size, fill, ring):
    """A round knob, anti-aliased, premultiplied alpha."""
    samples = 4
    centre = size / 2.0
    radius = size / 2.0 - 0.5
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            inside = edge = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    d = math.hypot(px - centre, py - centre)
                    if d <= radius:
                        inside += 1
                        if d > radius - 1.3:
                            edge += 1
            total = samples * samples
            alpha = inside / total
            if inside == 0:
                row.append((0, 0, 0, 0))
                continue
            share = edge / inside
            colour = [ring[i] * share + fill[i] * (1 - share) for i in range(3)]
            row.append(tuple(int(round(c * alpha)) for c in colour) + (int(round(alpha * 255)),))
        pixels.append(row)
    return pixels


GREY_FACE = (0xE6, 0xE4, 0xE1)
GREY_LINE = (0x8D, 0x8F, 0x90)
BORDER = (0x6E, 0x6C, 0x6A)
HOT_FACE = (0xFF, 0xB0, 0x4A)
HOT_LINE = (0xB0, 0x60, 0x10)

write_bmp("edge_handle_audio.bmp", 10, 29, edge_handle(10, 29, GREY_FACE, GREY_LINE, BORDER), 24)
write_bmp("edge_handle_video.bmp", 10, 97, edge_handle(10, 97, GREY_FACE, GREY_LINE, BORDER), 24)
write_bmp("edge_handle_video_hot.bmp", 8, 95, edge_handle(8, 95, HOT_FACE, HOT_LINE, HOT_LINE), 24)
write_bmp("edge_handle_audio_hot.bmp", 8, 27, edge_handle(8, 27, HOT_FACE, HOT_LINE, HOT_LINE), 24)
write_bmp("volume_handle.bmp", 11, 11, volume_handle(11, (0xFF, 0xFF, 0xFF), (0x70, 0x6E, 0x6C)), 32)
write_bmp("volume_handle_hot.bmp", 11, 11, volume_handle(11, (0xFF, 0xB0, 0x4A), (0x40, 0x30, 0x20)), 32)
