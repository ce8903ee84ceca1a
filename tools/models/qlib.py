"""Shared helpers of the model generators (run inside Blender 3.4, background mode).

Every model is coloured by vertex colours (COLOR_0) on one white material, so a whole
model draws with one material; baked ambient occlusion is multiplied into the same
colours. Pieces are built at world positions in Blender's Z-up frame (a character faces
-Y), joined into named parts, and exported as binary glTF (Y-up, facing +Z).

Names: Blender cannot give two objects one name, but glTF can (a shoe under each leg is
`Shoes_0` twice). An object named "Shoes_0#R" is exported as node "Shoes_0".
"""
import json
import math
import os
import struct
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "models")
FPS = 24


# ---------------------------------------------------------------- scene and colour

def reset():
    _MATERIAL.clear()
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


def srgb(hexcode):
    """A '#rrggbb' colour as linear RGBA (vertex colours are stored linear)."""
    h = hexcode.lstrip("#")
    out = []
    for i in (0, 2, 4):
        c = int(h[i:i + 2], 16) / 255.0
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return (out[0], out[1], out[2], 1.0)


_MATERIAL = {}


def material(name="Palette", texture=None):
    """The white vertex-coloured material, or one with a PNG base colour texture."""
    key = (name, texture)
    if key in _MATERIAL:
        return _MATERIAL[key]
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    m.use_backface_culling = True
    nt = m.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (1, 1, 1, 1)
    bsdf.inputs["Metallic"].default_value = 0.0
    bsdf.inputs["Roughness"].default_value = 0.8
    bsdf.inputs["Specular"].default_value = 0.5
    if texture:
        img = bpy.data.images.load(texture)
        tex = nt.nodes.new("ShaderNodeTexImage")
        tex.image = img
        tex.interpolation = "Linear"
        nt.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    _MATERIAL[key] = m
    return m


def paint(obj, color):
    """Fill the object's vertex colours with one colour.

    Colours live on the points, not the face corners: Blender 3.4's exporter reads
    corner colours by vertex index and scrambles them.
    """
    me = obj.data
    attr = me.color_attributes.get("Col") or me.color_attributes.new("Col", "BYTE_COLOR", "POINT")
    for d in attr.data:
        d.color = color
    return obj


def paint_where(obj, color, test):
    """Recolour the vertices whose world position passes test(co)."""
    me = obj.data
    attr = me.color_attributes.get("Col")
    mw = obj.matrix_world
    for v in me.vertices:
        if test(mw @ v.co):
            attr.data[v.index].color = color
    return obj


def shade(obj, smooth=True, angle=50):
    for p in obj.data.polygons:
        p.use_smooth = smooth
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.radians(angle)
    return obj


def _finish(obj, color, smooth=True, angle=50):
    if not obj.data.materials:
        obj.data.materials.append(material())
    paint(obj, srgb(color) if isinstance(color, str) else color)
    return shade(obj, smooth, angle)


def _apply(obj):
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)


def _placed(obj, loc, rot, scale):
    obj.location = loc
    obj.rotation_euler = [math.radians(a) for a in rot]
    obj.scale = scale
    _apply(obj)
    return obj


# ---------------------------------------------------------------- primitives

def sphere(color, loc, radius=1.0, scale=(1, 1, 1), rot=(0, 0, 0), seg=16, rings=8):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=seg, ring_count=rings, radius=radius, location=(0, 0, 0))
    o = bpy.context.object
    return _finish(_placed(o, loc, rot, scale), color)


def cylinder(color, loc, radius, depth, rot=(0, 0, 0), seg=12, scale=(1, 1, 1), bevel=0.0, cap=True):
    bpy.ops.mesh.primitive_cylinder_add(vertices=seg, radius=radius, depth=depth, location=(0, 0, 0),
                                        end_fill_type="NGON" if cap else "NOTHING")
    o = bpy.context.object
    if bevel > 0:
        bev(o, bevel, 2)
    return _finish(_placed(o, loc, rot, scale), color, angle=40)


def cone(color, loc, r1, r2, depth, rot=(0, 0, 0), seg=12, scale=(1, 1, 1)):
    bpy.ops.mesh.primitive_cone_add(vertices=seg, radius1=r1, radius2=r2, depth=depth, location=(0, 0, 0))
    o = bpy.context.object
    return _finish(_placed(o, loc, rot, scale), color, angle=40)


