#!/usr/bin/python3
"""Draws the game's application icon: a quill over an open exercise book on a round,
sky-blue badge. Writes packaging/com.tovrelle.quillora.png (256x256, RGBA).

Run: /usr/bin/python3 tools/make_icon.py   (needs python3-pil; the output is committed)
"""
from pathlib import Path

from PIL import Image, ImageDraw

SIZE = 256
SCALE = 4  # drawn large, then reduced, for smooth edges
OUT = Path(__file__).resolve().parent.parent / "packaging" / "com.tovrelle.quillora.png"


def s(v):
    return int(v * SCALE)


def draw():
    big = SIZE * SCALE
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # Badge: a warm yellow ring round a sky-blue disc.
    d.ellipse([s(8), s(8), s(248), s(248)], fill=(255, 196, 61, 255))
    d.ellipse([s(20), s(20), s(236), s(236)], fill=(88, 170, 240, 255))
    # Open book: two white pages with a shadowed spine and ruled lines.
    left = [(s(44), s(150)), (s(128), s(168)), (s(128), s(214)), (s(44), s(196))]
    right = [(s(128), s(168)), (s(212), s(150)), (s(212), s(196)), (s(128), s(214))]
    d.polygon(left, fill=(255, 255, 255, 255))
    d.polygon(right, fill=(246, 246, 250, 255))
    d.line([(s(128), s(168)), (s(128), s(214))], fill=(150, 160, 185, 255), width=s(3))
    for i in range(3):
        y = 168 + i * 12
        d.line([(s(56), s(y - 12 + 2)), (s(118), s(y + 2))], fill=(170, 200, 235, 255), width=s(2))
        d.line([(s(138), s(y + 2)), (s(200), s(y - 12 + 2))], fill=(170, 200, 235, 255), width=s(2))
    # Quill: a red feather leaning right, its nib touching the right-hand page.
    feather = [(s(150), s(176)), (s(196), s(44)), (s(214), s(40)), (s(206), s(70)), (s(160), s(178))]
    d.polygon(feather, fill=(232, 72, 85, 255))
    d.line([(s(154), s(182)), (s(208), s(46))], fill=(140, 30, 45, 255), width=s(4))
    for i in range(5):
        t = 0.2 + i * 0.14
        x = 154 + (208 - 154) * t
        y = 182 + (46 - 182) * t
        d.line([(s(x), s(y)), (s(x + 14), s(y + 6))], fill=(250, 150, 155, 255), width=s(2))
    d.polygon([(s(150), s(176)), (s(160), s(178)), (s(150), s(192))], fill=(60, 60, 70, 255))
    return img.resize((SIZE, SIZE), Image.LANCZOS)


if __name__ == "__main__":
    OUT.parent.mkdir(parents=True, exist_ok=True)
    draw().save(OUT)
    print(f"wrote {OUT}")
