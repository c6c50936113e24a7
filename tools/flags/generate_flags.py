#!/usr/bin/env python3
"""Draws the nation flags of the game as small PNG pictures under data/Flags_v2/.

The picture of nation value i is named "<i two digits>_<NATION>.png", so a sorted folder
listing gives the flags in nation order. The designs are simplified (stripes, crosses, discs,
cantons) so they stay readable at the size the score tables show them."""

import os
import struct
import sys
import zlib

W, H = 60, 40

C = {
    "white": (255, 255, 255), "red": (206, 17, 38), "darkred": (150, 20, 40), "blue": (0, 56, 168),
    "navy": (0, 36, 100), "sky": (90, 160, 220), "green": (0, 122, 61), "yellow": (252, 209, 22),
    "black": (20, 20, 20), "orange": (255, 130, 0), "grey": (140, 140, 140), "gold": (230, 180, 40),
}


def horizontal(*colors):
    def paint(x, y):
        return C[colors[min(len(colors) - 1, y * len(colors) // H)]]
    return paint


def vertical(*colors):
    def paint(x, y):
        return C[colors[min(len(colors) - 1, x * len(colors) // W)]]
    return paint


def nordic(field, cross, inner=None):
    def paint(x, y):
        cx, half = 22, 5
        if inner and (abs(x - cx) <= 2 or abs(y - H // 2) <= 2):
            return C[inner]
        if abs(x - cx) <= half or abs(y - H // 2) <= half:
            return C[cross]
        return C[field]
    return paint


def centred_cross(field, cross):
    def paint(x, y):
        if abs(x - W // 2) <= 4 or abs(y - H // 2) <= 4:
            return C[cross]
        return C[field]
    return paint


def disc(field, dot, radius=11):
    def paint(x, y):
        if (x - W // 2) ** 2 + (y - H // 2) ** 2 <= radius * radius:
            return C[dot]
        return C[field]
    return paint


def over(base, top):
    def paint(x, y):
        return top(x, y) or base(x, y)
    return paint


def canton(color, width=26, height=20):
    def paint(x, y):
        return C[color] if x < width and y < height else None
    return paint


def triangle(color):
    def paint(x, y):
        return C[color] if x < (H // 2 - abs(y - H // 2)) * 1.2 else None
    return paint


def union(field):
    def paint(x, y):
        d1 = abs(x * H - y * W) / W
        d2 = abs(x * H - (H - y) * W) / W
        if abs(x - W // 2) <= 3 or abs(y - H // 2) <= 3:
            return C["red"]
        if abs(x - W // 2) <= 6 or abs(y - H // 2) <= 6:
            return C["white"]
        if d1 <= 2 or d2 <= 2:
            return C["red"]
        if d1 <= 4 or d2 <= 4:
            return C["white"]
        return C[field]
    return paint


def unknown(x, y):
    return C["grey"] if (x // 10 + y // 10) % 2 == 0 else (170, 170, 170)


FLAGS = [
    ("UNKNOWN", unknown),
    ("ALGERIA", over(vertical("green", "white"), lambda x, y: C["red"] if (x - 30) ** 2 + (y - 20) ** 2 <= 64 else None)),
    ("AUSTRIA", horizontal("red", "white", "red")),
    ("BELARUS", over(horizontal("red", "red", "green"), lambda x, y: C["white"] if x < 7 else None)),
    ("BELGIUM", vertical("black", "yellow", "red")),
    ("BOSNIA_AND_HERZEGOVINA", over(horizontal("blue"), lambda x, y: C["yellow"] if 15 <= x <= 45 and y >= (x - 15) * 40 // 30 else None)),
    ("BULGARIA", horizontal("white", "green", "red")),
    ("CANADA", over(vertical("red", "white", "white", "red"), lambda x, y: C["red"] if abs(x - 30) + abs(y - 20) <= 9 else None)),
    ("CHINA", over(horizontal("red"), lambda x, y: C["yellow"] if (x - 12) ** 2 + (y - 11) ** 2 <= 20 else None)),
    ("CROATIA", over(horizontal("red", "white", "blue"), lambda x, y: C["red"] if 24 <= x <= 36 and 12 <= y <= 26 and (x // 3 + y // 3) % 2 == 0 else None)),
    ("CZECH_REPUBLIC", over(horizontal("white", "red"), triangle("blue"))),
    ("DENMARK", nordic("red", "white")),
    ("ENGLAND", centred_cross("white", "red")),
    ("ESTONIA", horizontal("sky", "black", "white")),
    ("FINLAND", nordic("white", "blue")),
    ("FRANCE", vertical("blue", "white", "red")),
    ("GEORGIA", centred_cross("white", "red")),
    ("GERMANY", horizontal("black", "red", "gold")),
    ("HUNGARY", horizontal("red", "white", "green")),
    ("ICELAND", nordic("blue", "white", "red")),
    ("IRAN", horizontal("green", "white", "red")),
    ("IRLEAND", vertical("green", "white", "orange")),
    ("ITALY", vertical("green", "white", "red")),
    ("JAPAN", disc("white", "red")),
    ("KAZAKHSTAN", over(horizontal("sky"), lambda x, y: C["gold"] if (x - 30) ** 2 + (y - 18) ** 2 <= 49 else None)),
    ("LATVIA", horizontal("darkred", "darkred", "white", "darkred", "darkred")),
    ("NETHERLANDS", horizontal("red", "white", "blue")),
    ("NEW_ZEALAND", over(horizontal("navy"), lambda x, y: C["red"] if (x, y) in {(44, 12), (50, 20), (44, 30), (38, 18)} or any(abs(x - a) + abs(y - b) <= 1 for a, b in ((44, 12), (50, 20), (44, 30), (38, 18))) else None)),
    ("NORWAY", nordic("red", "white", "blue")),
    ("POLAND", horizontal("white", "red")),
    ("ROMANIA", vertical("blue", "yellow", "red")),
    ("RUSSIA", horizontal("white", "blue", "red")),
    ("SERBIA", horizontal("red", "blue", "white")),
    ("SLOVAKIA", over(horizontal("white", "blue", "red"), lambda x, y: C["red"] if 10 <= x <= 22 and 8 <= y <= 30 else None)),
    ("SLOVENIA", over(horizontal("white", "blue", "red"), lambda x, y: C["blue"] if 10 <= x <= 20 and 6 <= y <= 20 else None)),
    ("SOUTH_KOREA", over(disc("white", "red", 9), lambda x, y: C["blue"] if (x - 30) ** 2 + (y - 20) ** 2 <= 81 and y > 20 else None)),
    ("SPAIN", horizontal("red", "yellow", "yellow", "red")),
    ("SWEDEN", nordic("blue", "yellow")),
    ("SWITZERLAND", lambda x, y: C["white"] if (abs(x - 30) <= 3 and abs(y - 20) <= 11) or (abs(y - 20) <= 3 and abs(x - 30) <= 11) else C["red"]),
    ("TURKEY", over(horizontal("red"), lambda x, y: C["white"] if (x - 22) ** 2 + (y - 20) ** 2 <= 81 and (x - 25) ** 2 + (y - 20) ** 2 > 49 else None)),
    ("UKRAINE", horizontal("blue", "yellow")),
    ("UNITED_KINGDOM", union("navy")),
    ("UNITED_STATES", over(horizontal(*(["red", "white"] * 6 + ["red"])), canton("navy"))),
]


def png(width, height, paint):
    rows = b"".join(b"\x00" + b"".join(bytes(paint(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Flags_v2")
    out = sys.argv[1] if len(sys.argv) > 1 else root
    os.makedirs(out, exist_ok=True)
    for index, (name, paint) in enumerate(FLAGS):
        with open(os.path.join(out, f"{index:02d}_{name}.png"), "wb") as f:
            f.write(png(W, H, paint))
    print(f"wrote {len(FLAGS)} flags to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
