#!/usr/bin/env python3
"""Writes the jumper's 3D model and its animation set:

  data/Models/Jumper.json                 the low-poly athlete: helmet, goggles, suit, gloves,
                                          boots and two skis on a skeleton of named bones
  data/Animations/Jumper/<Clip>.json      the poses of the jump as keyframed bone rotations
  data/Animations/Jumper/Controller.json  the states the jump control plays

Units: the skin is drawn at 0.075 m per unit, so the default part scales of a profile's posture
(torso 8 long, thighs 6, calves 5.5, ...) give a 1.75 m athlete. Axes: x forward along the skis,
y up, z to the athlete's left. Every bone's local x points along the limb away from its parent
joint, so a bone's z angle is its pitch in the side view. The poses are written as the angles of
the hip, knee and ankle that put the ankle where the pose wants it (a two-bone solve), so the feet
stay on the skis. The output is the same on every run.

    tools/jumper_model/generate_jumper_model.py [DATA_DIR]    (default: data/)
"""

import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
UNIT = 0.075  # m per skin unit
THIGH = 6.0
CALF = 5.5
SIDES = 8
ARM_TILT = 12

WHITE = [1.0, 1.0, 1.0, 1.0]
LENS = [0.10, 0.16, 0.30, 1.0]
GOGGLE_FRAME = [0.12, 0.12, 0.13, 1.0]
SKIN_TONE = [0.92, 0.74, 0.60, 1.0]
STRAP = [0.15, 0.15, 0.17, 1.0]


class MeshBuilder:
    """Flat-shaded triangles: every triangle keeps its own corners, so the engine's normals from
    the triangles stay per face."""

    def __init__(self):
        self.vertices = []
        self.colors = []
        self.triangles = []

    def triangle(self, a, b, c, color):
        first = len(self.vertices)
        for p in (a, b, c):
            self.vertices.append([round(v, 4) for v in p])
            self.colors.append(color)
        self.triangles += [first, first + 1, first + 2]

    def quad(self, a, b, c, d, color):
        self.triangle(a, b, c, color)
        self.triangle(a, c, d, color)

    def loft(self, sections, color=WHITE, sides=SIDES, caps=True):
        """A tube along x through (x, centre y, radius y, radius z[, centre z]) sections."""
        rings = []
        for s in sections:
            x, cy, ry, rz = s[:4]
            cz = s[4] if len(s) > 4 else 0.0
            ring = []
            for i in range(sides):
                a = 2 * math.pi * (i + 0.5) / sides
                ring.append((x, cy + ry * math.cos(a), cz + rz * math.sin(a)))
            rings.append(ring)
        for r0, r1 in zip(rings, rings[1:]):
            for i in range(sides):
                j = (i + 1) % sides
                self.quad(r0[i], r0[j], r1[j], r1[i], color)
        if caps:
            for ring, reverse in ((rings[0], True), (rings[-1], False)):
                centre = tuple(sum(p[k] for p in ring) / sides for k in range(3))
                for i in range(sides):
                    j = (i + 1) % sides
                    if reverse:
                        self.triangle(centre, ring[j], ring[i], color)
                    else:
                        self.triangle(centre, ring[i], ring[j], color)
        return self

    def box(self, centre, half, color, axes=((1, 0, 0), (0, 1, 0), (0, 0, 1))):
        """A box around `centre` with half sizes along three axes."""
        def corner(sx, sy, sz):
            return tuple(centre[k] + sx * half[0] * axes[0][k] + sy * half[1] * axes[1][k] + sz * half[2] * axes[2][k]
                         for k in range(3))
        c = {(sx, sy, sz): corner(sx, sy, sz) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)}
        faces = [((1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)), ((-1, -1, 1), (-1, 1, 1), (-1, 1, -1), (-1, -1, -1)),
                 ((-1, 1, -1), (-1, 1, 1), (1, 1, 1), (1, 1, -1)), ((-1, -1, 1), (-1, -1, -1), (1, -1, -1), (1, -1, 1)),
                 ((-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)), ((1, -1, -1), (-1, -1, -1), (-1, 1, -1), (1, 1, -1))]
        for f in faces:
            self.quad(*(c[k] for k in f), color)
        return self

    def data(self):
        return {"vertices": self.vertices, "colors": self.colors, "triangles": self.triangles}


def sphere_sections(x0, x1, ry, rz, count=6, cy=0.0):
    sections = []
    for i in range(count + 1):
        t = i / count
        x = x0 + (x1 - x0) * t
        s = max(0.08, math.sin(math.pi * t))
        sections.append((x, cy, ry * s, rz * s))
    return sections


