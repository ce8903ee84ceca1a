"""The pupils, teachers and classmates: rigid parts under named joint nodes, with clips.

blender -b --factory-startup -P tools/models/characters.py [-- NAME ...] [-- --preview DIR]

Each character is built in Blender's frame (Z up, facing -Y, origin between the feet).
Nodes: Hips > Torso > Head (face and hair), ArmL, ArmR; Hips > LegL, LegR. Face nodes
EyeL, EyeR, BrowL, BrowR, Mouth_Smile, Mouth_Frown, Mouth_Open. Pupils carry outfit
variants Cloth_0/1 (body, and a sleeve under each arm), Hair_0/1, Shoes_0/1 (one under
each leg); variant 0 of each is the default look.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qlib as q  # noqa: E402
from qlib import box, capsule, cone, cylinder, join, parent, sphere, torus_arc  # noqa: E402

# ---------------------------------------------------------------- the cast

SKIN = {"light": "#f7d2b6", "fair": "#f1c19c", "tan": "#d9a27a", "brown": "#a86f4c", "dark": "#7a4d33"}

PUPILS = [
    # Pupil 0: a boy in a navy blazer, spiky brown hair; a red cap as his second look.
    dict(name="pupil_0", skin="fair", hair="#6b3e1f", styles=("spiky", "cap"), cap="#e8412c",
         girl=False, cloth=(("blazer", "#2c4a9a", "#d8262d"), ("hoodie", "#f29a1f", "#ffffff")),
         legs="#39404f", shoes=("#2a2a2e", "#e23b3b"), eyes="#3a2614"),
    # Pupil 1: a girl with black pigtails, red blazer.
    dict(name="pupil_1", skin="light", hair="#24201f", styles=("pigtails", "bob"), cap=None,
         girl=True, cloth=(("blazer", "#c8283a", "#1f3f8f"), ("sweater", "#7bc043", "#ffffff")),
         legs="#3b3f6b", shoes=("#3a2418", "#ff7eb6"), eyes="#241a14"),
    # Pupil 2: a boy with blond tousled hair, green blazer.
    dict(name="pupil_2", skin="tan", hair="#f2c94c", styles=("tousled", "cap"), cap="#2f8fe0",
         girl=False, cloth=(("blazer", "#23894f", "#f2c230"), ("hoodie", "#8e5bd6", "#ffffff")),
         legs="#4a3b30", shoes=("#2a2a2e", "#38c6d9"), eyes="#2d5b8a"),
    # Pupil 3: a girl with a ginger ponytail, purple blazer.
    dict(name="pupil_3", skin="brown", hair="#d2601a", styles=("ponytail", "buns"), cap=None,
         girl=True, cloth=(("blazer", "#7b3fb5", "#f2c230"), ("sweater", "#2bb5b0", "#ffffff")),
         legs="#5a2d6b", shoes=("#2a2a2e", "#ffd23f"), eyes="#2b1a10"),
]

CLASSMATES = [
    dict(name="classmate_0", skin="dark", hair="#1b1512", styles=("curly",), girl=False,
         cloth=(("sweater", "#e8663d", "#ffffff"),), legs="#2f3b52", shoes=("#ffffff",), eyes="#1d120b"),
    dict(name="classmate_1", skin="light", hair="#e0a84a", styles=("bob",), girl=True,
         cloth=(("sweater", "#43a5e8", "#ffffff"),), legs="#2e4a8a", shoes=("#e23b7a",), eyes="#3c6e3a"),
    dict(name="classmate_2", skin="tan", hair="#3a2518", styles=("short",), girl=False,
         cloth=(("hoodie", "#f2c230", "#2a2a2e"),), legs="#3a3a3a", shoes=("#3a6bd6",), eyes="#2b1a10"),
    dict(name="classmate_3", skin="fair", hair="#a8322a", styles=("pigtails",), girl=True,
         cloth=(("blazer", "#e2579c", "#ffffff"),), legs="#5a3a7a", shoes=("#2a2a2e",), eyes="#2d5b8a"),
]

TEACHERS = [
    # A tall man in a brown suit with glasses and a moustache.
    dict(name="teacher", skin="tan", hair="#4a4a4f", styles=("side",), girl=False, adult=True,
         cloth=(("suit", "#7a5432", "#2b6cb0"),), legs="#5a3f26", shoes=("#3a2418",), eyes="#241a14",
         glasses="#2a2a2e", moustache=True),
    # A tall woman in a teal cardigan with her hair in a bun.
    dict(name="teacher_1", skin="fair", hair="#5b3420", styles=("bun",), girl=True, adult=True,
         cloth=(("cardigan", "#2a9d8f", "#f4f1de"),), legs="#33415c", shoes=("#7a1f2b",), eyes="#2b1a10",
         glasses="#9b2c2c", moustache=False),
]


# ---------------------------------------------------------------- body plan

class Plan:
    """Joint heights and part sizes of one body (pupil chibi or adult)."""

    def __init__(self, adult):
        self.adult = adult
        if adult:
            self.height = 1.82
            self.hip, self.leg_r, self.leg_x = 0.86, 0.085, 0.11
            self.waist, self.chest, self.neck = 0.88, 1.42, 1.46
            self.torso_w, self.torso_d = 0.44, 0.26
            self.shoulder = (0.26, 1.36)
            self.arm_r, self.wrist = 0.06, 0.90
            self.head = (0.125, 0.13, 0.15)
            self.head_c = self.neck + 0.045 + self.head[2]
            self.eye = 0.75
        else:
            self.height = 1.40
            self.hip, self.leg_r, self.leg_x = 0.42, 0.078, 0.095
            self.waist, self.chest, self.neck = 0.46, 0.83, 0.86
            self.torso_w, self.torso_d = 0.36, 0.25
            self.shoulder = (0.205, 0.78)
            self.arm_r, self.wrist = 0.06, 0.52
            self.head = (0.265, 0.245, 0.25)
            self.head_c = self.neck + self.head[2] - 0.01
            self.eye = 1.0
        self.k = self.height / 1.4

    def face(self, fx, fz, lift=0.0):
        """A point on the face: fx, fz are fractions of the head radii; lift pushes it out."""
        a, b, c = self.head
        y = -b * math.sqrt(max(0.0, 1 - fx * fx - fz * fz)) - lift
        return (fx * a, y, self.head_c + fz * c)


def darker(hexcode, f=0.6):
    h = hexcode.lstrip("#")
    return "#" + "".join(f"{int(int(h[i:i + 2], 16) * f):02x}" for i in (0, 2, 4))


# ---------------------------------------------------------------- parts

def build_legs(P, c):
    skin = SKIN[c["skin"]]
    legs = {}
    for side, sx in (("L", 1), ("R", -1)):
        x = sx * P.leg_x
        top, bottom = (x, 0, P.hip), (x, 0, 0.10 * P.k)
        if c["girl"] and not P.adult:
            leg = capsule("#f4f4f4", top, bottom, P.leg_r * 0.92, seg=8, rings=3)
            pieces = [q.paint_where(leg, q.srgb(skin), lambda co: co.z > 0.25)]
        else:
            pieces = [capsule(c["legs"], top, bottom, P.leg_r, seg=8, rings=3)]
        legs[side] = join("Leg" + side, pieces, origin=top)
    return legs


def shoe(color, side, P, name):
    sx = 1 if side == "L" else -1
    x = sx * P.leg_x
    k = P.k
    sole = box("#f4f4f4" if color not in ("#2a2a2e", "#3a2418", "#7a1f2b") else "#1c1c1c",
               (x, -0.035 * k, 0.015 * k), (0.13 * k, 0.22 * k, 0.03 * k))
    upper = box(color, (x, -0.03 * k, 0.06 * k), (0.125 * k, 0.2 * k, 0.08 * k), bevel=0.03, segments=1)
    return join(name, [sole, upper], origin=(x, 0, P.hip))


def build_hips(P, c):
    k = P.k
    if c["girl"]:
        if P.adult:
            skirt = cone(c["legs"], (0, 0, P.hip - 0.12), 0.27, 0.2, 0.5, seg=16)
        else:
            skirt = cone(c["legs"], (0, 0, P.hip - 0.02), 0.22, 0.16, 0.2, seg=16)
        return join("Hips", [skirt], origin=(0, 0, P.hip))
    pelvis = box(c["legs"], (0, 0, P.hip + 0.01 * k), (P.torso_w * 0.88, P.torso_d * 0.9, 0.14 * k),
                 bevel=0.05, segments=2)
    return join("Hips", [pelvis], origin=(0, 0, P.hip))


def torso_shape(color, P, scale=1.0):
    h = P.chest - P.waist
    return box(color, (0, 0, (P.waist + P.chest) / 2), (P.torso_w * scale, P.torso_d * scale, h),
               bevel=min(0.09, P.torso_d * 0.4), segments=2)


def garment(kind, main, accent, P, name):
    """The body part of an outfit: blazer, hoodie, sweater, suit or cardigan."""
    k = P.k
    front = -P.torso_d / 2 - 0.002
    top = P.chest
    pieces = [torso_shape(main, P)]
    if kind in ("blazer", "suit", "cardigan"):
        # The shirt's V and a tie (a brooch on the cardigan), and two buttons.
        v = cone("#fbfbfb", (0, front + 0.004, top - 0.08 * k), 0.075 * k, 0.0, 0.16 * k,
                 rot=(0, 180, 0), seg=3, scale=(1, 0.12, 1))
        pieces.append(v)
        if kind != "cardigan":
            pieces.append(box(accent, (0, front - 0.004, top - 0.11 * k), (0.035 * k, 0.012, 0.16 * k)))
            pieces.append(box(accent, (0, front - 0.006, top - 0.03 * k), (0.05 * k, 0.014, 0.035 * k)))
        for z in (0.17, 0.27):
            pieces.append(sphere(darker(main, 0.5) if kind != "cardigan" else accent,
                                 (0.0 if kind == "cardigan" else 0.05 * k, front, P.waist + z * k * 0.9),
                                 0.014 * k, seg=6, rings=3))
        if kind == "blazer":
            # A school crest on the chest pocket.
            pieces.append(cylinder(accent, (0.095 * k, front - 0.002, top - 0.14 * k), 0.03 * k, 0.01,
                                   rot=(90, 0, 0), seg=12))
    elif kind == "hoodie":
        pieces.append(torus_arc(darker(main, 0.85), (0, 0.0, top - 0.01), P.torso_w * 0.36, 0.035 * k, 0, 360,
                                rot=(90, 0, 0), seg=12, ring=4, scale=(1, 0.8, 1)))
        pieces.append(box(darker(main, 0.85), (0, front + 0.004, P.waist + 0.09 * k), (0.2 * k, 0.02, 0.1 * k)))
        for sx in (1, -1):
            pieces.append(capsule(accent, (sx * 0.035 * k, front - 0.004, top - 0.04 * k),
                                  (sx * 0.035 * k, front - 0.004, top - 0.14 * k), 0.008, seg=4, rings=1))
    elif kind == "sweater":
        pieces.append(cone("#fbfbfb", (0, front + 0.004, top - 0.06 * k), 0.07 * k, 0.0, 0.12 * k,
                           rot=(0, 180, 0), seg=3, scale=(1, 0.12, 1)))
        pieces.append(box(darker(main, 0.8), (0, 0, P.waist + 0.03 * k), (P.torso_w - 0.02, P.torso_d + 0.004, 0.035 * k)))
        pieces.append(sphere(accent, (0.1 * k, front, top - 0.14 * k), 0.03 * k, scale=(1, 0.3, 1), seg=8,
                             rings=3))
    return join(name, pieces, origin=(0, 0, P.waist))


def sleeve(color, side, P, name):
    sx = 1 if side == "L" else -1
    sh = (sx * P.shoulder[0], 0, P.shoulder[1])
    end = (sx * (P.shoulder[0] + 0.03 * P.k), 0, P.wrist + 0.06 * P.k)
    return join(name, [capsule(color, sh, end, P.arm_r * 1.18, seg=8, rings=3)], origin=sh)


def build_arms(P, c):
    skin = SKIN[c["skin"]]
    arms = {}
    for side, sx in (("L", 1), ("R", -1)):
        sh = (sx * P.shoulder[0], 0, P.shoulder[1])
        wrist = (sx * (P.shoulder[0] + 0.035 * P.k), 0, P.wrist)
        pieces = [capsule(skin, sh, wrist, P.arm_r * 0.92, seg=8, rings=3),
                  sphere(skin, (wrist[0], -0.005, wrist[2] - 0.025 * P.k), 0.062 * P.k, seg=6, rings=4,
                         scale=(0.85, 1, 1))]
        arms[side] = join("Arm" + side, pieces, origin=sh)
    return arms


def build_head(P, c):
    skin = SKIN[c["skin"]]
    a, b, cz = P.head
    e = P.eye * (a / 0.265)
    pieces = [sphere(skin, (0, 0, P.head_c), 1.0, scale=P.head, seg=16, rings=9)]
    # Nose, blushing cheeks, ears.
    pieces.append(sphere(darker(skin, 0.92), P.face(0, -0.2, -0.012 * e), 0.02 * e, seg=8, rings=4))
    if not P.adult:
        for sx in (1, -1):
            pieces.append(sphere("#f59aa0", P.face(sx * 0.6, -0.3, -0.006), 0.04, scale=(1, 0.25, 0.6),
                                 seg=8, rings=3))
    for sx in (1, -1):
        pieces.append(sphere(skin, (sx * a * 0.98, 0.0, P.head_c - cz * 0.05), 0.05 * (a / 0.2),
                             scale=(0.45, 0.7, 1), seg=6, rings=4))
    if P.adult:
        pieces.append(cylinder(skin, (0, 0, P.neck), 0.055, 0.12, seg=10))
    else:
        pieces.append(cylinder(skin, (0, 0, P.chest + 0.02), 0.07 * P.k, 0.08, seg=10))
    head = join("Head", pieces, origin=(0, 0, P.neck))
    return head


def build_face(P, c, head):
    a = P.head[0]
    e = P.eye * (a / 0.265)
    brow_col = darker(c["hair"], 0.7)
    nodes = []
    brows = []
    for side, sx in (("L", 1), ("R", -1)):
        at = P.face(sx * 0.36, -0.02, -0.004)
        eye = sphere("#1e1a1a", at, 1.0, scale=(0.042 * e, 0.02, 0.06 * e), seg=8, rings=5)
        iris = sphere(c["eyes"], (at[0], at[1] - 0.004, at[2] - 0.012 * e), 1.0,
                      scale=(0.03 * e, 0.02, 0.035 * e), seg=8, rings=3)
        shine = sphere("#ffffff", (at[0] + sx * 0.012 * e, at[1] - 0.016, at[2] + 0.024 * e), 0.014 * e,
                       seg=4, rings=2)
        nodes.append(parent(join("Eye" + side, [eye, iris, shine], origin=at), head))
        bat = P.face(sx * 0.38, 0.33, 0.002)
        brow = torus_arc(brow_col, (bat[0], bat[1], bat[2] - 0.04 * e), 0.05 * e, 0.01 * e, 62, 118, seg=5,
                         ring=4, rot=(0, -sx * 8, 0))
        # The brow's node marks where it is; its mesh is drawn with the head.
        brows.append(brow)
        nodes.append(parent(q.empty("Brow" + side, bat), head))
    m = P.face(0, -0.45, 0.0)
    lip = "#b8323a"
    smile = torus_arc(lip, (m[0], m[1], m[2] + 0.035 * e), 0.05 * e, 0.011 * e, 215, 325, seg=6, ring=4)
    frown = torus_arc(lip, (m[0], m[1], m[2] - 0.06 * e), 0.045 * e, 0.011 * e, 40, 140, seg=6, ring=4)
    open_ = sphere("#6e1f28", (m[0], m[1] + 0.004, m[2] - 0.01 * e), 1.0,
                   scale=(0.045 * e, 0.02, 0.04 * e), seg=8, rings=4)
    tongue = sphere("#ef7d8a", (m[0], m[1] - 0.004, m[2] - 0.03 * e), 1.0, scale=(0.028 * e, 0.012, 0.016 * e),
                    seg=6, rings=2)
    nodes.append(parent(join("Mouth_Smile", [smile], origin=m), head))
    nodes.append(parent(join("Mouth_Frown", [frown], origin=m), head))
    nodes.append(parent(join("Mouth_Open", [open_, tongue], origin=m), head))
    extras = []
    if c.get("glasses"):
        g = c["glasses"]
        for sx in (1, -1):
            at = P.face(sx * 0.36, -0.02, 0.03)
            extras.append(torus_arc(g, at, 0.05 * e, 0.007, 0, 360, seg=14, ring=4))
        mid = P.face(0, 0.02, 0.03)
        extras.append(box(g, mid, (0.05 * e, 0.01, 0.01), bevel=0.003))
        for sx in (1, -1):
            at = P.face(sx * 0.72, 0.0, 0.0)
            extras.append(box(g, (sx * P.head[0] * 0.85, at[1] * 0.5, at[2]), (0.008, abs(at[1]), 0.01)))
    if c.get("moustache"):
        for sx in (1, -1):
            at = P.face(sx * 0.16, -0.3, 0.0)
            extras.append(sphere(c["hair"], at, 1.0, scale=(0.04 * e, 0.018, 0.018 * e), rot=(0, sx * 15, 0),
                                 seg=10, rings=5))
    return brows, extras


# ---------------------------------------------------------------- hair

def hair_cap(color, P, front=0.30, side=-0.15, back=-0.55, grow=1.08):
    """A shell over the head, open below a line that runs from the forehead to the nape."""
    a, b, cz = P.head
    cap = sphere(color, (0, 0, P.head_c), 1.0, scale=(a * grow, b * grow + 0.006, cz * grow), seg=16, rings=9)

    def cut(x, y):
        t = y / (b * grow)  # -1 front .. +1 back
        frac = side + (front - side) * max(0.0, -t) + (back - side) * max(0.0, t)
        return P.head_c + frac * cz
    return q.cut_below(cap, cut)


def hair_pieces(style, color, P, cap_color=None):
    a, b, cz = P.head
    top = P.head_c + cz
    hc = P.head_c
    out = []
    if style == "spiky":
        out.append(hair_cap(color, P))
        for i, (x, y, tilt) in enumerate([(0, -0.05, (-20, 0, 0)), (0.1, 0.0, (-5, 30, 0)),
                                          (-0.1, 0.0, (-5, -30, 0)), (0.05, 0.1, (25, 15, 0)),
                                          (-0.05, 0.1, (25, -15, 0)), (0, -0.16, (-55, 0, 0))]):
            out.append(cone(color, (x, y, top - 0.02), 0.07, 0.0, 0.16, rot=tilt, seg=6))
    elif style == "cap":
        out.append(hair_cap(color, P, front=0.1, back=-0.5))
        crown = sphere(cap_color, (0, 0, hc + 0.02), 1.0, scale=(a * 1.12, b * 1.14, cz * 1.1), seg=14, rings=8)
        out.append(q.cut_below(crown, lambda x, y: hc + 0.06))
        out.append(cylinder(cap_color, (0, -b * 0.95, hc + 0.075), 0.15, 0.02, seg=14, scale=(1.0, 0.9, 1),
                            rot=(8, 0, 0)))
        out.append(sphere("#ffffff", (0, 0, top + 0.035), 0.025, seg=6, rings=3))
    elif style == "pigtails":
        out.append(hair_cap(color, P, front=0.32, back=-0.6))
        for sx in (1, -1):
            out.append(sphere(color, (sx * a * 1.08, 0.04, hc - 0.03), 1.0, scale=(0.07, 0.08, 0.13), seg=8,
                              rings=6))
            out.append(sphere("#ff5a8a", (sx * a * 0.98, 0.03, hc + 0.07), 0.03, seg=6, rings=3))
        out.append(sphere(color, (0.06, -b * 0.9, hc + cz * 0.52), 1.0, scale=(0.11, 0.05, 0.06), rot=(0, -18, 0),
                          seg=8, rings=4))
    elif style == "bob":
        out.append(hair_cap(color, P, front=0.28, side=-0.55, back=-0.75, grow=1.1))
        out.append(box(color, (0, -b * 0.86, hc + cz * 0.52), (a * 1.4, 0.08, 0.08), bevel=0.035, segments=2))
    elif style == "tousled":
        out.append(hair_cap(color, P, front=0.26))
        for x, y, s in [(0.08, -0.18, 0.07), (-0.09, -0.17, 0.065), (0.0, -0.2, 0.06), (0.15, -0.06, 0.06),
                        (-0.15, -0.06, 0.06)]:
            out.append(sphere(color, (x, y, top - 0.04 if y > -0.1 else hc + cz * 0.55), s, seg=6, rings=3))
    elif style == "ponytail":
        out.append(hair_cap(color, P, front=0.3, back=-0.45))
        out.append(sphere(color, (0, b * 1.1, hc - 0.02), 1.0, scale=(0.075, 0.09, 0.17), rot=(-25, 0, 0),
                          seg=10, rings=6))
        out.append(cylinder("#ffd23f", (0, b * 1.02, hc + 0.11), 0.045, 0.04, rot=(70, 0, 0), seg=10))
        out.append(sphere(color, (-0.07, -b * 0.88, hc + cz * 0.55), 1.0, scale=(0.12, 0.05, 0.06), rot=(0, 20, 0),
                          seg=8, rings=4))
    elif style == "buns":
        out.append(hair_cap(color, P, front=0.3, back=-0.45))
        for sx in (1, -1):
            out.append(sphere(color, (sx * a * 0.62, 0.02, top - 0.02), 0.085, seg=10, rings=5))
    elif style == "curly":
        out.append(hair_cap(color, P, front=0.32, grow=1.1))
        for i in range(9):
            ang = 2 * math.pi * i / 9
            out.append(sphere(color, (math.cos(ang) * a * 0.75, math.sin(ang) * b * 0.75, top - 0.05), 0.075,
                              seg=6, rings=4))
    elif style == "short":
        out.append(hair_cap(color, P, front=0.36))
        out.append(sphere(color, (0.04, -b * 0.7, top - 0.06), 1.0, scale=(0.16, 0.08, 0.06), rot=(20, 0, 0),
                          seg=10, rings=5))
    elif style == "side":
        out.append(hair_cap(color, P, front=0.42, side=-0.1, back=-0.45, grow=1.1))
        out.append(sphere(color, (-a * 0.3, -b * 0.55, top - 0.03), 1.0, scale=(0.09, 0.07, 0.04),
                          rot=(15, 0, 20), seg=10, rings=5))
    elif style == "bun":
        out.append(hair_cap(color, P, front=0.38, back=-0.4, grow=1.1))
        out.append(sphere(color, (0, b * 0.55, top + 0.02), 0.075, seg=12, rings=6))
    return out


# ---------------------------------------------------------------- assembly

def build(c):
    q.reset()
    P = Plan(c.get("adult", False))
    variants = len(c["styles"]) > 1
    root = q.empty(c["name"])
    hips = parent(build_hips(P, c), root)
    legs = build_legs(P, c)
    for leg in legs.values():
        parent(leg, hips)
    # The torso's own node draws nothing when the outfit varies (the garments do); with
    # one look the garment is the torso.
    if variants:
        torso = parent(q.empty("Torso", (0, 0, P.waist)), hips)
    else:
        kind, main, accent = c["cloth"][0]
        torso = parent(garment(kind, main, accent, P, "Torso"), hips)
    head = parent(build_head(P, c), torso)
    arms = build_arms(P, c)
    for arm in arms.values():
        parent(arm, torso)
    brows, extras = build_face(P, c, head)
    head = merge(head, brows)

    def hair(style, name):
        return join(name, hair_pieces(style, c["hair"], P, c.get("cap")), origin=(0, 0, P.neck))

    if variants:
        for i, (kind, main, accent) in enumerate(c["cloth"]):
            parent(garment(kind, main, accent, P, f"Cloth_{i}"), torso)
            for side in ("L", "R"):
                parent(sleeve(main, side, P, f"Cloth_{i}#{side}"), arms[side])
        for i, style in enumerate(c["styles"]):
            parent(hair(style, f"Hair_{i}"), head)
        for i, col in enumerate(c["shoes"]):
            for side in ("L", "R"):
                parent(shoe(col, side, P, f"Shoes_{i}#{side}"), legs[side])
        if extras:
            parent(join("Glasses", extras, origin=(0, 0, P.neck)), head)
    else:
        # One look only: the outfit is part of the body parts (fewer nodes to draw).
        merge(head, hair_pieces(c["styles"][0], c["hair"], P) + extras)
        for side in ("L", "R"):
            merge(arms[side], [sleeve(main, side, P, "s")])
            merge(legs[side], [shoe(c["shoes"][0], side, P, "f")])
    animate(P)
    return P


def merge(target, pieces):
    """Join pieces into target keeping target's origin, name and parent."""
    import bpy
    par, world = target.parent, target.matrix_world.copy()
    children = list(target.children)
    origin = target.matrix_world.translation.copy()
    name = target.name
    for ch in children:
        w = ch.matrix_world.copy()
        ch.parent = None
        ch.matrix_world = w
    target.parent = None
    target.matrix_world = world
    obj = join(name, [target] + list(pieces), origin=origin)
    obj.name = name
    if par:
        parent(obj, par)
    for ch in children:
        parent(ch, obj)
    bpy.context.view_layer.update()
    return obj


