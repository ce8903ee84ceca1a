"""Props the level's code places and moves: desks, chairs, guitar, lab bench, the
practical's labelled bottles, football goal and ball, basketball hoop and ball,
archery target.

blender -b --factory-startup -P tools/models/props.py [-- NAME ...]

Authored in the game's frame through G() (x right, y up, z forward; Blender gets
(x, -z, y)), so positions read like the builders' numbers. Each prop's origin is where
its builder places the object (said per prop).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qlib as q  # noqa: E402

TEX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "textures")

# The practical's bottles: liquid colour of each (names as the code's bottle objects).
CHEMICALS = {"Hcl": "#9be15d", "Iodine": "#8b3fa8", "Zinc": "#b8c2cc", "Sodium": "#f4f4f4",
             "Copper": "#e07b39", "Sulphur": "#f2d22e"}


def G(x, y, z):
    return (x, -z, y)


def S(x, y, z):
    return (x, z, y)


def box(col, at, size, bevel=0.0, seg=1, rot=(0, 0, 0)):
    return q.box(col, G(*at), S(*size), bevel=bevel, segments=seg, rot=rot)


def cyl(col, at, r, h, seg=12, axis="y"):
    rot = {"y": (0, 0, 0), "x": (0, 90, 0), "z": (90, 0, 0)}[axis]
    return q.cylinder(col, G(*at), r, h, rot=rot, seg=seg)


def textured_quad(tex, at, size, facing=(0, 0, -1), up=(0, 1, 0), repeat=(1, 1)):
    """A quad showing a texture at game point `at`, its front toward the game direction `facing`."""
    m = q.material("Tex_" + os.path.basename(tex), os.path.join(TEX, tex))
    return q.quad(m, G(*at), size, G(*facing), G(*up), repeat=repeat)


def desk():
    """A pupil's desk; origin on the floor under its centre; 1 x 0.6, 0.62 high."""
    top = box("#e7b77a", (0, 0.6, 0), (1.0, 0.05, 0.6), bevel=0.015)
    tray = box("#5b7fb5", (0, 0.48, 0.05), (0.9, 0.03, 0.45))
    legs = [cyl("#5b7fb5", (sx * 0.44, 0.29, sz * 0.24), 0.022, 0.58, seg=8) for sx in (1, -1) for sz in (1, -1)]
    books = [box("#e8412c", (0.25, 0.64, 0.1), (0.22, 0.03, 0.16), rot=(0, 0, 8)),
             box("#2f8fe0", (0.27, 0.67, 0.1), (0.2, 0.03, 0.15), rot=(0, 0, 20)),
             box("#ffffff", (-0.2, 0.628, -0.05), (0.26, 0.005, 0.18))]
    return q.join("Desk", [top, tray] + legs + books)


def chair():
    """A chair facing +z; origin on the floor under the seat; seat at 0.34."""
    seat = box("#f29a1f", (0, 0.34, 0), (0.4, 0.04, 0.38), bevel=0.012)
    back = box("#f29a1f", (0, 0.62, -0.18), (0.4, 0.26, 0.03), bevel=0.012)
    legs = [cyl("#4a5568", (sx * 0.17, 0.17, sz * 0.16), 0.017, 0.34, seg=6) for sx in (1, -1) for sz in (1, -1)]
    posts = [cyl("#4a5568", (sx * 0.17, 0.5, -0.18), 0.015, 0.32, seg=6) for sx in (1, -1)]
    return q.join("Chair", [seat, back] + legs + posts)


def guitar():
    """An acoustic guitar standing upright, front toward -z; origin at its middle (0.9 tall)."""
    body_low = q.sphere("#e08a3c", G(0, -0.22, 0), 1.0, scale=(0.17, 0.05, 0.16), seg=16, rings=8)
    body_up = q.sphere("#e08a3c", G(0, -0.02, 0), 1.0, scale=(0.13, 0.048, 0.12), seg=16, rings=8)
    hole = cyl("#3b2414", (0, -0.1, -0.05), 0.045, 0.01, seg=14, axis="z")
    bridge = box("#5a3418", (0, -0.26, -0.05), (0.12, 0.02, 0.015))
    neck = box("#6b3f1f", (0, 0.2, -0.02), (0.05, 0.42, 0.025))
    head = box("#3b2414", (0, 0.43, -0.02), (0.08, 0.11, 0.03), bevel=0.01)
    strings = [box("#f4f4f4", (x, 0.05, -0.04), (0.003, 0.62, 0.003)) for x in (-0.015, -0.005, 0.005, 0.015)]
    pegs = [cyl("#f2c230", (sx * 0.05, 0.41 + dy, -0.02), 0.008, 0.03, seg=6, axis="x")
            for sx in (1, -1) for dy in (0, 0.04)]
    return q.join("Guitar", [body_low, body_up, hole, bridge, neck, head] + strings + pegs)


