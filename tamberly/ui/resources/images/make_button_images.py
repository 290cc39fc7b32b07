#!/usr/bin/env python3
"""Draws the pictures of the main window's image buttons as PNG files (loaded
as RCDATA): the recording toolbar's buttons and start-button icons, the
playback pane's play button, and the timeline's record strips. Each button
has a normal, a hover and a pressed picture. The glyphs are those of the
record-narration dialog (make_record_images.py). Run it from this folder; the
.png files it writes are committed."""

import sys

sys.dont_write_bytecode = True
from make_record_images import next_slide, pause, record, save_png, star, step, stop  # noqa: E402
from make_images import BLUE, DARK, LIGHT, RED, WHITE, Canvas, scaled  # noqa: E402

# The toolbar is dark (RGB 60, 65, 70): its buttons are a shade lighter.
TOOL_FILL = {"normal": ((0.42, 0.45, 0.49), (0.30, 0.32, 0.35)),
             "hover": ((0.52, 0.56, 0.61), (0.38, 0.41, 0.45)),
             "pressed": ((0.22, 0.24, 0.26), (0.33, 0.35, 0.38))}
TOOL_EDGE = {"normal": (0.62, 0.65, 0.69), "hover": (0.78, 0.82, 0.88), "pressed": (0.16, 0.17, 0.19)}
# The timeline header is light (RGB 217, 221, 229).
STRIP_FILL = {"normal": ((0.99, 0.99, 1.0), (0.89, 0.90, 0.93)),
              "hover": ((1.0, 1.0, 1.0), (0.84, 0.90, 0.98)),
              "pressed": ((0.76, 0.80, 0.87), (0.86, 0.89, 0.94))}
STRIP_EDGE = {"normal": (0.55, 0.57, 0.62), "hover": (0.36, 0.52, 0.78), "pressed": (0.30, 0.38, 0.52)}
LOOKS = ("normal", "hover", "pressed")
SUPER = 4


def rounded(c, left, top, right, bottom, radius, top_colour, bottom_colour):
    """A rounded rectangle filled with a vertical gradient, edges smoothed."""
    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius

    for y in range(c.height):
        t = (y + 0.5 - top) / max(1.0, bottom - top)
        t = min(max(t, 0.0), 1.0)
        colour = tuple(a + (b - a) * t for a, b in zip(top_colour, bottom_colour))
        for x in range(c.width):
            hits = sum(inside(x + (sx + 0.5) / SUPER, y + (sy + 0.5) / SUPER)
                       for sy in range(SUPER) for sx in range(SUPER))
            if hits:
                blend(c, x, y, colour, hits / (SUPER * SUPER))


def blend(c, x, y, colour, a):
    pr, pg, pb, pa = c.pixels[y][x]
    out = a + pa * (1 - a)
    if out <= 0:
        return
    c.pixels[y][x] = tuple((v * a + p * pa * (1 - a)) / out for v, p in zip(colour, (pr, pg, pb))) + (out,)


def paste(target, glyph, left, top):
    """Draws a glyph canvas over the target at (left, top)."""
    for y, line in enumerate(glyph.pixels):
        for x, (r, g, b, a) in enumerate(line):
            if a > 0 and 0 <= top + y < target.height and 0 <= left + x < target.width:
                blend(target, left + x, top + y, (r, g, b), a)


