#!/usr/bin/env python3
"""Draws the pupils' outfit textures into assets/textures/ as 64x64 PNGs.

The outfit picks one of eight textures per part (cloth, hair, shoes) and the levels swap
the school uniform for sports kit; each texture is a plain colour with a soft weave, so a
model's material can be tinted or textured with it. Deterministic output.
Usage: /usr/bin/python3 tools/make_textures.py [output dir]
"""
import sys
from pathlib import Path

from PIL import Image

N = 64
CLOTH = [(46, 94, 170), (200, 60, 60), (60, 150, 80), (240, 180, 40),
         (120, 70, 160), (30, 150, 160), (230, 120, 40), (90, 90, 100)]
HAIR = [(60, 40, 25), (20, 20, 20), (200, 150, 60), (140, 60, 30),
        (90, 60, 40), (230, 200, 120), (110, 40, 40), (60, 60, 70)]
SHOES = [(30, 30, 30), (240, 240, 240), (150, 30, 30), (30, 60, 140),
         (100, 70, 40), (40, 120, 60), (200, 120, 20), (90, 90, 90)]


def weave(colour, stripe=None):
    img = Image.new("RGB", (N, N))
    px = img.load()
    for y in range(N):
        for x in range(N):
            k = 1.0 + (0.06 if (x // 2 + y // 2) % 2 else -0.06)
            c = colour
            if stripe and (y // 8) % 2 == 0:
                c = stripe
            px[x, y] = tuple(max(0, min(255, int(v * k))) for v in c)
    return img


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "textures"
    out.mkdir(parents=True, exist_ok=True)
    textures = {}
    for i in range(8):
        textures[f"PupilCloth{i}"] = weave(CLOTH[i])
        textures[f"PupilHair{i}"] = weave(HAIR[i])
        textures[f"PupilShoes{i}"] = weave(SHOES[i])
    textures["PupilUniformTexture"] = weave((46, 70, 130))
    textures["PupilSportsTexture"] = weave((230, 230, 235), stripe=(200, 50, 50))
    for name, img in textures.items():
        img.save(out / (name + ".png"), optimize=True)
    print(f"{len(textures)} textures in {out}")


if __name__ == "__main__":
    main()
