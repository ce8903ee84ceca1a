#!/usr/bin/python3
"""Checks the committed models against the contract the game's loader relies on.

tools/models/check_glb.py [assets/models]  -- exit status 1 and one line per fault.

Every .glb: binary glTF 2.0 with its buffer embedded, Y-up metres, no metallic
materials, triangle budget (character 3 000, prop 1 500, area 20 000). Characters
(pupil_*, classmate_*, teacher*) also: the joint, face and (pupils) outfit nodes, and
every clip, looping clips ending on their first pose. Creatures (robot_*, monster_*)
have the same budget, joints and face, and their own clips.
"""
import json
import math
import os
import struct
import sys

JOINTS = ["Hips", "Torso", "Head", "ArmL", "ArmR", "LegL", "LegR"]
FACE = ["EyeL", "EyeR", "BrowL", "BrowR", "Mouth_Smile", "Mouth_Frown", "Mouth_Open"]
OUTFIT = ["Cloth_0", "Cloth_1", "Hair_0", "Hair_1", "Shoes_0", "Shoes_1"]
CLIPS = ["idle", "blink", "walk", "run", "jump", "fly", "swim", "kick", "throw", "shoot", "cheer", "clap",
         "slump", "dance", "strum", "sing", "sit", "ride"]
LOOPING = ["idle", "walk", "run", "fly", "swim", "cheer", "clap", "dance", "strum", "sing", "sit", "ride"]
CREATURE_CLIPS = ["idle", "blink", "walk", "run", "jump", "hurt", "slump", "shoot", "cheer"]
CREATURE_LOOPING = ["idle", "walk", "run", "cheer"]
COMPONENT = {5120: "b", 5121: "B", 5122: "h", 5123: "H", 5125: "I", 5126: "f"}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}


def read_glb(path):
    data = open(path, "rb").read()
    magic, version, length = struct.unpack("<III", data[:12])
    if magic != 0x46546C67 or version != 2 or length != len(data):
        raise ValueError("not a binary glTF 2.0 file")
    jlen, jtype = struct.unpack("<II", data[12:20])
    doc = json.loads(data[20:20 + jlen])
    off = 20 + jlen
    blob = b""
    if off < len(data):
        blen, _ = struct.unpack("<II", data[off:off + 8])
        blob = data[off + 8:off + 8 + blen]
    return doc, blob


def accessor(doc, blob, index):
    acc = doc["accessors"][index]
    view = doc["bufferViews"][acc["bufferView"]]
    fmt = COMPONENT[acc["componentType"]]
    width = WIDTH[acc["type"]]
    start = view.get("byteOffset", 0) + acc.get("byteOffset", 0)
    size = struct.calcsize(fmt)
    stride = view.get("byteStride", size * width)
    out = []
    for i in range(acc["count"]):
        p = start + i * stride
        out.append(struct.unpack("<" + fmt * width, blob[p:p + size * width]))
    return out


def kind_of(name):
    if name.startswith(("pupil_", "classmate_", "teacher")):
        return "character", 3000
    if name.startswith(("robot_", "monster_")):
        return "creature", 3000
    if name.startswith("area_"):
        return "area", 20000
    return "prop", 1500


def triangles(doc):
    total = 0
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            if prim.get("mode", 4) != 4:
                continue
            if "indices" in prim:
                total += doc["accessors"][prim["indices"]]["count"] // 3
            else:
                total += doc["accessors"][prim["attributes"]["POSITION"]]["count"] // 3
    return total


def same_pose(a, b):
    return all(abs(x - y) < 1e-3 for x, y in zip(a, b))


def same_rotation(a, b):
    dot = abs(sum(x * y for x, y in zip(a, b)))
    return dot > 1 - 1e-4


def check_character(name, doc, blob, faults, wanted_clips=CLIPS, looping=LOOPING):
    names = [n.get("name", "") for n in doc["nodes"]]
    wanted = JOINTS + FACE + (OUTFIT if name.startswith("pupil_") else [])
    for n in wanted:
        if n not in names:
            faults.append(f"{name}: node {n} missing")
    clips = {a.get("name"): a for a in doc.get("animations", [])}
    for c in wanted_clips:
        if c not in clips:
            faults.append(f"{name}: clip {c} missing")
    for c in looping:
        anim = clips.get(c)
        if not anim:
            continue
        for ch in anim["channels"]:
            sampler = anim["samplers"][ch["sampler"]]
            values = accessor(doc, blob, sampler["output"])
            path = ch["target"]["path"]
            first, last = values[0], values[-1]
            ok = same_rotation(first, last) if path == "rotation" else same_pose(first, last)
            if not ok:
                node = names[ch["target"]["node"]]
                faults.append(f"{name}: looping clip {c} ends off its first {path} on {node}")


def check(path, faults):
    name = os.path.splitext(os.path.basename(path))[0]
    try:
        doc, blob = read_glb(path)
    except (ValueError, struct.error, json.JSONDecodeError) as e:
        faults.append(f"{name}: {e}")
        return
    if doc.get("asset", {}).get("version") != "2.0":
        faults.append(f"{name}: asset version is not 2.0")
    for b in doc.get("buffers", []):
        if "uri" in b:
            faults.append(f"{name}: buffer not embedded")
    for m in doc.get("materials", []):
        if m.get("pbrMetallicRoughness", {}).get("metallicFactor", 1) != 0:
            faults.append(f"{name}: material {m.get('name')} is metallic")
    kind, budget = kind_of(name)
    tris = triangles(doc)
    if tris > budget:
        faults.append(f"{name}: {tris} triangles, over the {kind} budget of {budget}")
    if kind == "character":
        check_character(name, doc, blob, faults)
    elif kind == "creature":
        check_character(name, doc, blob, faults, CREATURE_CLIPS, CREATURE_LOOPING)
    return tris


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..",
                                                              "assets", "models")
    faults = []
    files = sorted(f for f in os.listdir(root) if f.endswith(".glb"))
    for f in files:
        tris = check(os.path.join(root, f), faults)
        print(f"{f}: {tris} triangles")
    for line in faults:
        print(line)
    print(f"{len(files)} models, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
