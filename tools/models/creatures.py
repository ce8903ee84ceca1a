"""The creatures of the zones: cartoon robots and monsters, and a toy helicopter.

blender -b --factory-startup -P tools/models/creatures.py [-- NAME ...] [-- --preview DIR]

Robots and monsters are built like the pupils (Blender frame: Z up, facing -Y, origin
between the feet) with the same joint and face nodes, so the same Animator rules move
them: Hips > Torso > Head (EyeL, EyeR, BrowL, BrowR, Mouth_Smile, Mouth_Frown,
Mouth_Open), ArmL, ArmR; Hips > LegL, LegR. Round bodies, big eyes, bright colours.
The helicopter is a prop with a spinning `Rotor` and `TailRotor`; `Gun` marks where
its shots start.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qlib as q  # noqa: E402
from qlib import box, capsule, cone, cylinder, join, parent, sphere, torus_arc  # noqa: E402

ROBOTS = [
    dict(name="robot_0", body="#3d8bf0", trim="#ffd23f", limb="#c9d3de", light="#ff5a5f", screen="#1d2b44",
         glow="#7ff3ff"),
    dict(name="robot_1", body="#ff8a2a", trim="#42d6a4", limb="#d9dde3", light="#8a5cf6", screen="#27203a",
         glow="#b8ff6a"),
    dict(name="robot_2", body="#2fc27a", trim="#ff6fb1", limb="#cfd6dc", light="#ffd23f", screen="#17323a",
         glow="#ffe98a"),
]

MONSTERS = [
    dict(name="monster_0", body="#8fd14f", belly="#e8f7b8", horn="#fff1c9", spots="#5fa83a", eyes="#3a2a7a"),
    dict(name="monster_1", body="#b46ae8", belly="#f0d9ff", horn="#ffe06b", spots="#8a45c2", eyes="#1f5b3a"),
    dict(name="monster_2", body="#ff7aa2", belly="#ffe3ec", horn="#9be7ff", spots="#e0577f", eyes="#6b3a12"),
]


def darker(hexcode, f=0.7):
    h = hexcode.lstrip("#")
    return "#" + "".join(f"{int(int(h[i:i + 2], 16) * f):02x}" for i in (0, 2, 4))


# ---------------------------------------------------------------- shared parts

def big_eye(name, at, r, iris, head, look=(0, 0)):
    """A big round cartoon eye: white ball, coloured iris, black pupil, two shines."""
    ball = sphere("#ffffff", at, r, scale=(1, 0.55, 1.1), seg=12, rings=8)
    front = (at[0] + look[0] * r, at[1] - r * 0.5, at[2] + look[1] * r)
    ir = sphere(iris, front, r * 0.58, scale=(1, 0.3, 1.1), seg=10, rings=5)
    pupil = sphere("#15121c", (front[0], front[1] - 0.01, front[2]), r * 0.34, scale=(1, 0.3, 1.1), seg=8, rings=4)
    shine = sphere("#ffffff", (front[0] + r * 0.22, front[1] - 0.02, front[2] + r * 0.28), r * 0.16, seg=5, rings=3)
    shine2 = sphere("#ffffff", (front[0] - r * 0.2, front[1] - 0.02, front[2] - r * 0.22), r * 0.08, seg=4,
                    rings=2)
    return parent(join(name, [ball, ir, pupil, shine, shine2], origin=at), head)


def mouths(head, m, w, lip, inner="#6e1f28", tongue="#ff8fa3", teeth=False):
    smile = torus_arc(lip, (m[0], m[1], m[2] + w * 0.7), w, w * 0.2, 205, 335, seg=8, ring=4)
    pieces = [smile]
    if teeth:
        for sx in (1, -1):
            pieces.append(cone("#ffffff", (m[0] + sx * w * 0.45, m[1] - 0.004, m[2] - w * 0.18), w * 0.16, 0.0,
                               w * 0.3, rot=(180, 0, 0), seg=4))
    frown = torus_arc(lip, (m[0], m[1], m[2] - w * 0.9), w * 0.85, w * 0.2, 40, 140, seg=6, ring=4)
    open_ = sphere(inner, (m[0], m[1] + 0.004, m[2] - w * 0.1), 1.0, scale=(w * 0.85, 0.03, w * 0.75), seg=10,
                   rings=5)
    tng = sphere(tongue, (m[0], m[1] - 0.006, m[2] - w * 0.45), 1.0, scale=(w * 0.5, 0.02, w * 0.28), seg=6,
                 rings=2)
    parent(join("Mouth_Smile", pieces, origin=m), head)
    parent(join("Mouth_Frown", [frown], origin=m), head)
    parent(join("Mouth_Open", [open_, tng], origin=m), head)


# ---------------------------------------------------------------- robots

def build_robot(c):
    q.reset()
    root = q.empty(c["name"])
    hip = 0.36
    hips = parent(join("Hips", [box(c["limb"], (0, 0, hip), (0.34, 0.26, 0.12), bevel=0.05)],
                       origin=(0, 0, hip)), root)
    for side, sx in (("L", 1), ("R", -1)):
        x = sx * 0.12
        leg = [cylinder(c["limb"], (x, 0, hip - 0.13), 0.06, 0.24, seg=10),
               box(c["body"], (x, -0.03, 0.05), (0.17, 0.24, 0.1), bevel=0.045),
               box(c["trim"], (x, -0.15, 0.05), (0.12, 0.02, 0.04), bevel=0.008)]
        parent(join("Leg" + side, leg, origin=(x, 0, hip)), hips)
    # A round barrel of a body with a glowing heart light and two buttons.
    body = [box(c["body"], (0, 0, 0.62), (0.56, 0.46, 0.48), bevel=0.17, segments=3),
            cylinder(c["trim"], (0, -0.235, 0.66), 0.1, 0.03, rot=(90, 0, 0), seg=16),
            sphere(c["light"], (0, -0.25, 0.66), 0.07, scale=(1, 0.5, 1), seg=10, rings=5),
            cylinder(c["trim"], (0, 0, 0.4), 0.27, 0.05, seg=18)]
    for x, col in ((-0.12, c["trim"]), (0.12, c["light"])):
        body.append(sphere(col, (x, -0.23, 0.5), 0.03, scale=(1, 0.5, 1), seg=6, rings=3))
    torso = parent(join("Torso", body, origin=(0, 0, 0.42)), hips)
    # The head: a rounded box with a dark screen for a face, ear bolts and an antenna.
    hz = 1.06
    head_pieces = [box(c["body"], (0, 0, hz), (0.62, 0.5, 0.44), bevel=0.16, segments=3),
                   box(c["screen"], (0, -0.24, hz), (0.5, 0.04, 0.32), bevel=0.06, segments=2),
                   cylinder(c["limb"], (0, 0, 0.88), 0.09, 0.08, seg=12),
                   cylinder(c["limb"], (0, 0, hz + 0.3), 0.018, 0.18, seg=6),
                   sphere(c["light"], (0, 0, hz + 0.41), 0.055, seg=10, rings=6)]
    for sx in (1, -1):
        head_pieces.append(cylinder(c["trim"], (sx * 0.32, 0, hz), 0.08, 0.06, rot=(0, 90, 0), seg=12))
        head_pieces.append(sphere(c["limb"], (sx * 0.36, 0, hz), 0.04, seg=6, rings=3))
    head = parent(join("Head", head_pieces, origin=(0, 0, 0.86)), torso)
    for side, sx in (("L", 1), ("R", -1)):
        at = (sx * 0.12, -0.27, hz + 0.03)
        big_eye("Eye" + side, at, 0.075, c["glow"], head)
        brow = (sx * 0.12, -0.27, hz + 0.13)
        parent(q.empty("Brow" + side, brow), head)
    m = (0, -0.275, hz - 0.09)
    mouths(head, m, 0.06, c["glow"], inner=c["glow"], tongue=c["screen"])
    for side, sx in (("L", 1), ("R", -1)):
        sh = (sx * 0.3, 0, 0.72)
        hand = (sx * 0.36, 0, 0.44)
        arm = [sphere(c["trim"], sh, 0.075, seg=8, rings=5),
               capsule(c["limb"], sh, hand, 0.045, seg=8, rings=2),
               sphere(c["body"], (hand[0], -0.01, hand[2] - 0.04), 0.075, seg=10, rings=6)]
        parent(join("Arm" + side, arm, origin=sh), torso)
    return 1.0


# ---------------------------------------------------------------- monsters

def build_monster(c):
    q.reset()
    root = q.empty(c["name"])
    hip = 0.26
    hips = parent(q.empty("Hips", (0, 0, hip)), root)
    for side, sx in (("L", 1), ("R", -1)):
        x = sx * 0.16
        leg = [capsule(c["body"], (x, 0, hip), (x, -0.02, 0.08), 0.09, seg=10, rings=3),
               sphere(c["body"], (x, -0.08, 0.06), 0.11, scale=(1, 1.3, 0.6), seg=10, rings=5)]
        for tx in (-0.05, 0, 0.05):
            leg.append(sphere(c["horn"], (x + tx, -0.22, 0.05), 0.025, seg=5, rings=3))
        parent(join("Leg" + side, leg, origin=(x, 0, hip)), hips)
    # One round furry ball of a body with a pale belly and a few spots.
    bz = 0.56
    body = [sphere(c["body"], (0, 0, bz), 0.4, scale=(1, 0.92, 0.95), seg=18, rings=10),
            sphere(c["belly"], (0, -0.25, bz - 0.04), 0.28, scale=(0.95, 0.45, 0.95), seg=14, rings=7)]
    for x, z, r in ((0.3, 0.7, 0.06), (-0.28, 0.5, 0.05), (0.22, 0.38, 0.04), (-0.05, 0.82, 0.045)):
        body.append(sphere(c["spots"], (x, -0.23 if abs(x) < 0.1 else -0.17, z), r, scale=(1, 0.4, 1), seg=6,
                           rings=3))
    torso = parent(join("Torso", body, origin=(0, 0, 0.3)), hips)
    # The head sits low on the body: a wide ball with horns, ears and two big eyes.
    hz = 1.0
    head_pieces = [sphere(c["body"], (0, 0, hz), 0.33, scale=(1.15, 0.95, 0.9), seg=18, rings=10)]
    for sx in (1, -1):
        head_pieces.append(cone(c["horn"], (sx * 0.2, 0, hz + 0.32), 0.07, 0.015, 0.2, rot=(0, sx * 20, 0), seg=10))
        head_pieces.append(sphere(c["spots"], (sx * 0.38, 0.02, hz + 0.08), 0.09, scale=(0.5, 0.8, 1.2), seg=8,
                                  rings=4))
        head_pieces.append(sphere("#ff9db5", (sx * 0.22, -0.27, hz - 0.1), 0.05, scale=(1, 0.3, 0.6), seg=6,
                                  rings=3))
    head = parent(join("Head", head_pieces, origin=(0, 0, 0.78)), torso)
    for side, sx in (("L", 1), ("R", -1)):
        at = (sx * 0.13, -0.26, hz + 0.06)
        big_eye("Eye" + side, at, 0.1, c["eyes"], head)
        parent(q.empty("Brow" + side, (sx * 0.13, -0.28, hz + 0.2)), head)
    mouths(head, (0, -0.3, hz - 0.12), 0.11, darker(c["body"], 0.35), teeth=True)
    for side, sx in (("L", 1), ("R", -1)):
        sh = (sx * 0.36, 0, 0.66)
        hand = (sx * 0.5, -0.02, 0.44)
        arm = [capsule(c["body"], sh, hand, 0.07, seg=8, rings=2),
               sphere(c["belly"], (hand[0], hand[1], hand[2] - 0.03), 0.085, seg=8, rings=5)]
        parent(join("Arm" + side, arm, origin=sh), torso)
    return 1.0


# ---------------------------------------------------------------- clips

MAIN = ["Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"]


def animate():
    import bpy
    objs = {o.name: o for o in bpy.data.objects}
    rest = {n: tuple(o.location) for n, o in objs.items()}
    clips = []

    def clip(name, seconds, poses, loop=True):
        c = q.Clip(name, seconds, loop)
        for t, pose in poses:
            for n in MAIN:
                entry = pose.get(n, ((0, 0, 0),))
                rot = entry[0]
                loc = entry[1] if len(entry) > 1 else (0, 0, 0)
                scale = entry[2] if len(entry) > 2 else (1, 1, 1)
                c.key(objs[n], t, loc, rot, scale)
        clips.append(c)

    def Z(z):
        return (0, 0, z)

    clip("idle", 2.0, [
        (0, {}),
        (0.5, {"Torso": ((0, 0, 0), Z(0.0), (1.03, 1.03, 0.97)), "Head": ((-3, 0, 4), Z(-0.01)),
               "ArmL": ((0, -10, 0),), "ArmR": ((0, 10, 0),)}),
        (1, {}),
    ])
    walk = []
    for t, s in ((0, 1), (0.25, 0), (0.5, -1), (0.75, 0), (1, 1)):
        walk.append((t, {"LegL": ((-28 * s, 0, 0),), "LegR": ((28 * s, 0, 0),),
                         "ArmL": ((25 * s, -8, 0),), "ArmR": ((-25 * s, 8, 0),),
                         "Hips": ((0, 8 * s, 0), Z(0.04 if s == 0 else 0.0)), "Head": ((0, -5 * s, 0),)}))
    clip("walk", 0.8, walk)
    run = []
    for t, s in ((0, 1), (0.25, 0), (0.5, -1), (0.75, 0), (1, 1)):
        run.append((t, {"LegL": ((-45 * s, 0, 0),), "LegR": ((45 * s, 0, 0),),
                        "ArmL": ((-30, -40 - 20 * s, 0),), "ArmR": ((-30, 40 - 20 * s, 0),),
                        "Hips": ((0, 10 * s, 0), Z(0.09 if s == 0 else 0.0)), "Torso": ((12, 0, 0),),
                        "Head": ((-6, 0, 0),)}))
    clip("run", 0.5, run)
    clip("jump", 0.8, [
        (0, {}),
        (0.2, {"Hips": ((0, 0, 0), Z(-0.08)), "Torso": ((0, 0, 0), Z(0), (1.12, 1.12, 0.82)),
               "ArmL": ((0, -20, 0),), "ArmR": ((0, 20, 0),)}),
        (0.5, {"Hips": ((0, 0, 0), Z(0.25)), "Torso": ((0, 0, 0), Z(0), (0.92, 0.92, 1.12)),
               "ArmL": ((0, -150, 0),), "ArmR": ((0, 150, 0),), "LegL": ((-20, 0, 0),), "LegR": ((-20, 0, 0),)}),
        (0.85, {"Hips": ((0, 0, 0), Z(-0.04)), "Torso": ((0, 0, 0), Z(0), (1.06, 1.06, 0.9))}),
        (1, {}),
    ], loop=False)
    clip("hurt", 0.5, [
        (0, {}),
        (0.25, {"Torso": ((-18, 0, 0),), "Head": ((-15, 0, 10),), "ArmL": ((0, -70, 0),), "ArmR": ((0, 70, 0),),
                "Hips": ((0, 0, 0), (0, 0.05, 0))}),
        (1, {}),
    ], loop=False)
    flop = {"Hips": ((-80, 0, 0), Z(-0.2)), "Head": ((-10, 0, 0),), "ArmL": ((0, -80, 0),),
            "ArmR": ((0, 80, 0),), "LegL": ((30, 0, 0),), "LegR": ((30, 0, 0),)}
    clip("slump", 1.2, [(0, {}), (0.5, flop), (1, flop)], loop=False)
    aim = {"ArmL": ((-85, 0, -10),), "ArmR": ((-85, 0, 10),), "Head": ((-4, 0, 0),)}
    clip("shoot", 0.8, [(0, {}), (0.3, aim), (0.55, {"ArmL": ((-95, 0, -10),), "ArmR": ((-95, 0, 10),),
                                                   "Torso": ((-6, 0, 0),)}), (0.8, aim), (1, {})], loop=False)
    cheer = []
    for t, s in ((0, 0), (0.25, 1), (0.5, 0), (0.75, 1), (1, 0)):
        cheer.append((t, {"ArmL": ((0, -140 - 15 * s, 0),), "ArmR": ((0, 140 + 15 * s, 0),),
                          "Hips": ((0, 0, 0), Z(0.12 * s)), "Head": ((-8, 0, 0),)}))
    clip("cheer", 0.8, cheer)
    for c in clips:
        c.bake(rest)
    b = q.Clip("blink", 0.25, loop=False)
    for n in ("EyeL", "EyeR"):
        for t, z in ((0, 1), (0.4, 0.1), (0.6, 0.1), (1, 1)):
            b.key(objs[n], t, scale=(1, 1, z))
    b.bake(rest)
    return rest


# ---------------------------------------------------------------- helicopter

def build_helicopter():
    q.reset()
    root = q.empty("helicopter")
    red, yellow, sky, dark = "#ff4d4d", "#ffd23f", "#9fe3ff", "#3a3f4b"
    hz = 1.0
    body = [sphere(red, (0, 0, hz), 0.8, scale=(0.95, 1.2, 0.85), seg=16, rings=8),
            sphere(sky, (0, -0.8, hz + 0.15), 0.5, scale=(1.0, 0.5, 0.7), seg=12, rings=6),
            cylinder(yellow, (0, 1.35, hz + 0.15), 0.16, 1.5, rot=(90, 0, 0), seg=12),
            sphere(yellow, (0, 2.1, hz + 0.15), 0.2, seg=8, rings=4),
            box(red, (0, 2.15, hz + 0.5), (0.08, 0.35, 0.55), bevel=0.04),
            box(red, (0, 2.05, hz + 0.15), (0.75, 0.25, 0.06), bevel=0.03)]
    # Round side windows and a cheerful stripe.
    for sx in (1, -1):
        body.append(cylinder(sky, (sx * 0.74, 0.05, hz + 0.15), 0.2, 0.06, rot=(0, 90, 0), seg=10))
        body.append(cylinder("#ffffff", (sx * 0.73, 0.05, hz + 0.15), 0.24, 0.04, rot=(0, 90, 0), seg=10))
    body.append(torus_arc(yellow, (0, 0, hz - 0.25), 0.72, 0.05, 0, 360, rot=(90, 0, 0), seg=14, ring=4,
                          scale=(1, 1.25, 1)))
    # Skids on struts.
    for sx in (1, -1):
        body.append(cylinder(dark, (sx * 0.55, 0, 0.12), 0.05, 1.7, rot=(90, 0, 0), seg=6))
        for y in (-0.45, 0.45):
            body.append(cylinder(dark, (sx * 0.48, y, 0.38), 0.035, 0.55, rot=(0, sx * 15, 0), seg=6))
    body.append(cylinder(dark, (0, 0, hz + 0.78), 0.08, 0.22, seg=10))
    parent(join("Body", body), root)
    blades = [sphere(yellow, (0, 0, hz + 0.92), 0.13, seg=10, rings=6)]
    for a in (0, 90):
        blades.append(box(dark, (0, 0, hz + 0.9), (2.6, 0.24, 0.04), rot=(0, 0, a), bevel=0.01, segments=1))
    for a in (0, 90):
        for s in (1, -1):
            r = math.radians(a)
            blades.append(sphere(yellow, (s * 1.3 * math.cos(r), s * 1.3 * math.sin(r), hz + 0.9), 0.07,
                                 seg=4, rings=2))
    parent(join("Rotor", blades, origin=(0, 0, hz + 0.9)), root)
    tail = [cylinder(yellow, (0.12, 2.2, hz + 0.5), 0.05, 0.05, rot=(0, 90, 0), seg=8),
            box(dark, (0.15, 2.2, hz + 0.5), (0.03, 0.07, 0.6)),
            box(dark, (0.15, 2.2, hz + 0.5), (0.03, 0.6, 0.07))]
    parent(join("TailRotor", tail, origin=(0.15, 2.2, hz + 0.5)), root)
    parent(q.empty("Gun", (0, -0.9, hz - 0.3)), root)
    return 2.0


# ---------------------------------------------------------------- main

def main():
    argv = q.args()
    preview_dir = None
    if "--preview" in argv:
        i = argv.index("--preview")
        preview_dir = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    wanted = set(argv)
    jobs = [(c["name"], lambda c=c: build_robot(c), True) for c in ROBOTS]
    jobs += [(c["name"], lambda c=c: build_monster(c), True) for c in MONSTERS]
    jobs.append(("helicopter", build_helicopter, False))
    for name, build, figure in jobs:
        if wanted and name not in wanted:
            continue
        height = build()
        rest = animate() if figure else {}
        q.export(name, animations=figure)
        if preview_dir:
            render_preview(name, height, rest, preview_dir)


def render_preview(name, height, rest, out):
    import bpy
    os.makedirs(out, exist_ok=True)
    for o in bpy.data.objects:
        for tr in (o.animation_data.nla_tracks if o.animation_data else []):
            tr.mute = True
        o.hide_render = o.name in ("Mouth_Frown", "Mouth_Open")
        if o.name in rest:
            o.location, o.rotation_euler, o.scale = rest[o.name], (0, 0, 0), (1, 1, 1)
    q.preview(os.path.join(out, name + ".png"), target=(0, 0, height * 0.55), distance=height * 3.0,
              azimuth=-30)


if __name__ == "__main__":
    main()
