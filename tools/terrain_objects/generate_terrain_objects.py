#!/usr/bin/env python3
"""Writes the terrain-object catalogue's low-poly objects, their icons and the items manifest.

Every catalogue folder gets two to four objects of its own kind (mushrooms in the mushroom folder,
boats in the boat folder, and so on), each a few dozen to a few hundred flat-coloured triangles,
as a model file (the format of engine/render/model_file.h) with a small PNG icon of the same name.
The forest's trees and rocks that the built-in venues plant keep their names and shapes. The game
never builds a path from a folder's text: files are numbered by the folder's place in the manifest
and the item's place in its folder.

    tools/terrain_objects/generate_terrain_objects.py [DATA_DIR]    (default: data/)
"""
import json
import math
import os
import shutil
import struct
import sys
import zlib

GREEN = [0.16, 0.38, 0.18, 1.0]
DARK_GREEN = [0.10, 0.28, 0.14, 1.0]
LEAF = [0.30, 0.55, 0.20, 1.0]
BARK = [0.38, 0.25, 0.14, 1.0]
GREY = [0.52, 0.52, 0.50, 1.0]
DARK = [0.18, 0.18, 0.20, 1.0]
WOOD = [0.55, 0.38, 0.20, 1.0]
CONCRETE = [0.70, 0.70, 0.68, 1.0]
WALL = [0.82, 0.74, 0.60, 1.0]
ROOF = [0.55, 0.18, 0.14, 1.0]
SKIN = [0.90, 0.72, 0.58, 1.0]
JACKET = [0.15, 0.30, 0.70, 1.0]
RED = [0.85, 0.12, 0.10, 1.0]
METAL = [0.60, 0.62, 0.66, 1.0]
WHITE = [0.94, 0.94, 0.92, 1.0]
YELLOW = [0.95, 0.78, 0.15, 1.0]
ORANGE = [0.92, 0.48, 0.12, 1.0]
SAND = [0.86, 0.76, 0.52, 1.0]
WATER = [0.20, 0.45, 0.75, 1.0]
ICE = [0.72, 0.88, 0.96, 1.0]
PURPLE = [0.50, 0.25, 0.65, 1.0]
PINK = [0.92, 0.50, 0.65, 1.0]
BROWN = [0.45, 0.30, 0.18, 1.0]
OLIVE = [0.36, 0.40, 0.22, 1.0]
RUST = [0.55, 0.28, 0.14, 1.0]
STRAW = [0.80, 0.66, 0.34, 1.0]
ASPHALT = [0.28, 0.28, 0.30, 1.0]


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

    def cylinder(self, centre, radius, length, color, axis="y", sides=8, top_radius=None):
        """A prism of `sides` faces from `centre` along +axis, capped; a cone's frustum with `top_radius`."""
        top_radius = radius if top_radius is None else top_radius

        def at(r, a, h):
            u, v = r * math.cos(a), r * math.sin(a)
            x, y, z = centre
            return {"y": (x + u, y + h, z + v), "x": (x + h, y + u, z + v), "z": (x + u, y + v, z + h)}[axis]

        for i in range(sides):
            a, b = 2 * math.pi * i / sides, 2 * math.pi * (i + 1) / sides
            self.quad(at(radius, a, 0), at(top_radius, a, length), at(top_radius, b, length), at(radius, b, 0), color)
            self.tri(at(0, 0, 0), at(radius, a, 0), at(radius, b, 0), color)
            if top_radius > 0:
                self.tri(at(0, 0, length), at(top_radius, b, length), at(top_radius, a, length), color)

    def ball(self, centre, radius, color, squash=1.0, rings=4, sides=7):
        """A low-poly sphere, `squash` times as tall as it is wide."""
        cx, cy, cz = centre

        def at(i, j):
            polar, around = math.pi * i / rings, 2 * math.pi * j / sides
            return (cx + radius * math.sin(polar) * math.cos(around), cy + radius * squash * math.cos(polar),
                    cz + radius * math.sin(polar) * math.sin(around))

        for i in range(rings):
            for j in range(sides):
                a, b, c, d = at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)
                if i == 0:
                    self.tri(a, c, d, color)
                elif i == rings - 1:
                    self.tri(a, b, d, color)
                else:
                    self.quad(a, b, c, d, color)

    def gable(self, cx, y, cz, width, depth, rise, color):
        """A pitched roof along x over a width-by-depth wall top at height y."""
        x0, x1, z0, z1, ridge = cx - width / 2, cx + width / 2, cz - depth / 2, cz + depth / 2, y + rise
        self.quad((x0, y, z0), (x0, ridge, cz), (x1, ridge, cz), (x1, y, z0), color)
        self.quad((x1, y, z1), (x1, ridge, cz), (x0, ridge, cz), (x0, y, z1), color)
        self.tri((x0, y, z1), (x0, ridge, cz), (x0, y, z0), color)
        self.tri((x1, y, z0), (x1, ridge, cz), (x1, y, z1), color)

    def panel(self, x0, y0, x1, y1, z, color):
        """A flat upright sheet in the x-y plane, seen from both sides."""
        self.quad((x0, y1, z), (x0, y0, z), (x1, y0, z), (x1, y1, z), color)
        self.quad((x1, y1, z), (x1, y0, z), (x0, y0, z), (x0, y1, z), color)

    def add(self, other, offset=(0, 0, 0)):
        for t in range(0, len(other.triangles), 3):
            corners = [other.vertices[other.triangles[t + k]] for k in range(3)]
            self.tri(*[[v[i] + offset[i] for i in range(3)] for v in corners], other.colors[other.triangles[t]])

    def json(self):
        return {"vertices": self.vertices, "colors": self.colors, "triangles": self.triangles}


def made(*parts):
    """A model from drawing calls, each a function of the mesh."""
    m = Mesh()
    for part in parts:
        part(m)
    return m


# The forest's trees and rocks, which the built-in venues plant: kept as they are.
def tree(variant):
    m = Mesh()
    height = 8.0 + 2.5 * variant
    m.box(0, -0.5, 0, 0.7, 2.5, 0.7, BARK)
    for level in range(3):
        m.cone(1.5 + level * height * 0.25, height * 0.45, 3.2 - level * 0.8, 7,
               GREEN if level % 2 == 0 else DARK_GREEN)
    return m


def rock(variant):
    m = Mesh()
    m.rock(2.5 + variant, 2.2 + variant * 0.8, GREY, variant + 1)
    return m


def empty():
    # The empty reference's own entry, so the picker has an icon for "NONE"; a tiny marker post.
    m = Mesh()
    m.box(0, 0, 0, 0.1, 0.1, 0.1, GREY)
    return m


# Plants.
def round_tree(leaves=LEAF, height=6.0):
    return made(lambda m: m.cylinder((0, -0.5, 0), 0.35, height * 0.5, BARK, sides=6),
                lambda m: m.ball((0, height * 0.65, 0), height * 0.3, leaves, squash=1.1))


def fir(height=9.0):
    return made(lambda m: m.cylinder((0, -0.5, 0), 0.3, 1.5, BARK, sides=6),
                lambda m: m.cone(1.0, height, height * 0.28, 7, DARK_GREEN))


def birch():
    return made(lambda m: m.cylinder((0, -0.5, 0), 0.22, 7.0, WHITE, sides=6),
                lambda m: m.box(0, 2.0, 0, 0.46, 0.15, 0.46, DARK), lambda m: m.box(0, 4.0, 0, 0.46, 0.15, 0.46, DARK),
                lambda m: m.ball((0, 7.0, 0), 1.8, LEAF, squash=1.5))


def bush(color=GREEN, size=1.2):
    return made(lambda m: m.ball((0, size * 0.6, 0), size, color, squash=0.7),
                lambda m: m.ball((size * 0.7, size * 0.4, 0.2), size * 0.6, color, squash=0.8))


def stump():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.6, 0.9, BARK, sides=7, top_radius=0.5),
                lambda m: m.cylinder((0, 0.6, 0), 0.5, 0.02, STRAW, sides=7))


def log():
    return made(lambda m: m.cylinder((-2, 0.4, 0), 0.4, 4, BARK, axis="x", sides=7))


def dead_tree():
    m = Mesh()
    m.box(0, -0.5, 0, 0.6, 9.0, 0.6, BARK)
    m.box(0.9, 5.0, 0, 2.0, 0.3, 0.3, BARK)
    m.box(-0.7, 6.5, 0, 1.5, 0.3, 0.3, BARK)
    return m


def bare_tree():
    return made(lambda m: m.cylinder((0, -0.5, 0), 0.35, 6.5, DARK, sides=6, top_radius=0.1),
                lambda m: m.box(-0.8, 3.5, 0, 1.6, 0.2, 0.2, DARK), lambda m: m.box(0.7, 4.6, 0, 1.4, 0.2, 0.2, DARK),
                lambda m: m.box(1.3, 4.6, 0, 0.2, 1.0, 0.2, DARK))


def christmas_tree():
    m = fir(7.0)
    for x, y, color in ((-1.2, 2.5, RED), (1.0, 3.2, YELLOW), (-0.5, 4.8, JACKET), (0.6, 6.0, RED)):
        m.ball((x, y, -0.9), 0.3, color, rings=3, sides=5)
    m.ball((0, 8.2, 0), 0.45, YELLOW, rings=2, sides=5)
    return m


def presents():
    return made(lambda m: m.box(0, 0, 0, 1.0, 0.8, 1.0, RED), lambda m: m.box(0, 0, 0, 1.04, 0.82, 0.2, YELLOW),
                lambda m: m.box(1.1, 0, 0.2, 0.7, 0.6, 0.7, JACKET))


def snowman():
    return made(lambda m: m.ball((0, 0.8, 0), 0.9, WHITE), lambda m: m.ball((0, 2.1, 0), 0.6, WHITE),
                lambda m: m.ball((0, 3.0, 0), 0.4, WHITE), lambda m: m.cone(2.95, 0.5, 0.08, 4, ORANGE, cz=-0.4))


def flower(petals, height=0.6):
    return made(lambda m: m.cylinder((0, 0, 0), 0.03, height, GREEN, sides=4),
                lambda m: m.ball((0, height, 0), 0.16, petals, squash=0.6, rings=3, sides=6),
                lambda m: m.ball((0, height + 0.05, -0.08), 0.07, YELLOW, rings=2, sides=4))


