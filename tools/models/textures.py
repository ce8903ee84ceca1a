#!/usr/bin/python3
"""Paints the PNG textures the models use (floors, posters, labels, signs) with Pillow.

tools/models/textures.py [out dir]   (default tools/models/textures; the model scripts
embed them into the .glb files, so the game never reads these PNGs itself).
Text is set in Andika (fonts-sil-andika, SIL Open Font Licence).
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
if not os.path.exists(FONT):
    FONT = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"

# The practical's bottles: name shown, liquid colour (kept in step with props.py).
CHEMICALS = {
    "Hcl": ("HCl", "#9be15d"),
    "Iodine": ("Iodine", "#8b3fa8"),
    "Zinc": ("Zinc", "#b8c2cc"),
    "Sodium": ("Sodium", "#f4f4f4"),
    "Copper": ("Copper", "#e07b39"),
    "Sulphur": ("Sulphur", "#f2d22e"),
}


def font(size):
    return ImageFont.truetype(FONT, size)


def centred(draw, box, text, size, fill, stroke=0, stroke_fill=None):
    f = font(size)
    x0, y0, x1, y1 = box
    while size > 8:
        l, t, r, b = draw.textbbox((0, 0), text, font=f, stroke_width=stroke)
        if r - l <= (x1 - x0) * 0.92 and b - t <= (y1 - y0) * 0.9:
            break
        size -= 2
        f = font(size)
    l, t, r, b = draw.textbbox((0, 0), text, font=f, stroke_width=stroke)
    draw.text(((x0 + x1 - (r - l)) / 2 - l, (y0 + y1 - (b - t)) / 2 - t), text, font=f, fill=fill,
              stroke_width=stroke, stroke_fill=stroke_fill)


def wood_floor(path, base=(196, 142, 88)):
    rnd = random.Random(7)
    im = Image.new("RGB", (512, 512), base)
    d = ImageDraw.Draw(im)
    plank = 64
    for row in range(512 // plank):
        offset = rnd.randrange(0, 512)
        tint = rnd.uniform(-18, 18)
        col = tuple(max(0, min(255, int(c + tint))) for c in base)
        d.rectangle([0, row * plank, 512, row * plank + plank - 1], fill=col)
        for _ in range(18):
            y = row * plank + rnd.randrange(4, plank - 4)
            x = rnd.randrange(0, 512)
            d.line([x, y, x + rnd.randrange(40, 160), y], fill=tuple(int(c * 0.9) for c in col), width=1)
        d.line([0, row * plank, 512, row * plank], fill=tuple(int(c * 0.7) for c in base), width=3)
        for x in (offset, (offset + 256) % 512):
            d.line([x, row * plank, x, row * plank + plank], fill=tuple(int(c * 0.72) for c in base), width=3)
    im.save(path)


def tiles(path, a, b, n=8, grout=(235, 235, 235)):
    im = Image.new("RGB", (512, 512), grout)
    d = ImageDraw.Draw(im)
    s = 512 // n
    for i in range(n):
        for j in range(n):
            d.rectangle([i * s + 2, j * s + 2, i * s + s - 3, j * s + s - 3], fill=a if (i + j) % 2 else b)
    im.save(path)


def dance_floor(path):
    colours = [(255, 94, 135), (255, 196, 61), (84, 199, 236), (139, 111, 232), (96, 214, 140)]
    im = Image.new("RGB", (512, 512), (40, 30, 60))
    d = ImageDraw.Draw(im)
    s = 64
    rnd = random.Random(3)
    for i in range(8):
        for j in range(8):
            c = colours[rnd.randrange(len(colours))]
            d.rounded_rectangle([i * s + 3, j * s + 3, i * s + s - 4, j * s + s - 4], 8, fill=c)
            d.ellipse([i * s + 12, j * s + 12, i * s + 28, j * s + 28], fill=tuple(min(255, x + 60) for x in c))
    im.save(path)


def pool_tiles(path):
    im = Image.new("RGB", (256, 256), (210, 236, 245))
    d = ImageDraw.Draw(im)
    for i in range(8):
        for j in range(8):
            c = (70, 170, 220) if (i * 7 + j * 3) % 5 else (52, 140, 200)
            d.rectangle([i * 32 + 1, j * 32 + 1, i * 32 + 30, j * 32 + 30], fill=c)
    im.save(path)


def water(path):
    im = Image.new("RGB", (256, 256), (56, 168, 230))
    d = ImageDraw.Draw(im)
    rnd = random.Random(11)
    for _ in range(70):
        x, y = rnd.randrange(0, 256), rnd.randrange(0, 256)
        w = rnd.randrange(16, 48)
        d.arc([x, y, x + w, y + w // 3], 200, 340, fill=(170, 225, 250), width=2)
    im.save(path)


def label(path, name, liquid):
    """A bottle's label: the name large and dark on white, a coloured band above."""
    im = Image.new("RGB", (512, 256), (255, 255, 255))
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, 512, 40], fill=liquid)
    d.rectangle([0, 216, 512, 256], fill=liquid)
    centred(d, (10, 44, 502, 212), name, 150, (20, 24, 40))
    im.save(path)


def card(path, name, liquid):
    """The name card in front of a bottle."""
    im = Image.new("RGB", (512, 192), (255, 253, 240))
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([4, 4, 507, 187], 24, outline=liquid, width=14)
    centred(d, (24, 18, 488, 174), name, 130, (20, 24, 40))
    im.save(path)