def box(color, loc, size, rot=(0, 0, 0), bevel=0.0, segments=2, smooth=True):
    """A box of full size (x, y, z), rounded by a bevel of that width."""
    bpy.ops.mesh.primitive_cube_add(size=1, location=(0, 0, 0))
    o = bpy.context.object
    o.scale = size
    _apply(o)
    if bevel > 0:
        bev(o, bevel, segments)
    return _finish(_placed(o, loc, rot, (1, 1, 1)), color, smooth, angle=35)


def capsule(color, a, b, radius, seg=12, rings=4, scale=(1, 1, 1)):
    """A capsule from point a to point b (hemispherical ends)."""
    a, b = Vector(a), Vector(b)
    length = (b - a).length
    bm = bmesh.new()
    bmesh.ops.create_uvsphere(bm, u_segments=seg, v_segments=rings * 2, radius=radius)
    for v in bm.verts:
        v.co.x *= scale[0]
        v.co.y *= scale[1]
        if v.co.z > 1e-6:
            v.co.z += length / 2
        elif v.co.z < -1e-6:
            v.co.z -= length / 2
    me = bpy.data.meshes.new("capsule")
    bm.to_mesh(me)
    bm.free()
    o = bpy.data.objects.new("capsule", me)
    bpy.context.collection.objects.link(o)
    direction = (b - a).normalized() if length > 1e-6 else Vector((0, 0, 1))
    o.matrix_world = Matrix.Translation((a + b) / 2) @ direction.to_track_quat("Z", "Y").to_matrix().to_4x4()
    bpy.context.view_layer.objects.active = o
    o.select_set(True)
    bpy.ops.object.select_all(action="DESELECT")
    o.select_set(True)
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
    return _finish(o, color)


def torus_arc(color, loc, major, minor, start_deg, end_deg, rot=(0, 0, 0), seg=10, ring=6, scale=(1, 1, 1)):
    """Part of a torus in the XZ plane (angles from +X, counter-clockwise): smiles, brows, rims."""
    bm = bmesh.new()
    verts = []
    for i in range(seg + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / seg)
        centre = Vector((math.cos(a) * major, 0, math.sin(a) * major))
        radial = Vector((math.cos(a), 0, math.sin(a)))
        ring_v = []
        for j in range(ring):
            b = 2 * math.pi * j / ring
            p = centre + radial * (math.cos(b) * minor) + Vector((0, math.sin(b) * minor, 0))
            ring_v.append(bm.verts.new(p))
        verts.append(ring_v)
    for i in range(seg):
        for j in range(ring):
            bm.faces.new((verts[i][j], verts[i][(j + 1) % ring], verts[i + 1][(j + 1) % ring], verts[i + 1][j]))
    for ends in (verts[0], list(reversed(verts[-1]))):
        bm.faces.new(list(reversed(ends)) if ends is verts[0] else ends)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
    me = bpy.data.meshes.new("arc")
    bm.to_mesh(me)
    bm.free()
    o = bpy.data.objects.new("arc", me)
    bpy.context.collection.objects.link(o)
    return _finish(_placed(o, loc, rot, scale), color)


def plane(color, loc, size, rot=(0, 0, 0), tex_material=None):
    """A flat quad of size (x, y) in the XY plane; UVs cover it once (for labels)."""
    bpy.ops.mesh.primitive_plane_add(size=1, location=(0, 0, 0))
    o = bpy.context.object
    o.scale = (size[0], size[1], 1)
    _apply(o)
    if tex_material:
        o.data.materials.append(tex_material)
    return _finish(_placed(o, loc, rot, (1, 1, 1)), color, smooth=False)


def quad(mat, centre, size, normal, up=(0, 0, 1), color="#ffffff", repeat=(1, 1)):
    """A textured rectangle (Blender frame) facing `normal`, the image upright along `up`."""
    n, u = Vector(normal).normalized(), Vector(up).normalized()
    right = u.cross(n).normalized()
    u = n.cross(right).normalized()
    c = Vector(centre)
    w, h = size[0] / 2, size[1] / 2
    corners = [c - right * w - u * h, c + right * w - u * h, c + right * w + u * h, c - right * w + u * h]
    uvs = [(0, 0), (repeat[0], 0), (repeat[0], repeat[1]), (0, repeat[1])]
    bm = bmesh.new()
    verts = [bm.verts.new(p) for p in corners]
    face = bm.faces.new(verts)
    uv = bm.loops.layers.uv.new("UVMap")
    for loop, t in zip(face.loops, uvs):
        loop[uv].uv = t
    me = bpy.data.meshes.new("quad")
    bm.to_mesh(me)
    bm.free()
    o = bpy.data.objects.new("quad", me)
    bpy.context.collection.objects.link(o)
    me.materials.append(mat)
    return _finish(o, color, smooth=False)


