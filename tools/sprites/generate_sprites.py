#!/usr/bin/env python3
"""Draws the small interface pictures under data/Sprites/: the coin that rich-text labels show as
sprite 0, the falling and rising markers (sprites 1 and 2, drawn white so the label's colour
tints them), the lock of a closed palette section (white, tinted by the theme) and the figure of
a test jumper in flight that the hill creator draws in each test jumper's colour (white); under
data/Icons/ the results table's switch icons (white): the arrow of the row size, the graph of the
statistics line and the diamond of the rewards line; and under data/Start/ the validation window's
outcome pictures (white, tinted by the theme, drawn larger since the window shows them large): the
signal bars of a missing or slow connection, the crossed circle of an error or a banned player, the
barred circle of a banned version, the padlock of an old version, the lightning of a server down,
the clock of a wrong time, and the dot of its connecting animation.

Each picture is drawn at four times its size and averaged down, so its edges are smooth.

    tools/sprites/generate_sprites.py [DATA_DIR]    (default: data/)
"""

import math
import os
import struct
import sys
import zlib

SIZE = 64
SS = 4


def png(path, pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(paint, size=SIZE, ss=SS):
    """paint(x, y) in 0..1 units gives (r, g, b, a) or None; the result is averaged per pixel."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(ss):
                for sx in range(ss):
                    c = paint((px + (sx + 0.5) / ss) / size, (py + (sy + 0.5) / ss) / size)
                    if c:
                        a = c[3] / 255.0
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            rgb = [int(round(acc[i] / acc[3])) if acc[3] else 0 for i in range(3)]
            row.append((*rgb, int(round(alpha * 255))))
        rows.append(row)
    return rows


def coin(x, y):
    r = math.hypot(x - 0.5, y - 0.5)
    if r > 0.47:
        return None
    if r > 0.40:
        return (176, 120, 20, 255)
    if 0.30 < r < 0.34:
        return (214, 156, 30, 255)
    # A light catch on the upper left makes the disc read as metal.
    shine = max(0.0, 1 - math.hypot(x - 0.36, y - 0.34) / 0.3)
    return (int(min(255, 244 + 11 * shine)), int(min(255, 190 + 50 * shine)), int(40 + 90 * shine), 255)


def triangle(up):
    def paint(x, y):
        t = (y - 0.18) / 0.64 if up else (0.82 - y) / 0.64
        if t < 0 or t > 1:
            return None
        half = 0.36 * t
        return (255, 255, 255, 255) if abs(x - 0.5) <= half else None
    return paint


def lock(x, y):
    white = (255, 255, 255, 255)
    if 0.2 <= x <= 0.8 and 0.45 <= y <= 0.9:
        # The keyhole stays open.
        if math.hypot(x - 0.5, y - 0.62) < 0.06 or (abs(x - 0.5) < 0.03 and 0.62 <= y <= 0.78):
            return None
        return white
    r = math.hypot(x - 0.5, y - 0.45)
    if y <= 0.45 and 0.17 <= r <= 0.25:
        return white
    return None


def near_segment(x, y, a, b, width):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2


def flying_figure(x, y):
    # Seen from the side, flying to the right: the skis in a long line, the body laid forward
    # over them and the head ahead of the shoulders.
    white = (255, 255, 255, 255)
    if near_segment(x, y, (0.06, 0.66), (0.94, 0.44), 0.05):
        return white
    if near_segment(x, y, (0.36, 0.58), (0.70, 0.40), 0.11):
        return white
    if math.hypot(x - 0.79, y - 0.35) <= 0.075:
        return white
    return None


def left_arrow(x, y):
    white = (255, 255, 255, 255)
    # A head pointing left and a shaft behind it.
    if 0.18 <= x <= 0.5 and abs(y - 0.5) <= (x - 0.18) * 0.9:
        return white
    if 0.45 <= x <= 0.84 and abs(y - 0.5) <= 0.09:
        return white
    return None


def graph(x, y):
    white = (255, 255, 255, 255)
    for left, top in ((0.16, 0.58), (0.42, 0.36), (0.68, 0.18)):
        if left <= x <= left + 0.18 and top <= y <= 0.84:
            return white
    return None


def diamond(x, y):
    return (255, 255, 255, 255) if abs(x - 0.5) / 0.36 + abs(y - 0.5) / 0.42 <= 1 else None


# The outcome pictures share one stroke and one circle, so that they read as one set.
START_SIZE = 256
START_SS = 2
STROKE = 0.075
WHITE = (255, 255, 255, 255)


def on_ring(x, y, radius=0.40, width=STROKE):
    return abs(math.hypot(x - 0.5, y - 0.5) - radius) <= width / 2


def in_polygon(x, y, points):
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return inside


def in_rounded_box(x, y, left, top, right, bottom, radius):
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return left <= x <= right and top <= y <= bottom and math.hypot(x - cx, y - cy) <= radius


def bar_chart(x, y):
    # Four rising bars: the first two full, the last two only outlined, as a signal that fades.
    for i, height in enumerate((0.22, 0.38, 0.54, 0.70)):
        left, right, bottom = 0.135 + 0.2 * i, 0.265 + 0.2 * i, 0.84
        top = bottom - height
        if not in_rounded_box(x, y, left, top, right, bottom, 0.025):
            continue
        if i < 2 or not in_rounded_box(x, y, left + 0.04, top + 0.04, right - 0.04, bottom - 0.04, 0.01):
            return WHITE
    return None


def crossed_circle(x, y):
    if on_ring(x, y):
        return WHITE
    for a, b in (((0.35, 0.35), (0.65, 0.65)), ((0.65, 0.35), (0.35, 0.65))):
        if near_segment(x, y, a, b, STROKE):
            return WHITE
    return None


def barred_circle(x, y):
    if on_ring(x, y):
        return WHITE
    if math.hypot(x - 0.5, y - 0.5) < 0.40 and near_segment(x, y, (0.2, 0.2), (0.8, 0.8), STROKE):
        return WHITE
    return None


def padlock(x, y):
    if in_rounded_box(x, y, 0.2, 0.44, 0.8, 0.88, 0.07):
        # The keyhole stays open.
        if math.hypot(x - 0.5, y - 0.61) < 0.055 or (abs(x - 0.5) < 0.024 and 0.61 <= y <= 0.76):
            return None
        return WHITE
    # The shackle: a half ring over the body with its legs down into it.
    if y <= 0.34 and abs(math.hypot(x - 0.5, y - 0.34) - 0.18) <= STROKE / 2:
        return WHITE
    if 0.34 <= y <= 0.46 and (abs(x - 0.32) <= STROKE / 2 or abs(x - 0.68) <= STROKE / 2):
        return WHITE
    return None


BOLT = [(0.56, 0.06), (0.74, 0.06), (0.59, 0.39), (0.78, 0.39), (0.38, 0.94), (0.47, 0.55), (0.26, 0.55)]


def lightning(x, y):
    return WHITE if in_polygon(x, y, BOLT) else None


def clock(x, y):
    if on_ring(x, y):
        return WHITE
    if math.hypot(x - 0.5, y - 0.5) <= 0.05:
        return WHITE
    # A long hand up and a short one towards four o'clock.
    if near_segment(x, y, (0.5, 0.5), (0.5, 0.22), 0.065) or near_segment(x, y, (0.5, 0.5), (0.68, 0.6), 0.065):
        return WHITE
    return None


def dot(x, y):
    return WHITE if math.hypot(x - 0.5, y - 0.5) <= 0.45 else None


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    data = sys.argv[1] if len(sys.argv) > 1 else default
    root = os.path.join(data, "Sprites")
    os.makedirs(root, exist_ok=True)
    for name, paint in (("Coin", coin), ("FallMarker", triangle(False)), ("RiseMarker", triangle(True)),
                        ("Lock", lock), ("SIMimage", flying_figure)):
        png(os.path.join(root, name + ".png"), draw(paint))
    icons = os.path.join(root, "..", "Icons")
    os.makedirs(icons, exist_ok=True)
    for name, paint in (("left-arrow", left_arrow), ("graph", graph), ("diamond", diamond)):
        png(os.path.join(icons, name + ".png"), draw(paint))
    start = os.path.join(root, "..", "Start")
    os.makedirs(start, exist_ok=True)
    for name, paint in (("bar-chart", bar_chart), ("cancel", crossed_circle), ("cancel (1)", barred_circle),
                        ("padlock", padlock), ("lightning", lightning), ("clock", clock)):
        png(os.path.join(start, name + ".png"), draw(paint, START_SIZE, START_SS))
    png(os.path.join(start, "dot.png"), draw(dot))
    return 0


if __name__ == "__main__":
    sys.exit(main())