# ---------------------------------------------------------------- clips

REST = {}  # rest locations of the animated nodes, for previews

def animate(P):
    import bpy
    objs = {o.name: o for o in bpy.data.objects}
    rest = {n: tuple(o.location) for n, o in objs.items()}
    k = P.k
    main = ["Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"]
    clips = []

    def clip(name, seconds, poses, loop=True):
        """poses: list of (t, {node: (rot, loc, scale)}); nodes not named hold rest."""
        c = q.Clip(name, seconds, loop)
        for t, pose in poses:
            for n in main:
                rot, loc, scale = (0, 0, 0), (0, 0, 0), (1, 1, 1)
                entry = pose.get(n)
                if entry:
                    rot = entry[0]
                    loc = entry[1] if len(entry) > 1 else (0, 0, 0)
                    scale = entry[2] if len(entry) > 2 else (1, 1, 1)
                c.key(objs[n], t, tuple(v * k for v in loc), rot, scale)
        clips.append(c)

    def Z(z):
        return (0, 0, z)

    # Breathing: the chest swells a little, the head rides on it, arms drift.
    clip("idle", 2.0, [
        (0, {"Torso": ((0, 0, 0),), "ArmL": ((0, -4, 0),), "ArmR": ((0, 4, 0),)}),
        (0.5, {"Torso": ((0, 0, 0), (0, 0, 0), (1.025, 1.03, 1.025)), "Head": ((-2, 0, 0), Z(0.006)),
               "ArmL": ((0, -7, 0),), "ArmR": ((0, 7, 0),)}),
        (1, {"Torso": ((0, 0, 0),), "ArmL": ((0, -4, 0),), "ArmR": ((0, 4, 0),)}),
    ])
    walk = []
    for t, s in ((0, 1), (0.25, 0), (0.5, -1), (0.75, 0), (1, 1)):
        bob = 0.02 if s == 0 else 0.0
        walk.append((t, {"LegL": ((-25 * s, 0, 0),), "LegR": ((25 * s, 0, 0),),
                         "ArmL": ((22 * s, -3, 0),), "ArmR": ((-22 * s, 3, 0),),
                         "Hips": ((0, 0, 0), Z(bob)), "Torso": ((2, 0, 4 * s),), "Head": ((0, 0, -3 * s),)}))
    clip("walk", 1.0, walk)
    run = []
    for t, s in ((0, 1), (0.25, 0), (0.5, -1), (0.75, 0), (1, 1)):
        bob = 0.045 if s == 0 else 0.0
        run.append((t, {"LegL": ((-48 * s, 0, 0),), "LegR": ((48 * s, 0, 0),),
                        "ArmL": ((55 * s, -8, 0),), "ArmR": ((-55 * s, 8, 0),),
                        "Hips": ((0, 0, 0), Z(bob)), "Torso": ((14, 0, 7 * s),), "Head": ((-8, 0, -5 * s),)}))
    clip("run", 0.6, run)
    clip("jump", 0.8, [
        (0, {}),
        (0.18, {"Hips": ((0, 0, 0), Z(-0.07)), "Torso": ((18, 0, 0),), "ArmL": ((35, 0, 0),),
                "ArmR": ((35, 0, 0),), "LegL": ((-25, 0, 0),), "LegR": ((-25, 0, 0),), "Head": ((-10, 0, 0),)}),
        (0.45, {"Hips": ((0, 0, 0), Z(0.06)), "Torso": ((-6, 0, 0),), "ArmL": ((-15, -150, 0),),
                "ArmR": ((-15, 150, 0),), "LegL": ((-35, 0, 0),), "LegR": ((20, 0, 0),), "Head": ((-12, 0, 0),)}),
        (0.8, {"Hips": ((0, 0, 0), Z(-0.05)), "Torso": ((12, 0, 0),), "ArmL": ((-20, -25, 0),),
               "ArmR": ((-20, 25, 0),), "LegL": ((-15, 0, 0),), "LegR": ((-15, 0, 0),)}),
        (1, {}),
    ], loop=False)
    fly = []
    for t, s in ((0, 1), (0.5, -1), (1, 1)):
        fly.append((t, {"Hips": ((62, 0, 0), Z(0.12 + 0.02 * s)), "Head": ((-45, 0, 0),),
                        "ArmL": ((0, -75 - 12 * s, 0),), "ArmR": ((0, 75 + 12 * s, 0),),
                        "LegL": ((12 + 8 * s, 0, 0),), "LegR": ((12 - 8 * s, 0, 0),)}))
    clip("fly", 1.0, fly)
    swim = []
    for i in range(9):
        t = i / 8
        a = -360 * t
        kick = 18 * math.sin(4 * math.pi * t)
        swim.append((t, {"Hips": ((86, 0, 4 * math.sin(2 * math.pi * t)), (0, 0.0, -0.3)),
                         "Head": ((-35, 0, 8 * math.sin(2 * math.pi * t)),),
                         "ArmL": ((a, -10, 0),), "ArmR": ((a - 180, 10, 0),),
                         "LegL": ((kick, 0, 0),), "LegR": ((-kick, 0, 0),)}))
    clip("swim", 1.2, swim)
    clip("kick", 0.8, [
        (0, {}),
        (0.3, {"LegR": ((45, 0, 0),), "ArmL": ((-35, -10, 0),), "ArmR": ((25, 10, 0),), "Torso": ((6, 0, 0),)}),
        (0.5, {"LegR": ((-75, 0, 0),), "ArmL": ((20, -25, 0),), "ArmR": ((-30, 25, 0),), "Torso": ((-10, 0, 0),),
               "Hips": ((0, 0, 0), Z(0.02))}),
        (0.75, {"LegR": ((-25, 0, 0),), "ArmL": ((0, -15, 0),), "ArmR": ((0, 15, 0),)}),
        (1, {}),
    ], loop=False)
    clip("throw", 0.9, [
        (0, {}),
        (0.35, {"ArmR": ((-200, 10, 0),), "ArmL": ((-50, -15, 0),), "Torso": ((-6, 0, -18),),
                "LegR": ((15, 0, 0),), "LegL": ((-10, 0, 0),)}),
        (0.55, {"ArmR": ((-65, 0, 0),), "ArmL": ((15, -10, 0),), "Torso": ((12, 0, 18),),
                "LegL": ((-22, 0, 0),), "LegR": ((12, 0, 0),)}),
        (0.8, {"ArmR": ((-30, 0, 0),), "Torso": ((5, 0, 5),)}),
        (1, {}),
    ], loop=False)
    aim = {"ArmL": ((-90, 0, -8),), "ArmR": ((-85, 0, 20),), "Torso": ((0, 0, -20),), "Head": ((0, 0, 15),)}
    clip("shoot", 1.0, [
        (0, {}),
        (0.3, aim),
        (0.6, aim),
        (0.68, {"ArmL": ((-92, 0, -8),), "ArmR": ((-70, 0, 30),), "Torso": ((-3, 0, -20),), "Head": ((0, 0, 15),)}),
        (0.85, aim),
        (1, {}),
    ], loop=False)
    cheer = []
    for t, s in ((0, 0), (0.25, 1), (0.5, 0), (0.75, 1), (1, 0)):
        cheer.append((t, {"ArmL": ((-12, -145 - 12 * s, 0),), "ArmR": ((-12, 145 + 12 * s, 0),),
                          "Hips": ((0, 0, 0), Z(0.07 * s)), "Head": ((-10, 0, 0),),
                          "LegL": ((-10 * s, 0, 0),), "LegR": ((-10 * s, 0, 0),)}))
    clip("cheer", 1.0, cheer)
    clip("clap", 0.5, [
        (0, {"ArmL": ((-72, 0, -8),), "ArmR": ((-72, 0, 8),), "Head": ((-4, 0, 0),)}),
        (0.45, {"ArmL": ((-75, 0, -27),), "ArmR": ((-75, 0, 27),), "Head": ((0, 0, 0),)}),
        (1, {"ArmL": ((-72, 0, -8),), "ArmR": ((-72, 0, 8),), "Head": ((-4, 0, 0),)}),
    ])
    slumped = {"Torso": ((24, 0, 0),), "Head": ((28, 0, 0),), "ArmL": ((-8, 6, 0),), "ArmR": ((-8, -6, 0),),
               "Hips": ((0, 0, 0), Z(-0.03))}
    clip("slump", 1.6, [(0, {}), (0.45, slumped), (1, slumped)], loop=False)
    dance = []
    for t, s in ((0, 1), (0.25, 0), (0.5, -1), (0.75, 0), (1, 1)):
        up = max(s, 0)
        down = max(-s, 0)
        dance.append((t, {"Hips": ((0, 0, 15 * s), (0.04 * s, 0, 0.03 * (1 - abs(s)))),
                          "Torso": ((0, 8 * s, -8 * s),), "Head": ((0, -10 * s, 0),),
                          "ArmL": ((-20, -25 - 120 * up, 0),),
                          "ArmR": ((-20, 25 + 120 * down, 0),),
                          "LegL": ((0, -12 * up, 0),), "LegR": ((0, 12 * down, 0),)}))
    clip("dance", 1.2, dance)
    clip("strum", 0.5, [
        (0, {"ArmL": ((-68, -30, -25),), "ArmR": ((-30, 0, 22),), "Head": ((6, 0, 0),)}),
        (0.5, {"ArmL": ((-70, -30, -25),), "ArmR": ((-48, 0, 22),), "Head": ((0, 0, 0),)}),
        (1, {"ArmL": ((-68, -30, -25),), "ArmR": ((-30, 0, 22),), "Head": ((6, 0, 0),)}),
    ])
    sing = []
    for t, s in ((0, 1), (0.5, -1), (1, 1)):
        sing.append((t, {"ArmR": ((-125, 0, 28),), "ArmL": ((-45, -55 - 10 * s, 0),),
                         "Head": ((-10, 8 * s, 0),), "Torso": ((0, 4 * s, 0),)}))
    clip("sing", 1.6, sing)
    seated = {"Hips": ((0, 0, 0), Z(-0.02)), "LegL": ((-86, 0, 0),), "LegR": ((-86, 0, 0),),
              "ArmL": ((-55, 0, -6),), "ArmR": ((-55, 0, 6),), "Torso": ((6, 0, 0),)}
    breath = dict(seated, Torso=((6, 0, 0), (0, 0, 0), (1.02, 1.025, 1.02)))
    clip("sit", 2.0, [(0, seated), (0.5, breath), (1, seated)])
    ride = []
    for t, s in ((0, 1), (0.5, -1), (1, 1)):
        ride.append((t, {"Hips": ((0, 0, 0), Z(-0.04)), "Torso": ((22, 0, 0),), "Head": ((-18, 0, 0),),
                         "LegL": ((-55 + 30 * s, 0, 0),), "LegR": ((-55 - 30 * s, 0, 0),),
                         "ArmL": ((-62, 0, -4),), "ArmR": ((-62, 0, 4),)}))
    clip("ride", 0.8, ride)
    for c in clips:
        c.bake(rest)
    REST.update(rest)
    # Blink: the eyes close and open (a short clip of their own, played over any other).
    b = q.Clip("blink", 0.25, loop=False)
    for n in ("EyeL", "EyeR"):
        for t, z in ((0, 1), (0.4, 0.08), (0.6, 0.08), (1, 1)):
            b.key(objs[n], t, scale=(1, 1, z))
    b.bake(rest)