def sunflower():
    return made(lambda m: m.cylinder((0, 0, 0), 0.06, 1.8, GREEN, sides=4),
                lambda m: m.cylinder((0, 1.8, 0.05), 0.45, 0.08, YELLOW, axis="z", sides=8),
                lambda m: m.cylinder((0, 1.8, -0.03), 0.22, 0.08, BROWN, axis="z", sides=8))


def grass_tuft(color=LEAF, height=0.6, blades=5):
    m = Mesh()
    for i in range(blades):
        a = 2 * math.pi * i / blades
        x, z = 0.15 * math.cos(a), 0.15 * math.sin(a)
        m.tri((x - 0.05, 0, z), (x * 3, height * (0.7 + 0.1 * (i % 3)), z * 3), (x + 0.05, 0, z), color)
        m.tri((x + 0.05, 0, z), (x * 3, height * (0.7 + 0.1 * (i % 3)), z * 3), (x - 0.05, 0, z), color)
    return m


def reeds():
    m = grass_tuft(OLIVE, 1.6, 6)
    m.cylinder((0.1, 1.2, 0), 0.06, 0.35, BROWN, sides=5)
    return m


def leaf_pile(color):
    return made(lambda m: m.ball((0, 0.1, 0), 0.9, color, squash=0.35),
                lambda m: m.ball((0.7, 0.05, 0.3), 0.5, ORANGE, squash=0.3))


def toadstool():
    m = made(lambda m: m.cylinder((0, 0, 0), 0.12, 0.5, WHITE, sides=6),
             lambda m: m.ball((0, 0.5, 0), 0.4, RED, squash=0.55, rings=3))
    for x, z in ((0.15, -0.25), (-0.2, -0.18), (0.0, -0.32)):
        m.ball((x, 0.66, z), 0.06, WHITE, rings=2, sides=4)
    return m


def mushroom(cap=BROWN, size=1.0):
    return made(lambda m: m.cylinder((0, 0, 0), 0.1 * size, 0.4 * size, WALL, sides=6),
                lambda m: m.cone(0.35 * size, 0.3 * size, 0.35 * size, 7, cap))


def mushroom_cluster():
    m = mushroom(BROWN, 1.2)
    for x, z, size in ((0.45, 0.1, 0.7), (-0.35, 0.2, 0.8), (0.1, -0.4, 0.6)):
        m.cylinder((x, 0, z), 0.06 * size, 0.4 * size, WALL, sides=5)
        m.cone(0.35 * size, 0.3 * size, 0.3 * size, 6, ORANGE, cx=x, cz=z)
    return m


def palm():
    m = Mesh()
    for i in range(5):
        m.cylinder((0.15 * i, 1.3 * i - 0.3, 0), 0.25 - 0.02 * i, 1.35, BARK, sides=6)
    for i in range(6):
        a = 2 * math.pi * i / 6
        tip = (0.6 + 2.2 * math.cos(a), 5.6, 2.2 * math.sin(a))
        m.tri((0.6, 6.4, 0), tip, (0.6 + 1.0 * math.cos(a + 0.5), 6.2, 1.0 * math.sin(a + 0.5)), GREEN)
        m.tri((0.6, 6.4, 0), (0.6 + 1.0 * math.cos(a + 0.5), 6.2, 1.0 * math.sin(a + 0.5)), tip, GREEN)
    return m


def cactus():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.35, 3.3, GREEN, sides=6),
                lambda m: m.box(-0.7, 1.2, 0, 1.0, 0.4, 0.4, GREEN),
                lambda m: m.box(-1.1, 1.2, 0, 0.4, 1.3, 0.4, GREEN),
                lambda m: m.box(0.6, 1.8, 0, 0.8, 0.35, 0.35, GREEN),
                lambda m: m.box(0.9, 1.8, 0, 0.35, 1.0, 0.35, GREEN))


# Stones, ice, water and land.
def boulder(color=GREY, size=1.0, seed=2):
    return made(lambda m: m.rock(1.2 * size, 1.4 * size, color, seed))


def pebbles():
    m = Mesh()
    for i, (x, z) in enumerate(((0, 0), (0.8, 0.3), (-0.6, 0.5), (0.3, -0.7), (-0.4, -0.5))):
        m.ball((x, 0.12, z), 0.25 + 0.06 * (i % 3), GREY if i % 2 else CONCRETE, squash=0.6, rings=3, sides=5)
    return m


def standing_stone():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.7, 3.8, GREY, sides=5, top_radius=0.45))


def ice_block():
    return made(lambda m: m.box(0, -0.2, 0, 1.6, 1.4, 1.6, ICE), lambda m: m.box(0.5, 1.2, 0.2, 0.8, 0.7, 0.8, WHITE))


def ice_crystal():
    return made(lambda m: m.cylinder((0, -0.2, 0), 0.5, 2.0, ICE, sides=6, top_radius=0.35),
                lambda m: m.cone(1.8, 0.8, 0.35, 6, WHITE),
                lambda m: m.cylinder((0.6, -0.2, 0), 0.3, 1.2, ICE, sides=6),
                lambda m: m.cone(1.0, 0.5, 0.3, 6, WHITE, cx=0.6))


def ice_floe():
    return made(lambda m: m.cylinder((0, -0.2, 0), 2.5, 0.4, WHITE, sides=7, top_radius=2.3),
                lambda m: m.rock(0.8, 0.9, ICE, 3))


def cloud():
    return made(lambda m: m.ball((0, 12, 0), 2.2, WHITE, squash=0.6),
                lambda m: m.ball((2.2, 11.6, 0), 1.6, WHITE, squash=0.6),
                lambda m: m.ball((-2.0, 11.7, 0.3), 1.5, WHITE, squash=0.6))


def storm_cloud():
    return made(lambda m: m.ball((0, 14, 0), 2.6, GREY, squash=0.5),
                lambda m: m.ball((2.5, 13.6, 0), 1.8, GREY, squash=0.6),
                lambda m: m.ball((-2.3, 13.7, 0), 1.7, CONCRETE, squash=0.6))


def island():
    m = made(lambda m: m.cylinder((0, -0.5, 0), 5.0, 0.3, WATER, sides=9),
             lambda m: m.cylinder((0, -0.2, 0), 3.0, 0.6, SAND, sides=8, top_radius=2.5))
    m.add(palm(), (0, 0.4, 0))
    return m


def rocky_island():
    return made(lambda m: m.cylinder((0, -0.5, 0), 4.5, 0.3, WATER, sides=9), lambda m: m.rock(2.2, 2.4, GREY, 4),
                lambda m: m.ball((1.0, 1.6, -0.5), 0.8, GREEN, squash=0.6))


def ground_tile(color, size=6.0):
    return made(lambda m: m.box(0, -0.3, 0, size, 0.4, size, color))


def water_tile():
    return made(lambda m: m.box(0, -0.3, 0, 6, 0.3, 6, SAND), lambda m: m.box(0, -0.25, 0, 5, 0.32, 5, WATER))


def mound():
    return made(lambda m: m.cylinder((0, -0.3, 0), 6.0, 3.0, GREEN, sides=8, top_radius=2.5),
                lambda m: m.cylinder((0, 2.7, 0), 2.5, 0.5, GREEN, sides=8, top_radius=1.2))


def cliff():
    return made(lambda m: m.box(0, -0.3, 0, 8, 5, 3, GREY), lambda m: m.box(0, 4.7, 0.3, 8.2, 0.4, 3.4, GREEN),
                lambda m: m.rock(1.2, 1.2, GREY, 5))


def globe():
    return made(lambda m: m.cylinder((0, -0.2, 0), 0.8, 0.4, WOOD, sides=6),
                lambda m: m.ball((0, 2.0, 0), 1.6, WATER, rings=5, sides=8),
                lambda m: m.ball((0.6, 2.6, -1.0), 0.8, GREEN, squash=0.5, rings=3, sides=5),
                lambda m: m.ball((-0.8, 1.5, -0.9), 0.6, GREEN, squash=0.5, rings=3, sides=5))


def ringed_planet():
    return made(lambda m: m.ball((0, 3.0, 0), 1.5, ORANGE, rings=5, sides=8),
                lambda m: m.cylinder((0, 2.95, 0), 2.8, 0.1, SAND, sides=10))


def buoy():
    return made(lambda m: m.cylinder((0, -0.4, 0), 0.6, 1.0, RED, sides=7),
                lambda m: m.cylinder((0, 0.6, 0), 0.15, 1.2, WHITE, sides=5),
                lambda m: m.ball((0, 1.9, 0), 0.2, YELLOW, rings=3))


def wave():
    m = Mesh()
    for i in range(4):
        m.cylinder((-3 + 2 * i, 0.0, 0), 0.6, 2.0, WATER if i % 2 else ICE, axis="z", sides=6)
    return m


def lighthouse():
    return made(lambda m: m.cylinder((0, -0.3, 0), 1.3, 8.0, WHITE, sides=8, top_radius=0.9),
                lambda m: m.cylinder((0, 2.5, 0), 1.18, 1.2, RED, sides=8, top_radius=1.12),
                lambda m: m.cylinder((0, 7.7, 0), 0.8, 1.0, YELLOW, sides=8), lambda m: m.cone(8.7, 1.0, 1.1, 8, RED))


# Fences and barriers.
def fence(color=WOOD):
    m = Mesh()
    for x in (-2.0, 0.0, 2.0):
        m.box(x, -0.5, 0, 0.2, 1.8, 0.2, color)
    for y in (0.4, 0.9):
        m.box(0, y, 0, 4.4, 0.15, 0.08, color)
    return m


def picket_fence():
    m = Mesh()
    for i in range(9):
        m.box(-2 + 0.5 * i, -0.3, 0, 0.25, 1.3, 0.06, WHITE)
        m.cone(1.0, 0.2, 0.15, 4, WHITE, cx=-2 + 0.5 * i)
    m.box(0, 0.5, 0.06, 4.4, 0.12, 0.06, WHITE)
    return m


def rail_fence():
    return made(lambda m: m.box(-2, -0.5, 0, 0.25, 1.7, 0.25, BARK), lambda m: m.box(2, -0.5, 0, 0.25, 1.7, 0.25, BARK),
                lambda m: m.cylinder((-2.2, 0.9, 0), 0.1, 4.4, WOOD, axis="x", sides=5),
                lambda m: m.cylinder((-2.2, 0.4, 0), 0.1, 4.4, WOOD, axis="x", sides=5))