def text_mesh(color, text, loc, size, rot=(90, 0, 0), extrude=0.004, align="CENTER", font=None):
    """A text object turned into a mesh (lane numbers, short signs)."""
    curve = bpy.data.curves.new("txt", "FONT")
    curve.body = text
    curve.size = size
    curve.extrude = extrude
    curve.align_x = align
    curve.align_y = "CENTER"
    curve.resolution_u = 2
    if font:
        curve.font = bpy.data.fonts.load(font)
    o = bpy.data.objects.new("txt", curve)
    bpy.context.collection.objects.link(o)
    bpy.ops.object.select_all(action="DESELECT")
    o.select_set(True)
    bpy.context.view_layer.objects.active = o
    bpy.ops.object.convert(target="MESH")
    o = bpy.context.object
    return _finish(_placed(o, loc, rot, (1, 1, 1)), color, smooth=False)


def bev(obj, width, segments=2):
    mod = obj.modifiers.new("bevel", "BEVEL")
    mod.width = width
    mod.segments = segments
    mod.limit_method = "ANGLE"
    bpy.ops.object.select_all(action="DESELECT")
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.modifier_apply(modifier=mod.name)
    return obj


def cut_below(obj, height_of):
    """Delete the vertices for which z < height_of(x, y): opens hair caps and rims."""
    bm = bmesh.new()
    bm.from_mesh(obj.data)
    doomed = [v for v in bm.verts if v.co.z < height_of(v.co.x, v.co.y)]
    bmesh.ops.delete(bm, geom=doomed, context="VERTS")
    bm.to_mesh(obj.data)
    bm.free()
    return obj


def join(name, pieces, origin=(0, 0, 0)):
    """Join pieces into one object named name whose origin is at `origin` (world)."""
    pieces = [p for p in pieces if p is not None]
    bpy.ops.object.select_all(action="DESELECT")
    for p in pieces:
        p.select_set(True)
    bpy.context.view_layer.objects.active = pieces[0]
    if len(pieces) > 1:
        bpy.ops.object.join()
    o = bpy.context.view_layer.objects.active
    o.name = name
    o.data.name = name.split("#")[0]
    bpy.context.scene.cursor.location = origin
    bpy.ops.object.origin_set(type="ORIGIN_CURSOR")
    bpy.context.scene.cursor.location = (0, 0, 0)
    return o


def empty(name, loc=(0, 0, 0)):
    o = bpy.data.objects.new(name, None)
    bpy.context.collection.objects.link(o)
    o.location = loc
    return o


def parent(child, par):
    """Parent keeping the world position, with an identity parent inverse (clean TRS)."""
    world = child.matrix_world.copy()
    child.parent = par
    child.matrix_parent_inverse = Matrix.Identity(4)
    child.matrix_world = world
    return child


def triangles(objs):
    n = 0
    for o in objs:
        if o.type != "MESH":
            continue
        for p in o.data.polygons:
            n += len(p.vertices) - 2
    return n


# ---------------------------------------------------------------- animation

class Clip:
    """Per-object TRS keys of one clip, pushed into an NLA track named after the clip."""

    def __init__(self, name, seconds, loop=True):
        self.name = name
        self.frames = max(2, round(seconds * FPS))
        self.loop = loop
        self.keys = {}  # obj -> list of (frame, loc, rot, scale)

    def key(self, obj, t, loc=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1)):
        """Key at time fraction t (0..1): loc is an offset from rest, rot in degrees."""
        self.keys.setdefault(obj, []).append((round(t * self.frames), loc, rot, scale))

    def bake(self, rest):
        for obj, keys in self.keys.items():
            ad = obj.animation_data or obj.animation_data_create()
            act = bpy.data.actions.new(f"{self.name}_{obj.name}")
            ad.action = act
            for frame, loc, rot, scale in sorted(keys, key=lambda k: k[0]):
                base = rest[obj.name]
                obj.location = Vector(base) + Vector(loc)
                obj.rotation_euler = [math.radians(a) for a in rot]
                obj.scale = scale
                obj.keyframe_insert("location", frame=frame)
                obj.keyframe_insert("rotation_euler", frame=frame)
                obj.keyframe_insert("scale", frame=frame)
            track = ad.nla_tracks.new()
            track.name = self.name
            track.strips.new(self.name, 0, act)
            ad.action = None
            obj.location = rest[obj.name]
            obj.rotation_euler = (0, 0, 0)
            obj.scale = (1, 1, 1)