# The face looks 40 degrees from the chest side towards the neck's axis, so that a head held in
# line with a flat back looks ahead and down the hill.
FACE = (math.sin(math.radians(40)), -math.cos(math.radians(40)), 0.0)
FACE_UP = (math.cos(math.radians(40)), math.sin(math.radians(40)), 0.0)
SIDE = (0.0, 0.0, 1.0)


def along(origin, *terms):
    p = list(origin)
    for direction, amount in terms:
        for k in range(3):
            p[k] += direction[k] * amount
    return tuple(p)


def meshes():
    m = {}
    # The helmet: a slightly long shell round the head bone, drawn in unit size (scaled by 4).
    m["Helmet"] = MeshBuilder().loft(sphere_sections(0.0, 1.05, 0.5, 0.46, 7, 0.0), sides=10).data()
    centre = (0.5, 0.0, 0.0)
    goggles = MeshBuilder()
    goggles.box(along(centre, (FACE, 0.44)), (0.06, 0.11, 0.33), LENS, axes=(FACE, FACE_UP, SIDE))
    goggles.box(along(centre, (FACE, 0.40)), (0.05, 0.14, 0.37), GOGGLE_FRAME, axes=(FACE, FACE_UP, SIDE))
    goggles.box(along(centre, (FACE_UP, 0.02)), (0.47, 0.06, 0.475), STRAP, axes=(FACE, FACE_UP, SIDE))
    m["Goggles"] = goggles.data()
    m["Face"] = MeshBuilder().box(along(centre, (FACE, 0.36), (FACE_UP, -0.26)), (0.08, 0.13, 0.22), SKIN_TONE,
                                  axes=(FACE, FACE_UP, SIDE)).data()
    # The suit's torso from the hips (x 0) to the neck (x 1): narrow waist, broad shoulders.
    m["Torso"] = MeshBuilder().loft([(0.0, 0.0, 0.42, 0.44), (0.3, 0.02, 0.46, 0.43), (0.65, 0.03, 0.52, 0.5),
                                     (0.9, 0.0, 0.48, 0.6), (1.0, 0.0, 0.3, 0.36)]).data()
    m["Arm"] = MeshBuilder().loft([(0.0, 0.0, 0.5, 0.5), (0.45, 0.0, 0.42, 0.42), (0.55, 0.0, 0.36, 0.36),
                                   (0.95, 0.0, 0.3, 0.3)]).data()
    m["Glove"] = MeshBuilder().loft([(0.0, 0.0, 0.34, 0.3), (0.5, 0.0, 0.38, 0.24), (1.0, 0.05, 0.26, 0.16)],
                                    sides=6).data()
    m["Thigh"] = MeshBuilder().loft([(0.0, 0.0, 0.55, 0.5), (0.5, 0.0, 0.5, 0.46), (1.0, 0.0, 0.38, 0.38)]).data()
    m["Calf"] = MeshBuilder().loft([(0.0, 0.0, 0.42, 0.42), (0.3, -0.05, 0.5, 0.45), (1.0, 0.0, 0.32, 0.32)]).data()
    # The boot's x runs along the ski, its sole 0.7 below the ankle.
    m["Boot"] = MeshBuilder().loft([(-0.6, -0.15, 0.55, 0.42), (0.2, -0.15, 0.55, 0.45), (0.8, -0.4, 0.3, 0.42),
                                    (1.3, -0.5, 0.2, 0.36)], sides=6).data()
    # The ski from tail to tip (scaled 3 along x, 1/30 across): flat, the tip bent up.
    ski = MeshBuilder()
    ski.loft([(-0.54, -0.45, 0.45, 1.6), (0.20, -0.45, 0.45, 1.72), (0.25, -0.35, 0.45, 1.72),
              (0.275, 0.6, 0.45, 1.6), (0.293, 2.4, 0.4, 1.2)], sides=4)
    m["Ski"] = ski.data()
    m["Binding"] = MeshBuilder().box((-0.05, 0.2, 0.0), (0.1, 0.25, 1.2), WHITE).data()
    return m


def node(name, parent, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), mesh=None):
    n = {"name": name, "parent": parent, "position": list(position), "rotation": list(rotation),
         "scale": list(scale)}
    if mesh:
        n["mesh"] = mesh
    return n