def gate(open_):
    m = made(lambda m: m.box(-2, -0.5, 0, 0.25, 2.0, 0.25, WOOD), lambda m: m.box(2, -0.5, 0, 0.25, 2.0, 0.25, WOOD))
    if open_:
        m.box(-2, 0.2, -1.9, 0.1, 0.9, 3.8, WOOD)
    else:
        m.box(0, 0.2, 0, 3.8, 0.9, 0.1, WOOD)
    return m


def sawhorse():
    return made(lambda m: m.box(0, 0.9, 0, 3.0, 0.35, 0.2, WOOD), lambda m: m.box(0, 0.9, 0, 0.9, 0.36, 0.21, WHITE),
                lambda m: m.box(-1.2, -0.3, 0, 0.15, 1.3, 0.6, WOOD),
                lambda m: m.box(1.2, -0.3, 0, 0.15, 1.3, 0.6, WOOD))


def plank():
    return made(lambda m: m.box(0, 0, 0, 3.0, 0.08, 0.3, WOOD))


def post():
    return made(lambda m: m.box(0, -0.5, 0, 0.25, 1.8, 0.25, WOOD), lambda m: m.cone(1.3, 0.2, 0.18, 4, WOOD))


def barbed_fence():
    m = Mesh()
    for x in (-2.0, 0.0, 2.0):
        m.box(x, -0.5, 0, 0.12, 1.9, 0.12, WOOD)
    for y in (0.3, 0.7, 1.1):
        m.box(0, y, 0, 4.2, 0.03, 0.03, DARK)
        for i in range(8):
            m.box(-1.9 + 0.55 * i, y - 0.04, 0, 0.05, 0.11, 0.05, DARK)
    return m


def hedgehog(color=RUST):
    return made(lambda m: m.box(0, 0.6, 0, 2.2, 0.2, 0.2, color), lambda m: m.box(0, -0.3, 0, 0.2, 2.0, 0.2, color),
                lambda m: m.box(0, 0.6, 0, 0.2, 0.2, 2.2, color))


def barrier():
    return made(lambda m: m.box(0, -0.5, 0, 3.0, 1.3, 0.6, CONCRETE),
                lambda m: m.box(0, 0.8, 0, 2.6, 0.3, 0.4, CONCRETE))


def concrete_block():
    return made(lambda m: m.box(0, -0.3, 0, 1.6, 1.0, 1.0, CONCRETE), lambda m: m.box(0, 0.7, 0, 0.5, 0.2, 0.2, METAL))


def crowd_barrier():
    m = Mesh()
    for x in (-1.1, 1.1):
        m.box(x, -0.3, 0, 0.08, 1.4, 0.08, METAL)
        m.box(x, -0.3, 0, 0.08, 0.05, 0.8, METAL)
    m.box(0, 1.0, 0, 2.3, 0.08, 0.08, METAL)
    m.box(0, 0.1, 0, 2.3, 0.08, 0.08, METAL)
    for i in range(9):
        m.box(-0.9 + 0.225 * i, 0.1, 0, 0.04, 0.9, 0.04, METAL)
    return m


def metal_gate():
    return made(lambda m: m.box(-1.6, -0.3, 0, 0.15, 2.2, 0.15, METAL),
                lambda m: m.box(1.6, -0.3, 0, 0.15, 2.2, 0.15, METAL),
                lambda m: m.box(0, 0.1, 0, 3.1, 1.4, 0.05, GREY), lambda m: m.box(0, 1.5, 0, 3.2, 0.1, 0.1, METAL))


def sandbags(rows=3):
    m = Mesh()
    for r in range(rows):
        for i in range(4 - (r % 2)):
            m.ball((-1.2 + 0.8 * i + 0.4 * (r % 2), 0.2 + 0.35 * r, 0), 0.42, SAND, squash=0.45, rings=3, sides=6)
    return m


def tyre_stack(color=DARK):
    m = Mesh()
    for i in range(4):
        m.cylinder((0, -0.1 + 0.32 * i, 0), 0.55, 0.3, color if i % 2 == 0 else RED, sides=8)
    return m


# Buildings.
def house(width=8.0, height=5.0, wall=WALL, roof=ROOF):
    return made(lambda m: m.box(0, -0.5, 0, width, height + 0.5, width * 0.8, wall),
                lambda m: m.gable(0, height, 0, width + 0.6, width * 0.8 + 0.6, width * 0.35, roof),
                lambda m: m.box(0, -0.5, -width * 0.4 - 0.02, 1.0, 2.3, 0.05, BROWN))


def flats():
    m = made(lambda m: m.box(0, -0.5, 0, 8, 14, 6, CONCRETE), lambda m: m.box(0, 13.5, 0, 8.4, 0.4, 6.4, GREY))
    for row in range(4):
        for col in range(3):
            m.box(-2.5 + 2.5 * col, 1.5 + 3 * row, -3.02, 1.2, 1.4, 0.05, WATER)
    return m


def wall_piece():
    return made(lambda m: m.box(0, -0.3, 0, 4, 3, 0.3, WALL), lambda m: m.box(0.6, 0.7, -0.16, 1.0, 1.0, 0.05, WATER))


def roof_piece():
    return made(lambda m: m.gable(0, 0, 0, 4, 4, 1.6, ROOF))


def chimney():
    return made(lambda m: m.box(0, -0.3, 0, 0.8, 2.2, 0.8, ROOF), lambda m: m.box(0, 1.9, 0, 1.0, 0.2, 1.0, GREY))


def barn():
    return made(lambda m: m.box(0, -0.5, 0, 8, 5.5, 6, RED), lambda m: m.gable(0, 5, 0, 8.5, 6.6, 2.8, DARK),
                lambda m: m.box(0, -0.5, -3.02, 3, 3.5, 0.05, WHITE),
                lambda m: m.box(0, -0.5, -3.05, 2.6, 3.2, 0.05, RED))


def hay_bale():
    return made(lambda m: m.cylinder((-0.7, 0.7, 0), 0.75, 1.4, STRAW, axis="x", sides=8))


def shed():
    return house(3.0, 2.2, WOOD, BROWN)


def doghouse():
    return made(lambda m: m.box(0, 0, 0, 1.0, 0.8, 1.2, RED), lambda m: m.gable(0, 0.8, 0, 1.2, 1.3, 0.5, WHITE),
                lambda m: m.box(0, 0, -0.61, 0.45, 0.55, 0.03, DARK))


def mailbox():
    return made(lambda m: m.box(0, -0.3, 0, 0.12, 1.4, 0.12, WOOD), lambda m: m.box(0, 1.1, 0, 0.6, 0.4, 0.35, JACKET),
                lambda m: m.box(0.32, 1.3, 0, 0.03, 0.3, 0.08, RED))


def pyramid():
    return made(lambda m: m.cone(-0.3, 9, 7.5, 4, SAND))


def obelisk():
    return made(lambda m: m.box(0, -0.3, 0, 1.6, 0.5, 1.6, SAND),
                lambda m: m.cylinder((0, 0.2, 0), 0.6, 7, SAND, sides=4, top_radius=0.4),
                lambda m: m.cone(7.2, 0.8, 0.4, 4, YELLOW))


def sphinx():
    return made(lambda m: m.box(0, -0.3, 0, 2.0, 1.5, 6.0, SAND), lambda m: m.box(0, 1.2, -2.2, 1.8, 2.2, 1.6, SAND),
                lambda m: m.box(0, 2.6, -2.4, 2.4, 0.8, 1.0, JACKET))


def stupa():
    return made(lambda m: m.box(0, -0.5, 0, 7, 1.5, 7, WHITE),
                lambda m: m.ball((0, 1.0, 0), 3.0, WHITE, squash=0.9, rings=5, sides=8),
                lambda m: m.cylinder((0, 3.6, 0), 0.3, 2.0, YELLOW, sides=6, top_radius=0.05))


def pavilion(roof=ORANGE):
    m = Mesh()
    for x in (-2, 2):
        for z in (-2, 2):
            m.cylinder((x, -0.3, z), 0.2, 3.3, WHITE, sides=6)
    m.box(0, 3.0, 0, 5, 0.3, 5, WHITE)
    m.ball((0, 3.3, 0), 2.2, roof, squash=0.8, rings=4)
    return m


def torii():
    return made(lambda m: m.cylinder((-2, -0.3, 0), 0.25, 4.5, RED, sides=6),
                lambda m: m.cylinder((2, -0.3, 0), 0.25, 4.5, RED, sides=6),
                lambda m: m.box(0, 3.3, 0, 5, 0.3, 0.3, RED), lambda m: m.box(0, 4.2, 0, 6, 0.35, 0.5, DARK))


def pagoda():
    m = Mesh()
    for level in range(3):
        w = 5 - 1.2 * level
        m.box(0, -0.3 + 2.2 * level, 0, w, 1.8, w, WALL if level else RED)
        m.cylinder((0, 1.5 + 2.2 * level, 0), w * 0.9, 0.7, DARK, sides=4, top_radius=w * 0.3)
    m.cylinder((0, 6.8, 0), 0.1, 1.5, YELLOW, sides=4)
    return m


def lantern():
    return made(lambda m: m.box(0, -0.3, 0, 0.7, 0.3, 0.7, GREY), lambda m: m.box(0, 0, 0, 0.25, 1.0, 0.25, GREY),
                lambda m: m.box(0, 1.0, 0, 0.6, 0.6, 0.6, YELLOW), lambda m: m.cone(1.6, 0.5, 0.6, 4, GREY))


def castle_tower():
    m = made(lambda m: m.cylinder((0, -0.3, 0), 2.2, 8, GREY, sides=8))
    for i in range(8):
        a = 2 * math.pi * (i + 0.5) / 8
        m.box(2.0 * math.cos(a), 7.7, 2.0 * math.sin(a), 0.7, 0.8, 0.7, GREY)
    m.box(0, 1.0, -2.15, 0.5, 1.0, 0.2, DARK)
    return m


def battlement_wall():
    m = made(lambda m: m.box(0, -0.3, 0, 8, 4, 1.2, GREY))
    for i in range(5):
        m.box(-3.5 + 1.75 * i, 3.7, 0, 0.9, 0.8, 1.2, GREY)
    return m