def lab_bench():
    """The practical's bench, 3 x 1.2, top at 1.0; origin at its centre (0.5 up)."""
    top = box("#2d3748", (0, 0.47, 0), (3.05, 0.06, 1.25), bevel=0.015)
    cabinet = box("#f2f2f2", (0, -0.03, 0.02), (2.9, 0.94, 1.1), bevel=0.02)
    doors = [box("#4fa3d9", (x, -0.02, -0.535), (0.66, 0.8, 0.02), bevel=0.008) for x in (-1.05, -0.35, 0.35, 1.05)]
    knobs = [q.sphere("#2d3748", G(x + 0.25, 0.05, -0.555), 0.025, seg=6, rings=3) for x in (-1.05, -0.35, 0.35, 1.05)]
    tap = [cyl("#a0aec0", (1.3, 0.6, 0.45), 0.02, 0.2, seg=8),
           box("#a0aec0", (1.3, 0.7, 0.38), (0.03, 0.03, 0.16))]
    kick = box("#2d3748", (0, -0.47, 0.02), (2.92, 0.06, 1.0))
    return q.join("LabBench", [top, cabinet, kick] + doors + knobs + tap)


def bottle(name):
    """A labelled bottle of one chemical; origin at its centre (0.45 tall), label toward -z,
    and a name card in front of it."""
    liquid = CHEMICALS[name]
    glass = cyl("#d6f0ff", (0, -0.05, 0), 0.1, 0.34, seg=16)
    fill = cyl(liquid, (0, -0.08, 0), 0.094, 0.26, seg=16)
    shoulder = q.cone("#d6f0ff", G(0, 0.15, 0), 0.1, 0.045, 0.07, seg=16)
    neck = cyl("#d6f0ff", (0, 0.2, 0), 0.04, 0.05, seg=12)
    cap = cyl("#2d3748", (0, 0.215, 0), 0.048, 0.035, seg=12)
    lab = textured_quad(f"label_{name.lower()}.png", (0, -0.06, -0.104), (0.2, 0.17))
    tilt = math.radians(15)
    card_stand = box("#ffffff", (0, -0.13, -0.2), (0.38, 0.18, 0.012), rot=(15, 0, 0))
    card = textured_quad(f"card_{name.lower()}.png", (0, -0.13, -0.212), (0.37, 0.139),
                         facing=(0, math.sin(tilt), -math.cos(tilt)), up=(0, math.cos(tilt), math.sin(tilt)))
    return [q.join("Bottle_" + name, [glass, fill, shoulder, neck, cap, card_stand]),
            q.join("Label_" + name, [lab, card])]


def goal():
    """A football goal, mouth 7.2 wide along z at x = 0, net behind it toward +x; origin on
    the ground at the mouth's centre."""
    white = "#ffffff"
    half, h, depth = 3.6, 2.4, 1.5
    frame = [cyl(white, (0, h / 2, sz * half), 0.07, h, seg=10) for sz in (1, -1)]
    frame.append(cyl(white, (0, h, 0), 0.07, 2 * half + 0.14, seg=10, axis="z"))
    net = "#e8eef5"
    bars = []
    for i in range(13):
        z = -half + i * (2 * half / 12)
        bars.append(box(net, (depth, h * 0.5, z), (0.02, h, 0.02)))
        bars.append(box(net, (depth / 2, h, z), (depth, 0.02, 0.02)))
    for j in range(1, 6):
        y = j * h / 6
        bars.append(box(net, (depth, y, 0), (0.02, 0.02, 2 * half)))
    for sz in (1, -1):
        for k in range(4):
            x = k * depth / 3
            bars.append(box(net, (x, h / 2, sz * half), (0.02, h, 0.02)))
        for j in range(1, 6):
            bars.append(box(net, (depth / 2, j * h / 6, sz * half), (depth, 0.02, 0.02)))
    back = [box("#a0aec0", (depth, 0.02, 0), (0.05, 0.04, 2 * half))]
    return q.join("Goal", frame + bars + back)