def skeleton():
    """The skin and the skis' holder, as the model's two roots."""
    nodes = []

    def add(name, parent, **kw):
        nodes.append(node(name, parent, **kw))
        return name

    add("Skin", None, scale=(UNIT, UNIT, UNIT))
    add("Bones", "Skin")
    add("Spine", "Bones", rotation=(0, 0, 10))
    nodes.append(node("Shadow2", "Spine", scale=(8, 2.75, 4), mesh="Torso"))
    # The athlete's right is -z: a positive spread then opens legs, arms and skis outwards.
    for side, z in (("R", -2.3), ("L", 2.3)):
        long = "Right" if side == "R" else "Left"
        # Tilted towards the chest, so that arms at rest lie along the sides, not over the back.
        add("Hinge" + side + "Arm", "Spine", position=(7.3, 0.0, z), rotation=(0, 0, ARM_TILT))
        add(long + "Arm", "Hinge" + side + "Arm", rotation=(0, 0, 175))
        nodes.append(node("Shadow2", long + "Arm", scale=(8, 2, 2), mesh="Arm"))
        add(long + "Hand", long + "Arm", position=(7.4, 0, 0))
        nodes.append(node("Shadow2", long + "Hand", scale=(2, 2, 2), mesh="Glove"))
    add("HingeHead", "Spine", position=(8, 0, 0))
    add("Neck", "HingeHead", position=(0.5, 0, 0))
    add("Head", "Neck", position=(0.2, 0, 0))
    nodes.append(node("Shadow2", "Head", scale=(4, 4, 4), mesh="Helmet"))
    add("Goggles", "Head", scale=(4, 4, 4), mesh="Goggles")
    add("Face", "Head", scale=(4, 4, 4), mesh="Face")
    # The hands' targets circle about this hinge when the athlete falls.
    add("HandsIK", "Spine", position=(7.3, 0, 0), scale=(1.3, 1.3, 1.3))
    add("Target_RighHand", "HandsIK", position=(-5, 0, -1.8))
    add("Target_LeftHand", "HandsIK", position=(-5, 0, 1.8))
    add("Target_Head", "HandsIK", position=(5, 0, 0))
    for side, z in (("R", -1.5), ("L", 1.5)):
        thigh, calf, boot = poses["Crouch"][side]
        add("Thighs" + side, "Bones", position=(0, 0, z), rotation=(0, 0, thigh))
        nodes.append(node("Shadow2", "Thighs" + side, scale=(6, 2.5, 2.5), mesh="Thigh"))
        add("Calves" + side, "Thighs" + side, position=(THIGH, 0, 0), rotation=(0, 0, calf))
        nodes.append(node("Shadow2", "Calves" + side, scale=(5.5, 2, 2), mesh="Calf"))
        add("Boots" + side, "Calves" + side, position=(CALF, 0, 0), rotation=(0, 0, boot))
        nodes.append(node("Shadow2", "Boots" + side, scale=(2, 2, 2), mesh="Boot"))
        # The ski follows this point under the ankle.
        add("Hinge" + side, "Boots" + side, position=(0, -1.4, 0))

    add("SkiisHolder", None)
    add("Skiis", "SkiisHolder")
    for name in ("SkiLeft", "SkiRight"):
        add(name, "Skiis", scale=(1 / 3, 1 / 3, 1 / 3))
        nodes.append(node("SkiHinge", name, scale=(3, 0.1, 0.1)))
        nodes.append(node("Shadow2", "SkiHinge", position=(0.52, 0, 0), scale=(3, 1, 1), mesh="Ski"))
        nodes.append(node("Binding", "Shadow2", mesh="Binding"))
    return nodes


def index_parents(nodes):
    """Parents by index: a name refers to the latest node of that name before it."""
    seen = {}
    out = []
    for i, n in enumerate(nodes):
        parent = n["parent"]
        n = dict(n)
        n["parent"] = seen[parent] if parent is not None else -1
        seen[n["name"]] = i
        out.append(n)
    return out


def leg(ankle_x, ankle_y):
    """Hip, knee and ankle angles (degrees) that put the ankle at (x, y) skin units from the hip,
    the knee bent forwards, and keep the boot flat along the ski."""
    d = min(math.hypot(ankle_x, ankle_y), THIGH + CALF - 1e-3)
    towards = math.atan2(ankle_y, ankle_x)
    hip = math.acos((THIGH ** 2 + d ** 2 - CALF ** 2) / (2 * THIGH * d))
    knee = math.acos((THIGH ** 2 + CALF ** 2 - d ** 2) / (2 * THIGH * CALF))
    # The knee bends forwards: the thigh turns anticlockwise off the hip-to-ankle line and the
    # calf comes back clockwise.
    thigh = math.degrees(towards + hip)
    calf = -(180 - math.degrees(knee))
    boot = -(thigh + calf)
    return [round(thigh % 360, 2), round(calf % 360, 2), round(boot % 360, 2)]


def cm(x_m, y_m):
    return x_m / UNIT, y_m / UNIT