def well():
    return made(lambda m: m.cylinder((0, -0.3, 0), 1.0, 1.1, GREY, sides=8),
                lambda m: m.box(-0.9, 0.8, 0, 0.15, 1.5, 0.15, WOOD),
                lambda m: m.box(0.9, 0.8, 0, 0.15, 1.5, 0.15, WOOD), lambda m: m.gable(0, 2.3, 0, 2.4, 1.4, 0.6, ROOF))


def column():
    return made(lambda m: m.box(0, -0.3, 0, 1.4, 0.4, 1.4, WHITE),
                lambda m: m.cylinder((0, 0.1, 0), 0.5, 5.5, WHITE, sides=8),
                lambda m: m.box(0, 5.6, 0, 1.4, 0.4, 1.4, WHITE))


def roman_arch():
    return made(lambda m: m.box(-2.2, -0.3, 0, 1.4, 5, 1.4, WALL), lambda m: m.box(2.2, -0.3, 0, 1.4, 5, 1.4, WALL),
                lambda m: m.box(0, 3.6, 0, 5.8, 1.6, 1.4, WALL), lambda m: m.box(0, 5.2, 0, 6.0, 0.3, 1.6, WHITE))


def temple():
    m = made(lambda m: m.box(0, -0.3, 0, 8, 0.6, 5, WHITE))
    for i in range(5):
        m.cylinder((-3.2 + 1.6 * i, 0.3, -2.0), 0.3, 3.5, WHITE, sides=6)
    m.box(0, 0.3, 0.5, 7, 3.5, 3, WALL)
    m.gable(0, 3.8, 0, 8.2, 5.2, 1.2, WHITE)
    return m


def saloon():
    return made(lambda m: m.box(0, -0.5, 0, 7, 5, 5, WOOD), lambda m: m.box(0, 4.5, -2.4, 7.4, 1.8, 0.2, BROWN),
                lambda m: m.box(0, 2.5, -3.0, 7, 0.15, 1.2, BROWN),
                lambda m: m.box(0, -0.5, -2.52, 1.4, 2.2, 0.05, DARK))


def water_tower():
    m = made(lambda m: m.cylinder((0, 4, 0), 1.8, 2.6, WOOD, sides=8), lambda m: m.cone(6.6, 1.0, 1.9, 8, BROWN))
    for x, z in ((-1.3, -1.3), (1.3, -1.3), (-1.3, 1.3), (1.3, 1.3)):
        m.box(x, -0.3, z, 0.25, 4.4, 0.25, BARK)
    return m


def hut(roof=STRAW):
    return made(lambda m: m.cylinder((0, -0.3, 0), 2.0, 2.0, WALL, sides=8), lambda m: m.cone(1.6, 2.6, 2.5, 8, roof),
                lambda m: m.box(0, -0.3, -1.95, 0.8, 1.4, 0.1, DARK))


def sci_dome():
    return made(lambda m: m.cylinder((0, -0.3, 0), 3.5, 0.8, METAL, sides=10),
                lambda m: m.ball((0, 0.5, 0), 3.0, ICE, squash=0.8, rings=4, sides=10),
                lambda m: m.cylinder((0, 2.9, 0), 0.1, 1.5, DARK, sides=4))


def antenna():
    m = made(lambda m: m.cylinder((0, -0.3, 0), 0.6, 9, METAL, sides=4, top_radius=0.1),
             lambda m: m.ball((0, 9.0, 0), 0.35, RED, rings=3))
    for y in (3, 6):
        m.box(0, y, 0, 2.0, 0.1, 0.1, METAL)
    return m


def mushroom_house():
    return made(lambda m: m.cylinder((0, -0.3, 0), 1.6, 3.0, WHITE, sides=8, top_radius=1.3),
                lambda m: m.ball((0, 2.8, 0), 3.0, RED, squash=0.55, rings=4, sides=9),
                lambda m: m.box(0, -0.3, -1.55, 0.8, 1.5, 0.1, BROWN))


def wizard_tower():
    return made(lambda m: m.cylinder((0, -0.3, 0), 1.6, 7, PURPLE, sides=7, top_radius=1.3),
                lambda m: m.cone(6.7, 3.5, 1.9, 7, JACKET), lambda m: m.ball((0, 10.4, 0), 0.3, YELLOW, rings=3))


def crystal():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.6, 2.2, PINK, sides=5), lambda m: m.cone(1.9, 1.0, 0.6, 5, PINK),
                lambda m: m.cylinder((0.7, -0.3, 0.2), 0.35, 1.2, PURPLE, sides=5),
                lambda m: m.cone(0.9, 0.6, 0.35, 5, PURPLE, cx=0.7, cz=0.2))


def house_tile():
    m = ground_tile(GREEN, 8)
    m.add(house(4.0, 3.0), (0, 0.6, 0))
    return m


def tree_tile():
    m = ground_tile(GREEN, 8)
    m.add(round_tree(LEAF, 4.0), (-1.5, 0.5, 1))
    m.add(round_tree(GREEN, 3.0), (1.8, 0.5, -1))
    return m


def bunker():
    return made(lambda m: m.cylinder((0, -0.3, 0), 3.0, 2.2, CONCRETE, sides=8, top_radius=2.4),
                lambda m: m.box(0, 0.9, -2.6, 2.4, 0.4, 0.4, DARK))


def watchtower():
    m = Mesh()
    for x in (-1, 1):
        for z in (-1, 1):
            m.box(x, -0.3, z, 0.2, 5.5, 0.2, WOOD)
    m.box(0, 5.0, 0, 2.8, 0.2, 2.8, WOOD)
    m.box(0, 5.2, -1.35, 2.8, 1.0, 0.1, WOOD)
    m.cone(6.6, 1.2, 2.2, 4, OLIVE)
    return m


def army_tent():
    return made(lambda m: m.gable(0, -0.3, 0, 3.6, 2.8, 2.0, OLIVE))


def tent(color=ORANGE):
    return made(lambda m: m.cone(-0.3, 2.2, 1.8, 5, color), lambda m: m.box(0, -0.3, -1.5, 0.5, 1.0, 0.05, DARK))


def campfire():
    m = Mesh()
    for i in range(6):
        a = 2 * math.pi * i / 6
        m.ball((0.7 * math.cos(a), 0.05, 0.7 * math.sin(a)), 0.2, GREY, squash=0.7, rings=3, sides=5)
    m.cylinder((-0.5, 0.1, 0), 0.1, 1.0, BARK, axis="x", sides=5)
    m.cylinder((0, 0.15, -0.5), 0.1, 1.0, BARK, axis="z", sides=5)
    m.cone(0.1, 0.8, 0.3, 5, ORANGE)
    m.cone(0.1, 0.5, 0.18, 5, YELLOW, cz=-0.1)
    return m


def tunnel_portal():
    return made(lambda m: m.box(-3, -0.3, 0, 2, 5, 2, GREY), lambda m: m.box(3, -0.3, 0, 2, 5, 2, GREY),
                lambda m: m.box(0, 3.4, 0, 8, 1.6, 2, GREY), lambda m: m.box(0, -0.3, 0.9, 4, 3.7, 0.2, DARK),
                lambda m: m.box(0, 5.0, 0.5, 8.4, 1.0, 3.0, GREEN))


# Tracks, roads and bridges.
def road_tile(crossing=False):
    m = made(lambda m: m.box(0, -0.3, 0, 6, 0.35, 6, ASPHALT))
    for i in range(3):
        m.box(0, 0.05, -2.2 + 2.2 * i, 0.2, 0.02, 1.2, WHITE)
    if crossing:
        for i in range(5):
            m.box(-2 + i, 0.05, -2.7, 0.5, 0.02, 0.6, WHITE)
    return m


def runway_tile():
    m = made(lambda m: m.box(0, -0.3, 0, 8, 0.3, 8, ASPHALT))
    for i in range(4):
        m.box(-2.4 + 1.6 * i, 0.0, -3.3, 0.8, 0.02, 1.2, WHITE)
    m.box(0, 0.0, 1, 0.3, 0.02, 3, WHITE)
    return m


def windsock():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.08, 4.5, METAL, sides=5),
                lambda m: m.cylinder((0, 4.0, 0), 0.35, 1.0, ORANGE, axis="x", sides=6, top_radius=0.25),
                lambda m: m.cylinder((1.0, 4.0, 0), 0.25, 0.9, WHITE, axis="x", sides=6, top_radius=0.15))


def rail_track():
    m = Mesh()
    for i in range(7):
        m.box(-3 + i, -0.3, 0, 0.3, 0.2, 2.4, BROWN)
    for z in (-0.75, 0.75):
        m.box(0, -0.1, z, 7.0, 0.15, 0.1, METAL)
    return m


def buffer_stop():
    m = rail_track()
    m.box(3.2, -0.1, 0, 0.6, 1.0, 2.2, RED)
    m.box(3.2, 0.9, 0, 0.7, 0.2, 2.4, YELLOW)
    return m


def wooden_bridge():
    m = Mesh()
    for i in range(9):
        m.box(-4 + i, 0.8, 0, 0.8, 0.15, 2.5, WOOD)
    for z in (-1.2, 1.2):
        for x in (-4, 0, 4):
            m.box(x, -0.5, z, 0.2, 2.3, 0.2, BARK)
        m.box(0, 1.7, z, 8.4, 0.12, 0.12, WOOD)
    return m


def stone_bridge():
    return made(lambda m: m.box(-4.5, -0.5, 0, 2, 2.5, 3, GREY), lambda m: m.box(4.5, -0.5, 0, 2, 2.5, 3, GREY),
                lambda m: m.box(0, 1.3, 0, 11, 0.8, 3, GREY), lambda m: m.box(0, 2.1, -1.4, 11, 0.5, 0.2, CONCRETE),
                lambda m: m.box(0, 2.1, 1.4, 11, 0.5, 0.2, CONCRETE))


def pier():
    m = Mesh()
    for i in range(6):
        m.box(0, 0.8, -3 + 1.2 * i, 2.4, 0.12, 1.1, WOOD)
    for x in (-1.1, 1.1):
        for z in (-3, 0, 3):
            m.cylinder((x, -1.0, z), 0.15, 1.9, BARK, sides=6)
    return m


def mooring_post():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.3, 1.0, DARK, sides=7),
                lambda m: m.cylinder((0, 0.7, 0), 0.4, 0.15, DARK, sides=7))


