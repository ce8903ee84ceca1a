#!/usr/bin/env python3
"""Draws the guessing lessons' pictures into assets/images/ as 128x128 PNGs.

Each animal and bird is a simple figure of ellipses, rectangles and stripes in its
typical colours with its telling feature (mane, trunk, long neck, stripes, ears...);
each colour is a swatch. The drawing is deterministic, so running this again gives the
same files byte for byte. Usage: make_pictures.py [output dir]
"""
import sys
from pathlib import Path

N = 128
SKY = (200, 230, 255)
GRASS = (120, 190, 90)


class Canvas:
    def __init__(self, bg=SKY, ground=GRASS):
        self.px = [[bg] * N for _ in range(N)]
        if ground:
            self.rect(0, 100, N, N, ground)

    def put(self, x, y, c):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(N, y1)):
            for x in range(max(0, x0), min(N, x1)):
                self.px[y][x] = c

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def stripes(self, cx, cy, rx, ry, c, every=8, width=3):
        """Vertical stripes inside an ellipse."""
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                inside = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1
                if inside and (x - cx + rx) % every < width:
                    self.put(x, y, c)

    def spots(self, cx, cy, rx, ry, c):
        for i, (dx, dy) in enumerate([(-12, -4), (6, 3), (14, -6), (-4, 6), (20, 4), (-18, 2)]):
            if abs(dx) < rx and abs(dy) < ry:
                self.ellipse(cx + dx, cy + dy, 4 + i % 2, 3, c)

    def eye(self, x, y, r=2):
        self.ellipse(x, y, r, r, (20, 20, 20))

    def png(self, path):
        from PIL import Image
        img = Image.new("RGB", (N, N))
        img.putdata([p for row in self.px for p in row])
        img.save(path, optimize=True)


def quadruped(body, legs=None, head=None, neck=0, legh=18):
    """A side view facing left: body, four legs, a head (with neck). Returns the canvas
    and where the head is."""
    c = Canvas()
    legs = legs or body
    head = head or body
    for x in (44, 54, 78, 88):
        c.rect(x, 70, x + 7, 70 + legh + 12, legs)
    c.ellipse(66, 66, 30, 16, body)
    hx, hy = 32, 52 - neck
    if neck:
        c.rect(34, hy, 46, 62, body)
    c.ellipse(hx, hy, 12, 10, head)
    c.eye(hx - 5, hy - 3)
    return c, (hx, hy)


def lion():
    c, (hx, hy) = quadruped((220, 170, 60))
    c.ellipse(hx, hy, 20, 18, (150, 80, 20))  # the mane
    c.ellipse(hx, hy, 11, 10, (225, 180, 70))
    c.eye(hx - 5, hy - 3)
    c.rect(94, 62, 110, 65, (220, 170, 60))
    c.ellipse(111, 64, 4, 4, (150, 80, 20))
    return c


def elephant():
    grey = (140, 140, 150)
    c, (hx, hy) = quadruped(grey, legh=20)
    c.ellipse(66, 62, 34, 22, grey)
    c.ellipse(hx + 8, hy + 2, 12, 15, (120, 120, 130))  # the ear
    c.rect(hx - 12, hy + 4, hx - 5, hy + 38, grey)  # the trunk
    c.eye(hx - 6, hy - 3)
    return c


def giraffe():
    c, (hx, hy) = quadruped((230, 190, 80), neck=34, legh=22)
    c.spots(66, 66, 30, 16, (150, 90, 30))
    c.rect(36, hy + 8, 44, 60, (150, 90, 30))
    return c


def zebra():
    c, (hx, hy) = quadruped((245, 245, 245))
    c.stripes(66, 66, 30, 16, (20, 20, 20))
    c.stripes(hx, hy, 12, 10, (20, 20, 20), every=7, width=2)
    c.eye(hx - 5, hy - 3)
    return c


def tiger():
    c, (hx, hy) = quadruped((240, 140, 30))
    c.stripes(66, 66, 30, 16, (30, 20, 10), every=9, width=3)
    c.ellipse(hx, hy + 4, 7, 4, (250, 240, 220))
    c.eye(hx - 5, hy - 3)
    return c