def football():
    """A football of diameter 0.22, origin at its centre: white with black patches."""
    import bpy
    bpy.ops.mesh.primitive_ico_sphere_add(subdivisions=3, radius=0.11)
    o = bpy.context.object
    q._finish(o, "#ffffff")
    dirs = []
    t = (1 + 5 ** 0.5) / 2
    for a in (-1, 1):
        for b in (-t, t):
            dirs += [(0, a, b), (a, b, 0), (b, 0, a)]
    from mathutils import Vector
    dirs = [Vector(d).normalized() for d in dirs]
    q.paint_where(o, q.srgb("#1a1a1a"), lambda co: max(co.normalized().dot(d) for d in dirs) > 0.985)
    return q.join("Football", [o])


def basketball():
    """An orange ball of diameter 0.24 with dark seams; origin at its centre."""
    o = q.sphere("#f07a2a", (0, 0, 0), 0.12, seg=16, rings=10)
    q.paint_where(o, q.srgb("#5a2a10"), lambda co: abs(co.x) < 0.012 or abs(co.z) < 0.012)
    return q.join("Basketball", [o])


def hoop():
    """A basketball hoop; origin at the ring's centre (2.5 up); backboard and pole behind
    it toward +z, the ring 0.9 across."""
    pole = cyl("#4a5568", (0, -1.25, 0.95), 0.06, 2.5 + 0.9, seg=10)
    arm = box("#4a5568", (0, 0.4, 0.75), (0.08, 0.08, 0.4))
    board = box("#ffffff", (0, 0.45, 0.55), (1.6, 1.05, 0.05), bevel=0.02)
    square = box("#e8412c", (0, 0.35, 0.52), (0.6, 0.45, 0.01))
    inner = box("#ffffff", (0, 0.37, 0.515), (0.5, 0.35, 0.01))
    ring = q.torus_arc("#f07a2a", (0, 0, 0), 0.45, 0.02, 0, 360, rot=(0, 0, 0), seg=20, ring=5)
    ring.rotation_euler = (math.radians(90), 0, 0)
    ring.location = (0, 0, 0)
    q._apply(ring)
    # The torus arc is built in the XZ plane; lying flat it is in the game's XZ plane.
    bracket = box("#f07a2a", (0, 0, 0.5), (0.1, 0.03, 0.12))
    net = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        top = (math.cos(a) * 0.44, 0, math.sin(a) * 0.44)
        bottom = (math.cos(a + 0.3) * 0.3, -0.42, math.sin(a + 0.3) * 0.3)
        net.append(q.capsule("#ffffff", G(*top), G(*bottom), 0.007, seg=4, rings=1))
    net.append(q.torus_arc("#ffffff", (0, 0, 0), 0.3, 0.007, 0, 360, seg=16, ring=3))
    net[-1].rotation_euler = (math.radians(90), 0, 0)
    net[-1].location = G(0, -0.42, 0)
    q._apply(net[-1])
    return q.join("Hoop", [pole, arm, board, square, inner, ring, bracket] + net)


def target():
    """An archery target 1.6 across facing -z, on a wooden stand; origin at its centre
    (1.6 up)."""
    rings = [("#ffffff", 0.8), ("#1a1a1a", 0.64), ("#2f8fe0", 0.48), ("#e8412c", 0.32), ("#f2d22e", 0.16)]
    faces = []
    for i, (col, r) in enumerate(rings):
        faces.append(cyl(col, (0, 0, -0.06 - 0.012 * i), r, 0.02, seg=28, axis="z"))
    straw = cyl("#d9b26f", (0, 0, 0.02), 0.82, 0.14, seg=28, axis="z")
    legs = [box("#8a5a2b", (sx * 0.55, -0.85, 0.25), (0.08, 1.9, 0.08), rot=(0, 0, sx * 12)) for sx in (1, -1)]
    legs.append(box("#8a5a2b", (0, -0.75, 0.55), (0.08, 1.7, 0.08), rot=(-18, 0, 0)))
    return q.join("Target", faces + [straw] + legs)


def schoolbag():
    """A pupil's school bag standing on the ground; origin under it; front toward -z."""
    body = box("#e8412c", (0, 0.24, 0), (0.36, 0.46, 0.2), bevel=0.06, seg=2)
    pocket = box("#f2c230", (0, 0.15, -0.11), (0.28, 0.2, 0.06), bevel=0.03, seg=2)
    flap = box("#c0392b", (0, 0.42, -0.02), (0.37, 0.08, 0.22), bevel=0.03, seg=2)
    buckle = box("#2d3748", (0, 0.34, -0.13), (0.06, 0.06, 0.02))
    straps = [box("#2d3748", (sx * 0.1, 0.26, 0.115), (0.04, 0.4, 0.02)) for sx in (1, -1)]
    handle = q.torus_arc("#2d3748", G(0, 0.48, 0), 0.06, 0.012, 0, 180, seg=6, ring=4)
    return q.join("SchoolBag", [body, pocket, flap, buckle, handle] + straps)