# Vehicles.
def wheels(m, xs, z, radius=0.4, color=DARK):
    for x in xs:
        for side in (-1, 1):
            m.cylinder((x, radius, side * z - 0.1), radius, 0.2, color, axis="z", sides=8)


def car(body=RED):
    m = made(lambda m: m.box(0, 0.35, 0, 4.0, 0.8, 1.8, body), lambda m: m.box(-0.2, 1.15, 0, 2.2, 0.7, 1.6, body),
             lambda m: m.box(0.9, 1.2, 0, 0.05, 0.55, 1.5, WATER))
    wheels(m, (-1.3, 1.3), 0.9)
    return m


def van():
    m = made(lambda m: m.box(0, 0.35, 0, 4.8, 2.0, 2.0, WHITE), lambda m: m.box(2.0, 1.4, 0, 0.05, 0.7, 1.8, WATER))
    wheels(m, (-1.6, 1.6), 1.0)
    return m


def race_car():
    m = made(lambda m: m.box(0, 0.25, 0, 4.0, 0.45, 1.0, RED), lambda m: m.box(-0.4, 0.7, 0, 0.8, 0.4, 0.6, DARK),
             lambda m: m.box(-1.9, 0.9, 0, 0.4, 0.1, 1.8, RED), lambda m: m.box(1.9, 0.25, 0, 0.4, 0.1, 1.8, RED))
    wheels(m, (-1.3, 1.3), 0.8, 0.35)
    return m


def bus():
    m = made(lambda m: m.box(0, 0.4, 0, 9.0, 2.6, 2.4, YELLOW))
    for i in range(5):
        m.box(-3.4 + 1.6 * i, 1.8, -1.22, 1.2, 0.8, 0.05, WATER)
    wheels(m, (-3, 3), 1.2, 0.5)
    return m


def truck():
    m = made(lambda m: m.box(3.0, 0.5, 0, 2.0, 2.2, 2.2, JACKET), lambda m: m.box(-1.0, 0.5, 0, 5.5, 2.8, 2.3, METAL))
    wheels(m, (-2.5, 0.0, 3.0), 1.1, 0.5)
    return m


def snowmobile():
    return made(lambda m: m.box(0, 0.3, 0, 2.4, 0.6, 0.9, YELLOW), lambda m: m.box(-0.2, 0.9, 0, 0.9, 0.3, 0.6, DARK),
                lambda m: m.box(1.4, 0.0, 0.4, 1.2, 0.08, 0.15, DARK),
                lambda m: m.box(1.4, 0.0, -0.4, 1.2, 0.08, 0.15, DARK),
                lambda m: m.box(-0.5, -0.1, 0, 1.6, 0.4, 0.7, DARK))


def tractor():
    m = made(lambda m: m.box(0.6, 0.8, 0, 2.0, 1.0, 1.2, GREEN), lambda m: m.box(-0.8, 0.8, 0, 1.2, 1.8, 1.2, GREEN))
    m.cylinder((-0.9, 0.8, -1.0), 0.8, 0.35, DARK, axis="z", sides=8)
    m.cylinder((-0.9, 0.8, 0.65), 0.8, 0.35, DARK, axis="z", sides=8)
    m.cylinder((1.2, 0.45, -0.85), 0.45, 0.3, DARK, axis="z", sides=8)
    m.cylinder((1.2, 0.45, 0.55), 0.45, 0.3, DARK, axis="z", sides=8)
    return m


def wreck():
    m = car(RUST)
    m.box(0.2, 1.6, 0.3, 1.0, 0.1, 1.0, DARK)
    return m


def rowing_boat():
    return made(lambda m: m.cylinder((-2.0, 0.2, 0), 0.8, 4.0, WOOD, axis="x", sides=4, top_radius=0.35),
                lambda m: m.box(0, 0.55, 0, 0.3, 0.1, 1.1, BROWN))


def sailing_boat():
    m = made(lambda m: m.cylinder((-2.5, 0.2, 0), 1.0, 5.0, WHITE, axis="x", sides=4, top_radius=0.4),
             lambda m: m.cylinder((0, 0.7, 0), 0.08, 5.5, WOOD, sides=4))
    m.panel(0.1, 1.2, 2.2, 1.2, 0, WHITE)
    m.tri((0.1, 1.2, 0), (0.1, 6.0, 0), (2.3, 1.2, 0), WHITE)
    m.tri((0.1, 1.2, 0), (2.3, 1.2, 0), (0.1, 6.0, 0), WHITE)
    return m


def pirate_ship():
    m = made(lambda m: m.cylinder((-4.0, 0.3, 0), 1.6, 8.0, BROWN, axis="x", sides=4, top_radius=0.8),
             lambda m: m.box(-3.0, 1.3, 0, 2.0, 1.2, 2.0, BROWN),
             lambda m: m.cylinder((0, 1.3, 0), 0.12, 7.0, WOOD, sides=4))
    m.panel(-1.6, 3.0, 1.6, 6.5, 0.15, WHITE)
    m.panel(0.1, 7.6, 1.2, 8.2, 0, DARK)
    return m


def airplane():
    return made(lambda m: m.cylinder((-3.0, 1.5, 0), 0.6, 6.0, WHITE, axis="x", sides=8, top_radius=0.3),
                lambda m: m.box(0.3, 1.4, 0, 1.6, 0.12, 8.0, WHITE), lambda m: m.box(-2.6, 1.7, 0, 0.8, 1.3, 0.1, RED),
                lambda m: m.box(-2.6, 1.6, 0, 0.8, 0.1, 2.6, WHITE), lambda m: m.box(0.3, 0, 0, 0.15, 1.0, 0.15, DARK))


def helicopter():
    return made(lambda m: m.ball((0, 1.6, 0), 1.3, RED, squash=0.8),
                lambda m: m.box(-2.2, 1.7, 0, 3.0, 0.35, 0.35, RED),
                lambda m: m.box(0, 2.8, 0, 0.2, 0.3, 0.2, DARK), lambda m: m.box(0, 3.1, 0, 6.0, 0.05, 0.35, DARK),
                lambda m: m.box(0.6, 1.8, -1.05, 0.05, 0.6, 0.8, WATER), lambda m: m.box(0, 0, 0, 2.4, 0.1, 0.12, DARK))


def balloon():
    return made(lambda m: m.ball((0, 7, 0), 3.0, RED, squash=1.15, rings=5, sides=8),
                lambda m: m.cylinder((0, 2.8, 0), 0.9, 1.0, YELLOW, sides=8, top_radius=1.6),
                lambda m: m.box(0, 0, 0, 1.2, 1.0, 1.2, WOOD), lambda m: m.box(0, 1.0, 0, 0.06, 1.8, 0.06, DARK))


def locomotive():
    m = made(lambda m: m.cylinder((-2.5, 1.5, 0), 1.0, 4.0, DARK, axis="x", sides=8),
             lambda m: m.box(-2.6, 0.6, 0, 1.6, 3.0, 2.2, RED),
             lambda m: m.cylinder((0.8, 2.3, 0), 0.3, 1.3, DARK, sides=6),
             lambda m: m.box(0, 0.5, 0, 6.0, 0.3, 2.0, DARK))
    wheels(m, (-2.0, 0.0, 1.5), 1.0, 0.5, RED)
    return m


def wagon():
    m = made(lambda m: m.box(0, 0.8, 0, 6.0, 2.6, 2.4, BROWN), lambda m: m.box(0, 3.4, 0, 6.2, 0.2, 2.6, GREY))
    wheels(m, (-2.0, 2.0), 1.0, 0.5)
    return m


def tank():
    return made(lambda m: m.box(0, 0, 0, 6.0, 1.2, 3.2, OLIVE), lambda m: m.box(0, 1.2, 0, 2.6, 0.9, 2.2, OLIVE),
                lambda m: m.cylinder((1.2, 1.6, 0), 0.15, 3.2, DARK, axis="x", sides=6),
                lambda m: m.box(0, 0, -1.7, 6.2, 0.9, 0.4, DARK), lambda m: m.box(0, 0, 1.7, 6.2, 0.9, 0.4, DARK))


def rocket():
    m = made(lambda m: m.cylinder((0, 0.5, 0), 0.9, 7.0, WHITE, sides=8), lambda m: m.cone(7.5, 2.2, 0.9, 8, RED),
             lambda m: m.ball((0, 5.0, -0.9), 0.3, WATER, rings=3))
    for a in range(3):
        angle = 2 * math.pi * a / 3
        m.box(1.1 * math.cos(angle), -0.3, 1.1 * math.sin(angle), 0.5, 2.0, 0.5, RED)
    return m


def satellite_dish():
    return made(lambda m: m.box(0, -0.3, 0, 1.2, 0.6, 1.2, GREY),
                lambda m: m.cylinder((0, 0.3, 0), 0.15, 2.0, METAL, sides=5),
                lambda m: m.cylinder((0, 2.3, -0.5), 0.2, 0.6, WHITE, axis="z", sides=10, top_radius=2.0))


def ufo():
    return made(lambda m: m.ball((0, 5, 0), 3.0, METAL, squash=0.25, rings=4, sides=10),
                lambda m: m.ball((0, 5.6, 0), 1.2, ICE, squash=0.7, rings=3, sides=8),
                lambda m: m.cone(0, 4.6, 1.5, 8, [0.95, 0.95, 0.6, 1.0]))


# People and animals.
def person(jacket=JACKET, arms_up=False, trousers=DARK):
    m = made(lambda m: m.box(-0.15, -0.2, 0, 0.22, 1.0, 0.25, trousers),
             lambda m: m.box(0.15, -0.2, 0, 0.22, 1.0, 0.25, trousers),
             lambda m: m.box(0, 0.8, 0, 0.6, 0.75, 0.35, jacket), lambda m: m.box(0, 1.6, 0, 0.3, 0.3, 0.3, SKIN))
    for side in (-1, 1):
        if arms_up:
            m.box(side * 0.38, 1.4, 0, 0.15, 0.7, 0.15, jacket)
        else:
            m.box(side * 0.38, 0.85, 0, 0.15, 0.65, 0.15, jacket)
    return m


def skier():
    m = person(RED)
    m.box(0, -0.25, -0.2, 0.12, 0.05, 2.0, YELLOW)
    m.box(0.3, -0.25, -0.2, 0.12, 0.05, 2.0, YELLOW)
    return m