def cow():
    c, (hx, hy) = quadruped((250, 250, 250))
    c.spots(66, 66, 30, 16, (30, 30, 30))
    c.ellipse(hx - 6, hy + 5, 6, 4, (240, 170, 170))
    c.rect(hx - 2, hy - 16, hx + 1, hy - 9, (200, 200, 170))
    c.rect(hx + 6, hy - 16, hx + 9, hy - 9, (200, 200, 170))
    return c


def horse():
    brown = (140, 80, 40)
    c, (hx, hy) = quadruped(brown, neck=14, legh=24)
    c.rect(44, hy - 6, 48, 64, (60, 30, 10))  # the mane
    c.rect(94, 60, 100, 90, (60, 30, 10))  # the tail
    return c


def rabbit():
    c = Canvas()
    white = (235, 235, 235)
    c.ellipse(70, 80, 24, 20, white)
    c.ellipse(48, 58, 14, 12, white)
    c.ellipse(40, 30, 5, 18, white)
    c.ellipse(54, 30, 5, 18, white)
    c.ellipse(40, 30, 2, 13, (240, 170, 180))
    c.ellipse(54, 30, 2, 13, (240, 170, 180))
    c.eye(43, 56)
    c.ellipse(95, 82, 6, 6, (255, 255, 255))
    return c


def monkey():
    c = Canvas()
    brown = (120, 70, 30)
    c.rect(20, 10, 108, 16, (100, 60, 20))  # the branch
    c.rect(60, 16, 64, 40, brown)  # the arm up to it
    c.ellipse(64, 70, 18, 22, brown)
    c.ellipse(64, 42, 14, 13, brown)
    c.ellipse(64, 46, 9, 8, (230, 190, 150))
    c.eye(60, 40)
    c.eye(68, 40)
    c.ellipse(96, 80, 5, 10, (250, 220, 40))  # a banana
    return c


def bear():
    brown = (110, 60, 25)
    c, (hx, hy) = quadruped(brown, legh=14)
    c.ellipse(66, 62, 32, 22, brown)
    c.ellipse(hx + 4, hy - 10, 4, 4, brown)
    c.ellipse(hx - 7, hy + 3, 5, 4, (170, 120, 80))
    c.eye(hx - 5, hy - 3)
    return c


def pig():
    pink = (245, 170, 180)
    c, (hx, hy) = quadruped(pink, legh=10)
    c.ellipse(hx - 11, hy + 3, 4, 5, (220, 130, 150))  # the snout
    c.ellipse(100, 58, 5, 5, (220, 130, 150))  # the curly tail
    c.ellipse(100, 58, 2, 2, SKY)
    return c


def sheep():
    c, (hx, hy) = quadruped((245, 245, 235), legs=(40, 40, 40), head=(40, 40, 40))
    for dx, dy in [(-18, -6), (0, -10), (18, -6), (-20, 6), (20, 6), (0, 8)]:
        c.ellipse(66 + dx, 66 + dy, 12, 10, (250, 250, 240))  # the woolly coat
    c.eye(hx - 5, hy - 3, 1)
    return c


def dog():
    c, (hx, hy) = quadruped((200, 150, 90), legh=16)
    c.ellipse(hx + 6, hy + 2, 5, 10, (120, 80, 40))  # the floppy ear
    c.rect(94, 50, 99, 64, (200, 150, 90))  # the wagging tail
    c.ellipse(hx - 11, hy + 2, 3, 3, (20, 20, 20))
    return c