def button(width, height, look, fills, edges, glyph=None, glyph_size=16, radius=4):
    """A framed button face; a pressed face has its glyph one pixel down and right."""
    c = Canvas(width, height)
    rounded(c, 0, 0, width, height, radius, edges[look], edges[look])
    rounded(c, 1, 1, width - 1, height - 1, radius - 1, *fills[look])
    if glyph:
        shift = 1 if look == "pressed" else 0
        paste(c, scaled(glyph_size, glyph), (width - glyph_size) // 2 + shift, (height - glyph_size) // 2 + shift)
    return c


def tool(glyph, width=26, height=26, **kwargs):
    return [button(width, height, look, TOOL_FILL, TOOL_EDGE, glyph, **kwargs) for look in LOOKS]


def strip(glyph):
    return [button(22, 22, look, STRIP_FILL, STRIP_EDGE, glyph, glyph_size=14, radius=3) for look in LOOKS]


def light(draw, colour):
    """A glyph of the record-narration dialog in one colour, for the dark toolbar."""
    def recoloured(c, k):
        draw(c, k)
        for line in c.pixels:
            for x, (r, g, b, a) in enumerate(line):
                if a > 0:
                    line[x] = colour + (a,)
    return recoloured


def check_box(checked):
    def draw(c, k):
        c.rect(2 * k, 2 * k, 14 * k, 14 * k, (0.80, 0.82, 0.85))
        c.rect(3.2 * k, 3.2 * k, 12.8 * k, 12.8 * k, (0.20, 0.22, 0.24))
        if checked:
            c.line(4.8 * k, 8.2 * k, 7.2 * k, 10.8 * k, 2.0 * k, (0.55, 0.85, 0.45))
            c.line(7.2 * k, 10.8 * k, 11.6 * k, 5.0 * k, 2.0 * k, (0.55, 0.85, 0.45))
    return draw


def check_looks(checked):
    faces = []
    for look in LOOKS:
        c = Canvas(18, 18)
        if look != "normal":
            rounded(c, 0, 0, 18, 18, 3, *(TOOL_FILL[look]))
        paste(c, scaled(16, check_box(checked)), 1, 1)
        faces.append(c)
    return faces


def resume_recording(c, k):
    c.circle(5 * k, 8 * k, 3.5 * k, RED)
    c.polygon([(9 * k, 3.5 * k), (15 * k, 8 * k), (9 * k, 12.5 * k)], WHITE)


def sync_resume(c, k):
    """Resuming a sync pass: a slide with the play mark over its corner."""
    c.rect(1 * k, 2 * k, 11 * k, 10 * k, (0.80, 0.84, 0.90))
    c.rect(2 * k, 3 * k, 10 * k, 9 * k, BLUE)
    c.polygon([(7 * k, 6 * k), (15 * k, 10.5 * k), (7 * k, 15 * k)], (0.45, 0.85, 0.45))


def bright_play(c, k):
    c.polygon([(4 * k, 2 * k), (14 * k, 8 * k), (4 * k, 14 * k)], (0.45, 0.85, 0.45))


def clock_slide(c, k):
    """Syncing the slides: a slide with a clock."""
    c.rect(0.5 * k, 1.5 * k, 11 * k, 10 * k, (0.80, 0.84, 0.90))
    c.rect(1.5 * k, 2.5 * k, 10 * k, 9 * k, BLUE)
    c.circle(11 * k, 11 * k, 4.6 * k, WHITE)
    c.ring(11 * k, 11 * k, 4.6 * k, 3.6 * k, DARK)
    c.line(11 * k, 11 * k, 11 * k, 8.2 * k, 1.1 * k, DARK)
    c.line(11 * k, 11 * k, 13 * k, 12 * k, 1.1 * k, DARK)


def stop_icon(c, k):
    c.rect(3 * k, 3 * k, 13 * k, 13 * k, (0.90, 0.35, 0.30))


def step_over(c, k):
    """Skipping a transition: an arc over a bar."""
    c.ring(8 * k, 10 * k, 6 * k, 4.2 * k, LIGHT, gap=(0, 180))
    c.polygon([(11.5 * k, 10 * k), (16 * k, 10 * k), (13.75 * k, 14 * k)], LIGHT)
    c.rect(1 * k, 12.5 * k, 6 * k, 14.5 * k, WHITE)


def record_icon(c, k):
    c.circle(8 * k, 8 * k, 6 * k, (0.92, 0.22, 0.20))
    c.circle(8 * k, 8 * k, 2.4 * k, (1.0, 0.55, 0.50))


def icon(draw, size=20):
    return [scaled(size, draw)]


PICTURES = {
    # The recording toolbar: the start button's large faces, the done and cancel buttons' small ones.
    (408, 409, 410): lambda: tool(None, 136, 52, radius=6),
    (411, 412, 413): lambda: tool(None, 52, 24),
    (326, 379, 380): lambda: tool(light(lambda c, k: step(c, k, True), WHITE)),
    (322, 377, 378): lambda: tool(light(lambda c, k: step(c, k, False), WHITE)),
    # The play button's face carries one of its two icons (472 preview, 473 sync).
    (371, 372, 373): lambda: tool(None),
    (398, 399, 400): lambda: tool(light(pause, WHITE)),
    (443, 444, 445): lambda: tool(resume_recording),
    (325, 375, 376): lambda: tool(light(stop, WHITE)),
    (416, 418, 417): lambda: check_looks(False),
    (419, 421, 420): lambda: check_looks(True),
    # The start button's icons.
    (365,): lambda: icon(clock_slide),
    (401,): lambda: icon(star),
    (402,): lambda: icon(next_slide),
    (374,): lambda: icon(stop_icon),
    (414,): lambda: icon(bright_play),
    (415,): lambda: icon(step_over),
    (426,): lambda: icon(record_icon),
    (472,): lambda: icon(bright_play, 16),
    (473,): lambda: icon(sync_resume, 16),
    # The playback pane's play button (its other buttons share the toolbar's faces).
    (474, 475, 476): lambda: tool(bright_play),
    # The record strips of the timeline header.
    (361, 370, 385): lambda: strip(record),
    (364, 386, 387): lambda: strip(pause),
    (359, 388, 369): lambda: strip(stop),
}

if __name__ == "__main__":
    for numbers, draw in PICTURES.items():
        for number, canvas in zip(numbers, draw()):
            save_png(canvas, f"{number}.png")