def quadruped(body, length=2.0, height=1.4, neck=0.6, antlers=False, spots=None):
    legs = height * 0.5
    m = made(lambda m: m.box(0, legs, 0, length, height * 0.45, length * 0.35, body),
             lambda m: m.box(length * 0.55, legs + height * 0.3, 0, length * 0.25, neck, length * 0.22, body))
    for x in (-length * 0.4, length * 0.4):
        for z in (-length * 0.12, length * 0.12):
            m.box(x, 0, z, length * 0.1, legs, length * 0.1, body)
    if spots:
        m.box(-length * 0.15, legs + height * 0.1, -length * 0.18, length * 0.3, height * 0.25, 0.02, spots)
    if antlers:
        top = legs + height * 0.3 + neck
        m.box(length * 0.55, top, 0, 0.08, 0.6, 0.5, BARK)
        m.box(length * 0.55, top + 0.5, 0, 0.08, 0.08, 0.9, BARK)
    return m


# Things.
def barrel(color=BROWN):
    return made(lambda m: m.cylinder((0, -0.1, 0), 0.45, 1.2, color, sides=8),
                lambda m: m.cylinder((0, 0.2, 0), 0.47, 0.08, DARK, sides=8),
                lambda m: m.cylinder((0, 0.8, 0), 0.47, 0.08, DARK, sides=8))


def crate():
    return made(lambda m: m.box(0, -0.1, 0, 1.2, 1.2, 1.2, WOOD),
                lambda m: m.box(0, 0.4, -0.61, 1.2, 0.15, 0.02, BROWN),
                lambda m: m.box(0, -0.1, -0.61, 0.15, 1.2, 0.02, BROWN))


def signpost():
    return made(lambda m: m.box(0, -0.3, 0, 0.15, 2.6, 0.15, WOOD), lambda m: m.box(0.5, 1.8, 0, 1.3, 0.35, 0.06, WOOD),
                lambda m: m.box(-0.4, 1.3, 0, 1.1, 0.3, 0.06, WOOD))


def bench():
    return made(lambda m: m.box(0, 0.45, 0, 2.0, 0.1, 0.6, WOOD), lambda m: m.box(0, 0.7, 0.3, 2.0, 0.5, 0.08, WOOD),
                lambda m: m.box(-0.85, -0.1, 0, 0.1, 0.55, 0.6, DARK),
                lambda m: m.box(0.85, -0.1, 0, 0.1, 0.55, 0.6, DARK))


def street_lamp():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.1, 4.5, DARK, sides=6),
                lambda m: m.box(0.4, 4.1, 0, 0.9, 0.1, 0.1, DARK),
                lambda m: m.cone(3.7, 0.4, 0.3, 6, DARK, cx=0.8),
                lambda m: m.ball((0.8, 3.7, 0), 0.15, YELLOW, rings=2))


def litter_bin():
    return made(lambda m: m.cylinder((0, -0.1, 0), 0.35, 0.9, GREEN, sides=8, top_radius=0.4),
                lambda m: m.cylinder((0, 0.8, 0), 0.42, 0.08, DARK, sides=8))


def tv():
    return made(lambda m: m.box(0, 0, 0, 1.0, 0.1, 0.4, DARK), lambda m: m.box(0, 0.1, 0, 0.12, 0.4, 0.12, DARK),
                lambda m: m.box(0, 0.5, 0, 1.8, 1.05, 0.1, DARK),
                lambda m: m.box(0, 0.57, -0.06, 1.65, 0.9, 0.02, WATER))


def computer():
    return made(lambda m: m.box(0, 0, 0, 0.5, 0.06, 0.4, GREY), lambda m: m.box(0, 0.06, 0, 0.1, 0.3, 0.1, GREY),
                lambda m: m.box(0, 0.36, 0, 0.9, 0.6, 0.06, GREY),
                lambda m: m.box(0, 0.41, -0.04, 0.8, 0.5, 0.02, JACKET),
                lambda m: m.box(0, 0, -0.5, 0.8, 0.04, 0.3, DARK))


def loudspeaker():
    return made(lambda m: m.box(0, -0.1, 0, 0.8, 1.4, 0.7, DARK),
                lambda m: m.cylinder((0, 0.3, -0.37), 0.3, 0.03, GREY, axis="z", sides=8),
                lambda m: m.cylinder((0, 0.95, -0.37), 0.15, 0.03, GREY, axis="z", sides=8))


def drum():
    return made(lambda m: m.cylinder((0, 0, 0), 0.6, 0.7, RED, sides=10),
                lambda m: m.cylinder((0, 0.7, 0), 0.62, 0.05, WHITE, sides=10),
                lambda m: m.box(0.2, 0.75, 0, 0.05, 0.05, 0.8, WOOD))


def guitar():
    return made(lambda m: m.cylinder((0, 0.5, 0), 0.45, 0.2, ORANGE, axis="z", sides=8),
                lambda m: m.cylinder((0, 1.05, 0), 0.35, 0.2, ORANGE, axis="z", sides=8),
                lambda m: m.cylinder((0, 0.6, -0.01), 0.1, 0.02, DARK, axis="z", sides=6),
                lambda m: m.box(0, 1.2, 0.1, 0.1, 1.0, 0.06, BROWN),
                lambda m: m.box(0, 2.2, 0.1, 0.16, 0.22, 0.06, DARK))


def piano():
    return made(lambda m: m.box(0, -0.1, 0, 1.6, 1.3, 0.6, DARK), lambda m: m.box(0, 0.6, -0.45, 1.5, 0.1, 0.3, WHITE),
                lambda m: m.box(0, -0.1, -0.5, 0.1, 0.7, 0.1, DARK))


def apple():
    return made(lambda m: m.ball((0, 0.25, 0), 0.25, RED, rings=4, sides=7),
                lambda m: m.box(0, 0.48, 0, 0.03, 0.1, 0.03, BROWN),
                lambda m: m.box(0.06, 0.52, 0, 0.1, 0.02, 0.05, GREEN))


def burger():
    return made(lambda m: m.cylinder((0, 0, 0), 0.4, 0.12, ORANGE, sides=9),
                lambda m: m.cylinder((0, 0.12, 0), 0.42, 0.12, BROWN, sides=9),
                lambda m: m.cylinder((0, 0.24, 0), 0.44, 0.04, GREEN, sides=9),
                lambda m: m.ball((0, 0.28, 0), 0.4, ORANGE, squash=0.5, rings=3, sides=9))


def cake():
    return made(lambda m: m.cylinder((0, 0, 0), 0.6, 0.4, PINK, sides=10),
                lambda m: m.cylinder((0, 0.4, 0), 0.45, 0.3, WHITE, sides=10),
                lambda m: m.cylinder((0, 0.7, 0), 0.03, 0.25, YELLOW, sides=4),
                lambda m: m.ball((0, 0.98, 0), 0.04, ORANGE, rings=2, sides=4))


def chair():
    m = made(lambda m: m.box(0, 0.45, 0, 0.5, 0.06, 0.5, WOOD), lambda m: m.box(0, 0.5, 0.22, 0.5, 0.55, 0.06, WOOD))
    for x in (-0.2, 0.2):
        for z in (-0.2, 0.2):
            m.box(x, 0, z, 0.05, 0.45, 0.05, WOOD)
    return m


def table():
    m = made(lambda m: m.box(0, 0.72, 0, 1.6, 0.06, 0.9, WOOD))
    for x in (-0.7, 0.7):
        for z in (-0.35, 0.35):
            m.box(x, 0, z, 0.07, 0.72, 0.07, BROWN)
    return m


def sofa():
    return made(lambda m: m.box(0, 0, 0, 2.0, 0.45, 0.9, JACKET), lambda m: m.box(0, 0.45, 0.35, 2.0, 0.5, 0.2, JACKET),
                lambda m: m.box(-0.9, 0.45, 0, 0.2, 0.25, 0.9, JACKET),
                lambda m: m.box(0.9, 0.45, 0, 0.2, 0.25, 0.9, JACKET))


def umbrella():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.05, 2.6, WHITE, sides=4), lambda m: m.cone(1.9, 0.6, 1.4, 8, RED))


def deck_chair():
    return made(lambda m: m.box(-0.3, 0.3, 0, 1.2, 0.05, 0.6, JACKET),
                lambda m: m.box(0.45, 0.3, 0, 0.05, 0.7, 0.6, JACKET),
                lambda m: m.box(-0.8, 0, 0, 0.05, 0.35, 0.6, WOOD), lambda m: m.box(0.45, 0, 0, 0.05, 0.35, 0.6, WOOD))


def flag(color=RED, pole=METAL):
    m = made(lambda m: m.box(0, -0.5, 0, 0.12, 6.5, 0.12, pole))
    m.panel(0.06, 4.6, 2.0, 5.8, 0, color)
    return m


def pirate_flag():
    m = flag(DARK, WOOD)
    m.panel(0.8, 5.0, 1.2, 5.4, -0.02, WHITE)
    return m


def treasure_chest():
    return made(lambda m: m.box(0, -0.1, 0, 1.2, 0.7, 0.8, BROWN),
                lambda m: m.cylinder((-0.6, 0.6, 0), 0.4, 1.2, BROWN, axis="x", sides=6),
                lambda m: m.box(0, 0.3, -0.41, 0.2, 0.25, 0.03, YELLOW))


def cannon():
    return made(lambda m: m.cylinder((-1.0, 0.7, 0), 0.3, 2.2, DARK, axis="x", sides=8, top_radius=0.22),
                lambda m: m.box(-0.3, 0, 0, 1.4, 0.5, 0.8, WOOD),
                lambda m: m.cylinder((-0.3, 0.35, -0.55), 0.35, 0.12, WOOD, axis="z", sides=8),
                lambda m: m.cylinder((-0.3, 0.35, 0.43), 0.35, 0.12, WOOD, axis="z", sides=8))


def checkered_flag():
    m = made(lambda m: m.box(0, -0.5, 0, 0.1, 4.5, 0.1, METAL))
    for row in range(3):
        for col in range(4):
            m.panel(0.05 + 0.4 * col, 3.0 + 0.4 * row, 0.45 + 0.4 * col, 3.4 + 0.4 * row, 0,
                    DARK if (row + col) % 2 else WHITE)
    return m