# ---------------------------------------------------------------- export

def export(name, animations=True):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".glb")
    # Node transforms are written as evaluated now: mute the clips so that is the rest pose.
    for o in bpy.context.scene.objects:
        for tr in (o.animation_data.nla_tracks if o.animation_data else []):
            tr.mute = True
    bpy.context.scene.frame_set(0)
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_yup=True,
                              export_apply=False, export_animations=animations,
                              export_nla_strips=True, export_colors=True,
                              export_cameras=False, export_lights=False, export_extras=False)
    _strip_suffixes(path)
    print(f"[models] wrote {os.path.relpath(path, ROOT)}: {triangles(bpy.context.scene.objects)} triangles")
    if os.environ.get("QMODELS_VERBOSE"):
        for o in bpy.context.scene.objects:
            if o.type == "MESH":
                print(f"    {o.name}: {triangles([o])}")
    return path


def _strip_suffixes(path):
    """Rename nodes 'X#anything' to 'X' inside the .glb (the JSON chunk is rewritten)."""
    data = open(path, "rb").read()
    magic, version, _ = struct.unpack("<III", data[:12])
    jlen, jtype = struct.unpack("<II", data[12:20])
    doc = json.loads(data[20:20 + jlen])
    rest = data[20 + jlen:]
    for key in ("nodes", "meshes"):
        for n in doc.get(key, []):
            if "name" in n and "#" in n["name"]:
                n["name"] = n["name"].split("#")[0]
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * ((4 - len(text) % 4) % 4)
    out = struct.pack("<II", len(text), jtype) + text + rest
    open(path, "wb").write(struct.pack("<III", magic, version, 12 + len(out)) + out)


# ---------------------------------------------------------------- preview renders

def preview(path, target=(0, 0, 0.7), distance=3.0, elevation=12, azimuth=-25, lens=50, size=(480, 480),
            ortho=None):
    """Render the scene with Workbench and vertex colours to a PNG for a look."""
    scene = bpy.context.scene
    if os.environ.get("QMODELS_EEVEE"):
        # Materials as the importer built them: textures and vertex colours together.
        scene.render.engine = "BLENDER_EEVEE"
        scene.eevee.taa_render_samples = 8
        world = scene.world or bpy.data.worlds.new("w")
        scene.world = world
        world.use_nodes = True
        world.node_tree.nodes["Background"].inputs[0].default_value = (0.45, 0.5, 0.55, 1)
        world.node_tree.nodes["Background"].inputs[1].default_value = 1.6
        sun = bpy.data.objects.new("PreviewSun", bpy.data.lights.new("sun", "SUN"))
        sun.data.energy = 3
        sun.rotation_euler = (math.radians(50), 0, math.radians(30))
        scene.collection.objects.link(sun)
    else:
        scene.render.engine = "BLENDER_WORKBENCH"
        scene.display.shading.light = "STUDIO"
        scene.display.shading.color_type = "VERTEX"
        scene.display.shading.show_cavity = True
        scene.display.shading.show_shadows = False
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.film_transparent = False
    scene.world = scene.world or bpy.data.worlds.new("w")
    cam_data = bpy.data.cameras.new("prev")
    cam_data.lens = lens
    if ortho:
        cam_data.type = "ORTHO"
        cam_data.ortho_scale = ortho
    cam = bpy.data.objects.new("PreviewCamera", cam_data)
    scene.collection.objects.link(cam)
    el, az = math.radians(elevation), math.radians(azimuth)
    t = Vector(target)
    cam.location = t + Vector((math.sin(az) * math.cos(el), -math.cos(az) * math.cos(el), math.sin(el))) * distance
    cam.rotation_euler = (t - cam.location).to_track_quat("-Z", "Y").to_euler()
    scene.camera = cam
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)
    bpy.data.objects.remove(cam)


def args():
    """Arguments after '--' on the blender command line."""
    return sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