# ---------------------------------------------------------------- main

def main():
    argv = q.args()
    preview_dir = None
    if "--preview" in argv:
        i = argv.index("--preview")
        preview_dir = argv[i + 1]
        argv = argv[:i] + argv[i + 2:]
    cast = PUPILS + CLASSMATES + TEACHERS
    wanted = set(argv)
    for c in cast:
        if wanted and c["name"] not in wanted:
            continue
        P = build(c)
        q.export(c["name"])
        if preview_dir:
            render_previews(c, P, preview_dir)


def render_previews(c, P, out):
    import bpy
    os.makedirs(out, exist_ok=True)
    h = P.height
    objs = {o.name: o for o in bpy.data.objects}
    for o in objs.values():
        for tr in (o.animation_data.nla_tracks if o.animation_data else []):
            tr.mute = True
        base = o.name.split("#")[0]
        o.hide_render = base in ("Cloth_1", "Hair_1", "Shoes_1", "Mouth_Frown", "Mouth_Open")
        if o.name in REST:
            o.location, o.rotation_euler, o.scale = REST[o.name], (0, 0, 0), (1, 1, 1)
    q.preview(os.path.join(out, c["name"] + ".png"), target=(0, 0, h * 0.5), distance=h * 2.4, azimuth=-25)
    if "Cloth_1" in objs:
        for o in objs.values():
            base = o.name.split("#")[0]
            o.hide_render = base in ("Cloth_0", "Hair_0", "Shoes_0", "Mouth_Smile", "Mouth_Frown")
        q.preview(os.path.join(out, c["name"] + "_v1.png"), target=(0, 0, h * 0.5), distance=h * 2.4, azimuth=30)
    for o in objs.values():
        o.hide_render = o.name.split("#")[0] in ("Cloth_1", "Hair_1", "Shoes_1", "Mouth_Frown", "Mouth_Open")
    # A few clip poses side by side.
    scene = bpy.context.scene
    for clip, frame in (("run", 4), ("cheer", 7), ("sit", 3), ("swim", 8), ("strum", 3), ("throw", 9)):
        for o in objs.values():
            ad = o.animation_data
            if ad:
                for tr in ad.nla_tracks:
                    tr.mute = tr.name != clip
        scene.frame_set(frame)
        q.preview(os.path.join(out, f"{c['name']}_{clip}.png"), target=(0, 0, h * 0.45), distance=h * 2.6,
                  azimuth=-60, size=(320, 320))
    scene.frame_set(1)


if __name__ == "__main__":
    main()