def start_arch():
    return made(lambda m: m.box(-3.5, -0.3, 0, 0.5, 4.5, 0.5, RED), lambda m: m.box(3.5, -0.3, 0, 0.5, 4.5, 0.5, RED),
                lambda m: m.box(0, 3.5, 0, 7.5, 1.0, 0.4, WHITE), lambda m: m.box(0, 3.6, -0.21, 5.0, 0.8, 0.02, RED))


def podium():
    return made(lambda m: m.box(0, -0.3, 0, 1.4, 1.5, 1.2, YELLOW),
                lambda m: m.box(-1.4, -0.3, 0, 1.4, 1.1, 1.2, METAL),
                lambda m: m.box(1.4, -0.3, 0, 1.4, 0.8, 1.2, ORANGE))


def football_goal():
    return made(lambda m: m.box(-3.6, -0.3, 0, 0.15, 2.7, 0.15, WHITE),
                lambda m: m.box(3.6, -0.3, 0, 0.15, 2.7, 0.15, WHITE),
                lambda m: m.box(0, 2.3, 0, 7.4, 0.15, 0.15, WHITE),
                lambda m: m.box(0, -0.3, 1.5, 7.4, 0.08, 0.08, WHITE),
                lambda m: m.ball((1.5, 0.25, -1.5), 0.25, WHITE, rings=3))


def basketball_hoop():
    return made(lambda m: m.cylinder((0, -0.3, 0), 0.12, 3.6, METAL, sides=6),
                lambda m: m.box(0, 2.8, -0.3, 1.8, 1.1, 0.08, WHITE),
                lambda m: m.cylinder((0, 3.0, -0.6), 0.3, 0.05, ORANGE, sides=8),
                lambda m: m.box(0, 3.25, -0.13, 0.6, 0.45, 0.02, RED))


def ball():
    return made(lambda m: m.ball((0, 0.4, 0), 0.4, ORANGE, rings=4, sides=8),
                lambda m: m.box(0, 0, 0, 0.82, 0.8, 0.03, DARK))


def log_pile():
    m = Mesh()
    for row, count in enumerate((4, 3, 2)):
        for i in range(count):
            m.cylinder((-1.5, 0.3 + 0.5 * row, -0.75 + 0.5 * i + 0.25 * row), 0.25, 3.0, BARK, axis="x", sides=6)
    return m


def stone_pile():
    m = Mesh()
    for i, (x, y, z) in enumerate(((0, 0.2, 0), (0.7, 0.2, 0.2), (-0.6, 0.2, 0.3), (0.2, 0.7, 0.1), (0.1, 0.2, -0.6))):
        m.ball((x, y, z), 0.4, GREY if i % 2 else CONCRETE, squash=0.7, rings=3, sides=5)
    return m


def ore():
    return made(lambda m: m.rock(1.0, 1.2, GREY, 3), lambda m: m.ball((0.3, 0.9, -0.6), 0.25, YELLOW, rings=2, sides=4),
                lambda m: m.ball((-0.4, 0.6, -0.7), 0.2, YELLOW, rings=2, sides=4))


def axe_stump():
    m = stump()
    m.box(0, 0.6, 0, 0.06, 0.8, 0.06, WOOD)
    m.box(0.12, 0.55, 0, 0.3, 0.2, 0.04, METAL)
    return m


def hammer():
    return made(lambda m: m.box(0, 0, 0, 0.08, 0.9, 0.08, WOOD), lambda m: m.box(0, 0.9, 0, 0.45, 0.18, 0.18, METAL))


def shovel():
    return made(lambda m: m.box(0, 0.5, 0, 0.06, 1.2, 0.06, WOOD), lambda m: m.box(0, 0, 0, 0.3, 0.45, 0.04, METAL),
                lambda m: m.box(0, 1.65, 0, 0.25, 0.06, 0.06, DARK))


def anvil():
    return made(lambda m: m.box(0, -0.1, 0, 0.9, 0.5, 0.6, BARK), lambda m: m.box(0, 0.4, 0, 0.4, 0.3, 0.3, DARK),
                lambda m: m.box(0.1, 0.7, 0, 1.0, 0.25, 0.35, DARK))


def sword():
    return made(lambda m: m.box(0, 0.9, 0, 0.12, 1.5, 0.03, METAL), lambda m: m.cone(2.4, 0.2, 0.07, 4, METAL),
                lambda m: m.box(0, 0.8, 0, 0.5, 0.08, 0.08, YELLOW), lambda m: m.box(0, 0.4, 0, 0.07, 0.4, 0.07, BROWN))


def shield(color=RED, rim=YELLOW):
    return made(lambda m: m.cylinder((0, 0.7, 0), 0.6, 0.08, color, axis="z", sides=8),
                lambda m: m.cylinder((0, 0.7, -0.03), 0.15, 0.05, rim, axis="z", sides=6))


def hide_shield():
    return made(lambda m: m.ball((0, 0.9, 0), 0.5, WHITE, squash=1.8, rings=4, sides=6),
                lambda m: m.box(0, 0.9, -0.1, 0.35, 1.4, 0.05, DARK),
                lambda m: m.box(0, -0.1, 0.05, 0.05, 2.3, 0.05, WOOD))


U = "polyperfect/Low Poly Ultimate Pack/M/- Prefabs_M/"

