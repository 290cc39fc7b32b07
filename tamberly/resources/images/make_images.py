#!/usr/bin/env python3
"""Draws the main window's pictures: 32-bit bitmaps with alpha, as the program
loads them from its resources. Run it from this folder after changing a picture;
the .bmp files it writes are kept beside it."""

import math
import struct

SUPER = 4  # samples per pixel along each axis


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def shape(self, inside, colour):
        """Paints colour over the pixels where inside(x, y) holds, with edges smoothed."""
        r, g, b = colour
        for y in range(self.height):
            for x in range(self.width):
                hits = 0
                for sy in range(SUPER):
                    for sx in range(SUPER):
                        if inside(x + (sx + 0.5) / SUPER, y + (sy + 0.5) / SUPER):
                            hits += 1
                if hits == 0:
                    continue
                a = hits / (SUPER * SUPER)
                pr, pg, pb, pa = self.pixels[y][x]
                out = a + pa * (1 - a)
                mix = lambda c, p: (c * a + p * pa * (1 - a)) / out
                self.pixels[y][x] = (mix(r, pr), mix(g, pg), mix(b, pb), out)

    def circle(self, cx, cy, radius, colour):
        self.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius, colour)

    def ring(self, cx, cy, outer, inner, colour, gap=None):
        def inside(x, y):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if not inner * inner <= d <= outer * outer:
                return False
            if gap is None:
                return True
            angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
            return not (gap[0] <= angle <= gap[1])
        self.shape(inside, colour)

    def rect(self, left, top, right, bottom, colour):
        self.shape(lambda x, y: left <= x <= right and top <= y <= bottom, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        def inside(x, y):
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (width / 2) ** 2
        self.shape(inside, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        self.shape(inside, colour)


def save(canvases, path):
    """Writes the canvases side by side as one bottom-up 32-bit bitmap."""
    width = sum(c.width for c in canvases)
    height = canvases[0].height
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for c in canvases:
            for r, g, b, a in c.pixels[y]:
                # Straight alpha: the ribbon premultiplies the copies it keeps.
                row += bytes((round(b * 255), round(g * 255), round(r * 255), round(a * 255)))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 32, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        out.write(header + data)


BLUE = (0.16, 0.38, 0.72)
LIGHT = (0.55, 0.72, 0.93)
GREEN = (0.20, 0.60, 0.25)
RED = (0.80, 0.15, 0.15)
ORANGE = (0.90, 0.55, 0.15)
GREY = (0.35, 0.35, 0.38)
WHITE = (1.0, 1.0, 1.0)
DARK = (0.15, 0.15, 0.18)
GOLD = (0.95, 0.75, 0.10)


def scaled(size, draw):
    """A canvas of size with draw given the scale factor of a 16-pixel design."""
    c = Canvas(size, size)
    draw(c, size / 16.0)
    return c


def waves(c, k, colour):
    for i, h in enumerate((4, 8, 11, 7, 3)):
        x = (3 + i * 2.5) * k
        c.line(x, (8 - h / 2) * k, x, (8 + h / 2) * k, 1.4 * k, colour)


def film(c, k):
    c.rect(1 * k, 3 * k, 15 * k, 13 * k, DARK)
    for i in range(4):
        c.rect((2.2 + i * 3.4) * k, 3.8 * k, (3.6 + i * 3.4) * k, 5 * k, WHITE)
        c.rect((2.2 + i * 3.4) * k, 11 * k, (3.6 + i * 3.4) * k, 12.2 * k, WHITE)
    c.rect(3 * k, 6 * k, 13 * k, 10 * k, ORANGE)


def gear(c, k):
    for i in range(8):
        a = i * math.pi / 4
        c.line(8 * k + 4 * k * math.cos(a), 8 * k + 4 * k * math.sin(a), 8 * k + 6.8 * k * math.cos(a),
               8 * k + 6.8 * k * math.sin(a), 2.6 * k, GREY)
    c.ring(8 * k, 8 * k, 5.4 * k, 2.2 * k, GREY)


def cross(c, k, colour):
    c.line(4 * k, 4 * k, 12 * k, 12 * k, 2.4 * k, colour)
    c.line(12 * k, 4 * k, 4 * k, 12 * k, 2.4 * k, colour)


def magnifier(c, k, inner):
    c.ring(6.5 * k, 6.5 * k, 5 * k, 3.6 * k, GREY)
    inner(c, k)
    c.line(10 * k, 10 * k, 14.5 * k, 14.5 * k, 2.6 * k, GREY)


def arrow(c, k, right):
    sign = 1 if right else -1
    mid = 8 * k
    c.ring(mid, 9 * k, 5.5 * k, 3.5 * k, BLUE, gap=(0, 180))
    tip_x = mid + sign * 5.5 * k
    c.polygon([(tip_x - 3 * k, 9 * k), (tip_x + 3 * k, 9 * k), (tip_x, 13 * k)], BLUE)


def slide(c, k):
    c.rect(1.5 * k, 3 * k, 14.5 * k, 13 * k, BLUE)
    c.rect(2.5 * k, 4 * k, 13.5 * k, 12 * k, WHITE)
    c.rect(4 * k, 5.5 * k, 12 * k, 7 * k, LIGHT)


PICTURES = {
    # The application button: a disc holding a waveform.
    112: lambda: [scaled(26, lambda c, k: (c.circle(13, 13, 12.5, BLUE), waves(c, k, WHITE)))],
    # The 16 x 16 strip of the help button (its first picture) and the others.
    113: lambda: [scaled(16, lambda c, k: (c.circle(8, 8, 7.5, BLUE), c.rect(7, 7, 9, 12.5, WHITE),
                                           c.circle(8, 4.5, 1.3, WHITE)))]
    + [scaled(16, lambda c, k, i=i: c.circle(8, 8, 3 + i % 5, (0.2 + 0.02 * i, 0.4, 0.7))) for i in range(27)],
    # The application menu's strips: save and close, close, import audio, import video.
    114: lambda: [scaled(32, lambda c, k: (c.rect(3 * k, 2 * k, 13 * k, 14 * k, BLUE),
                                           c.rect(5 * k, 3 * k, 11 * k, 7 * k, WHITE))),
                  scaled(32, lambda c, k: cross(c, k, RED)),
                  scaled(32, lambda c, k: waves(c, k, GREEN)),
                  scaled(32, film)],
    115: lambda: [scaled(16, lambda c, k: (c.rect(3, 2, 13, 14, BLUE), c.rect(5, 3, 11, 7, WHITE))),
                  scaled(16, lambda c, k: cross(c, k, RED)),
                  scaled(16, lambda c, k: waves(c, k, GREEN)),
                  scaled(16, film)],
    313: lambda: [scaled(16, lambda c, k: arrow(c, k, False))],
    314: lambda: [scaled(16, lambda c, k: arrow(c, k, True))],
    392: lambda: [scaled(32, lambda c, k: (c.rect(2 * k, 2 * k, 14 * k, 14 * k, BLUE),
                                           c.rect(4.5 * k, 2 * k, 11.5 * k, 6.5 * k, WHITE),
                                           c.rect(4 * k, 9 * k, 12 * k, 14 * k, LIGHT)))],
    393: lambda: [scaled(32, lambda c, k: cross(c, k, RED))],
    394: lambda: [scaled(32, lambda c, k: waves(c, k, GREEN))],
    395: lambda: [scaled(32, film)],
    396: lambda: [scaled(16, lambda c, k: waves(c, k, GREEN))],
    397: lambda: [scaled(16, film)],
    403: lambda: [scaled(16, lambda c, k: (waves(c, k, GREEN), c.circle(12.5, 12.5, 3, RED)))],
    404: lambda: [scaled(16, lambda c, k: (film(c, k), c.circle(12.5, 12.5, 3, RED)))],
    428: lambda: [scaled(32, gear)],
    429: lambda: [scaled(16, gear)],
    430: lambda: [scaled(16, lambda c, k: cross(c, k, RED))],
    431: lambda: [scaled(32, lambda c, k: (c.rect(1 * k, 2 * k, 15 * k, 12 * k, DARK),
                                           c.polygon([(6 * k, 4 * k), (11 * k, 7 * k), (6 * k, 10 * k)], GREEN),
                                           c.rect(6 * k, 13 * k, 10 * k, 14.5 * k, DARK)))],
    432: lambda: [scaled(16, lambda c, k: (c.ring(8, 8, 6.5, 4.5, BLUE, gap=(300, 340)),
                                           c.polygon([(11, 1), (15, 5), (10, 6)], BLUE)))],
    435: lambda: [scaled(16, lambda c, k: c.polygon(
        [(8 + 7 * math.cos(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45),
          8 - 7 * math.sin(math.pi / 2 + i * math.pi / 5) * (1 if i % 2 == 0 else 0.45)) for i in range(10)], GOLD))],
    436: lambda: [scaled(16, lambda c, k: (slide(c, k), c.polygon([(9, 6), (14, 8.5), (9, 11)], GREEN)))],
    437: lambda: [scaled(32, lambda c, k: magnifier(c, k, lambda c, k: c.rect(4.5 * k, 4.5 * k, 8.5 * k, 8.5 * k,
                                                                               LIGHT)))],
    438: lambda: [scaled(32, lambda c, k: magnifier(c, k, lambda c, k: c.rect(5.5 * k, 4.5 * k, 7.5 * k, 8.5 * k,
                                                                               BLUE)))],
    439: lambda: [scaled(32, lambda c, k: magnifier(c, k, lambda c, k: (c.rect(4.5 * k, 6 * k, 8.5 * k, 7 * k, BLUE),
                                                                                c.rect(6 * k, 4.5 * k, 7 * k, 8.5 * k,
                                                                                       BLUE))))],
}

if __name__ == "__main__":
    for number, draw in PICTURES.items():
        save(draw(), f"{number}.bmp")
