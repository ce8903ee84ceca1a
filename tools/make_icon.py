#!/usr/bin/python3
"""Draws the game's application icon: a quill over an open exercise book on a round,
sky-blue badge. Writes packaging/com.tovrelle.quillora.png (256x256, RGBA).

Run: /usr/bin/python3 tools/make_icon.py   (needs python3-pil; the output is committed)
"""
import math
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
    # Quill: a red feather leaning right, its vane widest near the top, barbs along
    # the shaft, the dark nib touching the right-hand page.
    nib = (150.0, 188.0)
    tip = (214.0, 34.0)
    dx, dy = tip[0] - nib[0], tip[1] - nib[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length  # along the shaft
    px, py = -uy, ux  # across it
    def bulge(t):  # 0 at both ends of the vane, 1 in its middle
        return max(0.0, math.sin(math.pi * (t - 0.18) / 0.82)) ** 0.8

    def at(t, w):
        return (s(nib[0] + dx * t + px * w), s(nib[1] + dy * t + py * w))
    steps = 24
    outline = []
    for i in range(steps + 1):  # one side of the vane, nib to tip
        t = 0.18 + 0.82 * i / steps
        outline.append(at(t, 20 * bulge(t)))
    for i in range(steps, -1, -1):  # and back down the other side, a little narrower
        t = 0.18 + 0.82 * i / steps
        outline.append(at(t, -14 * bulge(t)))
    d.polygon(outline, fill=(232, 72, 85, 255))
    for i in range(1, 9):  # barbs: light strokes slanting back from the shaft
        t = 0.22 + i * 0.085
        w = 18 * bulge(t)
        d.line([at(t, 0), at(t - 0.06, w)], fill=(250, 160, 165, 255), width=s(2))
        d.line([at(t, 0), at(t - 0.06, -w * 0.7)], fill=(250, 160, 165, 255), width=s(2))
    d.line([at(0.1, 0), at(1.0, 0)], fill=(150, 35, 50, 255), width=s(3))  # the shaft
    d.polygon([at(0.0, 0), at(0.12, 3), at(0.12, -3)], fill=(60, 60, 70, 255))  # the nib
    return img.resize((SIZE, SIZE), Image.LANCZOS)


if __name__ == "__main__":
    OUT.parent.mkdir(parents=True, exist_ok=True)
    draw().save(OUT)
    print(f"wrote {OUT}")
