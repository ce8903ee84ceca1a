"""Render committed .glb files to PNGs for a look (re-imported, as another tool sees them).

blender -b --factory-startup -P tools/models/view_glb.py -- OUT_DIR FILE.glb [...] [--clip NAME@SECONDS]
    [--hide NODE,NODE] [--view front|side|top|three] [--size PX]
"""
import math
import os
import sys

import bpy
import numpy
from mathutils import Vector

# Blender 3.4's glTF importer still spells numpy's bool the old way.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import qlib as q  # noqa: E402


def main():
    argv = q.args()
    out, files = argv[0], []
    clip, hide, view, size = None, set(), "three", 512
    i = 1
    while i < len(argv):
        a = argv[i]
        if a == "--clip":
            clip = argv[i + 1]
            i += 2
        elif a == "--hide":
            hide = set(argv[i + 1].split(","))
            i += 2
        elif a == "--view":
            view = argv[i + 1]
            i += 2
        elif a == "--size":
            size = int(argv[i + 1])
            i += 2
        else:
            files.append(a)
            i += 1
    os.makedirs(out, exist_ok=True)
    for f in files:
        q.reset()
        bpy.ops.import_scene.gltf(filepath=f)
        for o in bpy.context.scene.objects:
            base = o.name.split(".")[0]
            if base in hide:
                o.hide_render = True
                for ch in o.children_recursive:
                    ch.hide_render = True
        if clip:
            name, _, sec = clip.partition("@")
            for o in bpy.context.scene.objects:
                ad = o.animation_data
                if not ad:
                    continue
                ad.action = None
                for tr in ad.nla_tracks:
                    tr.mute = not tr.name.startswith(name)
                    for st in tr.strips:
                        if st.action and st.action.name.startswith(name) and not tr.mute:
                            pass
                # The importer keeps clips as actions in NLA tracks named after them.
            bpy.context.scene.frame_set(int(float(sec or 0) * q.FPS))
        lo, hi = bounds()
        centre = (lo + hi) / 2
        extent = max((hi - lo).length, 0.5)
        base = os.path.splitext(os.path.basename(f))[0] + (("_" + clip.replace("@", "_")) if clip else "")
        # "front" looks from the game's -z (where the cameras of the classrooms stand).
        az = {"front": 180, "back": 0, "side": -90, "three": 150, "top": 180}[view]
        el = {"front": 5, "back": 5, "side": 5, "three": 20, "top": 80}[view]
        q.preview(os.path.join(out, base + ".png"), target=tuple(centre), distance=extent * 1.6, elevation=el,
                  azimuth=az, size=(size, size))


def bounds():
    lo = Vector((1e9, 1e9, 1e9))
    hi = -lo
    bpy.context.view_layer.update()
    for o in bpy.context.scene.objects:
        if o.type != "MESH" or o.hide_render:
            continue
        for c in o.bound_box:
            w = o.matrix_world @ Vector(c)
            lo = Vector(map(min, lo, w))
            hi = Vector(map(max, hi, w))
    return lo, hi


if __name__ == "__main__":
    main()
