#!/usr/bin/python3
"""Draws the speech bubble's tail: a white, softly rounded triangle pointing down,
tinted by the bubble's colour in the game. Writes assets/images/ui/bubbleTail.png.

Usage: /usr/bin/python3 tools/make_bubble_tail.py   (needs python3-pil)
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

SCALE = 4  # drawn large, then scaled down for smooth edges
W, H = 64, 48


def main():
    big = Image.new("L", (W * SCALE, H * SCALE), 0)
    d = ImageDraw.Draw(big)
    d.polygon([(0, 0), (W * SCALE, 0), (W * SCALE * 0.42, H * SCALE)], fill=255)
    mask = big.filter(ImageFilter.GaussianBlur(SCALE)).resize((W, H), Image.LANCZOS)
    img = Image.new("RGBA", (W, H), (255, 255, 255, 0))
    img.putalpha(mask)
    out = Path(__file__).resolve().parent.parent / "assets" / "images" / "ui" / "bubbleTail.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    img.save(out, optimize=True)
    print(out)


if __name__ == "__main__":
    main()