poses = {
    # Sitting on the gate's bar: hips low behind the feet.
    "Sitting": {"spine": 40, "R": leg(*cm(0.32, -0.33)), "L": leg(*cm(0.32, -0.33)), "arms": 0},
    # The in-run: deep crouch, the back flat, knees well forward.
    "Crouch": {"spine": 12, "R": leg(*cm(0.2, -0.44)), "L": leg(*cm(0.2, -0.44)), "arms": 0},
    # The take-off's extension: legs almost straight, the body thrown forward over the skis.
    "Extension": {"spine": 35, "R": leg(*cm(-0.3, -0.78)), "L": leg(*cm(-0.3, -0.78)), "arms": 0},
    # Flight: legs straight out behind the hips along the skis (the flight silhouette adds the
    # profile's angle to the thighs).
    "Flight": {"spine": 10, "R": [180.0, 0.0, 166.0], "L": [180.0, 0.0, 166.0], "arms": 0},
    # Coming down: standing up, knees soft, arms out to the sides.
    "LandReady": {"spine": 75, "R": leg(*cm(0.05, -0.8)), "L": leg(*cm(0.05, -0.8)), "arms": 60},
    "LandSafeReady": {"spine": 70, "R": leg(*cm(0.08, -0.76)), "L": leg(*cm(0.08, -0.76)), "arms": 55},
    # Telemark: the right foot forward, the left back, both skis on the snow.
    "Telemark": {"spine": 82, "R": leg(*cm(0.3, -0.6)), "L": leg(*cm(-0.42, -0.6)), "arms": 70},
    # Two-legged landing: a parallel squat.
    "TwoLegs": {"spine": 62, "R": leg(*cm(0.2, -0.58)), "L": leg(*cm(0.2, -0.58)), "arms": 50},
}


def pose_tracks(keys):
    """Tracks of the bones from [(time, pose name), ...]."""
    paths = {"Bones/Spine": lambda p: [0, 0, p["spine"]]}
    for side in ("R", "L"):
        thigh = "Bones/Thighs" + side
        paths[thigh] = lambda p, s=side: [0, 0, p[s][0]]
        paths[thigh + "/Calves" + side] = lambda p, s=side: [0, 0, p[s][1]]
        paths[thigh + "/Calves" + side + "/Boots" + side] = lambda p, s=side: [0, 0, p[s][2]]
    paths["Bones/Spine/HingeRArm"] = lambda p: [0, -p["arms"], ARM_TILT]
    paths["Bones/Spine/HingeLArm"] = lambda p: [0, p["arms"], ARM_TILT]
    tracks = []
    for path, value in paths.items():
        rotation = []
        for t, name in keys:
            rotation.append([t] + [round(float(v), 2) for v in value(poses[name])])
        tracks.append({"path": path, "rotation": rotation})
    return tracks


CLIPS = {
    "Sitting": (0.5, [(0.0, "Sitting")]),
    "PushOff": (0.8, [(0.0, "Sitting"), (0.8, "Crouch")]),
    "Bounce": (0.55, [(0.0, "Crouch"), (0.15, "Extension"), (0.55, "Flight")]),
    "Land": (0.4, [(0.0, "Flight"), (0.4, "LandReady")]),
    "LandSafe": (0.4, [(0.0, "Flight"), (0.4, "LandSafeReady")]),
    "Telemark": (0.3, [(0.0, "LandReady"), (0.3, "Telemark")]),
    "TwoLegs": (0.3, [(0.0, "LandSafeReady"), (0.3, "TwoLegs")]),
}


def controller():
    base = [{"name": name, "clip": "Animations/Jumper/" + name} for name in CLIPS]
    return {
        "parameters": [{"name": "HasLanded", "type": "bool", "default": False},
                       {"name": "IsLandingSafe", "type": "bool", "default": False}],
        "layers": [{"name": "Base", "weight": 1, "default": "Sitting", "states": base, "transitions": []},
                   # The landing's upper-body layer holds the pose it is given.
                   {"name": "Upper", "weight": 0, "default": "Still", "states": [{"name": "Still"}],
                    "transitions": []}],
    }


def write(path, value):
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "data")
    path = os.path.join(data, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, separators=(",", ":"))
        f.write("\n")


def main():
    model = {"name": "Jumper", "meshes": meshes(), "nodes": index_parents(skeleton())}
    write("Models/Jumper.json", model)
    for name, (length, keys) in CLIPS.items():
        write("Animations/Jumper/" + name + ".json",
              {"name": name, "length": length, "loop": False, "tracks": pose_tracks(keys)})
    write("Animations/Jumper/Controller.json", controller())
    triangles = sum(len(m["triangles"]) // 3 for m in model["meshes"].values())
    print("jumper model: %d nodes, %d mesh triangles" % (len(model["nodes"]), triangles))


if __name__ == "__main__":
    main()