def poster(path, title, bg, items, fg=(255, 255, 255)):
    im = Image.new("RGB", (512, 384), bg)
    d = ImageDraw.Draw(im)
    d.rectangle([10, 10, 501, 373], outline=(255, 255, 255), width=8)
    centred(d, (20, 18, 492, 110), title, 80, fg)
    if items:
        cols = len(items)
        w = 472 / cols
        for i, (text, colour) in enumerate(items):
            x0 = 20 + i * w
            d.ellipse([x0 + 6, 130, x0 + w - 6, 130 + w - 12], fill=colour)
            centred(d, (x0 + 6, 130, x0 + w - 6, 130 + w - 12), text, 70, (30, 30, 50))
    im.save(path)


def planets(path):
    im = Image.new("RGB", (512, 384), (24, 32, 80))
    d = ImageDraw.Draw(im)
    rnd = random.Random(5)
    for _ in range(60):
        x, y = rnd.randrange(0, 512), rnd.randrange(0, 384)
        d.ellipse([x, y, x + 3, y + 3], fill=(255, 255, 220))
    d.ellipse([-120, 120, 60, 300], fill=(255, 200, 60))
    for i, (r, c) in enumerate([(10, (180, 160, 140)), (16, (230, 180, 90)), (18, (70, 140, 230)),
                                (13, (220, 90, 60)), (34, (220, 170, 120)), (28, (230, 210, 150))]):
        x = 110 + i * 66
        d.ellipse([x - r, 210 - r, x + r, 210 + r], fill=c)
    centred(d, (20, 18, 492, 110), "Our Planets", 76, (255, 255, 255))
    im.save(path)


def periodic(path):
    im = Image.new("RGB", (512, 384), (250, 250, 245))
    d = ImageDraw.Draw(im)
    centred(d, (20, 10, 492, 80), "Elements", 64, (30, 40, 90))
    syms = ["H", "He", "Li", "C", "N", "O", "Na", "Mg", "Al", "S", "Cl", "K", "Ca", "Fe", "Cu", "Zn", "I", "Ag"]
    cols = [(255, 170, 170), (170, 210, 255), (190, 240, 170), (255, 230, 150)]
    for i, s in enumerate(syms):
        x, y = 22 + (i % 6) * 78, 96 + (i // 6) * 92
        d.rounded_rectangle([x, y, x + 70, y + 84], 8, fill=cols[i % 4], outline=(60, 60, 90), width=3)
        centred(d, (x, y, x + 70, y + 84), s, 46, (30, 30, 60))
    im.save(path)


def notes(path):
    im = Image.new("RGB", (512, 384), (255, 214, 102))
    d = ImageDraw.Draw(im)
    centred(d, (20, 18, 492, 100), "Let's Sing!", 80, (120, 40, 120))
    for line in range(5):
        y = 160 + line * 26
        d.line([30, y, 482, y], fill=(90, 60, 40), width=4)
    for i, (x, ln) in enumerate([(70, 3), (150, 1), (230, 4), (310, 2), (390, 0)]):
        y = 160 + ln * 26 - 13
        d.ellipse([x, y + 20, x + 40, y + 46], fill=(120, 40, 120))
        d.line([x + 38, y + 32, x + 38, y - 40], fill=(120, 40, 120), width=6)
    im.save(path)


def sign(path, text, bg, fg, size=(1024, 192)):
    im = Image.new("RGB", size, bg)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([6, 6, size[0] - 7, size[1] - 7], 30, outline=fg, width=10)
    centred(d, (30, 14, size[0] - 30, size[1] - 14), text, 140, fg)
    im.save(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "textures")
    os.makedirs(out, exist_ok=True)
    p = lambda n: os.path.join(out, n)  # noqa: E731
    wood_floor(p("floor_wood.png"))
    wood_floor(p("floor_wood_light.png"), base=(222, 184, 130))
    tiles(p("floor_lab.png"), (228, 232, 240), (196, 214, 232))
    dance_floor(p("floor_dance.png"))
    pool_tiles(p("pool_tiles.png"))
    water(p("water.png"))
    for key, (name, liquid) in CHEMICALS.items():
        colour = tuple(int(liquid[i:i + 2], 16) for i in (1, 3, 5))
        if colour[0] > 230 and colour[1] > 230:
            colour = (120, 160, 210)
        label(p(f"label_{key.lower()}.png"), name, colour)
        card(p(f"card_{key.lower()}.png"), name, colour)
    poster(p("poster_abc.png"), "A B C", (232, 78, 92),
           [("A", (255, 220, 90)), ("B", (140, 220, 255)), ("C", (180, 240, 150))])
    poster(p("poster_123.png"), "1 2 3", (60, 150, 220),
           [("1", (255, 220, 90)), ("2", (255, 160, 190)), ("3", (180, 240, 150))])
    planets(p("poster_planets.png"))
    periodic(p("poster_elements.png"))
    notes(p("poster_sing.png"))
    poster(p("poster_fit.png"), "Keep Fit!", (96, 190, 110),
           [("Run", (255, 220, 90)), ("Jump", (140, 220, 255)), ("Stretch", (255, 170, 170))])
    poster(p("poster_dance.png"), "Dance!", (150, 90, 220),
           [("Clap", (255, 220, 90)), ("Spin", (140, 220, 255)), ("Step", (255, 170, 170))])
    sign(p("sign_school.png"), "Quillora School", (36, 92, 170), (255, 255, 255))
    sign(p("sign_finish.png"), "FINISH", (230, 60, 60), (255, 255, 255), size=(1024, 256))
    print(f"[models] textures written to {out}")


if __name__ == "__main__":
    main()
