#!/usr/bin/python3
"""Writes a tiny character model for the engine's tests: box parts under the node
names characters use (Hips, Torso, Head, arms, legs, face, mouths, outfit variants),
a vertex-coloured part, one embedded PNG texture and a few clips.
Usage: /usr/bin/python3 tools/models/test_figure.py OUT.glb"""
import io, json, math, struct, sys, zlib

def png(w, h, pixel):
    raw = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

class Gltf:
    def __init__(self):
        self.bin = bytearray()
        self.j = {"asset": {"version": "2.0", "generator": "quillora test_figure"}, "scenes": [{"nodes": []}],
                  "scene": 0, "nodes": [], "meshes": [], "materials": [], "accessors": [], "bufferViews": [],
                  "animations": [], "buffers": []}

    def view(self, data, target=None):
        while len(self.bin) % 4: self.bin.append(0)
        v = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target: v["target"] = target
        self.bin += data
        self.j["bufferViews"].append(v)
        return len(self.j["bufferViews"]) - 1

    def acc(self, floats, typ, comps, target=None, minmax=False):
        data = struct.pack("<%df" % len(floats), *floats)
        a = {"bufferView": self.view(data, target), "componentType": 5126, "count": len(floats) // comps, "type": typ}
        if minmax:
            a["min"] = [min(floats[i::comps]) for i in range(comps)]
            a["max"] = [max(floats[i::comps]) for i in range(comps)]
        self.j["accessors"].append(a)
        return len(self.j["accessors"]) - 1

    def indices(self, idx):
        data = struct.pack("<%dH" % len(idx), *idx)
        self.j["accessors"].append({"bufferView": self.view(data, 34963), "componentType": 5123,
                                    "count": len(idx), "type": "SCALAR"})
        return len(self.j["accessors"]) - 1

    def material(self, rgba, texture=None):
        m = {"pbrMetallicRoughness": {"baseColorFactor": rgba, "metallicFactor": 0}}
        if texture is not None: m["pbrMetallicRoughness"]["baseColorTexture"] = {"index": texture}
        self.j["materials"].append(m)
        return len(self.j["materials"]) - 1

    def box(self, size, centre, material, colours=None):
        sx, sy, sz = (s / 2 for s in size)
        cx, cy, cz = centre
        pos, nrm, uv, col, idx = [], [], [], [], []
        faces = [((1, 0, 0), (0, 0, -1), (0, 1, 0)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
                 ((0, 1, 0), (1, 0, 0), (0, 0, -1)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
                 ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (-1, 0, 0), (0, 1, 0))]
        for n, u, v in faces:
            base = len(pos) // 3
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [n[i] + a * u[i] + b * v[i] for i in range(3)]
                pos += [cx + p[0] * sx, cy + p[1] * sy, cz + p[2] * sz]
                nrm += list(n)
                uv += [(a + 1) / 2, (1 - b) / 2]
                col += colours(p) if colours else []
            idx += [base, base + 1, base + 2, base, base + 2, base + 3]  # counter-clockwise from outside
        attrs = {"POSITION": self.acc(pos, "VEC3", 3, 34962, True), "NORMAL": self.acc(nrm, "VEC3", 3, 34962),
                 "TEXCOORD_0": self.acc(uv, "VEC2", 2, 34962)}
        if colours: attrs["COLOR_0"] = self.acc(col, "VEC4", 4, 34962)
        self.j["meshes"].append({"primitives": [{"attributes": attrs, "indices": self.indices(idx), "material": material}]})
        return len(self.j["meshes"]) - 1

    def node(self, name, parent=None, t=(0, 0, 0), mesh=None):
        n = {"name": name, "translation": list(t)}
        if mesh is not None: n["mesh"] = mesh
        self.j["nodes"].append(n)
        i = len(self.j["nodes"]) - 1
        if parent is None: self.j["scenes"][0]["nodes"].append(i)
        else: self.j["nodes"][parent].setdefault("children", []).append(i)
        return i

    def clip(self, name, tracks):
        """tracks: (node, path, times, values-per-key)"""
        samplers, channels = [], []
        for node, path, times, values in tracks:
            comps = len(values[0])
            flat = [c for v in values for c in v]
            samplers.append({"input": self.acc(list(times), "SCALAR", 1, None, True),
                             "output": self.acc(flat, {3: "VEC3", 4: "VEC4"}[comps], comps), "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        self.j["animations"].append({"name": name, "samplers": samplers, "channels": channels})

    def write(self, path):
        self.j["buffers"] = [{"byteLength": len(self.bin)}]
        js = json.dumps(self.j, separators=(",", ":")).encode()
        js += b" " * (-len(js) % 4)
        while len(self.bin) % 4: self.bin.append(0)
        body = struct.pack("<II", len(js), 0x4E4F534A) + js + struct.pack("<II", len(self.bin), 0x004E4942) + bytes(self.bin)
        with open(path, "wb") as f:
            f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)

def rot_x(deg):
    r = math.radians(deg) / 2
    return [math.sin(r), 0, 0, math.cos(r)]

def main(out):
    g = Gltf()
    img = png(4, 4, lambda x, y: (255, 220, 180, 255) if (x + y) % 2 else (250, 200, 160, 255))
    g.j["images"] = [{"bufferView": g.view(img), "mimeType": "image/png", "name": "skin"}]
    g.j["textures"] = [{"source": 0}]
    skin = g.material([1, 1, 1, 1], 0)
    blue, red, dark, white = (g.material(c) for c in ([0.2, 0.4, 0.9, 1], [0.9, 0.2, 0.2, 1], [0.1, 0.1, 0.1, 1], [1, 1, 1, 1]))
    hips = g.node("Hips", None, (0, 0.5, 0))
    torso = g.node("Torso", hips, (0, 0.05, 0), g.box((0.4, 0.4, 0.25), (0, 0.2, 0), blue))
    head = g.node("Head", torso, (0, 0.4, 0), g.box((0.5, 0.5, 0.45), (0, 0.25, 0), skin))
    for side, x in (("L", 0.1), ("R", -0.1)):
        g.node("Eye" + side, head, (x, 0.3, 0.23), g.box((0.06, 0.08, 0.02), (0, 0, 0), dark))
        g.node("Brow" + side, head, (x, 0.38, 0.23), g.box((0.08, 0.02, 0.02), (0, 0, 0), dark))
    for mouth in ("Smile", "Frown", "Open"):
        g.node("Mouth_" + mouth, head, (0, 0.15, 0.23), g.box((0.12, 0.03, 0.02), (0, 0, 0), red))
    for side, x in (("L", 0.25), ("R", -0.25)):
        g.node("Arm" + side, torso, (x, 0.35, 0), g.box((0.1, 0.35, 0.1), (0, -0.17, 0), skin))
        g.node("Leg" + side, hips, (x * 0.4, 0, 0), g.box((0.12, 0.5, 0.12), (0, -0.25, 0), dark))
    # Vertex-coloured: darker at the bottom, as baked shading would be.
    shade = lambda p: [0.5 + 0.25 * (p[1] + 1)] * 3 + [1]
    for part, parent, size, centre in (("Cloth", torso, (0.44, 0.3, 0.29), (0, 0.15, 0)),
                                       ("Hair", head, (0.52, 0.15, 0.47), (0, 0.5, 0)),
                                       ("Shoes", hips, (0.3, 0.06, 0.16), (0, -0.47, 0.02))):
        for k, mat in ((0, blue), (1, red)):
            g.node("%s_%d" % (part, k), parent, (0, 0, 0), g.box(size, centre, mat, shade))
    g.clip("idle", [(torso, "scale", (0, 1, 2), ([1, 1, 1], [1, 1.03, 1], [1, 1, 1]))])
    eyes = [g.j["nodes"].index(n) for n in g.j["nodes"] if n["name"] in ("EyeL", "EyeR")]
    g.clip("blink", [(e, "scale", (0, 0.08, 0.16), ([1, 1, 1], [1, 0.1, 1], [1, 1, 1])) for e in eyes])
    legs = [i for i, n in enumerate(g.j["nodes"]) if n["name"] in ("LegL", "LegR")]
    g.clip("run", [(legs[0], "rotation", (0, 0.25, 0.5), (rot_x(0), rot_x(40), rot_x(0))),
                   (legs[1], "rotation", (0, 0.25, 0.5), (rot_x(0), rot_x(-40), rot_x(0))),
                   (hips, "translation", (0, 0.25, 0.5), ([0, 0.5, 0], [0, 0.55, 0], [0, 0.5, 0]))])
    g.clip("cheer", [(hips, "translation", (0, 0.3, 0.6), ([0, 0.5, 0], [0, 0.8, 0], [0, 0.5, 0]))])
    g.write(out)

if __name__ == "__main__":
    main(sys.argv[1])