def bus():
    """A school bus 2.5 wide, 3 high and 10 long driving toward +z; origin at its centre
    (1.5 above the road)."""
    body = box("#f5b70a", (0, 0.15, 0), (2.5, 2.3, 10), bevel=0.25, seg=3)
    roof = box("#f7c948", (0, 1.33, -0.2), (2.3, 0.12, 9.2), bevel=0.05)
    glass = "#3d5a80"
    side_windows = [box(glass, (sx * 1.26, 0.6, z), (0.04, 0.75, 1.3), bevel=0.02)
                    for sx in (1, -1) for z in (-3.6, -2.0, -0.4, 1.2, 2.8)]
    windscreen = box(glass, (0, 0.55, 5.0), (2.1, 0.95, 0.05), bevel=0.03)
    rear = box(glass, (0, 0.65, -5.0), (1.8, 0.7, 0.05), bevel=0.03)
    stripe = [box("#1f2937", (sx * 1.26, -0.3, 0), (0.03, 0.12, 9.6)) for sx in (1, -1)]
    bumpers = [box("#1f2937", (0, -0.95, z), (2.55, 0.3, 0.2), bevel=0.05) for z in (5.0, -5.0)]
    lights = [box("#fff3b0", (sx * 0.9, -0.55, 5.02), (0.3, 0.2, 0.04)) for sx in (1, -1)]
    wheels = [cyl("#111827", (sx * 1.1, -1.05, z), 0.45, 0.35, seg=14, axis="x") for sx in (1, -1) for z in (3.2, -3.2)]
    hubs = [cyl("#d1d5db", (sx * 1.28, -1.05, z), 0.18, 0.04, seg=10, axis="x") for sx in (1, -1) for z in (3.2, -3.2)]
    return q.join("Bus", [body, roof, windscreen, rear] + side_windows + stripe + bumpers + lights + wheels + hubs)


def house():
    """The pupil's house in the yard: 4 x 4, walls 3 high, door toward -z, a red roof;
    origin at the walls' centre (1.5 up)."""
    walls = box("#fbe7c6", (0, 0, 0), (4, 3, 4), bevel=0.05)
    base = box("#b08968", (0, -1.35, 0), (4.1, 0.3, 4.1))
    roof = [box("#d62828", (sx * 1.05, 2.05, 0), (2.5, 0.18, 4.5), bevel=0.04, rot=(0, 0, sx * 35)) for sx in (1, -1)]
    gables = [box("#fbe7c6", (0, 1.9, sz * 1.95), (2.6, 0.9, 0.08), rot=(0, 0, 0)) for sz in (1, -1)]
    door = box("#8a4b1a", (0, -0.55, -2.02), (0.9, 1.9, 0.06), bevel=0.02)
    knob = q.sphere("#f2c230", G(0.3, -0.55, -2.06), 0.05, seg=6, rings=3)
    windows = []
    for x, z, fx in ((-1.2, -2.02, False), (1.2, -2.02, False), (2.02, 0, True), (-2.02, 0, True)):
        size = (0.06, 0.8, 0.9) if fx else (0.9, 0.8, 0.06)
        inner = (0.07, 0.65, 0.75) if fx else (0.75, 0.65, 0.07)
        windows.append(box("#ffffff", (x, 0.35, z), size))
        windows.append(box("#8ecae6", (x * 1.005 if fx else x, 0.35, z * 1.005 if not fx else z), inner))
    chimney = box("#9c6644", (1.0, 2.6, 0.8), (0.4, 0.8, 0.4))
    return q.join("House", [walls, base, door, knob, chimney] + roof + gables + windows)


PROPS = {"schoolbag": schoolbag, "bus": bus, "house": house, "desk": desk, "chair": chair, "guitar": guitar, "lab_bench": lab_bench, "goal": goal,
         "football": football, "basketball": basketball, "hoop": hoop, "target": target}
for _chem in CHEMICALS:
    PROPS["bottle_" + _chem.lower()] = (lambda n: (lambda: bottle(n)))(_chem)


def main():
    wanted = set(q.args())
    for name, make in PROPS.items():
        if wanted and name not in wanted:
            continue
        q.reset()
        make()
        q.export(name, animations=False)


if __name__ == "__main__":
    main()