def cat():
    grey = (160, 160, 170)
    c, (hx, hy) = quadruped(grey, legh=12)
    for ex in (hx - 8, hx + 4):  # pointed ears
        for i in range(8):
            c.rect(ex + i // 2, hy - 8 - (8 - i), ex + 8 - i // 2, hy - 8 - (8 - i) + 1, grey)
    c.rect(94, 40, 98, 64, grey)  # the tail up
    for y in (hy + 2, hy + 5):
        c.rect(hx - 22, y, hx - 10, y + 1, (30, 30, 30))  # whiskers
    return c


def bird(body, wing, beak=(240, 170, 20), tail=None, legs=(230, 150, 40), long_legs=False):
    c = Canvas()
    if tail:
        tail(c)
    leg_top, leg_len = (78, 40) if long_legs else (78, 16)
    c.rect(60, leg_top, 63, leg_top + leg_len, legs)
    c.rect(68, leg_top, 71, leg_top + leg_len, legs)
    c.ellipse(66, 66, 22, 16, body)
    c.ellipse(72, 66, 12, 9, wing)
    c.ellipse(44, 46, 11, 10, body)
    c.eye(40, 43)
    for i in range(6):
        c.rect(26 + i, 45 + i // 2, 34, 48 - i // 3, beak)
    return c


def parrot():
    return bird((40, 180, 60), (30, 90, 200), beak=(240, 200, 40))


def peacock():
    def fan(c):
        for r, col in [(48, (20, 120, 90)), (36, (30, 80, 190)), (24, (20, 150, 110))]:
            c.ellipse(86, 52, r, r - 6, col)
        for dx, dy in [(-20, -20), (0, -30), (20, -20), (30, 0), (-28, 4)]:
            c.ellipse(86 + dx, 52 + dy, 4, 4, (230, 200, 40))
    return bird((30, 70, 180), (20, 110, 150), tail=fan)


def owl():
    c = Canvas()
    brown = (130, 90, 50)
    c.rect(10, 96, 118, 102, (90, 60, 30))
    c.ellipse(64, 68, 26, 30, brown)
    c.ellipse(64, 40, 22, 18, brown)
    for ex in (54, 74):
        c.ellipse(ex, 38, 8, 8, (250, 240, 200))  # the big eyes
        c.eye(ex, 38, 3)
    c.rect(62, 46, 66, 52, (230, 160, 30))
    c.ellipse(64, 74, 14, 16, (200, 170, 120))
    return c


def penguin():
    c = Canvas(ground=(235, 245, 255))
    c.ellipse(64, 66, 22, 32, (20, 20, 30))
    c.ellipse(64, 72, 14, 24, (250, 250, 250))
    c.ellipse(64, 36, 14, 12, (20, 20, 30))
    c.eye(60, 34)
    c.rect(48, 38, 56, 41, (240, 160, 20))
    c.rect(54, 96, 62, 100, (240, 160, 20))
    c.rect(66, 96, 74, 100, (240, 160, 20))
    return c


def flamingo():
    c = Canvas()
    pink = (245, 120, 160)
    c.rect(64, 70, 67, 112, (230, 110, 140))  # one long leg
    c.ellipse(66, 62, 20, 12, pink)
    c.rect(44, 30, 49, 60, pink)  # the long neck
    c.ellipse(44, 28, 8, 7, pink)
    c.eye(42, 26)
    c.rect(32, 28, 38, 33, (30, 30, 30))
    return c


ANIMALS = {
    "animal_lion": lion, "animal_elephant": elephant, "animal_giraffe": giraffe, "animal_zebra": zebra,
    "animal_tiger": tiger, "animal_cow": cow, "animal_horse": horse, "animal_rabbit": rabbit,
    "animal_monkey": monkey, "animal_bear": bear, "animal_pig": pig, "animal_sheep": sheep,
    "animal_dog": dog, "animal_cat": cat, "bird_parrot": parrot, "bird_peacock": peacock,
    "bird_owl": owl, "bird_penguin": penguin, "bird_flamingo": flamingo,
}

COLOURS = {
    "red": (220, 30, 30), "blue": (30, 60, 200), "green": (40, 170, 60), "yellow": (250, 220, 30),
    "orange": (250, 140, 20), "purple": (130, 40, 160), "pink": (250, 150, 190), "brown": (120, 70, 30),
    "black": (15, 15, 15), "white": (252, 252, 252), "grey": (130, 130, 130), "gold": (212, 175, 55),
    "skyblue": (120, 200, 250),
}


def swatch(rgb):
    # A frame so white and black still read as a card.
    c = Canvas(bg=(90, 90, 90), ground=None)
    c.rect(8, 8, N - 8, N - 8, rgb)
    return c


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "images"
    out.mkdir(parents=True, exist_ok=True)
    pictures = {name: draw() for name, draw in ANIMALS.items()}
    pictures.update({"colour_" + name: swatch(rgb) for name, rgb in COLOURS.items()})
    for name, canvas in pictures.items():
        canvas.png(out / (name + ".png"))
    print(f"{len(pictures)} pictures in {out}")


if __name__ == "__main__":
    main()
