"""The dressed places of the level scene: rooms, the school front, track, pitch, pool,
range and the road side. Static dressing only: everything the code moves, touches or
finds by name is placed by the builders (props.py) or stays a named object there.

blender -b --factory-startup -P tools/models/areas.py [-- NAME ...]

Each area's origin is its builder's group; positions are the builders' numbers in the
game's frame (see props.G). The vertex-coloured pieces of an area are joined into one
node "Dressing"; each texture gets one node of its own, so an area draws in a few calls.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qlib as q  # noqa: E402
from props import G, S, TEX, box, cyl, textured_quad  # noqa: E402

ROOM_W, ROOM_D, ROOM_H = 14.0, 12.0, 3.0


class Area:
    def __init__(self):
        self.solid = []
        self.textured = {}

    def add(self, *objs):
        self.solid.extend(objs)

    def tex(self, name, obj):
        self.textured.setdefault(name, []).append(obj)

    def finish(self):
        nodes = [q.join("Dressing", self.solid)] if self.solid else []
        for name, objs in self.textured.items():
            nodes.append(q.join("Tex_" + os.path.splitext(name)[0], objs))
        return nodes


def floor(a, texture, w, d, at=(0, 0, 0), repeat=None):
    rep = repeat or (w / 3, d / 3)
    a.tex(texture, textured_quad(texture, at, (w, d), facing=(0, 1, 0), up=(0, 0, 1), repeat=rep))


def tree(a, x, z, s=1.0, kind=0):
    a.add(cyl("#8a5a2b", (x, 0.9 * s, z), 0.14 * s, 1.8 * s, seg=7))
    greens = ["#4caf50", "#66bb45", "#3d9b48"]
    if kind % 2 == 0:
        for i, (dx, dy, dz, r) in enumerate([(0, 2.2, 0, 0.9), (0.45, 1.9, 0.2, 0.65), (-0.4, 2.0, -0.25, 0.7),
                                             (0.05, 2.75, 0.05, 0.6)]):
            a.add(q.sphere(greens[i % 3], G(x + dx * s, dy * s, z + dz * s), r * s, seg=8, rings=5))
    else:
        for i, (y, r, h) in enumerate([(1.6, 1.0, 1.3), (2.3, 0.75, 1.1), (2.9, 0.5, 0.9)]):
            a.add(q.cone(greens[(i + 2) % 3], G(x, y * s, z), r * s, 0.0, h * s, seg=8))


def clouds(a, centre=(0, 0), radius=55, count=8, seed=1):
    """Soft white clouds in a ring high around an outdoor area."""
    import random
    rnd = random.Random(seed)
    cx, cz = centre
    for i in range(count):
        ang = 2 * math.pi * (i + rnd.random() * 0.5) / count
        x, z = cx + math.cos(ang) * radius, cz + math.sin(ang) * radius
        y = 18 + rnd.random() * 8
        s = 2.5 + rnd.random() * 1.5
        for dx, dy, r in ((0, 0, 1.0), (1.3, -0.2, 0.75), (-1.2, -0.25, 0.7), (0.4, 0.5, 0.7)):
            puff = q.sphere("#ffffff", G(x + dx * s, y + dy * s, z), r * s, scale=(1.3, 0.8, 0.9), seg=8, rings=5)
            # Lit as if every side faced the sun: clouds stay white seen from below.
            me = puff.data
            me.normals_split_custom_set_from_vertices([(0.0, -0.3, 1.0)] * len(me.vertices))
            a.add(puff)


def window(a, x, z, facing_x, w=1.6, h=1.3, y=1.6):
    """A window on a side wall (x = wall's inner face), seen from inside the room."""
    sx = 1 if facing_x > 0 else -1
    a.add(box("#ffffff", (x, y, z), (0.08, h + 0.12, w + 0.12)))
    a.add(box("#bfe6fa", (x + sx * 0.02, y, z), (0.06, h, w)))
    a.add(box("#ffffff", (x + sx * 0.05, y, z), (0.04, h, 0.06)))
    a.add(box("#ffffff", (x + sx * 0.05, y, z), (0.04, 0.06, w)))
    a.add(box("#ffffff", (x + sx * 0.1, y - h / 2 - 0.06, z), (0.2, 0.05, w + 0.2)))


def poster(a, texture, at, facing, size=(1.2, 0.9)):
    fx, fy, fz = facing
    back = (at[0] - fx * 0.01, at[1], at[2] - fz * 0.01)
    a.add(box("#ffffff", back, (size[0] + 0.08 if fx == 0 else 0.01, size[1] + 0.08, size[0] + 0.08 if fz == 0 else 0.01)))
    a.tex(texture, textured_quad(texture, at, size, facing=facing))


def room(a, wall="#fbe7c6", band="#8ecae6", floor_tex="floor_wood.png", windows=True):
    hw, hd = ROOM_W / 2, ROOM_D / 2
    floor(a, floor_tex, ROOM_W, ROOM_D)
    # Back wall (behind the board), left and right walls; the front stays open for the cameras.
    a.add(box(wall, (0, ROOM_H / 2, hd + 0.1), (ROOM_W + 0.4, ROOM_H, 0.2)))
    a.add(box(wall, (-hw - 0.1, ROOM_H / 2, 0), (0.2, ROOM_H, ROOM_D)))
    a.add(box(wall, (hw + 0.1, ROOM_H / 2, 0), (0.2, ROOM_H, ROOM_D)))
    for at, size in (((0, 0.5, hd - 0.01), (ROOM_W, 1.0, 0.02)), ((-hw + 0.01, 0.5, 0), (0.02, 1.0, ROOM_D)),
                     ((hw - 0.01, 0.5, 0), (0.02, 1.0, ROOM_D))):
        a.add(box(band, at, size))
    for at, size in (((0, 0.05, hd - 0.03), (ROOM_W, 0.1, 0.04)), ((-hw + 0.03, 0.05, 0), (0.04, 0.1, ROOM_D)),
                     ((hw - 0.03, 0.05, 0), (0.04, 0.1, ROOM_D))):
        a.add(box("#6b4f3a", at, size))
    # The front wall is one-sided, facing into the room: seen from inside it closes the
    # room; a camera standing outside it (a follow camera behind the pupil) looks through.
    front = -hd
    def inward(col, at, size):
        return q.quad(q.material(), G(*at), size, G(0, 0, 1), G(0, 1, 0), color=col)
    a.add(inward(wall, (0, ROOM_H / 2, front), (ROOM_W, ROOM_H)))
    a.add(inward(band, (0, 0.5, front + 0.005), (ROOM_W, 1.0)))
    for x in (-4.0, 4.0):
        a.add(inward("#ffffff", (x, 1.7, front + 0.01), (2.0, 1.5)))
        a.add(inward("#bfe6fa", (x, 1.7, front + 0.015), (1.8, 1.3)))
        a.add(inward("#ffffff", (x, 1.7, front + 0.02), (0.06, 1.3)))
    a.add(inward("#b5651d", (0, 1.05, front + 0.01), (1.1, 2.1)))
    # A ceiling rim so the walls end cleanly, and a clock.
    a.add(box("#ffffff", (0, ROOM_H - 0.05, hd - 0.04), (ROOM_W, 0.1, 0.08)))
    if windows:
        for z in (-3.5, 0, 3.5):
            window(a, -hw + 0.02, z, 1)
    # A door on the right wall.
    a.add(box("#b5651d", (hw - 0.03, 1.05, -4), (0.06, 2.1, 1.0)))
    a.add(q.sphere("#f2c230", G(hw - 0.08, 1.0, -3.65), 0.05, seg=6, rings=3))


def clock(a, at):
    a.add(cyl("#ffffff", at, 0.28, 0.05, seg=20, axis="z"))
    a.add(q.torus_arc("#e8412c", G(*at), 0.28, 0.03, 0, 360, seg=20, ring=4))
    a.add(box("#1a1a1a", (at[0], at[1] + 0.08, at[2] - 0.04), (0.025, 0.17, 0.01)))
    a.add(box("#1a1a1a", (at[0] + 0.06, at[1], at[2] - 0.045), (0.12, 0.025, 0.01)))


def board_frame(a, at=(0, 1.6, 5.8), w=4.0, h=1.6):
    x, y, z = at
    fz = z - 0.06
    for dy in (h / 2, -h / 2):
        a.add(box("#a0aec0", (x, y + dy, fz), (w + 0.12, 0.08, 0.06)))
    for dx in (w / 2, -w / 2):
        a.add(box("#a0aec0", (x + dx, y, fz), (0.08, h + 0.12, 0.06)))
    a.add(box("#a0aec0", (x, y - h / 2 - 0.06, fz - 0.06), (w * 0.8, 0.03, 0.14)))
    for i, c in enumerate(("#e8412c", "#2f8fe0", "#23894f")):
        a.add(cyl(c, (x - 0.4 + i * 0.15, y - h / 2 - 0.03, fz - 0.08), 0.015, 0.12, seg=6, axis="x"))


def classroom():
    a = Area()
    room(a)
    board_frame(a)
    clock(a, (0, 2.72, 5.94))
    poster(a, "poster_abc.png", (-4.6, 1.8, 5.98), (0, 0, -1))
    poster(a, "poster_123.png", (4.6, 1.8, 5.98), (0, 0, -1))
    poster(a, "poster_planets.png", (6.98, 1.8, 1.5), (-1, 0, 0))
    # The teacher's desk with a globe and an apple, a bookcase, a plant.
    a.add(box("#b5651d", (-4.2, 0.72, 4.0), (1.6, 0.06, 0.8), bevel=0.01))
    a.add(box("#8a4b1a", (-4.2, 0.36, 4.2), (1.5, 0.7, 0.4)))
    a.add(cyl("#4a5568", (-3.7, 0.82, 4.0), 0.05, 0.14, seg=8))
    a.add(q.sphere("#2f8fe0", G(-3.7, 1.02, 4.0), 0.15, seg=12, rings=8))
    a.add(q.sphere("#e8412c", G(-4.6, 0.8, 3.9), 0.05, seg=8, rings=4))
    bookcase(a, (-6.6, 0, -1.5))
    plant(a, (6.3, 0, 4.8))
    return a


def bookcase(a, at, along_z=True):
    x, _, z = at
    a.add(box("#8a4b1a", (x, 0.9, z), (0.5, 1.8, 1.6)))
    cols = ["#e8412c", "#2f8fe0", "#f2c230", "#23894f", "#8e5bd6", "#f29a1f"]
    for shelf in range(3):
        y = 0.35 + shelf * 0.55
        for i in range(7):
            a.add(box(cols[(i + shelf) % 6], (x + 0.27, y, z - 0.6 + i * 0.2), (0.06, 0.36 + 0.04 * (i % 3), 0.16)))


def plant(a, at):
    x, _, z = at
    a.add(q.cone("#c0603a", G(x, 0.25, z), 0.22, 0.3, 0.5, seg=10))
    for i in range(5):
        ang = i * 1.25
        a.add(q.sphere("#4caf50", G(x + math.cos(ang) * 0.15, 0.7 + 0.08 * (i % 2), z + math.sin(ang) * 0.15), 0.2,
                       seg=8, rings=5))


def music_room():
    a = Area()
    room(a, wall="#fde2e4", band="#cdb4db", floor_tex="floor_wood_light.png")
    poster(a, "poster_sing.png", (-3.5, 1.8, 5.98), (0, 0, -1))
    poster(a, "poster_fit.png", (3.5, 1.8, 5.98), (0, 0, -1))
    clock(a, (0, 2.6, 5.94))
    # A piano on the left, a drum and a microphone on the right, exercise mats on the floor.
    a.add(box("#2d2d35", (-5.6, 0.6, 4.6), (2.0, 1.2, 0.7), bevel=0.02))
    a.add(box("#ffffff", (-5.6, 0.8, 4.2), (1.8, 0.05, 0.25)))
    for i in range(12):
        a.add(box("#1a1a1a", (-6.35 + i * 0.14, 0.84, 4.15), (0.05, 0.04, 0.14)))
    a.add(cyl("#e8412c", (5.2, 0.35, 4.4), 0.35, 0.5, seg=14))
    a.add(cyl("#f4f4f4", (5.2, 0.61, 4.4), 0.34, 0.02, seg=14))
    a.add(cyl("#4a5568", (4.2, 0.75, 4.6), 0.02, 1.5, seg=6))
    a.add(q.sphere("#2d2d35", G(4.2, 1.55, 4.6), 0.06, seg=8, rings=4))
    mats = ["#ff7eb6", "#38c6d9", "#ffd23f", "#7bc043"]
    for i, c in enumerate(mats):
        a.add(box(c, (-4.5 + i * 3, 0.02, -0.5), (1.0, 0.03, 1.8), bevel=0.01))
    for x in (-6.5, 6.5):
        a.add(box("#2d2d35", (x, 0.5, 5.3), (0.6, 1.0, 0.5), bevel=0.03))
        a.add(cyl("#a0aec0", (x, 0.6, 5.04), 0.18, 0.02, seg=12, axis="z"))
    # Guitars on a rack by the right wall.
    for i in range(3):
        z = 1.5 + i * 0.6
        a.add(q.sphere("#e08a3c", G(6.7, 0.3, z), 1.0, scale=(0.05, 0.17, 0.17), seg=10, rings=6))
        a.add(box("#6b3f1f", (6.75, 0.75, z), (0.03, 0.6, 0.05), rot=(0, 0, 0)))
    return a


def dance_room():
    a = Area()
    room(a, wall="#e0f0ff", band="#ffc8dd", floor_tex="floor_wood_light.png")
    floor(a, "floor_dance.png", 8, 8, at=(0, 0.01, 0), repeat=(1, 1))
    # Mirrors and a barre on the back wall, a disco ball, speakers.
    a.add(box("#cfe8f5", (0, 1.5, 5.97), (10, 2.0, 0.03)))
    a.add(cyl("#b5651d", (0, 1.0, 5.75), 0.03, 10, seg=8, axis="x"))
    for x in (-4.5, 0, 4.5):
        a.add(box("#a0aec0", (x, 1.0, 5.87), (0.04, 0.04, 0.22)))
    a.add(q.sphere("#dfe6ee", G(0, 2.6, 0), 0.3, seg=12, rings=8))
    a.add(cyl("#a0aec0", (0, 2.85, 0), 0.01, 0.3, seg=4))
    for x in (-6.3, 6.3):
        a.add(box("#2d2d35", (x, 0.6, 4.8), (0.7, 1.2, 0.6), bevel=0.03))
        a.add(cyl("#ff7eb6", (x, 0.8, 4.49), 0.2, 0.02, seg=12, axis="z"))
    poster(a, "poster_dance.png", (6.98, 1.8, 0), (-1, 0, 0))
    return a


def lab():
    a = Area()
    room(a, wall="#e3f6e8", band="#95d5b2", floor_tex="floor_lab.png")
    poster(a, "poster_elements.png", (-3.5, 1.8, 5.98), (0, 0, -1), size=(1.6, 1.2))
    clock(a, (2.5, 2.5, 5.94))
    # Shelves of flasks along the back wall, a sink, a safety shower sign.
    for row in range(2):
        y = 1.3 + row * 0.6
        a.add(box("#8a4b1a", (3.8, y, 5.8), (3.5, 0.05, 0.35)))
        for i in range(7):
            c = ["#9be15d", "#8b3fa8", "#38c6d9", "#f29a1f", "#e8412c", "#f2d22e", "#2f8fe0"][(i + row * 3) % 7]
            x = 2.3 + i * 0.5
            a.add(q.cone("#d6f0ff", G(x, y + 0.14, 5.8), 0.09, 0.03, 0.22, seg=8))
            a.add(q.cone(c, G(x, y + 0.08, 5.78), 0.085, 0.05, 0.1, seg=8))
    a.add(box("#f2f2f2", (-5.8, 0.45, 4.9), (1.6, 0.9, 0.9), bevel=0.02))
    a.add(box("#a0aec0", (-5.8, 0.91, 4.9), (1.0, 0.03, 0.6)))
    a.add(cyl("#a0aec0", (-5.8, 1.1, 5.2), 0.03, 0.4, seg=8))
    a.add(box("#f2c230", (6.98, 1.9, -2), (0.02, 0.5, 0.5)))
    plant(a, (6.3, 0, 4.8))
    return a


def school_front():
    """The yard before the school: the building's face, lawn, paths, trees, benches,
    the throwing court and the street outside the gate."""
    a = Area()
    clouds(a, centre=(0, 10), seed=6)
    # Lawn, a path from the gate to the door, the court's surface for the throwing game.
    a.add(box("#7cc560", (0, -0.03, 0), (30, 0.06, 20)))
    a.add(box("#e9d8a6", (0, 0.002, 0), (3, 0.01, 20)))
    a.add(box("#c9ccd6", (18, 0.004, 5), (8, 0.01, 12)))
    a.add(box("#ffffff", (18, 0.01, 1.5), (3.6, 0.012, 0.08)))
    a.add(q.torus_arc("#ffffff", G(18, 0.012, 8), 1.8, 0.04, 180, 360, rot=(90, 0, 0), seg=16, ring=3))
    a.add(box("#7cc560", (18, -0.03, 5), (8.2, 0.06, 12.2)))
    # The school building across the yard's far side.
    fz = 10.5
    a.add(box("#f6bd60", (0, 3.5, fz + 2), (40, 7, 4)))
    a.add(box("#e76f51", (0, 7.4, fz + 2), (41, 0.8, 4.6), bevel=0.05))
    a.add(box("#f7ede2", (0, 0.3, fz - 0.02), (40, 0.6, 0.1)))
    for row in range(2):
        for i in range(10):
            x = -18 + i * 4
            if abs(x) < 3:
                continue
            y = 2.0 + row * 2.8
            a.add(box("#ffffff", (x, y, fz - 0.02), (1.9, 1.6, 0.08)))
            a.add(box("#bfe6fa", (x, y, fz - 0.07), (1.7, 1.4, 0.04)))
            a.add(box("#ffffff", (x, y, fz - 0.1), (0.06, 1.4, 0.03)))
    a.add(box("#b5651d", (0, 1.3, fz - 0.03), (2.4, 2.6, 0.1)))
    a.add(box("#8a4b1a", (0, 1.3, fz - 0.09), (0.05, 2.5, 0.05)))
    a.add(box("#e76f51", (0, 2.8, fz - 0.6), (3.4, 0.15, 1.4)))
    a.tex("sign_school.png", textured_quad("sign_school.png", (0, 4.1, fz - 0.06), (6, 1.1)))
    # Fence beside the gate, trees, benches, flowers.
    for sx in (1, -1):
        for i in range(12):
            x = sx * (3.6 + i * 1.0)
            a.add(box("#ffffff", (x, 0.5, -9.2), (0.08, 1.0, 0.08)))
        a.add(box("#ffffff", (sx * 9.1, 0.8, -9.2), (11, 0.08, 0.05)))
        a.add(box("#ffffff", (sx * 9.1, 0.35, -9.2), (11, 0.08, 0.05)))
        for i, z in enumerate((-6, -1, 4)):
            tree(a, sx * 12.5, z, 1.1, kind=i)
        a.add(box("#b5651d", (sx * 6, 0.4, 6), (1.6, 0.06, 0.45)))
        for dx in (-0.6, 0.6):
            a.add(box("#4a5568", (sx * 6 + dx, 0.2, 6), (0.06, 0.4, 0.4)))
        for i in range(6):
            a.add(q.sphere(["#ff7eb6", "#ffd23f", "#e8412c"][i % 3], G(sx * (2.2 + 0.3 * i), 0.12, 9.5), 0.14, seg=6,
                           rings=3))
    # The street outside the gate.
    a.add(box("#9aa0a6", (0, 0.05, -11), (40, 0.1, 2)))
    a.add(box("#3b3f46", (0, -0.01, -15), (40, 0.02, 6)))
    for i in range(8):
        a.add(box("#ffffff", (-17.5 + i * 5, 0.005, -15), (2.5, 0.01, 0.18)))
    a.add(box("#9aa0a6", (0, 0.05, -19), (40, 0.1, 2)))
    return a


def gate():
    """The school gate: two pillars and an arch; origin on the ground at its middle."""
    a = Area()
    for sx in (1, -1):
        a.add(box("#e76f51", (sx * 2.6, 1.4, 0), (0.6, 2.8, 0.6), bevel=0.04))
        a.add(q.sphere("#f6bd60", G(sx * 2.6, 2.95, 0), 0.3, seg=8, rings=5))
    a.add(box("#2d6a4f", (0, 2.6, 0), (4.6, 0.3, 0.2), bevel=0.03))
    for i in range(9):
        a.add(box("#2d6a4f", (-2.0 + i * 0.5, 1.1, 0.25), (0.05, 2.0, 0.05)))
    return a


def track():
    a = Area()
    clouds(a, seed=2)
    a.add(box("#c8553d", (0, -0.02, 0), (60, 0.04, 12)))
    for lane in range(10):
        z = lane * 1.2 - 5.4
        a.add(box("#ffffff", (0, 0.003, z), (60, 0.01, 0.06)))
    a.add(box("#ffffff", (-20.6, 0.004, 0), (0.12, 0.01, 10.8)))
    for i in range(12):
        for j in range(2):
            a.add(box("#1a1a1a" if (i + j) % 2 else "#ffffff", (25 - 0.15 + j * 0.3, 0.005, -5.4 + i * 0.9 + 0.45),
                      (0.3, 0.01, 0.9)))
    for n in range(9):
        z = n * 1.2 - 4.8
        a.add(q.text_mesh("#ffffff", str(n + 1), G(-22.2, 0.006, z), 0.8, rot=(0, 0, 90), extrude=0.0))
        a.add(box("#3b82c4", (-20.9, 0.08, z - 0.25), (0.3, 0.16, 0.12), rot=(0, 0, 0)))
        a.add(box("#3b82c4", (-20.9, 0.08, z + 0.25), (0.3, 0.16, 0.12)))
    # Grass either side, stands on the far side, the finish arch.
    for sz in (1, -1):
        a.add(box("#7cc560", (0, -0.03, sz * 11), (64, 0.06, 10)))
    for step in range(3):
        a.add(box(["#ffffff", "#3b82c4", "#f2c230"][step], (0, 0.3 + step * 0.6, 8.5 + step * 0.8), (40, 0.6, 0.8)))
    for i in range(14):
        x = -19 + i * 2.9
        a.add(q.sphere(["#e8412c", "#2f8fe0", "#f29a1f", "#7bc043"][i % 4], G(x, 1.6 + (i % 3) * 0.6, 8.6 + (i % 3) * 0.8),
                       0.25, seg=6, rings=4))
    for sz in (1, -1):
        a.add(box("#ffffff", (25, 1.6, sz * 6.4), (0.2, 3.2, 0.2)))
    a.add(box("#ffffff", (25, 3.3, 0), (0.2, 0.4, 13)))
    a.tex("sign_finish.png", textured_quad("sign_finish.png", (24.88, 3.3, 0), (4, 1), facing=(-1, 0, 0)))
    for i in range(6):
        tree(a, -27 + i * 11, -14, 1.2, kind=i)
    return a


def pitch():
    a = Area()
    clouds(a, seed=3)
    for i in range(10):
        a.add(box("#58b947" if i % 2 else "#6cc655", (0, -0.02, -27 + i * 6), (40, 0.04, 6)))
    for sx in (1, -1):
        a.add(box("#ffffff", (sx * 19, 0.003, 0), (0.12, 0.01, 58)))
    for sz in (1, -1):
        a.add(box("#ffffff", (0, 0.003, sz * 29), (38, 0.01, 0.12)))
    # Trees along the long sides, clear of the range beyond the pitch's far corner.
    for i in range(5):
        tree(a, -23, -24 + i * 11, 1.3, kind=i)
        tree(a, 23, -26 + i * 11, 1.2, kind=i + 1)
    return a


def penalty_box():
    """Lines in front of a goal whose mouth is at the origin, the pitch toward -x."""
    a = Area()
    a.add(box("#ffffff", (0, 0.004, 0), (0.12, 0.01, 22)))
    a.add(box("#ffffff", (-5.5, 0.004, 0), (0.12, 0.01, 16)))
    for sz in (1, -1):
        a.add(box("#ffffff", (-2.75, 0.004, sz * 8), (5.5, 0.01, 0.12)))
    a.add(q.sphere("#ffffff", G(-12, 0.0, 0), 1.0, scale=(0.12, 0.12, 0.01), seg=10, rings=3))
    return a


def pool():
    a = Area()
    clouds(a, seed=4)
    hw, hd, depth = 12.5, 6.0, 1.4
    # The deck around the water (34 x 16), in four pieces around the pool's opening.
    deck = "#e9eef2"
    a.add(box(deck, (0, -0.05, hd + 1), (34, 0.1, 2)))
    a.add(box(deck, (0, -0.05, -hd - 1), (34, 0.1, 2)))
    a.add(box(deck, (hw + 2.25, -0.05, 0), (4.5, 0.1, 2 * hd)))
    a.add(box(deck, (-hw - 2.25, -0.05, 0), (4.5, 0.1, 2 * hd)))
    a.add(box("#ffffff", (0, 0.02, hd + 0.08), (2 * hw + 0.3, 0.04, 0.16)))
    a.add(box("#ffffff", (0, 0.02, -hd - 0.08), (2 * hw + 0.3, 0.04, 0.16)))
    # The water, just above the grass the level lays under every area (anything lower is
    # hidden by it), with a tiled rim.
    a.tex("water.png", textured_quad("water.png", (0, -0.03, 0), (2 * hw, 2 * hd), facing=(0, 1, 0), up=(0, 0, 1),
                                     repeat=(hw / 2, hd / 2)))
    for sz in (1, -1):
        a.add(box("#3b82c4", (0, -0.015, sz * (hd - 0.1)), (2 * hw, 0.03, 0.2)))
    for sx in (1, -1):
        a.add(box("#3b82c4", (sx * (hw - 0.1), -0.015, 0), (0.2, 0.03, 2 * hd)))
    # Lane ropes between the five lanes (two apart, the middle one at z = 0).
    for k, z in enumerate((-5, -3, -1, 1, 3, 5)):
        a.add(cyl("#f4f4f4", (0, 0.0, z), 0.015, 2 * hw, seg=5, axis="x"))
        for i in range(25):
            col = "#e8412c" if i < 3 or i > 21 else ("#2f8fe0" if i % 2 else "#f4f4f4")
            a.add(cyl(col, (-hw + 0.5 + i * 1.0, 0.0, z), 0.06, 0.3, seg=6, axis="x"))
    # Numbered starting blocks, ladders, flags across the pool.
    for lane in range(5):
        z = lane * 2 - 4
        a.add(box("#ffffff", (-hw - 0.5, 0.25, z), (0.8, 0.5, 0.7), bevel=0.03))
        a.add(q.text_mesh("#2f8fe0", str(lane + 1), G(-hw - 0.91, 0.3, z), 0.35, rot=(90, 0, -90), extrude=0.0))
    for sx in (1, -1):
        a.add(cyl("#a0aec0", (sx * 9, 1.5, hd + 1.6), 0.04, 3, seg=6))
        a.add(cyl("#a0aec0", (sx * 9, 1.5, -hd - 1.6), 0.04, 3, seg=6))
    for i in range(18):
        z = -hd - 1.6 + i * (2 * hd + 3.2) / 17
        for sx in (1, -1):
            a.add(q.cone(["#e8412c", "#f2c230", "#2f8fe0"][i % 3], G(sx * 9, 2.85, z), 0.15, 0.0, 0.3, seg=3,
                         rot=(180, 0, 0)))
    for i in range(4):
        tree(a, -15 + i * 10, 11.5, 1.2, kind=i)
    a.add(box("#7cc560", (0, -0.08, 12), (44, 0.06, 8)))
    a.add(box("#7cc560", (0, -0.08, -12), (44, 0.06, 8)))
    return a


def range_ground():
    a = Area()
    clouds(a, centre=(0, 10), seed=5)
    a.add(box("#7cc560", (0, -0.02, 10), (20, 0.04, 30)))
    a.add(box("#e9d8a6", (0, 0.002, 8), (16, 0.01, 18)))
    a.add(box("#b5651d", (0, 0.06, 0), (16, 0.12, 2.0)))
    a.add(box("#ffffff", (0, 0.125, 1.0), (16, 0.01, 0.1)))
    # An earth bank behind the targets, fences down the sides, trees.
    a.add(box("#8d6e4b", (0, 1.2, 19.5), (20, 2.4, 2), bevel=0.4, seg=2))
    for sx in (1, -1):
        for i in range(14):
            a.add(box("#ffffff", (sx * 9.5, 0.5, -2 + i * 1.6), (0.08, 1.0, 0.08)))
        a.add(box("#ffffff", (sx * 9.5, 0.85, 8.4), (0.05, 0.08, 21)))
        for i in range(3):
            tree(a, sx * 11.5, 2 + i * 7, 1.2, kind=i)
    return a


def roadside():
    """Pavements, lamps, trees and houses along the road (the road box itself is the
    builder's), 160 long along z from -50 to 110."""
    a = Area()
    clouds(a, centre=(0, 30), radius=70, seed=7)
    for sx in (1, -1):
        a.add(box("#9aa0a6", (sx * 6, 0.06, 30), (2, 0.12, 160)))
        a.add(box("#7cc560", (sx * 13, -0.02, 30), (12, 0.04, 160)))
        for i in range(9):
            z = -45 + i * 20
            a.add(cyl("#4a5568", (sx * 6.6, 1.8, z), 0.06, 3.6, seg=6))
            a.add(q.sphere("#fff3b0", G(sx * 6.6, 3.65, z), 0.18, seg=6, rings=4))
        for i in range(8):
            tree(a, sx * 9, -40 + i * 20 + (5 if sx > 0 else 0), 1.2, kind=i)
        for i in range(4):
            z = -30 + i * 40 + (20 if sx > 0 else 0)
            col = ["#f6bd60", "#90caf9", "#f4a6a6", "#b5e48c"][i]
            a.add(box(col, (sx * 15, 1.5, z), (5, 3, 6)))
            a.add(q.cone("#e76f51", G(sx * 15, 3.9, z), 4.2, 0.0, 1.8, seg=4, rot=(0, 0, 45), scale=(0.86, 1.0, 1)))
            a.add(box("#b5651d", (sx * 12.48, 0.9, z), (0.05, 1.8, 1.0)))
            for dz in (-1.8, 1.8):
                a.add(box("#bfe6fa", (sx * 12.47, 1.8, z + dz), (0.05, 0.9, 1.0)))
    return a


AREAS = {"area_classroom": classroom, "area_music": music_room, "area_dance": dance_room, "area_lab": lab,
         "area_front": school_front, "gate": gate, "area_track": track, "area_pitch": pitch,
         "penalty_box": penalty_box, "area_pool": pool, "area_range": range_ground, "area_roadside": roadside}


def main():
    wanted = set(q.args())
    for name, make in AREAS.items():
        if wanted and name not in wanted:
            continue
        q.reset()
        make().finish()
        q.export(name, animations=False)


if __name__ == "__main__":
    main()
