#!/usr/bin/env python3
"""Draws the timeline header's tool pictures as 26 x 20 PNG files with alpha
(the header's buttons load them as RCDATA): follow off and on, next slide,
next animation, mute and unmute, each as normal, hover and pressed. Run it
from this folder; the .png files it writes are committed."""

import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tamberly", "resources", "images"))
sys.path.insert(0, os.path.join(ROOT, "tamberly", "ui", "resources", "images"))
from make_images import BLUE, DARK, GREEN, GREY, RED, WHITE, Canvas  # noqa: E402
from make_record_images import save_png  # noqa: E402

WIDTH, HEIGHT = 26, 20
FACE = {"hover": ((0.85, 0.64, 0.24), (1.0, 0.93, 0.70)), "pressed": ((0.70, 0.48, 0.16), (0.98, 0.76, 0.42))}
SOFT = (0.62, 0.62, 0.66)


def rounded(c, left, top, right, bottom, radius, colour):
    def inside(x, y):
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return left <= x <= right and top <= y <= bottom and (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    c.shape(inside, colour)


def face(c, state):
    """The hover and pressed looks: a framed plate under the symbol."""
    if state in FACE:
        border, fill = FACE[state]
        rounded(c, 0.5, 0.5, WIDTH - 0.5, HEIGHT - 0.5, 3, border)
        rounded(c, 1.5, 1.5, WIDTH - 1.5, HEIGHT - 1.5, 2.2, fill)


def plus(c, x, y, colour=GREEN):
    c.rect(x - 3.5, y - 1, x + 3.5, y + 1, colour)
    c.rect(x - 1, y - 3.5, x + 1, y + 3.5, colour)


def follow(on):
    """The cursor line with an arrow each side: grey while off, in colour while on."""
    line, arrows = (RED, BLUE) if on else (SOFT, GREY)

    def draw(c, d):
        c.polygon([(9.5 + d, 2.5 + d), (16.5 + d, 2.5 + d), (13 + d, 6 + d)], line)
        c.rect(12.2 + d, 4 + d, 13.8 + d, 17.5 + d, line)
        for sign in (-1, 1):
            base = 13 + d + sign * 3.2
            tip = 13 + d + sign * 9
            c.rect(min(base, tip - sign * 3), 10 + d, max(base, tip - sign * 3), 12 + d, arrows)
            c.polygon([(tip - sign * 3.5, 7.5 + d), (tip, 11 + d), (tip - sign * 3.5, 14.5 + d)], arrows)
    return draw


def next_slide(c, d):
    """A slide with the plus of a new boundary."""
    c.rect(3 + d, 4 + d, 17 + d, 15 + d, DARK)
    c.rect(4 + d, 5 + d, 16 + d, 14 + d, WHITE)
    c.rect(5.5 + d, 6.5 + d, 14.5 + d, 8 + d, BLUE)
    c.rect(5.5 + d, 9.5 + d, 12 + d, 10.5 + d, SOFT)
    c.rect(5.5 + d, 11.5 + d, 13 + d, 12.5 + d, SOFT)
    plus(c, 20 + d, 14 + d)


def next_animation(c, d):
    """Animation step marks on a slide strip, with the plus of a new step."""
    c.rect(2 + d, 12 + d, 18 + d, 15 + d, GREY)
    for x, top in ((5, 7), (10, 5), (15, 3)):
        c.rect(x - 0.8 + d, top + d, x + 0.8 + d, 12 + d, BLUE)
        c.polygon([(x - 2.2 + d, top + d), (x + 2.2 + d, top + d), (x + d, top + 2.5 + d)], BLUE)
    plus(c, 20.5 + d, 14 + d)


def speaker(c, d):
    c.rect(4 + d, 7.5 + d, 8 + d, 12.5 + d, DARK)
    c.polygon([(7 + d, 7.5 + d), (12.5 + d, 3 + d), (12.5 + d, 17 + d), (7 + d, 12.5 + d)], DARK)


def mute(c, d):
    """Sound on (clicking mutes): a speaker with its waves."""
    speaker(c, d)
    c.ring(12 + d, 10 + d, 5.2, 3.9, BLUE, gap=(60, 300))
    c.ring(12 + d, 10 + d, 8.6, 7.3, BLUE, gap=(50, 310))


def unmute(c, d):
    """Sound off (clicking unmutes): the speaker crossed out."""
    speaker(c, d)
    c.line(15 + d, 6.5 + d, 21.5 + d, 13.5 + d, 2.2, RED)
    c.line(21.5 + d, 6.5 + d, 15 + d, 13.5 + d, 2.2, RED)


# Normal, hover and pressed ids of each tool.
TOOLS = [
    ((330, 347, 348), follow(False)),
    ((346, 360, 441), follow(True)),
    ((349, 356, 310), next_slide),
    ((350, 355, 312), next_animation),
    ((389, 390, 391), mute),
    ((345, 353, 354), unmute),
]

if __name__ == "__main__":
    for ids, symbol in TOOLS:
        for number, state in zip(ids, ("normal", "hover", "pressed")):
            c = Canvas(WIDTH, HEIGHT)
            face(c, state)
            # Pressed, the symbol sinks by a pixel.
            symbol(c, 1 if state == "pressed" else 0)
            save_png(c, f"{number}.png")
