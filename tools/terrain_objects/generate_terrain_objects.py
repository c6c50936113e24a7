#!/usr/bin/env python3
"""Writes the terrain-object catalogue's low-poly objects, their icons and the items manifest.

Every catalogue folder gets at least one object of its kind (trees, rocks, fences, barriers,
buildings, people, flags, props), as a model file (the format of engine/render/model_file.h) with
a small PNG icon of the same name. The game never builds a path from a folder's text: files are
numbered by the folder's place in the manifest and the item's place in its folder.

    tools/terrain_objects/generate_terrain_objects.py [DATA_DIR]    (default: data/)
"""
import json
import math
import os
import shutil
import struct
import sys
import zlib

U = "polyperfect/Low Poly Ultimate Pack/M/- Prefabs_M/"

# (display name, folder, kind) in the catalogue's sorted order.
CATALOGUE = [
    ("NONE", "Empty/", "empty"),
    ("AIR P1", U + "Vehicles_M/Air_M/", "prop"),
    ("ANIMAL PACK 1", U + "Animals_M/", "person"),
    ("APOCALYPSE P1", U + "Apocalypse_M/", "barrier"),
    ("BAR. WOOD", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/WoodenBarriers/", "fence"),
    ("BAR. WOOD PARTS", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/WoodenBarriers/WoodenBarrierParts/", "fence"),
    ("BARR. BARBED", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/BarbedWireBarriers/", "fence"),
    ("BARR. CONCRETE", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/ConcreteBarriers/", "barrier"),
    ("BARR. METAL", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/MetalBarriers/", "barrier"),
    ("BARR. SAND", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/SandBagBarriers/", "barrier"),
    ("BEACH P1", U + "Beach_M/", "flag"),
    ("BOAT P1", U + "Vehicles_M/Boats_M/", "prop"),
    ("BRIDGES P1", U + "Tiles_M/Bridges_M/", "barrier"),
    ("BUILDING P1", U + "Buildings_M/", "building"),
    ("BUILDING P2", U + "Buildings_M/parts/", "building"),
    ("CAR P1", U + "Vehicles_M/Cars_M/", "prop"),
    ("CHRISTMAS", "Christmas Tree - POLYCRAFT Series/Prefab/", "tree"),
    ("CITY P1", U + "Props_M/City_M/", "flag"),
    ("CLOUDS P1", U + "Nature_M/Clouds_M/", "rock"),
    ("EGYPT P1", U + "Egypt_M/", "building"),
    ("ELECTRONICS P1", U + "Electronics_M/", "prop"),
    ("ENVIRONMENT", "Low Poly Pack - Environment Lite/Prefabs/", "tree"),
    ("FANTASY P1", U + "Fantasy_M/", "building"),
    ("FARM P1", U + "Farm_M/", "fence"),
    ("FENCE P1", U + "Props_M/Fence_M/", "fence"),
    ("FENCES ANIM", "BrokenVector/LowPolyFencePack/Prefabs/Animated/", "fence"),
    ("FENCES P1", "BrokenVector/LowPolyFencePack/Prefabs/", "fence"),
    ("FLOWERS P1", U + "Nature_M/Flowers_M/", "tree"),
    ("FOOD P1", U + "Food_M/", "prop"),
    ("FURNITURE P1", U + "Furniture_M/", "prop"),
    ("GRASS P1", U + "Nature_M/Grass_M/", "tree"),
    ("HOUSE P1", U + "Props_M/House_M/", "building"),
    ("ICE P1", U + "Nature_M/Ice_M/", "rock"),
    ("INDIA P1", U + "India_M/", "building"),
    ("ISLANDS", U + "Terrains_M/Islands_M/", "rock"),
    ("JAPAN P1", U + "Japan_M/", "building"),
    ("LEAVES P1", U + "Nature_M/Leaves_M/", "tree"),
    ("MEDIEVAL P1", U + "Medieval_M/", "building"),
    ("MILITARY P1", U + "Military_M/", "barrier"),
    ("MUSHROOMS P1", U + "Nature_M/Mushrooms_M/", "tree"),
    ("MUSIC P1", U + "Music_M/", "prop"),
    ("NATURE P1", U + "Nature_M/", "tree"),
    ("PEOPLE", U + "People_M/", "person"),
    ("PEOPLE RIGS", U + "People_M/Rigs_M/", "person"),
    ("PIER P1", U + "Props_M/Pier_M/", "fence"),
    ("PIRATES", U + "Pirates_M/", "flag"),
    ("PLANES P1", U + "Terrains_M/Planes_M/", "rock"),
    ("PROPS P1", U + "Props_M/", "prop"),
    ("RACE P1", U + "Tiles_M/Race_M/", "flag"),
    ("RACING P1", U + "Racing_M/", "flag"),
    ("RAILS P1", U + "Tiles_M/Rails_M/", "fence"),
    ("RESOURCES P1", U + "Resources_M/", "rock"),
    ("ROADS P1", U + "Tiles_M/Roads_M/", "barrier"),
    ("ROCK PACK 1", "BrokenVector/LowPolyRockPack/Prefabs/", "rock"),
    ("ROMAN P1", U + "Roman_M/", "building"),
    ("RUNWAY P1", U + "Tiles_M/Runway_M/", "flag"),
    ("SCIFI P1", U + "Scifi_M/", "building"),
    ("SEA P1", U + "Nature_M/Sea_M/", "rock"),
    ("SPACE P1", U + "Space_M/", "prop"),
    ("SPORT P1", U + "Sport_M/", "flag"),
    ("STONE P1", U + "Nature_M/Stones_M/", "rock"),
    ("SURVIVAL P1", U + "Survival_M/", "prop"),
    ("TERRAIN P1", U + "Terrains_M/", "rock"),
    ("TILE BUILD P1", U + "Tiles_M/Tile-buildings_M/", "building"),
    ("TILES P1", U + "Tiles_M/", "barrier"),
    ("TOOLS P1", U + "Tools_M/", "prop"),
    ("TRAIN P1", U + "Vehicles_M/Trains_M/", "prop"),
    ("TREE P2", U + "Nature_M/Trees_M/", "tree"),
    ("TREE PACK 1", "BrokenVector/LowPolyTreePack/Prefabs/", "tree"),
    ("TREES DEAD", U + "Nature_M/Trees_M/Trees_Dead_M/", "deadtree"),
    ("TUNNELS P1", U + "Tiles_M/Tunnels_M/", "barrier"),
    ("VEHICLES P1", U + "Vehicles_M/", "prop"),
    ("WEAPONS P1", U + "Weapons_M/", "prop"),
    ("WESTERN P1", U + "Western_M/", "building"),
    ("WORDLS P1", U + "Terrains_M/Worlds_M/", "rock"),
    ("WW2 P1", U + "WW2_M/", "barrier"),
    ("ZULU P1", U + "Zulu_M/", "building"),
]

GREEN = [0.16, 0.38, 0.18, 1.0]
DARK_GREEN = [0.10, 0.28, 0.14, 1.0]
BARK = [0.38, 0.25, 0.14, 1.0]
GREY = [0.52, 0.52, 0.50, 1.0]
WOOD = [0.55, 0.38, 0.20, 1.0]
CONCRETE = [0.70, 0.70, 0.68, 1.0]
WALL = [0.82, 0.74, 0.60, 1.0]
ROOF = [0.55, 0.18, 0.14, 1.0]
SKIN = [0.90, 0.72, 0.58, 1.0]
JACKET = [0.15, 0.30, 0.70, 1.0]
RED = [0.85, 0.12, 0.10, 1.0]
METAL = [0.60, 0.62, 0.66, 1.0]


class Mesh:
    """Flat-shaded triangles: every triangle has its own three vertices."""

    def __init__(self):
        self.vertices, self.colors, self.triangles = [], [], []

    def tri(self, a, b, c, color):
        base = len(self.vertices)
        for p in (a, b, c):
            self.vertices.append([round(v, 4) for v in p])
            self.colors.append(color)
        self.triangles += [base, base + 1, base + 2]

    def quad(self, a, b, c, d, color):
        self.tri(a, b, c, color)
        self.tri(a, c, d, color)

    def box(self, cx, y0, cz, sx, sy, sz, color):
        x0, x1, z0, z1, y1 = cx - sx / 2, cx + sx / 2, cz - sz / 2, cz + sz / 2, y0 + sy
        p = lambda x, y, z: (x, y, z)
        self.quad(p(x0, y1, z0), p(x0, y1, z1), p(x1, y1, z1), p(x1, y1, z0), color)
        self.quad(p(x0, y0, z0), p(x1, y0, z0), p(x1, y0, z1), p(x0, y0, z1), color)
        self.quad(p(x0, y0, z1), p(x1, y0, z1), p(x1, y1, z1), p(x0, y1, z1), color)
        self.quad(p(x1, y0, z0), p(x0, y0, z0), p(x0, y1, z0), p(x1, y1, z0), color)
        self.quad(p(x1, y0, z1), p(x1, y0, z0), p(x1, y1, z0), p(x1, y1, z1), color)
        self.quad(p(x0, y0, z0), p(x0, y0, z1), p(x0, y1, z1), p(x0, y1, z0), color)

    def cone(self, y0, height, radius, sides, color, cx=0.0, cz=0.0):
        top = (cx, y0 + height, cz)
        ring = [(cx + radius * math.cos(2 * math.pi * i / sides), y0, cz + radius * math.sin(2 * math.pi * i / sides))
                for i in range(sides)]
        for i in range(sides):
            a, b = ring[i], ring[(i + 1) % sides]
            self.tri(a, top, b, color)
            self.tri(a, b, (cx, y0, cz), color)

    def rock(self, radius, height, color, seed):
        sides = 6
        ring = []
        for i in range(sides):
            r = radius * (0.75 + 0.25 * ((seed * 7 + i * 3) % 5) / 4)
            a = 2 * math.pi * i / sides
            ring.append((r * math.cos(a), height * 0.35, r * math.sin(a)))
        top, bottom = (0.0, height, 0.0), (0.0, -0.3, 0.0)
        base = [(0.8 * x, -0.3, 0.8 * z) for x, _, z in ring]
        for i in range(sides):
            j = (i + 1) % sides
            self.tri(ring[i], top, ring[j], color)
            self.quad(base[i], ring[i], ring[j], base[j], color)
            self.tri(base[j], bottom, base[i], color)

    def json(self):
        return {"vertices": self.vertices, "colors": self.colors, "triangles": self.triangles}


def tree(variant):
    m = Mesh()
    height = 8.0 + 2.5 * variant
    m.box(0, -0.5, 0, 0.7, 2.5, 0.7, BARK)
    for level in range(3):
        m.cone(1.5 + level * height * 0.25, height * 0.45, 3.2 - level * 0.8, 7, GREEN if level % 2 == 0 else DARK_GREEN)
    return m


def dead_tree(_):
    m = Mesh()
    m.box(0, -0.5, 0, 0.6, 9.0, 0.6, BARK)
    m.box(0.9, 5.0, 0, 2.0, 0.3, 0.3, BARK)
    m.box(-0.7, 6.5, 0, 1.5, 0.3, 0.3, BARK)
    return m


def rock(variant):
    m = Mesh()
    m.rock(2.5 + variant, 2.2 + variant * 0.8, GREY, variant + 1)
    return m


def fence(variant):
    m = Mesh()
    color = WOOD if variant == 0 else METAL
    for x in (-2.0, 0.0, 2.0):
        m.box(x, -0.5, 0, 0.2, 1.8, 0.2, color)
    for y in (0.4, 0.9):
        m.box(0, y, 0, 4.4, 0.15, 0.08, color)
    return m


def barrier(_):
    m = Mesh()
    m.box(0, -0.5, 0, 3.0, 1.3, 0.6, CONCRETE)
    m.box(0, 0.8, 0, 2.6, 0.3, 0.4, CONCRETE)
    return m


def building(variant):
    m = Mesh()
    w, h = 8.0 + 2 * variant, 5.0 + 2 * variant
    m.box(0, -0.5, 0, w, h + 0.5, w * 0.8, WALL)
    x0, x1, z0, z1, y = -w / 2 - 0.3, w / 2 + 0.3, -w * 0.4 - 0.3, w * 0.4 + 0.3, h
    ridge = y + w * 0.35
    m.quad((x0, y, z0), (x0, ridge, 0), (x1, ridge, 0), (x1, y, z0), ROOF)
    m.quad((x1, y, z1), (x1, ridge, 0), (x0, ridge, 0), (x0, y, z1), ROOF)
    m.tri((x0, y, z1), (x0, ridge, 0), (x0, y, z0), ROOF)
    m.tri((x1, y, z0), (x1, ridge, 0), (x1, y, z1), ROOF)
    return m


def person(variant):
    m = Mesh()
    m.box(-0.15, -0.2, 0, 0.22, 1.0, 0.25, [0.1, 0.1, 0.12, 1.0])
    m.box(0.15, -0.2, 0, 0.22, 1.0, 0.25, [0.1, 0.1, 0.12, 1.0])
    m.box(0, 0.8, 0, 0.6, 0.75, 0.35, JACKET if variant == 0 else RED)
    m.box(0, 1.6, 0, 0.3, 0.3, 0.3, SKIN)
    return m


def flag(variant):
    m = Mesh()
    m.box(0, -0.5, 0, 0.12, 6.5, 0.12, METAL)
    color = RED if variant == 0 else JACKET
    m.quad((0.06, 5.8, 0), (0.06, 4.6, 0), (2.0, 4.6, 0), (2.0, 5.8, 0), color)
    m.quad((2.0, 5.8, 0), (2.0, 4.6, 0), (0.06, 4.6, 0), (0.06, 5.8, 0), color)
    return m


def prop(_):
    m = Mesh()
    m.box(0, -0.3, 0, 1.6, 1.4, 1.0, [0.45, 0.45, 0.55, 1.0])
    m.box(0, 1.1, 0, 1.0, 0.5, 0.8, METAL)
    return m


def empty(_):
    # The empty reference's own entry, so the picker has an icon for "NONE"; a tiny marker post.
    m = Mesh()
    m.box(0, 0, 0, 0.1, 0.1, 0.1, GREY)
    return m


KINDS = {
    "tree": (tree, ["Tree Type1 01", "Tree Type1 03", "Tree Type1 04", "Tree Type1 05"]),
    "deadtree": (dead_tree, ["Dead Tree 01"]),
    "rock": (rock, ["Rock Type2 01", "Rock Type2 02"]),
    "fence": (fence, ["Fence 01", "Fence 02"]),
    "barrier": (barrier, ["Barrier 01"]),
    "building": (building, ["House 01", "House 02"]),
    "person": (person, ["Person 01", "Person 02"]),
    "flag": (flag, ["Flag 01", "Flag 02"]),
    "prop": (prop, ["Prop 01"]),
    "empty": (empty, ["Empty"]),
}


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def icon(mesh, size=32):
    """A side view of the object: each triangle's colour where it covers a pixel (x-y plane)."""
    xs = [v[0] for v in mesh.vertices]
    ys = [v[1] for v in mesh.vertices]
    span = max(max(xs) - min(xs), max(ys) - min(ys), 1e-3)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    pixels = [[0, 0, 0, 0] * size for _ in range(size)]
    for t in range(0, len(mesh.triangles), 3):
        pts = [mesh.vertices[mesh.triangles[t + k]] for k in range(3)]
        color = [int(255 * c) for c in mesh.colors[mesh.triangles[t]]]
        px = [((p[0] - cx) / span * 0.9 + 0.5) * (size - 1) for p in pts]
        py = [(0.5 - (p[1] - cy) / span * 0.9) * (size - 1) for p in pts]
        for y in range(size):
            for x in range(size):
                d = lambda i, j: (px[j] - px[i]) * (y - py[i]) - (py[j] - py[i]) * (x - px[i])
                a, b, c = d(0, 1), d(1, 2), d(2, 0)
                if (a >= 0 and b >= 0 and c >= 0) or (a <= 0 and b <= 0 and c <= 0):
                    pixels[y][4 * x:4 * x + 4] = color
    return png(size, size, pixels)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data")
    root = os.path.join(data, "TerrainP")
    for sub in ("Objects", "ObjectsIcons"):
        shutil.rmtree(os.path.join(root, sub), ignore_errors=True)
    lines = []
    for folder_index, (_, folder, kind) in enumerate(CATALOGUE):
        build, names = KINDS[kind]
        for sub in ("Objects", "ObjectsIcons"):
            os.makedirs(os.path.join(root, sub, str(folder_index)), exist_ok=True)
        for item_index, name in enumerate(names):
            mesh = build(item_index)
            model = {"name": name, "meshes": {"Body": mesh.json()},
                     "nodes": [{"name": name, "parent": -1, "position": [0, 0, 0], "rotation": [0, 0, 0],
                                "scale": [1, 1, 1], "mesh": "Body"}]}
            stem = os.path.join(str(folder_index), str(item_index))
            with open(os.path.join(root, "Objects", stem + ".json"), "w") as f:
                json.dump(model, f, separators=(",", ":"))
            with open(os.path.join(root, "ObjectsIcons", stem + ".png"), "wb") as f:
                f.write(icon(mesh))
            lines.append(folder + "\0" + name)
        lines.append("%%arrend%%")
    with open(os.path.join(root, "ItemsManifest.txt"), "w", newline="\n") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