# (display name, folder, its objects as (name, model maker)) in the catalogue's sorted order.
CATALOGUE = [
    ("NONE", "Empty/", [("Empty", empty)]),
    ("AIR P1", U + "Vehicles_M/Air_M/", [("Airplane", airplane), ("Helicopter", helicopter), ("Balloon", balloon)]),
    ("ANIMAL PACK 1", U + "Animals_M/",
     [("Cow", lambda: quadruped(WHITE, 2.2, 1.5, spots=DARK)),
      ("Deer", lambda: quadruped(BROWN, 1.8, 1.6, 0.8, antlers=True)),
      ("Dog", lambda: quadruped(STRAW, 0.9, 0.7, 0.3))]),
    ("APOCALYPSE P1", U + "Apocalypse_M/",
     [("Wreck", wreck), ("Rusty Barrel", lambda: barrel(RUST)), ("Tyres", tyre_stack)]),
    ("BAR. WOOD", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/WoodenBarriers/",
     [("Sawhorse", sawhorse), ("Wooden Barrier", rail_fence)]),
    ("BAR. WOOD PARTS", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/WoodenBarriers/WoodenBarrierParts/",
     [("Plank", plank), ("Post", post)]),
    ("BARR. BARBED", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/BarbedWireBarriers/",
     [("Barbed Wire", barbed_fence)]),
    ("BARR. CONCRETE", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/ConcreteBarriers/",
     [("Jersey Barrier", barrier), ("Concrete Block", concrete_block)]),
    ("BARR. METAL", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/MetalBarriers/",
     [("Crowd Barrier", crowd_barrier), ("Metal Gate", metal_gate)]),
    ("BARR. SAND", "LowPolyBarriersPackFree/BarriersAssets/Prefabs/SandBagBarriers/",
     [("Sandbag Wall", sandbags), ("Sandbag Row", lambda: sandbags(1))]),
    ("BEACH P1", U + "Beach_M/", [("Umbrella", umbrella), ("Palm", palm), ("Deck Chair", deck_chair)]),
    ("BOAT P1", U + "Vehicles_M/Boats_M/", [("Rowing Boat", rowing_boat), ("Sailing Boat", sailing_boat)]),
    ("BRIDGES P1", U + "Tiles_M/Bridges_M/", [("Wooden Bridge", wooden_bridge), ("Stone Bridge", stone_bridge)]),
    ("BUILDING P1", U + "Buildings_M/", [("House", house), ("Flats", flats)]),
    ("BUILDING P2", U + "Buildings_M/parts/", [("Wall", wall_piece), ("Roof", roof_piece), ("Chimney", chimney)]),
    ("CAR P1", U + "Vehicles_M/Cars_M/", [("Car", car), ("Blue Car", lambda: car(JACKET)), ("Van", van)]),
    ("CHRISTMAS", "Christmas Tree - POLYCRAFT Series/Prefab/",
     [("Christmas Tree", christmas_tree), ("Presents", presents), ("Snowman", snowman)]),
    ("CITY P1", U + "Props_M/City_M/", [("Street Lamp", street_lamp), ("Bench", bench), ("Bin", litter_bin)]),
    ("CLOUDS P1", U + "Nature_M/Clouds_M/", [("Cloud", cloud), ("Storm Cloud", storm_cloud)]),
    ("EGYPT P1", U + "Egypt_M/", [("Pyramid", pyramid), ("Obelisk", obelisk), ("Sphinx", sphinx)]),
    ("ELECTRONICS P1", U + "Electronics_M/",
     [("Television", tv), ("Computer", computer), ("Loudspeaker", loudspeaker)]),
    ("ENVIRONMENT", "Low Poly Pack - Environment Lite/Prefabs/",
     [("Round Tree", round_tree), ("Bush", bush), ("Stump", stump)]),
    ("FANTASY P1", U + "Fantasy_M/",
     [("Mushroom House", mushroom_house), ("Wizard Tower", wizard_tower), ("Crystal", crystal)]),
    ("FARM P1", U + "Farm_M/", [("Barn", barn), ("Hay Bale", hay_bale), ("Tractor", tractor)]),
    ("FENCE P1", U + "Props_M/Fence_M/", [("Picket Fence", picket_fence), ("Rail Fence", rail_fence)]),
    ("FENCES ANIM", "BrokenVector/LowPolyFencePack/Prefabs/Animated/",
     [("Gate Closed", lambda: gate(False)), ("Gate Open", lambda: gate(True))]),
    ("FENCES P1", "BrokenVector/LowPolyFencePack/Prefabs/", [("Fence 01", fence), ("Fence 02", lambda: fence(METAL))]),
    ("FLOWERS P1", U + "Nature_M/Flowers_M/",
     [("Tulip", lambda: flower(RED)), ("Bluebell", lambda: flower(PURPLE, 0.4)), ("Sunflower", sunflower)]),
    ("FOOD P1", U + "Food_M/", [("Apple", apple), ("Burger", burger), ("Cake", cake)]),
    ("FURNITURE P1", U + "Furniture_M/", [("Chair", chair), ("Table", table), ("Sofa", sofa)]),
    ("GRASS P1", U + "Nature_M/Grass_M/",
     [("Grass", grass_tuft), ("Tall Grass", lambda: grass_tuft(GREEN, 1.1, 7)), ("Reeds", reeds)]),
    ("HOUSE P1", U + "Props_M/House_M/", [("Mailbox", mailbox), ("Doghouse", doghouse), ("Shed", shed)]),
    ("ICE P1", U + "Nature_M/Ice_M/", [("Ice Block", ice_block), ("Ice Crystal", ice_crystal), ("Ice Floe", ice_floe)]),
    ("INDIA P1", U + "India_M/", [("Stupa", stupa), ("Pavilion", pavilion)]),
    ("ISLANDS", U + "Terrains_M/Islands_M/", [("Palm Island", island), ("Rock Island", rocky_island)]),
    ("JAPAN P1", U + "Japan_M/", [("Torii", torii), ("Pagoda", pagoda), ("Lantern", lantern)]),
    ("LEAVES P1", U + "Nature_M/Leaves_M/",
     [("Autumn Leaves", lambda: leaf_pile(YELLOW)), ("Red Leaves", lambda: leaf_pile(RED)),
      ("Hedge", lambda: bush(DARK_GREEN, 1.6))]),
    ("MEDIEVAL P1", U + "Medieval_M/", [("Tower", castle_tower), ("Castle Wall", battlement_wall), ("Well", well)]),
    ("MILITARY P1", U + "Military_M/", [("Tank", tank), ("Army Tent", army_tent), ("Watchtower", watchtower)]),
    ("MUSHROOMS P1", U + "Nature_M/Mushrooms_M/",
     [("Toadstool", toadstool), ("Mushroom", mushroom), ("Mushroom Cluster", mushroom_cluster)]),
    ("MUSIC P1", U + "Music_M/", [("Drum", drum), ("Guitar", guitar), ("Piano", piano)]),
    ("NATURE P1", U + "Nature_M/", [("Fir", fir), ("Bush", lambda: bush(LEAF)), ("Log", log)]),
    ("PEOPLE", U + "People_M/", [("Person 01", person), ("Person 02", lambda: person(RED)), ("Skier", skier)]),
    ("PEOPLE RIGS", U + "People_M/Rigs_M/",
     [("Cheering Fan", lambda: person(YELLOW, True)), ("Waving Fan", lambda: person(GREEN, True, JACKET))]),
    ("PIER P1", U + "Props_M/Pier_M/", [("Pier", pier), ("Mooring Post", mooring_post)]),
    ("PIRATES", U + "Pirates_M/",
     [("Pirate Ship", pirate_ship), ("Pirate Flag", pirate_flag), ("Treasure Chest", treasure_chest),
      ("Cannon", cannon)]),
    ("PLANES P1", U + "Terrains_M/Planes_M/",
     [("Meadow", lambda: ground_tile(GREEN)), ("Snowfield", lambda: ground_tile(WHITE)),
      ("Sand Flat", lambda: ground_tile(SAND))]),
    ("PROPS P1", U + "Props_M/", [("Barrel", barrel), ("Crate", crate), ("Signpost", signpost)]),
    ("RACE P1", U + "Tiles_M/Race_M/", [("Start Arch", start_arch), ("Tyre Stack", lambda: tyre_stack(WHITE))]),
    ("RACING P1", U + "Racing_M/", [("Race Car", race_car), ("Chequered Flag", checkered_flag), ("Podium", podium)]),
    ("RAILS P1", U + "Tiles_M/Rails_M/", [("Track", rail_track), ("Buffer Stop", buffer_stop)]),
    ("RESOURCES P1", U + "Resources_M/", [("Log Pile", log_pile), ("Stone Pile", stone_pile), ("Gold Ore", ore)]),
    ("ROADS P1", U + "Tiles_M/Roads_M/", [("Road", road_tile), ("Crossing", lambda: road_tile(True))]),
    ("ROCK PACK 1", "BrokenVector/LowPolyRockPack/Prefabs/",
     [("Rock Type2 01", lambda: rock(0)), ("Rock Type2 02", lambda: rock(1))]),
    ("ROMAN P1", U + "Roman_M/", [("Column", column), ("Arch", roman_arch), ("Temple", temple)]),
    ("RUNWAY P1", U + "Tiles_M/Runway_M/", [("Runway", runway_tile), ("Windsock", windsock)]),
    ("SCIFI P1", U + "Scifi_M/", [("Dome", sci_dome), ("Antenna", antenna)]),
    ("SEA P1", U + "Nature_M/Sea_M/", [("Buoy", buoy), ("Wave", wave), ("Lighthouse", lighthouse)]),
    ("SPACE P1", U + "Space_M/", [("Rocket", rocket), ("Satellite Dish", satellite_dish), ("Flying Saucer", ufo)]),
    ("SPORT P1", U + "Sport_M/", [("Goal", football_goal), ("Basket", basketball_hoop), ("Ball", ball)]),
    ("STONE P1", U + "Nature_M/Stones_M/",
     [("Boulder", boulder), ("Pebbles", pebbles), ("Standing Stone", standing_stone)]),
    ("SURVIVAL P1", U + "Survival_M/", [("Tent", tent), ("Campfire", campfire), ("Axe In Stump", axe_stump)]),
    ("TERRAIN P1", U + "Terrains_M/", [("Mound", mound), ("Cliff", cliff)]),
    ("TILE BUILD P1", U + "Tiles_M/Tile-buildings_M/", [("House Tile", house_tile), ("Tree Tile", tree_tile)]),
    ("TILES P1", U + "Tiles_M/", [("Grass Tile", lambda: ground_tile(LEAF)), ("Water Tile", water_tile)]),
    ("TOOLS P1", U + "Tools_M/", [("Hammer", hammer), ("Shovel", shovel), ("Anvil", anvil)]),
    ("TRAIN P1", U + "Vehicles_M/Trains_M/", [("Locomotive", locomotive), ("Wagon", wagon)]),
    ("TREE P2", U + "Nature_M/Trees_M/",
     [("Birch", birch), ("Spruce", lambda: fir(12.0)), ("Oak", lambda: round_tree(GREEN, 8.0))]),
    ("TREE PACK 1", "BrokenVector/LowPolyTreePack/Prefabs/",
     [("Tree Type1 01", lambda: tree(0)), ("Tree Type1 03", lambda: tree(1)), ("Tree Type1 04", lambda: tree(2)),
      ("Tree Type1 05", lambda: tree(3))]),
    ("TREES DEAD", U + "Nature_M/Trees_M/Trees_Dead_M/", [("Dead Tree 01", dead_tree), ("Bare Tree", bare_tree)]),
    ("TUNNELS P1", U + "Tiles_M/Tunnels_M/", [("Tunnel", tunnel_portal)]),
    ("VEHICLES P1", U + "Vehicles_M/", [("Bus", bus), ("Truck", truck), ("Snowmobile", snowmobile)]),
    ("WEAPONS P1", U + "Weapons_M/", [("Sword", sword), ("Shield", shield), ("Old Cannon", cannon)]),
    ("WESTERN P1", U + "Western_M/", [("Saloon", saloon), ("Cactus", cactus), ("Water Tower", water_tower)]),
    ("WORDLS P1", U + "Terrains_M/Worlds_M/", [("Globe", globe), ("Ringed Planet", ringed_planet)]),
    ("WW2 P1", U + "WW2_M/",
     [("Bunker", bunker), ("Tank Trap", lambda: hedgehog(DARK)), ("Sandbags", lambda: sandbags(2))]),
    ("ZULU P1", U + "Zulu_M/", [("Hut", hut), ("Hide Shield", hide_shield), ("Village Drum", drum)]),
]


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


YAW, PITCH = math.radians(35), math.radians(20)
LIGHT = (0.45, 0.8, -0.4)


def viewed(p):
    """The point as the icon's camera sees it: turned about the vertical, then tipped towards the eye."""
    x, y, z = p
    x, z = x * math.cos(YAW) - z * math.sin(YAW), x * math.sin(YAW) + z * math.cos(YAW)
    y, z = y * math.cos(PITCH) - z * math.sin(PITCH), y * math.sin(PITCH) + z * math.cos(PITCH)
    return x, y, z


def shade(corners):
    """Flat light on a face, as the game's lit models get it: a floor of ambient light and the sun."""
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = corners
    u, v = (bx - ax, by - ay, bz - az), (cx - ax, cy - ay, cz - az)
    n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    length = math.sqrt(sum(c * c for c in n)) or 1.0
    return 0.6 + 0.4 * abs(sum(n[i] * LIGHT[i] for i in range(3))) / length


def icon(mesh, size=64):
    """The object seen from a little above and aside, its faces painted far to near."""
    points = [viewed(v) for v in mesh.vertices]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    span = max(max(xs) - min(xs), max(ys) - min(ys), 1e-3)
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    pixels = [[0, 0, 0, 0] * size for _ in range(size)]
    faces = []
    for t in range(0, len(mesh.triangles), 3):
        index = [mesh.triangles[t + k] for k in range(3)]
        faces.append((sum(points[i][2] for i in index) / 3, index))
    for _, index in sorted(faces, key=lambda face: -face[0]):
        light = shade([mesh.vertices[i] for i in index])
        color = [min(255, int(255 * c * light)) for c in mesh.colors[index[0]][:3]] + [255]
        px = [((points[i][0] - cx) / span * 0.9 + 0.5) * (size - 1) for i in index]
        py = [(0.5 - (points[i][1] - cy) / span * 0.9) * (size - 1) for i in index]
        d = lambda i, j, x, y: (px[j] - px[i]) * (y - py[i]) - (py[j] - py[i]) * (x - px[i])
        for y in range(max(0, int(min(py))), min(size, int(max(py)) + 1)):
            for x in range(max(0, int(min(px))), min(size, int(max(px)) + 1)):
                a, b, c = d(0, 1, x, y), d(1, 2, x, y), d(2, 0, x, y)
                if (a >= 0 and b >= 0 and c >= 0) or (a <= 0 and b <= 0 and c <= 0):
                    pixels[y][4 * x:4 * x + 4] = color
    return png(size, size, pixels)


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data")
    root = os.path.join(data, "TerrainP")
    for sub in ("Objects", "ObjectsIcons"):
        shutil.rmtree(os.path.join(root, sub), ignore_errors=True)
    lines = []
    for folder_index, (_, folder, objects) in enumerate(CATALOGUE):
        for sub in ("Objects", "ObjectsIcons"):
            os.makedirs(os.path.join(root, sub, str(folder_index)), exist_ok=True)
        for item_index, (name, build) in enumerate(objects):
            mesh = build()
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
