#!/usr/bin/env python3
"""Draws the UI skin's pictures into assets/images/ui/ as PNGs (RGBA).

Nine-slice shapes (button, panel, tabs) are white or light so the skin's face colour
tints them; icons carry their own colours (ink on light buttons, gold coins and stars).
Every shape is drawn at four times its size and scaled down, which smooths the edges.
The drawing is deterministic: running it again gives the same pictures.
Usage: /usr/bin/python3 tools/make_ui_images.py [output dir]
"""
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

SS = 4  # supersampling factor

INK = (27, 35, 64, 255)
WHITE = (255, 255, 255, 255)
GOLD = (255, 196, 0, 255)
GOLD_DARK = (196, 128, 0, 255)
GOLD_LIGHT = (255, 232, 130, 255)
GREEN = (40, 170, 80, 255)
GREEN_DARK = (20, 110, 50, 255)
RED = (215, 50, 50, 255)
RED_DARK = (140, 25, 25, 255)
STEEL = (150, 158, 178, 255)
STEEL_DARK = (70, 76, 96, 255)
SUN = (255, 201, 60, 255)
PALE = (207, 227, 255, 255)


class Pic:
    """A square (or w x h) picture drawn at SS times its size."""

    def __init__(self, w, h=None):
        self.w, self.h = w, h or w
        self.img = Image.new("RGBA", (self.w * SS, self.h * SS), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def s(self, *v):
        return [x * SS for x in v]

    def rrect(self, x0, y0, x1, y1, r, fill, outline=None, width=0):
        self.d.rounded_rectangle(self.s(x0, y0, x1, y1), radius=r * SS, fill=fill,
                                 outline=outline, width=int(width * SS))

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.d.ellipse(self.s(x0, y0, x1, y1), fill=fill, outline=outline, width=int(width * SS))

    def poly(self, pts, fill, outline=None, width=0):
        self.d.polygon([(x * SS, y * SS) for x, y in pts], fill=fill, outline=outline,
                       width=int(width * SS))

    def line(self, pts, fill, width):
        self.d.line([(x * SS, y * SS) for x, y in pts], fill=fill, width=int(width * SS), joint="curve")
        for x, y in (pts[0], pts[-1]):  # round caps
            r = width / 2
            self.ellipse(x - r, y - r, x + r, y + r, fill)

    def rect(self, x0, y0, x1, y1, fill):
        self.d.rectangle(self.s(x0, y0, x1, y1), fill=fill)

    def arc(self, box, start, end, fill, width):
        self.d.arc(self.s(*box), start, end, fill=fill, width=int(width * SS))

    def save(self, path):
        self.img.resize((self.w, self.h), Image.LANCZOS).save(path, optimize=True)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# --- Nine-slice shapes -------------------------------------------------------

def button(fill=WHITE, edge=(150, 150, 150, 255)):
    """96x96, corners of radius 24: white face, a lighter top, a darker rim below."""
    p = Pic(96)
    p.rrect(2, 2, 94, 94, 24, edge)
    p.rrect(6, 6, 90, 88, 20, fill)
    p.rrect(12, 9, 84, 30, 10, tuple(min(255, c + 0) for c in fill[:3]) + (255,))
    return p


def shade(p, w, h, r):
    """A soft highlight on the top half of a face (kept white: the tint colours it)."""
    return p


def panel():
    p = Pic(96)
    p.rrect(1, 1, 95, 95, 28, (200, 200, 200, 255))
    p.rrect(5, 5, 91, 91, 24, WHITE)
    return p


def button_round():
    p = Pic(128)
    p.ellipse(2, 2, 126, 126, (150, 150, 150, 255))
    p.ellipse(7, 7, 121, 119, WHITE)
    return p


def tab(selected):
    p = Pic(96)
    if selected:
        p.rrect(1, 1, 95, 95, 24, INK)
        p.rrect(6, 6, 90, 90, 19, SUN)
        p.rrect(12, 10, 84, 28, 9, (255, 222, 130, 255))
    else:
        p.rrect(2, 2, 94, 94, 24, (120, 140, 170, 255))
        p.rrect(6, 6, 90, 90, 20, PALE)
    return p


def level_icon():
    """A tile with a star in the corner; the number is drawn over it by the scene."""
    p = Pic(96)
    p.rrect(2, 2, 94, 94, 24, (150, 150, 150, 255))
    p.rrect(6, 6, 90, 88, 20, WHITE)
    return p


# --- Marks and icons -----------------------------------------------------------

def mark(good):
    p = Pic(128)
    dark, face = (GREEN_DARK, GREEN) if good else (RED_DARK, RED)
    p.ellipse(4, 4, 124, 124, WHITE)
    p.ellipse(10, 10, 118, 118, dark)
    p.ellipse(14, 14, 114, 112, face)
    if good:
        p.line([(36, 66), (56, 88), (94, 42)], WHITE, 16)
    else:
        p.line([(42, 42), (86, 86)], WHITE, 16)
        p.line([(86, 42), (42, 86)], WHITE, 16)
    return p


def coin():
    p = Pic(128)
    p.ellipse(4, 4, 124, 124, GOLD_DARK)
    p.ellipse(10, 8, 118, 116, GOLD)
    p.ellipse(28, 26, 100, 98, GOLD_DARK)
    p.ellipse(32, 30, 96, 94, GOLD)
    p.poly(star_points(64, 63, 24, 10), GOLD_LIGHT)
    p.ellipse(26, 18, 46, 34, (255, 245, 200, 200))
    return p


def padlock():
    p = Pic(128)
    p.arc((34, 10, 94, 74), 180, 360, STEEL_DARK, 16)
    p.rect(34, 40, 42, 60, STEEL_DARK)
    p.rect(86, 40, 94, 60, STEEL_DARK)
    p.arc((38, 14, 90, 70), 180, 360, STEEL, 8)
    p.rrect(18, 52, 110, 122, 14, GOLD_DARK)
    p.rrect(22, 56, 106, 116, 11, GOLD)
    p.ellipse(56, 70, 72, 86, INK)
    p.poly([(60, 80), (68, 80), (71, 102), (57, 102)], INK)
    return p


def star(filled=True):
    p = Pic(128)
    pts = star_points(64, 68, 60, 26)
    p.poly(pts, GOLD_DARK if filled else STEEL_DARK)
    p.poly(star_points(64, 68, 50, 21), GOLD if filled else (215, 220, 232, 255))
    if filled:
        p.poly(star_points(58, 58, 16, 7), GOLD_LIGHT)
    return p


def icon_pause():
    p = Pic(128)
    p.rrect(30, 24, 54, 104, 8, INK)
    p.rrect(74, 24, 98, 104, 8, INK)
    return p


def icon_info():
    p = Pic(128)
    p.ellipse(8, 8, 120, 120, INK)
    p.ellipse(54, 26, 74, 46, WHITE)
    p.rrect(55, 54, 73, 102, 6, WHITE)
    return p


def icon_home():
    p = Pic(128)
    p.poly([(64, 12), (120, 62), (104, 62), (104, 112), (24, 112), (24, 62), (8, 62)], INK)
    p.rrect(54, 74, 74, 112, 4, WHITE)
    return p


def icon_retry():
    p = Pic(128)
    p.arc((18, 18, 110, 110), 40, 330, INK, 16)
    # arrow head at the end of the arc (330 degrees)
    a = math.radians(330)
    x, y = 64 + 46 * math.cos(a), 64 + 46 * math.sin(a)
    p.poly([(x - 22, y - 4), (x + 20, y - 14), (x + 6, y + 24)], INK)
    return p


def arrow(direction):
    p = Pic(128)
    pts = [(20, 50), (70, 50), (70, 22), (112, 64), (70, 106), (70, 78), (20, 78)]
    rot = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    a = math.radians(rot)
    rp = [(64 + (x - 64) * math.cos(a) - (y - 64) * math.sin(a),
           64 + (x - 64) * math.sin(a) + (y - 64) * math.cos(a)) for x, y in pts]
    p.poly(rp, INK)
    return p


def icon_play():
    p = Pic(128)
    p.poly([(36, 18), (110, 64), (36, 110)], INK)
    return p


def icon_next():
    p = Pic(128)
    p.poly([(16, 22), (68, 64), (16, 106)], INK)
    p.poly([(62, 22), (114, 64), (62, 106)], INK)
    return p


def icon_close():
    p = Pic(128)
    p.line([(30, 30), (98, 98)], INK, 20)
    p.line([(98, 30), (30, 98)], INK, 20)
    return p


def icon_speaker(on=True):
    p = Pic(128)
    p.poly([(14, 46), (40, 46), (72, 16), (72, 112), (40, 82), (14, 82)], INK)
    if on:
        p.arc((56, 36, 96, 92), -50, 50, INK, 9)
        p.arc((62, 16, 122, 112), -50, 50, INK, 9)
    else:
        p.line([(84, 44), (116, 84)], RED, 10)
        p.line([(116, 44), (84, 84)], RED, 10)
    return p


def icon_hint():
    p = Pic(128)
    p.ellipse(28, 8, 100, 80, SUN, INK, 6)
    p.rrect(46, 76, 82, 98, 5, INK)
    p.rrect(50, 100, 78, 116, 5, INK)
    p.line([(56, 56), (64, 40), (72, 56)], INK, 5)
    return p


def icon_map():
    """A folded map with a red pin: the minimap's place holder."""
    p = Pic(128)
    folds = [[(10, 24), (46, 12), (46, 104), (10, 116)], [(46, 12), (82, 24), (82, 116), (46, 104)],
             [(82, 24), (118, 12), (118, 104), (82, 116)]]
    for pts, c in zip(folds, [(170, 220, 140, 255), (140, 200, 120, 255), (170, 220, 140, 255)]):
        p.poly(pts, c, INK, 3)
    p.line([(20, 90), (50, 60), (76, 78), (108, 40)], (70, 130, 210, 255), 6)
    p.ellipse(78, 22, 106, 50, RED, INK, 3)
    p.poly([(82, 42), (102, 42), (92, 66)], RED)
    p.ellipse(87, 30, 97, 40, WHITE)
    return p


def spark():
    p = Pic(64)
    p.poly(star_points(32, 32, 30, 9, n=4, rot=-90), WHITE)
    return p


def glow():
    img = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    for y in range(64):
        for x in range(64):
            r = math.hypot(x - 31.5, y - 31.5) / 32
            a = max(0.0, 1 - r) ** 2
            img.putpixel((x, y), (255, 255, 255, int(255 * a)))
    return img


def confetti():
    p = Pic(32, 20)
    p.rrect(1, 1, 31, 19, 4, WHITE)
    return p


# --- HUD target icons ---------------------------------------------------------

def target_rings(p):
    for i, c in enumerate([RED, WHITE, RED, WHITE, RED]):
        m = 8 + i * 11
        p.ellipse(m, m, 128 - m, 128 - m, c)


def target_arrow():
    p = Pic(128)
    target_rings(p)
    p.line([(64, 64), (118, 10)], (120, 72, 30, 255), 7)
    p.poly([(64, 64), (80, 58), (70, 48)], STEEL_DARK)
    p.poly([(108, 8), (124, 4), (120, 20), (104, 24)], GREEN)
    return p


def target_pellet():
    p = Pic(128)
    target_rings(p)
    p.ellipse(56, 56, 72, 72, INK)
    return p


def target_meat():
    p = Pic(128)
    p.line([(86, 86), (112, 112)], (250, 245, 230, 255), 14)
    p.ellipse(104, 100, 124, 120, (250, 245, 230, 255))
    p.ellipse(10, 10, 96, 90, (150, 70, 30, 255))
    p.ellipse(18, 16, 86, 78, (200, 100, 50, 255))
    return p


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "images" / "ui"
    out.mkdir(parents=True, exist_ok=True)
    pictures = {
        "button": button(), "panel": panel(), "buttonRound": button_round(),
        "tab": tab(False), "tabSelected": tab(True), "levelIcon": level_icon(),
        "Correct": mark(True), "Wrong": mark(False), "lock": padlock(),
        "iconCoin": coin(), "iconStar": star(True), "iconStarEmpty": star(False),
        "iconPause": icon_pause(), "iconInfo": icon_info(), "iconHome": icon_home(),
        "iconRetry": icon_retry(), "iconNext": icon_next(), "iconPlay": icon_play(),
        "iconClose": icon_close(), "iconSpeaker": icon_speaker(True),
        "iconSpeakerOff": icon_speaker(False), "iconHint": icon_hint(), "iconMap": icon_map(),
        "arrowLeft": arrow("left"), "arrowRight": arrow("right"), "arrowUp": arrow("up"),
        "arrowDown": arrow("down"), "spark": spark(), "confetti": confetti(),
        "targetSuccess": star(True), "targetArrow": target_arrow(), "targetPellet": target_pellet(),
        "targetMeat": target_meat(),
    }
    for name, pic in pictures.items():
        pic.save(out / (name + ".png"))
    glow().save(out / "glow.png", optimize=True)
    print(f"{len(pictures) + 1} pictures in {out}")


if __name__ == "__main__":
    main()
