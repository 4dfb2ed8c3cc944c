#!/usr/bin/env python3
"""Writes the game's repetitive art sets as SVGs under assets/art/<Atlas>/ (see assets/art/README.md).

Every picture is composed from the style guide's parts: a flat shape with one dark outline, its shade on
the lower-right and a cream highlight near the top-left. Run it again after changing a set here; sprites
drawn by hand are simply left out of this script.

    python3 tools/art/make_art.py [assets folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import read_dicts  # noqa: E402
import merge_creatures  # noqa: E402
import seasonal_stalls  # noqa: E402

INK = "#2A2136"
NIGHT = "#3B3350"
PARCH = "#F4E6C8"
CREAM = "#FFF8E8"
PAL = {
    "gold": ("#F2B632", "#C98A1B"),
    "amber": ("#E07B39", "#B3562A"),
    "crimson": ("#D2404F", "#9E2B3C"),
    "rose": ("#EE8FA6", "#C2607B"),
    "leaf": ("#6CBF4F", "#458A37"),
    "moss": ("#3F7A4A", "#2C5A36"),
    "sky": ("#58ADE8", "#2F76B8"),
    "violet": ("#9464D4", "#6A3FA3"),
    "stone": ("#A7ADB7", "#737A86"),
    "wood": ("#A8693B", "#7A4826"),
    "skin": ("#F3C49A", "#D49A6C"),
    "parch": (PARCH, "#D9C39A"),
    "cream": (CREAM, "#E6D9BD"),
    "night": (NIGHT, "#26203A"),
    "ink": (INK, "#1A1422"),
    "white": ("#FFFFFF", "#D8DDE6"),
    "teal": ("#3FBFB0", "#2A8A80"),
}
GRADE = {"Rare": "sky", "Epic": "violet", "Legend": "gold", "Mystic": "crimson"}


class Pic:
    """One SVG being drawn; ids of clip paths are unique inside it."""

    def __init__(self, w, h, ow=4.0):
        self.w, self.h, self.ow = w, h, ow
        self.body = []
        self.n = 0

    def add(self, s):
        self.body.append(s)
        return self

    def part(self, shape, color, off=5, ow=None, outline=True):
        """A flat shape in a palette colour, shaded on its lower-right, outlined in ink."""
        base, dark = PAL[color] if color in PAL else (color, color)
        self.n += 1
        k = f"k{self.n}"
        ow = self.ow if ow is None else ow
        s = (f'<clipPath id="{k}">{shape}</clipPath><g clip-path="url(#{k})"><g fill="{dark}">{shape}</g>'
             f'<g fill="{base}" transform="translate({-off},{-off})">{shape}</g></g>')
        if outline:
            s += (f'<g fill="none" stroke="{INK}" stroke-width="{ow}" stroke-linejoin="round" '
                  f'stroke-linecap="round">{shape}</g>')
        return self.add(s)

    def flat(self, shape, fill, opacity=1.0):
        return self.add(f'<g fill="{fill}" opacity="{opacity}">{shape}</g>')

    def line(self, d, color=INK, w=None, opacity=1.0):
        w = self.ow if w is None else w
        return self.add(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" '
                        f'stroke-linejoin="round" opacity="{opacity}"/>')

    def hl(self, cx, cy, rx, ry, rot=-30):
        return self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{CREAM}" opacity="0.7" '
                        f'transform="rotate({rot} {cx} {cy})"/>')

    def group(self, transform, draw):
        """Draws with another Pic's helpers into a transformed group of this one."""
        sub = Pic(self.w, self.h, self.ow)
        sub.n = self.n
        draw(sub)
        self.n = sub.n
        return self.add(f'<g transform="{transform}">{"".join(sub.body)}</g>')

    def svg(self, pivot=None, border=None, ppu=None, view=None):
        attrs = f'width="{self.w}" height="{self.h}" viewBox="{view or f"0 0 {self.w} {self.h}"}"'
        if pivot:
            attrs += f' data-pivot="{pivot[0]} {pivot[1]}"'
        if border:
            attrs += ' data-border="' + " ".join(str(b) for b in border) + '"'
        if ppu:
            attrs += f' data-ppu="{ppu}"'
        return f'<svg xmlns="http://www.w3.org/2000/svg" {attrs}>\n' + "\n".join(self.body) + "\n</svg>\n"


def rr(x, y, w, h, r):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>'


def circ(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"/>'


def ell(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}"/>'


def path(d):
    return f'<path d="{d}"/>'


def poly(points):
    return '<polygon points="' + " ".join(f"{x},{y}" for x, y in points) + '"/>'


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return poly(pts)


# ---------------------------------------------------------------- goods and currencies (128 grid)

def gem(p, color, cut="round"):
    if cut == "round":
        p.part(poly([(64, 112), (16, 52), (34, 24), (94, 24), (112, 52)]), color)
        p.line("M16 52 H112 M34 24 L50 52 L64 112 L78 52 L94 24 M50 52 L64 24 L78 52", w=p.ow * 0.6)
    elif cut == "hex":
        p.part(poly([(64, 12), (108, 38), (108, 90), (64, 116), (20, 90), (20, 38)]), color)
        p.line("M64 12 V40 M20 38 L44 52 M108 38 L84 52 M44 52 H84 V76 H44 Z M44 76 L20 90 M84 76 L108 90 "
               "M64 116 V76", w=p.ow * 0.6)
    else:  # shard
        p.part(poly([(58, 10), (92, 44), (80, 118), (40, 112), (30, 48)]), color)
        p.line("M58 10 L60 62 L80 118 M30 48 L60 62 L92 44", w=p.ow * 0.6)
    p.hl(42, 38, 10, 5)


def coin(p, color, emblem):
    p.part(circ(64, 64, 50), color)
    p.add(f'<circle cx="64" cy="64" r="36" fill="none" stroke="{PAL[color][1]}" stroke-width="{p.ow * 1.2}"/>')
    emblem(p)
    p.hl(40, 36, 12, 6)


def clover(p):
    for dx, dy in ((0, -14), (14, 0), (0, 14), (-14, 0)):
        p.part(circ(64 + dx, 62 + dy, 11), "leaf", off=3, ow=p.ow * 0.7)
    p.line("M64 64 L70 92", w=p.ow * 0.8)


def crown_emblem(p):
    p.part(poly([(38, 82), (34, 46), (50, 60), (64, 40), (78, 60), (94, 46), (90, 82)]), "crimson", off=3,
           ow=p.ow * 0.7)


def star_emblem(p):
    p.part(star(64, 64, 26, 12), "cream", off=3, ow=p.ow * 0.7)


def ticket(p, color, mark):
    p.part(path("M14 36 H114 V54 A10 10 0 0 0 114 74 V92 H14 V74 A10 10 0 0 0 14 54 Z"), color)
    p.line("M84 40 V88", color=CREAM, w=p.ow * 0.8, opacity=0.8)
    mark(p)
    p.hl(30, 46, 10, 4, rot=0)


def bottle(p, color, neck="long"):
    if neck == "long":
        p.part(path("M52 10 H76 V40 C96 50 98 62 98 78 V112 H30 V78 C30 62 32 50 52 40 Z"), color)
        p.part(rr(46, 68, 36, 28, 4), "parch", off=3)
    else:
        p.part(path("M40 44 H88 C102 44 106 58 106 70 V106 C106 114 100 118 92 118 H36 C28 118 22 114 22 106 V70"
                    " C22 58 26 44 40 44 Z"), color)
        p.part(rr(52, 20, 24, 24, 4), "gold")
    p.hl(44, 56, 6, 12, rot=10)


def draw_currency(p, cid):
    """One silhouette per currency: the HUD, rewards and fly-ins tell them apart without colour."""
    if cid == 1:  # gems
        gem(p, "sky", "round")
    elif cid == 2:  # cohesion: a heart held by a ring
        p.part(path("M64 110 C28 84 12 64 12 44 C12 26 26 14 42 14 C52 14 60 20 64 28 C68 20 76 14 86 14 "
                    "C102 14 116 26 116 44 C116 64 100 84 64 110 Z"), "rose")
        p.hl(36, 36, 10, 6)
    elif cid == 3:  # contract: a scroll with a wax seal
        p.part(rr(24, 16, 80, 96, 8), "parch")
        p.line("M38 38 H90 M38 54 H90 M38 70 H72", color=PAL["parch"][1], w=p.ow * 1.2)
        p.part(circ(84, 92, 18), "crimson")
        p.part(star(84, 92, 8, 4), "gold", off=2, ow=p.ow * 0.5)
    elif cid == 4:  # gun
        p.part(path("M14 40 H108 V62 H64 L58 70 H48 L40 112 H18 L26 62 H14 Z"), "stone")
        p.part(rr(44, 60, 20, 14, 3), "wood", off=2)
        p.line("M94 40 V32 H104 V40", w=p.ow * 0.8)
    elif cid == 5:  # catnip: a sprig
        p.line("M64 118 C62 90 64 60 66 22", w=p.ow * 1.6)
        for y, side in ((30, 1), (50, -1), (70, 1), (90, -1)):
            x2 = 64 + side * 34
            p.part(path(f"M65 {y + 10} C{64 + side * 10} {y - 10} {x2} {y - 12} {x2} {y} "
                        f"C{x2 - side * 6} {y + 14} {64 + side * 10} {y + 16} 65 {y + 10} Z"), "leaf", off=3)
    elif cid == 6:  # meat: a drumstick
        p.part(path("M22 98 L42 78 C30 50 48 18 78 16 C104 14 116 40 108 62 C100 86 70 94 52 86 L32 106 "
                    "C36 118 22 122 18 112 C8 112 10 96 22 98 Z"), "amber")
        p.part(circ(26, 108, 7), "cream", off=2, ow=p.ow * 0.6)
        p.hl(72, 34, 12, 6)
    elif cid == 7:  # emerald
        gem(p, "leaf", "hex")
    elif cid == 8:  # ruby
        p.part(poly([(64, 116), (14, 58), (40, 20), (88, 20), (114, 58)]), "crimson")
        p.line("M14 58 H114 M40 20 L64 58 L88 20 M64 58 V116", w=p.ow * 0.6)
        p.hl(44, 36, 10, 5)
    elif cid == 9:  # rum
        bottle(p, "wood")
    elif cid == 10:  # pill: a two-colour capsule
        p.group("rotate(-40 64 64)", lambda q: (q.part(path("M64 40 H40 A24 24 0 0 0 40 88 H64 Z"), "crimson"),
                                               q.part(path("M64 40 H88 A24 24 0 0 1 88 88 H64 Z"), "white")))
        p.hl(44, 62, 8, 4)
    elif cid == 11:  # crates
        p.part(rr(16, 28, 96, 84, 6), "wood")
        p.line("M16 54 H112 M16 86 H112 M28 28 L100 112 M100 28 L28 112", color=PAL["wood"][1], w=p.ow * 1.2)
        p.add(f'<rect x="16" y="28" width="96" height="84" rx="6" fill="none" stroke="{INK}" stroke-width="{p.ow}"/>')
    elif cid == 12:  # barrels
        p.part(path("M30 16 H98 C112 40 112 88 98 112 H30 C16 88 16 40 30 16 Z"), "wood")
        p.line("M22 40 H106 M22 88 H106", color=PAL["stone"][1], w=p.ow * 1.6)
        p.line("M64 16 V112", color=PAL["wood"][1], w=p.ow * 0.8)
        p.hl(38, 30, 8, 4)
    elif cid == 13:  # cigars
        p.group("rotate(-25 64 64)", lambda q: (q.part(rr(10, 50, 108, 28, 14), "wood"),
                                               q.part(rr(72, 48, 14, 32, 3), "gold", off=2),
                                               q.part(rr(10, 50, 14, 28, 7), "amber", off=2)))
        p.line("M100 34 C106 24 96 18 104 8", color=PAL["stone"][0], w=p.ow)
    elif cid == 14:  # perfume
        p.part(rr(28, 48, 72, 68, 18), "violet")
        p.part(rr(52, 30, 24, 20, 4), "gold")
        p.part(circ(64, 20, 10), "rose", off=2)
        p.hl(44, 66, 8, 12, rot=10)
    elif cid == 15:  # lucky coin
        coin(p, "gold", clover)
    elif cid == 16:  # key
        p.part(path("M40 16 A28 28 0 1 1 39.9 16 Z M40 32 A12 12 0 1 0 40.1 32 Z"), "gold")
        p.part(path("M60 58 L112 110 L100 122 L92 114 L84 122 L76 114 L84 106 L50 72 Z"), "gold")
        p.hl(28, 30, 8, 4)
    elif cid == 17:  # boss coin: dark, crowned
        coin(p, "night", crown_emblem)
    elif cid == 18:  # jewels: a ring with a stone
        p.add(f'<circle cx="64" cy="78" r="34" fill="none" stroke="{INK}" stroke-width="{p.ow * 4.5}"/>')
        p.add(f'<circle cx="64" cy="78" r="34" fill="none" stroke="{PAL["gold"][0]}" stroke-width="{p.ow * 2.5}"/>')
        p.part(poly([(64, 56), (42, 34), (50, 14), (78, 14), (86, 34)]), "sky")
        p.hl(54, 24, 6, 3)
    elif cid == 19:  # paintings
        p.part(rr(14, 20, 100, 88, 6), "gold")
        p.part(rr(28, 34, 72, 60, 2), "sky", off=3)
        p.part(path("M28 94 L52 62 L68 80 L80 66 L100 94 Z"), "leaf", off=3, ow=p.ow * 0.6)
        p.part(circ(84, 48, 7), "cream", off=1, ow=p.ow * 0.5)
    elif cid == 20:  # watches
        p.part(rr(46, 8, 36, 112, 10), "wood")
        p.part(circ(64, 64, 32), "gold")
        p.part(circ(64, 64, 22), "cream", off=3)
        p.line("M64 64 V50 M64 64 L74 70", w=p.ow * 0.8)
    elif cid == 21:  # cars
        p.part(path("M10 86 V70 C10 62 16 58 24 56 L38 36 C42 30 48 28 56 28 H80 C88 28 94 32 98 38 L108 56 "
                    "C114 58 118 62 118 70 V86 Z"), "crimson")
        p.part(path("M42 56 L52 40 H64 V56 Z M72 56 V40 H86 L94 56 Z"), "sky", off=2, ow=p.ow * 0.6)
        for x in (34, 94):
            p.part(circ(x, 88, 14), "night", off=3)
            p.part(circ(x, 88, 5), "stone", off=1, ow=p.ow * 0.5)
    elif cid == 22:  # gold bars
        for x, y in ((16, 72), (66, 72), (41, 36)):
            p.part(poly([(x + 8, y), (x + 38, y), (x + 46, y + 34), (x, y + 34)]), "gold")
            p.hl(x + 16, y + 9, 8, 3, rot=0)
    elif cid == 23:  # ad ticket
        ticket(p, "gold", lambda q: q.part(poly([(44, 48), (68, 64), (44, 80)]), "crimson", off=2))
    elif cid == 24:  # steak
        p.part(path("M20 64 C20 34 48 18 76 22 C104 26 116 50 108 74 C100 100 72 110 48 104 C30 100 20 84 20 64 Z"),
               "crimson")
        p.line("M44 60 C56 50 70 52 80 62", color=CREAM, w=p.ow * 1.6)
        p.part(circ(70, 76, 8), "cream", off=2, ow=p.ow * 0.6)
    elif cid == 25:  # sniper ticket: ticket with a crosshair
        def mark(q):
            q.add(f'<circle cx="54" cy="64" r="16" fill="none" stroke="{INK}" stroke-width="{q.ow}"/>')
            q.line("M54 42 V86 M32 64 H76", w=q.ow * 0.8)
        ticket(p, "sky", mark)
    elif cid == 26:  # sniper point: a target
        p.part(circ(64, 64, 52), "crimson")
        p.part(circ(64, 64, 36), "white", off=3)
        p.part(circ(64, 64, 18), "crimson", off=2)
        p.line("M64 4 V30 M64 98 V124 M4 64 H30 M98 64 H124", w=p.ow * 1.2)
    elif cid == 27:  # gun parts: a gear and a bolt
        teeth = []
        for i in range(16):
            a = math.radians(i * 22.5)
            r = 52 if i % 2 == 0 else 40
            teeth.append((round(64 + r * math.cos(a), 1), round(64 + r * math.sin(a), 1)))
        p.part(poly(teeth), "stone")
        p.part(circ(64, 64, 16), "night", off=2)
        p.hl(44, 40, 8, 4)
    elif cid == 29:  # event cash: a banknote with a star
        p.group("rotate(-12 64 64)", lambda q: (q.part(rr(8, 32, 112, 64, 8), "leaf"),
                                               q.part(circ(64, 64, 18), "cream", off=2),
                                               q.part(star(64, 64, 12, 5), "gold", off=1, ow=q.ow * 0.5)))
    elif cid == 30:  # event coin: silver with a star
        coin(p, "stone", star_emblem)
    elif cid == 31:  # legend shard
        gem(p, "amber", "shard")
    else:
        raise ValueError(cid)


CURRENCIES = [c for c in range(1, 32) if c != 28]


# ---------------------------------------------------------------- facilities (192 grid, pivot at the door)

FACILITIES = {
    # idx: (wall, roof colour, roof kind, width, height, goods, feature)
    1: ("stone", "crimson", "gate", 150, 96, None, "banner"),
    2: ("white", "sky", "spire", 96, 74, 2, "bell"),
    3: ("wood", "amber", "gable", 132, 64, 4, "saw"),
    4: ("moss", "moss", "mound", 140, 70, 3, "paw"),
    5: ("stone", "gold", "altar", 120, 46, None, "fire"),
    6: ("stone", "stone", "cliff", 146, 86, 5, "pick"),
    7: ("white", "leaf", "dome", 110, 66, 10, "flask"),
    8: ("parch", "violet", "columns", 136, 70, 9, "book"),
    9: ("night", "stone", "fort", 144, 84, None, "doors"),
    10: ("crimson", "gold", "casino", 140, 76, 15, "slot"),
    11: ("crimson", "night", "gable", 124, 66, 11, "anvil"),
    12: ("stone", "amber", "furnace", 110, 70, 12, "chimney"),
    13: ("wood", "crimson", "saw_roof", 140, 62, 13, "chimney2"),
    14: ("violet", "night", "flat", 112, 72, 14, "flame"),
    15: ("teal", "teal", "awning", 128, 64, 18, "glass"),
    16: ("cream", "crimson", "awning", 132, 64, 19, "cloche"),
    17: ("stone", "wood", "shack", 104, 56, 20, "lock"),
    18: ("cream", "gold", "gable", 120, 68, 21, "ring"),
    19: ("wood", "stone", "flat", 136, 58, 22, "hazard"),
    20: ("parch", "gold", "grand", 156, 78, 24, "dome_top"),
}
GROUND = 173  # 192 * 0.9: the door step


def building(p, idx):
    wall, roof, kind, w, h, goods, feature = FACILITIES[idx]
    x0 = (192 - w) // 2 - 8
    x1 = x0 + w
    top = GROUND - h
    depth = 16
    p.flat(ell(96, GROUND + 2, w / 2 + 20, 11), INK, 0.18)
    if kind == "gate":
        for tx in (x0, x1 - 36):
            p.part(rr(tx, top - 22, 36, h + 22, 4), wall)
            p.part(poly([(tx - 4, top - 22), (tx + 18, top - 52), (tx + 40, top - 22)]), roof)
        p.part(path(f"M{x0 + 36} {top + 8} H{x1 - 36} V{GROUND} H{x1 - 52} V{top + 48} "
                    f"A22 22 0 0 0 {x0 + 52} {top + 48} V{GROUND} H{x0 + 36} Z"), wall)
        p.part(rr(x0 + 30, top, w - 60, 14, 3), roof, off=3)
        p.part(path(f"M{x0 + 8} {top - 12} h20 v36 l-10 -8 l-10 8 Z"), roof, off=3)
        p.part(path(f"M{x1 - 28} {top - 12} h20 v36 l-10 -8 l-10 8 Z"), roof, off=3)
        return
    if kind == "altar":
        p.part(rr(x0, GROUND - 20, w, 20, 4), wall)
        p.part(rr(x0 + 16, GROUND - 44, w - 32, 26, 4), wall)
        for cx in (x0 + 6, x1 - 22):
            p.part(rr(cx, GROUND - 110, 16, 90, 3), "cream")
            p.part(rr(cx - 4, GROUND - 116, 24, 10, 3), roof, off=2)
        p.part(path(f"M{x0 + 40} {GROUND - 44} L{x0 + 48} {GROUND - 64} H{x1 - 48} L{x1 - 40} {GROUND - 44} Z"),
               roof)
        p.part(path(f"M96 {GROUND - 66} C78 {GROUND - 84} 88 {GROUND - 104} 96 {GROUND - 122} "
                    f"C104 {GROUND - 104} 114 {GROUND - 84} 96 {GROUND - 66} Z"), "amber")
        p.part(path(f"M96 {GROUND - 68} C88 {GROUND - 78} 92 {GROUND - 90} 96 {GROUND - 98} "
                    f"C100 {GROUND - 90} 104 {GROUND - 78} 96 {GROUND - 68} Z"), "gold", off=2, ow=2)
        return
    if kind == "mound":
        p.part(path(f"M{x0} {GROUND} C{x0} {top - 20} {x1} {top - 20} {x1} {GROUND} Z"), wall)
        p.part(path(f"M{x0 + 40} {GROUND} C{x0 + 40} {top + 26} {x1 - 40} {top + 26} {x1 - 40} {GROUND} Z"),
               "night", off=3)
        p.part(ell(x0 + 24, top + 30, 14, 8), "leaf", off=3)
        p.part(ell(x1 - 30, top + 20, 18, 9), "leaf", off=3)
        sign(p, goods, x1 - 20, top + 56, 20)
        paw(p, 96, GROUND - 34)
        return
    if kind == "cliff":
        p.part(poly([(x0, GROUND), (x0 + 10, top + 10), (x0 + 40, top - 16), (x0 + 78, top + 4), (x1 - 30, top - 24),
                     (x1, top + 20), (x1, GROUND)]), wall)
        p.line(f"M{x0 + 30} {top + 30} L{x0 + 50} {top + 60} M{x1 - 50} {top + 10} L{x1 - 40} {top + 50}",
               color=PAL["stone"][1], w=4)
        p.part(rr(x0 + 46, GROUND - 40, 56, 40, 6), "night", off=3)
        p.part(rr(x0 + 14, GROUND - 22, 26, 22, 3), "wood", off=2)
        pick(p, x1 - 40, GROUND - 30)
        sign(p, goods, x0 + 30, top + 34, 20)
        return
    # a house: front wall, side wall, then the roof of its kind
    p.part(poly([(x1, top), (x1 + depth, top - 10), (x1 + depth, GROUND - 10), (x1, GROUND)]), PAL[wall][1], off=0)
    p.part(rr(x0, top, w, h, 3), wall)
    if kind in ("gable", "shack"):
        p.part(poly([(x0 - 10, top + 4), (96 - 8 + (x1 - x0 - w) // 2, top - 44 + (10 if kind == "shack" else 0)),
                     (x1 + 10, top + 4)]), roof)
        p.part(poly([(x1 + 10, top + 4), (96 - 8, top - 44 + (10 if kind == "shack" else 0)),
                     (96 + 8, top - 54 + (10 if kind == "shack" else 0)), (x1 + depth + 10, top - 6)]), PAL[roof][1],
               off=0)
    elif kind == "spire":
        p.part(poly([(x0 - 8, top + 4), (96 - 8, top - 30), (x1 + 8, top + 4)]), roof)
        p.part(rr(96 - 22, top - 66, 28, 44, 2), wall)
        p.part(poly([(96 - 28, top - 64), (96 - 8, top - 112), (96 + 12, top - 64)]), roof)
        p.line(f"M{96 - 8} {top - 112} V{top - 126} M{96 - 14} {top - 120} H{96 - 2}", w=4)
    elif kind == "dome":
        p.part(path(f"M{x0 + 6} {top + 2} A{w / 2 - 6} {w / 2 - 10} 0 0 1 {x1 - 6} {top + 2} Z"), roof)
        p.hl(x0 + 32, top - 26, 10, 6)
    elif kind in ("columns", "grand"):
        p.part(poly([(x0 - 12, top + 2), (96 - 8, top - 40), (x1 + 12, top + 2)]), roof)
        p.part(rr(x0 - 12, top - 2, w + 24, 12, 3), PAL[roof][1])
        for i in range(5):
            cx = x0 + 8 + i * (w - 24) / 4
            p.part(rr(cx, top + 12, 12, h - 16, 2), "cream", off=2, ow=3)
        if kind == "grand":
            p.part(path(f"M{96 - 36} {top - 26} A28 30 0 0 1 {96 + 20} {top - 26} Z"), "gold")
            p.line(f"M{96 - 8} {top - 56} V{top - 70}", w=4)
    elif kind == "fort":
        p.part(rr(x0 - 6, top - 18, w + 12, 22, 2), roof)
        for i in range(6):
            p.part(rr(x0 - 6 + i * (w + 12 - 16) / 5, top - 30, 16, 14, 1), roof, off=2, ow=3)
    elif kind == "casino":
        p.part(rr(x0 - 8, top - 30, w + 16, 34, 8), roof)
        for i in range(7):
            p.part(circ(x0 + 4 + i * (w - 8) / 6, top - 13, 5), "crimson" if i % 2 else "cream", off=1, ow=2)
    elif kind == "furnace":
        p.part(rr(x0, top - 16, w, 18, 2), roof)
    elif kind == "saw_roof":
        teeth = [(x0 - 6, top + 2)]
        for i in range(4):
            sx = x0 - 6 + i * (w + 12) / 4
            teeth += [(sx, top - 34), (sx + (w + 12) / 4, top + 2)]
        p.part(poly(teeth), roof)
    elif kind == "flat":
        p.part(rr(x0 - 6, top - 12, w + 12, 16, 3), roof)
    elif kind == "awning":
        p.part(rr(x0 - 4, top - 26, w + 8, 28, 4), "cream")
        n = 6
        for i in range(n):
            sx = x0 - 4 + i * (w + 8) / n
            p.part(path(f"M{sx} {top - 4} h{(w + 8) / n} v16 a{(w + 8) / n / 2} 10 0 0 1 {-(w + 8) / n} 0 Z"),
                   roof if i % 2 == 0 else "cream", off=2, ow=3)
    # door and windows
    door_w = 30 if kind != "fort" else 56
    p.part(path(f"M{96 - 8 - door_w / 2} {GROUND} V{GROUND - 34} A{door_w / 2} {door_w / 2} 0 0 1 "
                f"{96 - 8 + door_w / 2} {GROUND - 34} V{GROUND} Z"), "night" if kind == "fort" else "wood", off=3)
    if kind == "fort":
        p.line(f"M{96 - 8} {GROUND} V{GROUND - 60}", w=4)
    if kind not in ("columns", "grand", "fort"):
        for wx in (x0 + 12, x1 - 36):
            p.part(rr(wx, top + 12, 24, 22, 4), "sky", off=3)
            p.line(f"M{wx + 12} {top + 12} V{top + 34}", w=2.5)
    features(p, feature, x0, x1, top, w, h)
    if goods:
        sign(p, goods, 96 - 8, top + 22 if kind in ("columns", "grand") else top + 18, 20)


def sign(p, goods, cx, cy, r):
    if goods is None:
        return
    p.part(circ(cx, cy, r), "cream", off=3)
    s = (2 * r - 6) / 128

    def draw(q):
        q.ow = 10
        draw_currency(q, goods)

    p.group(f"translate({cx - r + 3} {cy - r + 3}) scale({s:.4f})", draw)


def paw(p, cx, cy):
    p.part(ell(cx, cy + 6, 12, 10), "cream", off=2, ow=3)
    for dx, dy in ((-14, -8), (-5, -16), (5, -16), (14, -8)):
        p.part(circ(cx + dx, cy + dy, 5), "cream", off=1, ow=2.5)


def pick(p, cx, cy):
    p.line(f"M{cx - 16} {cy + 22} L{cx + 12} {cy - 18}", color=PAL["wood"][0], w=7)
    p.part(path(f"M{cx - 6} {cy - 30} C{cx + 10} {cy - 30} {cx + 26} {cy - 20} {cx + 32} {cy - 4} "
                f"C{cx + 20} {cy - 14} {cx + 10} {cy - 18} {cx - 6} {cy - 22} Z"), "stone", off=2, ow=3)


def features(p, feature, x0, x1, top, w, h):
    if feature == "bell":
        p.part(path(f"M{96 - 18} {top - 36} C{96 - 18} {top - 56} {96 + 2} {top - 56} {96 + 2} {top - 36} Z"), "gold",
               off=2, ow=3)
    elif feature == "saw":
        teeth = []
        for i in range(24):
            a = math.radians(i * 15)
            r = 26 if i % 2 == 0 else 20
            teeth.append((round(x1 + 6 + r * math.cos(a), 1), round(top + 20 + r * math.sin(a), 1)))
        p.part(poly(teeth), "stone")
        p.part(circ(x1 + 6, top + 20, 6), "night", off=1, ow=2)
        for i in range(3):
            p.part(rr(x0 - 20, GROUND - 14 - i * 12, 40, 12, 6), "wood", off=2, ow=3)
    elif feature == "flask":
        p.part(path(f"M{x1 - 26} {top - 40} h14 v14 l14 26 h-42 l14 -26 Z"), "leaf", off=2, ow=3)
    elif feature == "book":
        p.part(rr(x1 - 6, GROUND - 30, 26, 30, 3), "crimson", off=2, ow=3)
        p.part(rr(x1 - 2, GROUND - 48, 22, 18, 3), "sky", off=2, ow=3)
    elif feature == "doors":
        pass
    elif feature == "slot":
        p.part(rr(x1 - 4, GROUND - 54, 30, 54, 5), "crimson", off=3)
        p.part(rr(x1 + 1, GROUND - 46, 20, 14, 2), "cream", off=1, ow=2)
        p.line(f"M{x1 + 26} {GROUND - 44} h6 v-14", w=3)
    elif feature == "anvil":
        p.part(path(f"M{x1 - 2} {GROUND - 30} h40 l-8 10 h-8 v14 h8 v6 h-32 v-6 h8 v-14 h-8 Z"), "night", off=2,
               ow=3)
    elif feature in ("chimney", "chimney2"):
        xs = [x1 - 30] if feature == "chimney" else [x0 + 16, x1 - 34]
        for cx in xs:
            p.part(rr(cx, top - 66, 20, 60, 2), "crimson" if feature == "chimney2" else "stone", off=3)
            for k, (dx, dy, r) in enumerate(((4, -78, 9), (14, -94, 11), (6, -112, 8))):
                p.part(circ(cx + 10 + dx, top + dy, r), "cream", off=2, ow=2.5)
        if feature == "chimney":
            p.part(rr(x0 + 14, GROUND - 34, 30, 22, 4), "amber", off=3)
    elif feature == "flame":
        p.part(path(f"M{x1 + 14} {top + 4} C{x1 - 2} {top - 14} {x1 + 8} {top - 32} {x1 + 14} {top - 46} "
                    f"C{x1 + 20} {top - 32} {x1 + 30} {top - 14} {x1 + 14} {top + 4} Z"), "amber", off=2, ow=3)
    elif feature == "glass":
        p.part(path(f"M{x1 - 4} {top - 40} h34 l-17 20 Z"), "rose", off=2, ow=3)
        p.line(f"M{x1 + 13} {top - 20} v16 m-8 0 h16", w=3)
    elif feature == "cloche":
        p.part(path(f"M{x1 - 6} {GROUND - 24} a16 16 0 0 1 32 0 Z"), "stone", off=2, ow=3)
        p.part(rr(x1 - 10, GROUND - 24, 40, 6, 2), "stone", off=1, ow=3)
    elif feature == "lock":
        p.add(f'<path d="M{x1 - 2} {top + 44} v-8 a8 8 0 0 1 16 0 v8" fill="none" stroke="{INK}" stroke-width="4"/>')
        p.part(rr(x1 - 6, top + 42, 24, 20, 3), "gold", off=2, ow=3)
    elif feature == "ring":
        p.add(f'<circle cx="{x1 + 8}" cy="{top - 26}" r="14" fill="none" stroke="{INK}" stroke-width="10"/>')
        p.add(f'<circle cx="{x1 + 8}" cy="{top - 26}" r="14" fill="none" stroke="{PAL["gold"][0]}" stroke-width="5"/>')
        p.part(poly([(x1 + 8, top - 38), (x1, top - 48), (x1 + 8, top - 56), (x1 + 16, top - 48)]), "sky", off=1,
               ow=2.5)
    elif feature == "hazard":
        for i in range(2):
            bx = x1 - 10 + i * 22
            p.part(rr(bx, GROUND - 30, 20, 30, 4), "crimson", off=2, ow=3)
            p.line(f"M{bx} {GROUND - 18} h20", color=PAL["gold"][0], w=4)
    elif feature == "dome_top":
        for cx in (x0 + 4, x1 - 4):
            p.part(circ(cx, GROUND - 10, 10), "leaf", off=2, ow=3)


# ---------------------------------------------------------------- characters (64 x 80, feet at the pivot)

WHO = {
    # body colour, trim, headwear
    "Believer": ("parch", "wood", "hood"),
    "Follower": ("night", "crimson", "fedora"),
    "Lord": ("violet", "gold", "crown"),
    "ManagerFigure": ("sky", "gold", "none"),
}
# The figures of the managers standing at facilities ("Manager_<idx>" models): their portrait's suit, and a hat
# for the two that wear one.
MANAGER_FIGURES = {1: ("sky", "gold", "none"), 2: ("rose", "gold", "none"), 3: ("leaf", "cream", "none"),
                   4: ("violet", "gold", "none"), 5: ("amber", "night", "none"), 6: ("night", "crimson", "fedora"),
                   7: ("teal", "gold", "none"), 8: ("rose", "cream", "none"), 9: ("gold", "crimson", "none"),
                   10: ("stone", "gold", "none"), 11: ("wood", "cream", "fedora"), 12: ("violet", "crimson", "none"),
                   13: ("sky", "cream", "none"), 14: ("crimson", "gold", "none"), 15: ("gold", "night", "fedora"),
                   16: ("night", "gold", "none")}
FEET = 74


def figure(p, who, state, facing, frame):
    body, trim, hat = WHO[who] if who in WHO else MANAGER_FIGURES[int(who.split("_")[1])]
    side = {"Front": 0, "Back": 0, "Right": 1, "Left": 1}[facing]
    bob = 0
    legs = (0, 0)
    if state == "Move":
        swing = [5, 0, -5, 0][frame]
        bob = [0, -2, 0, -2][frame]
        legs = (swing, -swing)
    elif state == "Work":
        bob = [0, 1][frame]
    p.flat(ell(32, FEET, 16, 4), INK, 0.2)
    # legs
    if side == 0:
        for lx, dy in ((24, legs[0]), (36, legs[1])):
            p.part(rr(lx, 58 + bob - max(0, -dy) * 0.5, 8, 16 - abs(dy) * 0.4, 3), "night", off=2, ow=2.5)
    else:
        for dx in legs:
            p.part(rr(28 + dx, 58 + bob, 8, 16, 3), "night", off=2, ow=2.5)
    # body
    if body == "night":
        p.part(path(f"M18 {62 + bob} C18 {44 + bob} 22 {36 + bob} 32 {36 + bob} C42 {36 + bob} 46 {44 + bob} "
                    f"46 {62 + bob} Z"), body, off=3, ow=3)
        if facing != "Back":
            p.part(poly([(32, 38 + bob), (28, 46 + bob), (32, 56 + bob), (36, 46 + bob)]), trim, off=1, ow=2)
    else:
        p.part(path(f"M16 {64 + bob} L22 {40 + bob} C24 {36 + bob} 28 {34 + bob} 32 {34 + bob} "
                    f"C36 {34 + bob} 40 {36 + bob} 42 {40 + bob} L48 {64 + bob} Z"), body, off=3, ow=3)
        p.line(f"M20 {60 + bob} H44", color=PAL[trim][0], w=3)
    # arms
    if state == "Work":
        up = frame == 0
        hx = 44 if facing != "Left" else 20
        hy = (28 if up else 46) + bob
        p.line(f"M32 {42 + bob} L{hx} {hy}", color=PAL[body][1], w=6)
        p.line(f"M{hx} {hy} l{6 if up else 10} {-10 if up else 2}", color=PAL["wood"][0], w=4)
        p.part(rr(hx + (2 if up else 8), hy + (-18 if up else -4), 12, 8, 2), "stone", off=1, ow=2)
    elif side == 0:
        sw = legs[0] * 0.6
        p.line(f"M19 {42 + bob} L{16 - sw} {56 + bob}", color=PAL[body][1], w=5)
        p.line(f"M45 {42 + bob} L{48 + sw} {56 + bob}", color=PAL[body][1], w=5)
    else:
        p.line(f"M32 {42 + bob} L{32 + legs[0] * 0.8} {56 + bob}", color=PAL[body][1], w=5)
    # head
    hy = 24 + bob
    p.part(circ(32, hy, 12), "skin", off=3, ow=3)
    if facing == "Front":
        p.flat(circ(27, hy + 1, 2) + circ(37, hy + 1, 2), INK)
        p.flat(circ(24, hy + 6, 2.5) + circ(40, hy + 6, 2.5), PAL["rose"][0], 0.6)
    elif side == 1:
        p.flat(circ(38, hy + 1, 2), INK)
        p.part(circ(44, hy + 4, 2.5), "skin", off=1, ow=1.5)
    if hat == "hood":
        shape = (f"M18 {hy + 6} C16 {hy - 14} 48 {hy - 14} 46 {hy + 6} L42 {hy + 2} C40 {hy - 8} 24 {hy - 8} "
                 f"22 {hy + 2} Z") if facing != "Back" else f"M19 {hy + 8} C14 {hy - 16} 50 {hy - 16} 45 {hy + 8} Z"
        p.part(path(shape), body, off=2, ow=3)
    elif hat == "fedora":
        p.part(rr(16, hy - 8, 32, 5, 2), "night", off=1, ow=2.5)
        p.part(path(f"M22 {hy - 6} C22 {hy - 20} 42 {hy - 20} 42 {hy - 6} Z"), "night", off=2, ow=2.5)
        p.line(f"M22 {hy - 8} H42", color=PAL["crimson"][0], w=2.5)
    elif hat == "crown":
        p.part(poly([(22, hy - 8), (21, hy - 20), (27, hy - 14), (32, hy - 22), (37, hy - 14), (43, hy - 20),
                     (42, hy - 8)]), "gold", off=1, ow=2.5)
    if facing == "Back" and hat in ("none", "crown", "fedora"):
        p.part(path(f"M21 {hy - 2} C21 {hy - 12} 43 {hy - 12} 43 {hy - 2} C43 {hy + 6} 21 {hy + 6} 21 {hy - 2} Z"),
               "wood", off=2, ow=2.5)


def character_frames():
    out = {}
    for who in WHO:
        facings = ["Front", "Right", "Back", "Left"]
        states = [("Idle", 1), ("Move", 4), ("Work", 2)] if who != "ManagerFigure" else [("Idle", 1), ("Move", 4)]
        for state, frames in states:
            for facing in facings:
                for f in range(frames):
                    name = f"{who}_{state}_{facing}" + (f"_{f}" if frames > 1 else "")
                    p = Pic(64, 80, 3)
                    if facing == "Left":
                        p.group("translate(64 0) scale(-1 1)", lambda q, s=state, f=f: figure(q, who, s, "Right", f))
                    else:
                        figure(p, who, state, facing, f)
                    out[name] = p.svg(pivot=(0.5, 0.08))
    return out


# ---------------------------------------------------------------- portraits (192)

MANAGERS = {
    # suit, hair, extra
    1: ("sky", "wood", "cap"),
    2: ("rose", "crimson", "bun"),
    3: ("leaf", "night", "glasses"),
    4: ("violet", "gold", "long"),
    5: ("amber", "stone", "beard"),
    6: ("night", "stone", "fedora"),
    7: ("teal", "wood", "glasses"),
    8: ("rose", "night", "long"),
    9: ("gold", "crimson", "cap"),
    10: ("stone", "wood", "beard"),
    11: ("wood", "night", "fedora"),
    12: ("violet", "crimson", "bun"),
    13: ("sky", "gold", "glasses"),
    14: ("crimson", "gold", "long"),
    15: ("gold", "night", "fedora"),
    16: ("night", "ink", "mask"),
}


def portrait(p, suit, hair, extra, skin="skin", boss=False):
    p.part(path("M26 192 C26 146 54 128 96 128 C138 128 166 146 166 192 Z"), suit)
    p.part(poly([(96, 132), (80, 150), (96, 192), (112, 150)]), "cream", off=2)
    p.part(poly([(96, 146), (90, 156), (96, 186), (102, 156)]), "crimson" if suit != "crimson" else "gold", off=2,
           ow=3)
    if extra == "long":
        p.part(path("M52 80 C50 40 142 40 140 80 L146 150 H46 Z"), hair)
    p.part(rr(82, 106, 28, 28, 8), skin, off=3)
    p.part(ell(96, 82, 38, 42), skin)
    p.flat(circ(82, 86, 5) + circ(110, 86, 5), INK)
    p.flat(circ(76, 98, 6) + circ(116, 98, 6), PAL["rose"][0], 0.5)
    p.line("M86 106 C92 112 100 112 106 106", w=4)
    if extra == "beard":
        p.part(path("M60 90 C62 130 130 130 132 90 C120 104 72 104 60 90 Z"), hair)
        p.line("M84 104 C90 100 102 100 108 104", w=4)
    if extra in ("cap", "bun", "glasses", "beard", "long"):
        p.part(path("M58 78 C54 36 138 36 134 78 C118 62 80 58 58 78 Z"), hair)
    if extra == "bun":
        p.part(circ(96, 34, 16), hair)
    if extra == "cap":
        p.part(path("M56 70 C56 34 136 34 136 70 Z"), "night")
        p.part(rr(110, 62, 44, 10, 5), "night", off=2)
    if extra == "glasses":
        p.add(f'<g fill="none" stroke="{INK}" stroke-width="4"><circle cx="82" cy="86" r="11"/>'
              f'<circle cx="110" cy="86" r="11"/><path d="M93 86 H99"/></g>')
    if extra == "fedora":
        p.part(rr(44, 52, 104, 14, 7), hair)
        p.part(path("M62 56 C62 14 130 14 130 56 Z"), hair)
        p.line("M62 50 H130", color=PAL["crimson"][0], w=6)
        p.part(rr(118, 102, 34, 8, 3), "wood", off=1, ow=3)
    if extra == "mask":
        p.part(rr(60, 76, 72, 20, 8), "night", off=2)
        p.flat(circ(82, 86, 4) + circ(110, 86, 4), CREAM)
    if boss:
        p.part(poly([(58, 52), (54, 14), (76, 34), (96, 6), (116, 34), (138, 14), (134, 52)]), "gold")
        p.part(circ(96, 34, 6), "crimson", off=1, ow=3)
    p.hl(70, 62, 10, 6)


ENEMIES = {
    101: ("stone", "night", "mask"), 102: ("wood", "wood", "cap"), 103: ("moss", "night", "mask"),
    104: ("crimson", "wood", "beard"), 105: ("teal", "night", "glasses"), 106: ("amber", "stone", "mask"),
}  # the bosses' portraits (201 up) are the battle templates' own


# ---------------------------------------------------------------- UI kit

def panel(p, w, h, face, rim="night", r=16, header=None):
    p.part(rr(4, 6, w - 8, h - 10, r), rim, off=0)
    p.part(rr(4, 2, w - 8, h - 10, r), face, off=4)
    if header:
        p.part(path(f"M4 {2 + r} A{r} {r} 0 0 1 {4 + r} 2 H{w - 4 - r} A{r} {r} 0 0 1 {w - 4} {2 + r} V34 H4 Z"),
               header, off=3)
    p.hl(4 + r + 6, 2 + r - 4, 10, 4, rot=0)


def button(w, h, color, pressed):
    p = Pic(w, h)
    drop = 0 if pressed else 8
    if not pressed:
        p.part(rr(4, 12, w - 8, h - 16, 18), "ink", off=0)
    p.part(rr(4, 4 + (8 - drop), w - 8, h - 16, 18), color, off=6)
    p.add(f'<rect x="16" y="{10 + (8 - drop)}" width="{w - 32}" height="8" rx="4" fill="{CREAM}" opacity="0.55"/>')
    return p.svg(border=(40, 28, 40, 36))


def signin_button(color, mark):
    """A sign-in button: the plain button with the provider's mark on its left; the label is a Text."""
    p = Pic(240, 96)
    p.part(rr(4, 12, 232, 80, 18), "ink", off=0)
    p.part(rr(4, 4, 232, 80, 18), color, off=6)
    p.add(f'<rect x="16" y="10" width="208" height="8" rx="4" fill="{CREAM}" opacity="0.55"/>')
    if mark == "google":
        # Four quarter arcs around a hollow middle.
        for i, c in enumerate(("#D2404F", "#F2B632", "#6CBF4F", "#58ADE8")):
            a0, a1 = i * 90, i * 90 + 90
            import math
            x0, y0 = 48 + 20 * math.cos(math.radians(a0)), 44 + 20 * math.sin(math.radians(a0))
            x1, y1 = 48 + 20 * math.cos(math.radians(a1)), 44 + 20 * math.sin(math.radians(a1))
            p.add(f'<path d="M{x0:.1f} {y0:.1f} A20 20 0 0 1 {x1:.1f} {y1:.1f}" fill="none" stroke="{c}" '
                  f'stroke-width="9" stroke-linecap="butt"/>')
        p.add(f'<circle cx="48" cy="44" r="25" fill="none" stroke="{INK}" stroke-width="3"/>')
    else:
        p.add(f'<circle cx="48" cy="44" r="24" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>')
        p.add(f'<path d="M52 68 V46 H60 L61 38 H52 V33 C52 30 53 29 56 29 H61 V22 H54 C46 22 44 27 44 33 V38 '
              f'H37 V46 H44 V68 Z" fill="#2F76B8"/>')
    return p.svg(border=(72, 28, 40, 36))


def icon_svg(draw, size=128, ow=4, **kw):
    p = Pic(size, size, ow)
    if size != 128:
        sub = Pic(128, 128, ow * 128 / size)
        draw(sub)
        p.body = sub.body
        return p.svg(view="0 0 128 128", **kw)
    draw(p)
    return p.svg(**kw)


def arrow(p, rot):
    p.group(f"rotate({rot} 64 64)", lambda q: q.part(poly([(40, 24), (88, 64), (40, 104), (40, 80), (24, 80),
                                                            (24, 48), (40, 48)]), "gold"))


def cross(p, color="crimson"):
    p.group("rotate(45 64 64)", lambda q: q.part(path("M54 16 H74 V54 H112 V74 H74 V112 H54 V74 H16 V54 H54 Z"),
                                                 color))


def lock(p, color="gold"):
    p.add(f'<path d="M42 60 V42 A22 22 0 0 1 86 42 V60" fill="none" stroke="{INK}" stroke-width="18"/>')
    p.add(f'<path d="M42 60 V42 A22 22 0 0 1 86 42 V60" fill="none" stroke="{PAL["stone"][0]}" stroke-width="9"/>')
    p.part(rr(26, 56, 76, 60, 10), color)
    p.part(path("M64 74 A8 8 0 0 1 70 88 L72 102 H56 L58 88 A8 8 0 0 1 64 74 Z"), "night", off=1, ow=2)


def ribbon(p, color):
    p.part(path("M6 20 H122 L110 48 L122 76 H6 L18 48 Z"), color)
    p.hl(30, 30, 12, 4, rot=0)


def common_ui():
    out = {}
    P = lambda w, h, ow=4: Pic(w, h, ow)
    # panels and popups
    for name, face, header in (("Common_Frame_Panel", "parch", None), ("Common_Frame_Popup", "parch", "sky"),
                               ("Common_Frame_Inner", "cream", None)):
        p = P(96, 96)
        panel(p, 96, 96, face, header=header)
        out[name] = p.svg(border=(32, 32, 32, 40) if header else (32, 32, 32, 32))
    p = P(96, 64)
    p.add(f'<rect x="2" y="2" width="92" height="60" rx="30" fill="{NIGHT}" opacity="0.88" stroke="{INK}" '
          f'stroke-width="4"/>')
    out["Common_Frame_Toast"] = p.svg(border=(32, 28, 32, 28))
    for color, nm in (("leaf", "Green"), ("sky", "Blue"), ("gold", "Yellow"), ("crimson", "Red"), ("stone", "Gray")):
        out[f"Common_Btn_{nm}"] = button(160, 96, color, False)
        if nm != "Gray":
            out[f"Common_Btn_{nm}_Pressed"] = button(160, 96, color, True)
    out["Common_Btn_Signin_Google"] = signin_button("cream", "google")
    out["Common_Btn_Signin_Facebook"] = signin_button("sky", "facebook")
    for on in (True, False):
        p = P(160, 80)
        p.part(path("M4 78 V22 A18 18 0 0 1 22 4 H138 A18 18 0 0 1 156 22 V78 Z"), "parch" if on else "stone")
        if on:
            p.add(f'<rect x="20" y="14" width="120" height="6" rx="3" fill="{CREAM}" opacity="0.7"/>')
        out["Common_Tab_" + ("On" if on else "Off")] = p.svg(border=(30, 8, 30, 30))
    for on in (True, False):
        p = P(128, 64)
        p.part(rr(4, 4, 120, 56, 28), "leaf" if on else "stone", off=4)
        out["Common_Toggle_Bg_" + ("On" if on else "Off")] = p.svg()
    p = P(64, 64)
    p.part(circ(32, 32, 26), "white")
    p.hl(24, 22, 7, 4)
    out["Common_Toggle_Knob"] = p.svg()
    p = P(64, 64)
    p.part(rr(6, 6, 52, 52, 10), "cream")
    out["Common_Check_Box"] = p.svg(border=(20, 20, 20, 20))
    out["Common_Check_Mark"] = icon_svg(lambda q: q.part(path("M18 66 L34 50 L54 70 L96 22 L112 38 L54 102 Z"),
                                                         "leaf"), 64)
    for name, color, h in (("Common_Slider_Track", "night", 32), ("Common_Slider_Fill", "sky", 32),
                           ("Common_Progress_Bg", "night", 40), ("Common_Progress_Fill_Green", "leaf", 40),
                           ("Common_Progress_Fill_Yellow", "gold", 40)):
        p = P(96, h)
        p.part(rr(3, 3, 90, h - 6, (h - 6) / 2), color, off=3 if "Fill" in name else 0)
        if "Fill" in name:
            p.add(f'<rect x="12" y="8" width="72" height="{h / 6:.0f}" rx="2" fill="{CREAM}" opacity="0.5"/>')
        out[name] = p.svg(border=(h // 2, h // 2, h // 2, h // 2))
    p = P(64, 64)
    p.part(circ(32, 32, 26), "gold")
    p.part(circ(32, 32, 12), "cream", off=2, ow=3)
    out["Common_Slider_Handle"] = p.svg()
    # small icons
    def red_dot(q):
        q.part(circ(64, 64, 50), "crimson", off=8, ow=10)
        q.hl(46, 44, 14, 8)
    out["Common_Icon_RedDot"] = icon_svg(red_dot, 48)
    out["Common_Icon_Lock"] = icon_svg(lock, 96)
    for d, rot in (("Right", 0), ("Down", 90), ("Left", 180), ("Up", 270)):
        out[f"Common_Icon_Arrow_{d}"] = icon_svg(lambda q, r=rot: arrow(q, r), 96)
    out["Common_Icon_Close"] = icon_svg(lambda q: (q.part(circ(64, 64, 56), "crimson"), cross(q, "white")), 96)
    out["Common_Icon_Back"] = icon_svg(lambda q: (q.part(circ(64, 64, 56), "sky"),
                                                  q.part(path("M30 64 L62 32 V52 H98 V76 H62 V96 Z"), "white")), 96)
    out["Common_Icon_Check"] = icon_svg(lambda q: (q.part(circ(64, 64, 56), "leaf"),
                                                   q.part(path("M30 66 L44 52 L58 66 L88 34 L102 48 L58 94 Z"),
                                                          "white")), 96)
    out["Common_Icon_Plus"] = icon_svg(lambda q: (q.part(circ(64, 64, 56), "leaf"),
                                                  q.part(path("M54 26 H74 V54 H102 V74 H74 V102 H54 V74 H26 V54 H54 Z"),
                                                         "white")), 64)
    # the loading screen's emblem: a crowned crest over coins; the name beside it is a Text
    def emblem(q):
        q.flat(circ(192, 200, 170), NIGHT, 0.0)
        q.part(path("M192 356 C110 320 70 262 70 190 V96 L192 60 L314 96 V190 C314 262 274 320 192 356 Z"), "crimson",
               off=10, ow=10)
        q.part(path("M192 320 C128 292 104 248 104 190 V118 L192 92 L280 118 V190 C280 248 256 292 192 320 Z"),
               "night", off=8, ow=8)
        q.part(poly([(120, 120), (112, 40), (152, 78), (192, 20), (232, 78), (272, 40), (264, 120)]), "gold",
               off=10, ow=10)
        for cx in (152, 192, 232):
            q.part(circ(cx, 70 if cx != 192 else 56, 9), "sky", off=2, ow=5)
        for i, (cx, cy) in enumerate(((150, 250), (234, 250), (192, 214))):
            q.part(circ(cx, cy, 34), "gold", off=6, ow=8)
            q.part(star(cx, cy, 18, 8), "cream", off=2, ow=5)
        q.hl(130, 150, 18, 8)
    p = Pic(384, 384, 8)
    emblem(p)
    out["Common_Title_Emblem"] = p.svg()
    # shipped names
    out["Common_Icon_Goods_Gem"] = icon_svg(lambda q: draw_currency(q, 1))
    out["Common_Icon_Goods_Ads"] = icon_svg(lambda q: (q.part(rr(10, 22, 108, 84, 16), "sky"),
                                                       q.part(poly([(50, 40), (88, 64), (50, 88)]), "white")))
    out["Common_Icon_Goods_NoAds"] = icon_svg(lambda q: (q.part(rr(10, 22, 108, 84, 16), "stone"),
                                                         q.part(poly([(50, 40), (88, 64), (50, 88)]), "white"),
                                                         q.line("M18 110 L110 18", color=PAL["crimson"][0], w=14),
                                                         q.line("M18 110 L110 18", w=4)))
    for name, color in (("Common_Icon_Level", "leaf"), ("Common_Icon_Level_Disable", "stone")):
        out[name] = icon_svg(lambda q, c=color: (q.part(circ(64, 64, 54), c),
                                                 q.part(path("M64 22 L100 62 H78 V102 H50 V62 H28 Z"), "white")))
    out["Common_Icon_Alarm_Notice"] = icon_svg(lambda q: (q.part(circ(64, 64, 54), "gold"),
                                                          q.part(rr(56, 28, 16, 48, 6), "white", off=2),
                                                          q.part(circ(64, 94, 9), "white", off=2)))
    out["Common_Icon_Alarm_Warning"] = icon_svg(lambda q: (q.part(path("M64 10 L120 112 H8 Z"), "crimson"),
                                                           q.part(rr(56, 44, 16, 36, 6), "white", off=2),
                                                           q.part(circ(64, 96, 8), "white", off=2)))
    for name, color in (("Common_Icon_Card_Normal", "sky"), ("Common_Icon_Card_Premium", "violet"),
                        ("Common_Icon_Card_Legend", "gold"), ("Common_Icon_Card_Job", "leaf")):
        out[name] = icon_svg(lambda q, c=color: card_icon(q, c))
    for i, (color, mark) in enumerate((("crimson", "target"), ("sky", "bullet"), ("stone", "scope"),
                                       ("gold", "medal")), 1):
        out[f"Common_Icon_SNiperInfo{i:02d}"] = icon_svg(lambda q, c=color, m=mark: sniper_icon(q, c, m))
    for name, color in (("Common_Bg_Textx2", "sky"), ("Common_Bg_Text_X2", "sky"), ("Common_Bg_Text_X3", "leaf"),
                        ("Common_Bg_Text_X5", "violet"), ("Common_Bg_Text_X10", "gold")):
        p = P(128, 96)
        ribbon(p, color)
        out[name] = p.svg(border=(24, 20, 24, 20))
    for name, color in (("Common_Frame_UpgradeBox01", "parch"), ("Common_Frame_UpgradeBox02", "leaf")):
        p = P(96, 96)
        panel(p, 96, 96, color, rim="wood", r=14)
        out[name] = p.svg(border=(30, 30, 30, 30))
    for name, color, mark in (("Common_Frame_Battle_Tile_Blank", "stone", None),
                              ("Common_Frame_Battle_Tile_Enemy", "crimson", "skull"),
                              ("Common_Frame_Battle_Tile_Equip", "sky", "plus")):
        def tile(q, c=color, m=mark):
            q.part(poly([(64, 10), (120, 40), (120, 96), (64, 120), (8, 96), (8, 40)]), c)
            q.part(poly([(64, 26), (104, 48), (104, 88), (64, 104), (24, 88), (24, 48)]), "night", off=3, ow=3)
            if m == "skull":
                q.part(path("M44 60 A20 20 0 0 1 84 60 V76 H76 V86 H52 V76 H44 Z"), "cream", off=2, ow=3)
                q.flat(circ(56, 64, 5) + circ(72, 64, 5), INK)
            elif m == "plus":
                q.part(path("M58 44 H70 V58 H84 V70 H70 V84 H58 V70 H44 V58 H58 Z"), "cream", off=2, ow=3)
        out[name] = icon_svg(tile)
    # effects
    for f in range(4):
        r = 20 + f * 12
        op = 1.0 - f * 0.22
        out[f"Fx_ClickRing_{f}"] = (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
                                    f'viewBox="0 0 128 128"><circle cx="64" cy="64" r="{r}" fill="none" '
                                    f'stroke="{CREAM}" stroke-width="{10 - f * 2}" opacity="{op:.2f}"/>'
                                    f'<circle cx="64" cy="64" r="{r}" fill="none" stroke="{PAL["gold"][0]}" '
                                    f'stroke-width="{4 - f * 0.7:.1f}" opacity="{op:.2f}"/></svg>\n')
    for f in range(3):
        out[f"Fx_Spark_{f}"] = icon_svg(lambda q, f=f: q.part(star(64, 64, 24 + f * 14, 6 + f * 2, n=4, rot=f * 15),
                                                              "gold", off=3))
    out["Fx_Star"] = icon_svg(lambda q: (q.part(star(64, 66, 54, 24), "gold", off=6), q.hl(48, 44, 10, 5)))
    for f in range(4):
        def burst(q, f=f):
            for k in range(6):
                a = math.radians(k * 60 + f * 10)
                d = 10 + f * 14
                q.part(circ(64 + d * math.cos(a), 64 + d * math.sin(a), 14 - f * 2), "gold", off=3, ow=3)
        out[f"Fx_CoinBurst_{f}"] = icon_svg(burst)
    for f in range(3):
        out[f"Fx_Hit_{f}"] = icon_svg(lambda q, f=f: (q.part(star(64, 64, 30 + f * 14, 12 + f * 4, n=7), "cream",
                                                             off=3),
                                                      q.part(star(64, 64, 14 + f * 6, 6 + f * 2, n=7), "gold",
                                                             off=2, ow=3)))
    for f in range(4):
        def blast(q, f=f):
            r = 24 + f * 10
            q.part(star(64, 64, r + 14, r, n=10, rot=f * 9), "crimson" if f < 3 else "stone", off=5)
            if f < 3:
                q.part(circ(64, 64, r - 8), "amber", off=4)
                q.part(circ(64, 64, max(6, r - 22)), "gold", off=3)
        out[f"Fx_Blast_{f}"] = icon_svg(blast)
    return out


def card_icon(q, color):
    q.part(rr(30, 14, 68, 96, 10), "night", off=0)
    q.part(rr(24, 20, 68, 96, 10), color)
    q.part(star(58, 68, 20, 9), "cream", off=3)
    q.hl(40, 32, 8, 4)


def sniper_icon(q, color, mark):
    q.part(circ(64, 64, 54), color)
    if mark == "target":
        q.add(f'<g fill="none" stroke="{INK}" stroke-width="6"><circle cx="64" cy="64" r="28"/>'
              f'<path d="M64 24 V104 M24 64 H104"/></g>')
    elif mark == "bullet":
        q.part(path("M52 100 V52 C52 36 64 24 64 24 C64 24 76 36 76 52 V100 Z"), "gold", off=3)
    elif mark == "scope":
        q.part(rr(22, 50, 84, 28, 10), "night", off=3)
        q.part(circ(92, 64, 14), "sky", off=2, ow=3)
    else:
        q.part(star(64, 64, 34, 15), "cream", off=3)


# ---------------------------------------------------------------- the sets

def world_tiles():
    out = {}
    grass, dirt = PAL["leaf"], ("#C9A36B", "#A98650")

    def tile(body):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
                + body + "</svg>\n")

    tufts = (f'<g stroke="{grass[1]}" stroke-width="3" stroke-linecap="round" fill="none">'
             '<path d="M14 22 l3 -6 l3 6"/><path d="M40 46 l3 -6 l3 6"/><path d="M44 14 l2 -4 l2 4"/></g>')
    base = f'<rect width="64" height="64" fill="{grass[0]}"/>'
    out["Tile_Grass"] = tile(base + tufts)
    out["Tile_Grass_Flowers"] = tile(base + tufts + f'<g stroke="{INK}" stroke-width="2">'
                                     f'<circle cx="24" cy="40" r="4" fill="{PAL["rose"][0]}"/>'
                                     f'<circle cx="50" cy="30" r="4" fill="{CREAM}"/>'
                                     f'<circle cx="12" cy="52" r="3.5" fill="{PAL["gold"][0]}"/></g>')
    out["Tile_Dirt"] = tile(f'<rect width="64" height="64" fill="{dirt[0]}"/><g fill="{dirt[1]}">'
                            '<ellipse cx="18" cy="20" rx="5" ry="3"/><ellipse cx="44" cy="42" rx="6" ry="3"/>'
                            '<ellipse cx="48" cy="12" rx="3" ry="2"/></g>')
    road = "#8E8A93"
    edge = "#6D6874"

    def road_tile(d_fill, d_edge, dashes=""):
        return tile(base + f'<path d="{d_fill}" fill="{road}"/><path d="{d_edge}" fill="none" stroke="{edge}" '
                    f'stroke-width="4"/>' + dashes)

    dash_h = f'<path d="M4 32 H18 M28 32 H36 M46 32 H60" stroke="{CREAM}" stroke-width="3" opacity="0.7"/>'
    dash_v = f'<path d="M32 4 V18 M32 28 V36 M32 46 V60" stroke="{CREAM}" stroke-width="3" opacity="0.7"/>'
    out["Tile_Road_H"] = road_tile("M0 16 H64 V48 H0 Z", "M0 16 H64 M0 48 H64", dash_h)
    out["Tile_Road_V"] = road_tile("M16 0 V64 H48 V0 Z", "M16 0 V64 M48 0 V64", dash_v)
    out["Tile_Road_Cross"] = road_tile("M16 0 H48 V16 H64 V48 H48 V64 H16 V48 H0 V16 H16 Z",
                                       "M16 0 V16 H0 M48 0 V16 H64 M16 64 V48 H0 M48 64 V48 H64")
    corners = {"NE": ("M16 0 H48 V16 H64 V48 H40 A24 24 0 0 1 16 24 Z", "M16 0 V24 A24 24 0 0 0 40 48 H64 M48 0 V16 H64"),
               "NW": ("M48 0 H16 V16 H0 V48 H24 A24 24 0 0 0 48 24 Z", "M48 0 V24 A24 24 0 0 1 24 48 H0 M16 0 V16 H0"),
               "SE": ("M16 64 H48 V48 H64 V16 H40 A24 24 0 0 0 16 40 Z", "M16 64 V40 A24 24 0 0 1 40 16 H64 M48 64 V48 H64"),
               "SW": ("M48 64 H16 V48 H0 V16 H24 A24 24 0 0 1 48 40 Z", "M48 64 V40 A24 24 0 0 0 24 16 H0 M16 64 V48 H0")}
    for k, (fill, e) in corners.items():
        out[f"Tile_Road_Corner_{k}"] = road_tile(fill, e)
    water, wdark = PAL["sky"]
    waves = (f'<path d="M8 20 q6 -5 12 0 M36 40 q6 -5 12 0 M14 52 q5 -4 10 0" fill="none" stroke="{CREAM}" '
             'stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    out["Tile_Water"] = tile(f'<rect width="64" height="64" fill="{water}"/>' + waves)
    shores = {"N": "M0 0 H64 V14 Q48 20 32 14 Q16 8 0 14 Z", "S": "M0 64 H64 V50 Q48 44 32 50 Q16 56 0 50 Z",
              "W": "M0 0 V64 H14 Q20 48 14 32 Q8 16 14 0 Z", "E": "M64 0 V64 H50 Q44 48 50 32 Q56 16 50 0 Z"}
    for k, d in shores.items():
        out[f"Tile_Water_Shore_{k}"] = tile(f'<rect width="64" height="64" fill="{water}"/>' + waves +
                                            f'<path d="{d}" fill="{grass[0]}" stroke="{wdark}" stroke-width="3"/>')
    return out


def world_props():
    out = {}

    def prop(w, h, draw):
        p = Pic(w, h, 4)
        p.flat(ell(w / 2, h * 0.9, w * 0.36, 6), INK, 0.18)
        draw(p)
        return p.svg(pivot=(0.5, 0.1))

    out["Deco_Tree_Round"] = prop(96, 128, lambda p: (p.part(rr(40, 70, 16, 46, 4), "wood"),
                                                      p.part(circ(48, 50, 36), "leaf"), p.hl(34, 32, 10, 6)))
    out["Deco_Tree_Pine"] = prop(96, 128, lambda p: (p.part(rr(40, 90, 16, 26, 4), "wood"),
                                                     p.part(poly([(48, 8), (86, 96), (10, 96)]), "moss"),
                                                     p.hl(38, 48, 6, 10, rot=20)))
    out["Deco_Bush"] = prop(96, 64, lambda p: (p.part(ell(32, 38, 22, 18), "leaf"), p.part(ell(60, 36, 26, 22), "leaf"),
                                               p.part(circ(56, 28, 4), "crimson", off=1, ow=2),
                                               p.part(circ(36, 34, 4), "crimson", off=1, ow=2)))
    out["Deco_Rock"] = prop(64, 64, lambda p: (p.part(path("M8 56 L14 30 L30 16 L48 20 L58 40 L56 56 Z"), "stone"),
                                               p.hl(24, 28, 6, 3)))
    out["Deco_Flowers"] = prop(64, 64, lambda p: [p.part(circ(x, y, 6), c, off=1, ow=2.5) for x, y, c in
                                                  ((18, 40, "rose"), (32, 30, "gold"), (46, 42, "cream"),
                                                   (28, 48, "violet"))])
    out["Deco_Lamp"] = prop(48, 128, lambda p: (p.part(rr(20, 30, 8, 86, 3), "night"),
                                                p.part(rr(12, 10, 24, 26, 6), "gold"), p.hl(18, 16, 4, 3)))
    out["Deco_Fence"] = prop(128, 64, lambda p: (p.part(rr(4, 24, 120, 10, 3), "wood", off=2, ow=3),
                                                 [p.part(path(f"M{x} 56 V16 L{x + 7} 8 L{x + 14} 16 V56 Z"), "wood",
                                                         off=2, ow=3) for x in (10, 40, 70, 100)]))
    out["Deco_Bench"] = prop(96, 64, lambda p: (p.part(rr(10, 20, 76, 12, 3), "wood", off=2, ow=3),
                                                p.part(rr(10, 34, 76, 10, 3), "wood", off=2, ow=3),
                                                p.part(rr(16, 44, 8, 14, 2), "night", off=1, ow=3),
                                                p.part(rr(72, 44, 8, 14, 2), "night", off=1, ow=3)))
    # the props the world's special places carry
    out["Prop_Gate_Banner"] = prop(64, 128, lambda p: (p.part(rr(28, 8, 8, 108, 3), "wood"),
                                                       p.part(path("M36 14 H60 V60 L48 52 L36 60 Z"), "crimson"),
                                                       p.part(star(48, 32, 8, 4), "gold", off=1, ow=2)))
    out["Prop_Altar_Fire"] = prop(64, 96, lambda p: (p.part(path("M32 84 C10 60 22 36 32 10 C42 36 54 60 32 84 Z"),
                                                            "amber"),
                                                     p.part(path("M32 82 C22 68 26 54 32 40 C38 54 42 68 32 82 Z"),
                                                            "gold", off=2, ow=3)))
    out["Prop_Chapel_Bell"] = prop(64, 64, lambda p: (p.part(path("M12 50 C12 18 52 18 52 50 Z"), "gold"),
                                                      p.part(circ(32, 54, 6), "gold", off=1, ow=3),
                                                      p.hl(24, 28, 5, 3)))
    out["Prop_Casino_Slot"] = prop(64, 96, lambda p: (p.part(rr(8, 16, 48, 72, 8), "crimson"),
                                                      p.part(rr(14, 28, 36, 20, 3), "cream", off=2, ow=3),
                                                      p.line("M26 28 V48 M38 28 V48", w=2.5),
                                                      p.part(circ(32, 66, 7), "gold", off=1, ow=3)))
    out["BG_SlotAni_0"] = icon_svg(lambda q: slot_face(q, 0), 96)
    out["BG_SlotAni_1"] = icon_svg(lambda q: slot_face(q, 1), 96)
    for side in ("L", "R"):
        p = Pic(48, 96, 4)
        p.part(rr(4, 4, 40, 88, 4), "wood")
        p.line("M4 30 H44 M4 66 H44", color=PAL["wood"][1], w=4)
        p.part(circ(36 if side == "L" else 12, 50, 4), "gold", off=1, ow=2)
        out[f"Facility_09_Door{side}"] = p.svg(pivot=(0.0 if side == "L" else 1.0, 0.0))
    # construction and level-up
    def construction(p):
        p.flat(ell(96, GROUND + 2, 86, 11), INK, 0.18)
        p.part(rr(30, GROUND - 20, 132, 20, 3), "wood")
        for x in (36, 80, 124):
            p.part(rr(x, GROUND - 96, 10, 80, 2), "wood", off=2, ow=3)
        for y in (GROUND - 60, GROUND - 92):
            p.part(rr(30, y, 132, 10, 2), "wood", off=2, ow=3)
        p.line(f"M40 {GROUND - 24} L120 {GROUND - 90} M120 {GROUND - 24} L40 {GROUND - 90}", color=PAL["wood"][1],
               w=4)
        p.part(rr(150, 20, 10, GROUND - 20, 2), "gold", off=2, ow=3)
        p.part(rr(86, 16, 84, 10, 2), "gold", off=2, ow=3)
        p.line("M96 26 V60", w=3)
        p.part(rr(88, 58, 16, 12, 2), "stone", off=1, ow=3)
        for i in range(6):
            p.part(poly([(30 + i * 22, GROUND - 20), (41 + i * 22, GROUND - 20), (30 + i * 22, GROUND - 9)]),
                   "night", off=0, ow=0, outline=False)
    p = Pic(192, 192, 4)
    construction(p)
    out["Facility_Construction"] = p.svg(pivot=(0.5, 0.1))
    out["Facility_LevelUp"] = icon_svg(lambda q: (q.part(circ(64, 64, 54), "leaf"),
                                                  q.part(path("M64 20 L102 62 H78 V104 H50 V62 H26 Z"), "gold"),
                                                  q.hl(44, 40, 10, 6)), 64)
    return out


def drum(p, beat):
    """The altar's drum on its stand; the second frame is the skin struck, the sticks down."""
    p.flat(ell(48, 88, 34, 6), INK, 0.18)
    p.part(rr(22, 64, 8, 24, 2), "wood", off=2, ow=3)
    p.part(rr(66, 64, 8, 24, 2), "wood", off=2, ow=3)
    squash = 4 if beat else 0
    p.part(rr(14, 34 + squash, 68, 38 - squash, 10), "crimson")
    p.part(ell(48, 34 + squash, 34, 9), "cream", off=2, ow=3)
    for x in (24, 40, 56, 72):
        p.line(f"M{x} {40 + squash} L{x + 8} {66}", color=PAL["gold"][0], w=3)
    p.hl(28, 48, 6, 3)
    if beat:
        p.line("M30 8 L44 30 M66 8 L52 30", color=PAL["wood"][0], w=5)
        p.add(f'<g fill="none" stroke="{CREAM}" stroke-width="3" opacity="0.8">'
              f'<path d="M18 20 L10 12 M78 20 L86 12 M48 14 V4"/></g>')
    else:
        p.line("M24 4 L40 26 M72 4 L56 26", color=PAL["wood"][0], w=5)


def shark(p, bite):
    """The shark rising from its pond: 0 the fin, 1 jaws open, 2 jaws shut."""
    if bite == 0:
        p.part(path("M40 84 L60 52 L70 84 Z"), "stone")
        p.line("M20 88 C36 82 72 82 88 88", color=PAL["sky"][0], w=4)
        return
    open_ = 18 if bite == 1 else 4
    p.part(path(f"M12 92 C14 50 36 24 64 22 C84 22 98 36 100 50 L104 {60 - open_ // 2} "
                f"L66 {64 - open_ // 2} L104 {68 + open_ // 2} C96 84 70 96 12 92 Z"), "stone")
    p.part(path("M44 28 L58 4 L66 24 Z"), "stone", off=2, ow=3)
    for i in range(4):
        x = 72 + i * 8
        p.part(poly([(x, 62 - open_ // 2), (x + 4, 70 - open_ // 2), (x + 8, 62 - open_ // 2)]), "cream", off=0,
               ow=1.5)
    p.flat(circ(74, 40, 4), INK)
    p.line("M20 92 C36 86 72 86 92 92", color=PAL["sky"][0], w=4)


def flag(p, f):
    """A camp pennant on its pole, three frames of a wave."""
    p.part(rr(12, 8, 6, 112, 2), "wood", off=2, ow=3)
    wave = [(0, 0), (4, -4), (0, 4)][f]
    p.part(path(f"M18 14 C34 {10 + wave[0]} 46 {20 + wave[1]} 58 {16 + wave[0]} L54 {34 + wave[1]} "
                f"C42 {40 + wave[0]} 30 {30 + wave[1]} 18 {40} Z"), "crimson", off=2, ow=3)
    p.part(star(36, 27 + wave[1] // 2, 6, 3), "gold", off=1, ow=2)


def scene_props():
    out = {}

    def prop(w, h, draw, pivot=(0.5, 0.1)):
        p = Pic(w, h, 4)
        draw(p)
        return p.svg(pivot=pivot)

    out["Prop_Drum_0"] = prop(96, 96, lambda p: drum(p, False))
    out["Prop_Drum_1"] = prop(96, 96, lambda p: drum(p, True))
    for i in range(3):
        out[f"Prop_Shark_{i}"] = prop(112, 112, lambda p, i=i: shark(p, i))
    out["Prop_Pond"] = prop(160, 64, lambda p: (p.part(ell(80, 32, 72, 24), "sky"), p.hl(48, 22, 16, 5),
                                                p.line("M40 36 C60 30 90 30 112 36", color=CREAM, w=3, opacity=0.7)),
                            pivot=(0.5, 0.5))
    for i in range(3):
        out[f"Deco_Flag_{i}"] = prop(64, 128, lambda p, i=i: flag(p, i), pivot=(0.2, 0.05))
    out["Camp_Tent"] = prop(160, 128, lambda p: (
        p.flat(ell(80, 118, 70, 8), INK, 0.18),
        p.part(path("M10 116 L80 14 L150 116 Z"), "amber"),
        p.part(path("M62 116 L80 56 L98 116 Z"), "night", off=3),
        p.line("M80 14 L80 2", w=4), p.part(path("M80 2 L100 8 L80 14 Z"), "gold", off=1, ow=2.5),
        p.hl(58, 60, 8, 14, rot=30)))
    out["Camp_Fire"] = prop(64, 64, lambda p: (
        p.part(rr(10, 44, 44, 10, 4), "wood", off=2, ow=3),
        p.part(path("M32 46 C18 36 24 22 32 8 C40 22 46 36 32 46 Z"), "amber", off=2, ow=3),
        p.part(path("M32 44 C26 38 28 30 32 22 C36 30 38 38 32 44 Z"), "gold", off=1, ow=2)))
    out["Camp_EmptyPlace"] = prop(64, 64, lambda p: (
        p.add(f'<ellipse cx="32" cy="44" rx="24" ry="12" fill="{CREAM}" opacity="0.55" stroke="{INK}" '
              f'stroke-width="3" stroke-dasharray="6 5"/>'),
        p.part(path("M28 20 H36 V28 H44 V36 H36 V44 H28 V36 H20 V28 H28 Z"), "gold", off=1, ow=2.5)),
        pivot=(0.5, 0.3))
    out["Deco_Bridge"] = prop(192, 96, lambda p: (
        p.part(rr(8, 30, 176, 36, 6), "wood"),
        [p.line(f"M{x} 32 V64", color=PAL["wood"][1], w=3) for x in range(28, 180, 20)],
        p.part(rr(8, 18, 176, 8, 3), "wood", off=2, ow=3), p.part(rr(8, 70, 176, 8, 3), "wood", off=2, ow=3)),
        pivot=(0.5, 0.5))
    out["Deco_LaunchPad"] = prop(128, 64, lambda p: (
        p.part(ell(64, 36, 58, 22), "stone"), p.part(ell(64, 32, 40, 14), "night", off=3),
        p.part(star(64, 32, 12, 5), "gold", off=1, ow=2)), pivot=(0.5, 0.5))
    out["Prop_Chapel_Sign"] = prop(96, 112, lambda p: (
        p.part(rr(44, 54, 8, 54, 2), "wood", off=2, ow=3),
        p.part(rr(8, 8, 80, 56, 8), "parch"),
        p.group("translate(20 2) scale(0.55)", lambda q: figure(q, "Believer", "Idle", "Front", 0)),
        p.part(path("M62 22 H70 V30 H78 V38 H70 V46 H62 V38 H54 V30 H62 Z"), "leaf", off=1, ow=2)))
    out["Prop_Dungeon_Board"] = prop(160, 80, lambda p: (
        p.part(rr(28, 54, 8, 24, 2), "wood", off=2, ow=3), p.part(rr(124, 54, 8, 24, 2), "wood", off=2, ow=3),
        p.part(rr(6, 6, 148, 54, 8), "night"), p.line("M16 14 H144", color=PAL["gold"][0], w=3)),
        pivot=(0.5, 0.1))
    # The frame around the board's cells (5 columns, up to 6 rows): the cells draw their own faces, and the
    # columns shift when the fifth one opens, so the ground stays plain.
    out["Merge_Board"] = prop(406, 474, lambda p: (
        p.part(rr(6, 6, 394, 462, 24), "wood"),
        p.part(rr(22, 22, 362, 430, 12), "moss", off=3)),
        pivot=(0.5, 0.5))
    for i in range(2):
        out[f"Creature_Guide_{i}"] = prop(96, 96, lambda p, i=i: (
            p.flat(ell(48, 88, 28, 6), INK, 0.18),
            p.part(ell(48, 60 - i * 3, 32, 28 + i * 2), "teal"),
            p.part(path(f"M22 {40 - i * 3} L16 {14 - i * 4} L34 {34 - i * 3} Z M74 {40 - i * 3} L80 {14 - i * 4} "
                        f"L62 {34 - i * 3} Z"), "teal", off=2, ow=3),
            p.part(ell(48, 70 - i * 3, 18, 12), "cream", off=2, ow=3),
            p.flat(circ(38, 52 - i * 3, 4) + circ(58, 52 - i * 3, 4), INK),
            p.hl(34, 44, 6, 4)))
    return out


def slot_face(q, f):
    q.part(rr(8, 20, 112, 88, 12), "crimson")
    for i in range(3):
        q.part(rr(18 + i * 32, 34, 28, 60, 4), "cream", off=2, ow=3)
        sym = (i + f) % 3
        cx = 32 + i * 32
        if sym == 0:
            q.part(star(cx, 64, 11, 5), "gold", off=1, ow=2)
        elif sym == 1:
            q.part(circ(cx, 64, 9), "crimson", off=1, ow=2)
        else:
            q.part(rr(cx - 8, 56, 16, 16, 3), "leaf", off=1, ow=2)


def facility_art():
    out = {}
    for idx in FACILITIES:
        p = Pic(192, 192, 4)
        building(p, idx)
        out[f"Facility_{idx:02d}"] = p.svg(pivot=(0.5, 0.1))
    return out


def facility_icons():
    """The facility screen's icons: the building itself on a round plaque."""
    out = {}
    for idx in FACILITIES:
        p = Pic(128, 128, 4)
        p.part(circ(64, 64, 58), "cream", off=4)

        def draw(q, i=idx):
            q.ow = 6
            building(q, i)

        p.group("translate(4 -2) scale(0.66)", draw)
        out[f"Dynamic_Icon_Facility_{idx:02d}"] = p.svg()
    return out


def dynamic_icons():
    out = {}
    for c in CURRENCIES:
        out[f"Dynamic_Icon_Currency_{c:02d}"] = icon_svg(lambda q, c=c: draw_currency(q, c))
    out.update(facility_icons())
    out["Dynamic_Icon_gem01"] = icon_svg(lambda q: draw_currency(q, 1))
    out["Dynamic_Icon_gem02"] = icon_svg(lambda q: (gem(q, "sky"), q.group("translate(60 56) scale(0.5)",
                                                                            lambda r: gem(r, "sky"))))
    out["Dynamic_Icon_Emerald"] = icon_svg(lambda q: draw_currency(q, 7))
    out["Dynamic_Icon_Ruby"] = icon_svg(lambda q: draw_currency(q, 8))
    # The trade offers' bigger piles: two stones from 10, three from 20.
    for name, c in (("Emerald", 7), ("Ruby", 8)):
        out[f"Dynamic_Icon_{name}01"] = icon_svg(lambda q, c=c: (
            q.group("translate(-4 14) scale(0.78)", lambda r: draw_currency(r, c)),
            q.group("translate(56 50) scale(0.55)", lambda r: draw_currency(r, c))))
        out[f"Dynamic_Icon_{name}02"] = icon_svg(lambda q, c=c: (
            q.group("translate(24 -2) scale(0.6)", lambda r: draw_currency(r, c)),
            q.group("translate(-4 46) scale(0.6)", lambda r: draw_currency(r, c)),
            q.group("translate(52 46) scale(0.6)", lambda r: draw_currency(r, c))))
    out["Dynamic_Icon_Vesk"] = icon_svg(lambda q: q.group("translate(32 10) scale(1)", lambda r: believer_icon(r)))
    out["Dynamic_Icon_Follower"] = icon_svg(lambda q: q.group("translate(32 10) scale(1)",
                                                              lambda r: believer_icon(r, "Follower")))
    out["Dynamic_Icon_Time"] = icon_svg(lambda q: (q.part(circ(64, 68, 50), "sky"), q.part(circ(64, 68, 38), "cream",
                                                                                            off=3),
                                                   q.part(rr(54, 6, 20, 14, 4), "sky", off=2),
                                                   q.line("M64 68 V44 M64 68 L82 78", w=6)))
    out["Dynamic_Icon_Feed"] = icon_svg(lambda q: (q.part(path("M14 64 H114 C114 96 92 116 64 116 C36 116 14 96 14 64 Z"),
                                                            "wood"),
                                                   q.part(ell(64, 64, 50, 12), "gold", off=3),
                                                   q.part(circ(48, 54, 10), "amber", off=2, ow=3),
                                                   q.part(circ(76, 52, 12), "amber", off=2, ow=3)))
    out["Dynamic_Icon_Free"] = icon_svg(lambda q: (q.part(rr(16, 48, 96, 68, 8), "crimson"),
                                                   q.part(rr(10, 32, 108, 22, 6), "crimson"),
                                                   q.part(rr(56, 32, 16, 84, 2), "gold", off=2),
                                                   q.part(path("M64 32 C44 6 24 20 40 32 Z M64 32 C84 6 104 20 88 32 Z"),
                                                          "gold", off=2)))
    out["Dynamic_Icon_Manager"] = icon_svg(lambda q: q.group("translate(0 -8) scale(0.66)",
                                                             lambda r: portrait(r, "sky", "wood", "cap")))
    out["Dynamic_Icon_Spawner"] = icon_svg(lambda q: (q.part(path("M20 56 C20 24 108 24 108 56 V104 H20 Z"), "violet"),
                                                      q.part(rr(40, 60, 48, 44, 8), "night", off=3),
                                                      q.part(star(64, 82, 14, 6), "gold", off=2, ow=3)))
    out["Dynamic_Icon_SeasonalUnlock"] = icon_svg(lambda q: (q.part(circ(64, 64, 54), "rose"),
                                                             q.part(star(64, 66, 34, 15), "cream", off=3)))
    out["Dynamic_Icon_SniperUnlock"] = icon_svg(lambda q: sniper_icon(q, "crimson", "target"))
    out["Dynamic_Icon_Card_Facility"] = icon_svg(lambda q: (card_icon(q, "leaf"),))
    out["Dynamic_Icon_Card_Normal"] = icon_svg(lambda q: card_icon(q, "sky"))
    out["Dynamic_Icon_Card_Premium"] = icon_svg(lambda q: card_icon(q, "violet"))
    quest = [("leaf", "check"), ("sky", "flag"), ("gold", "star"), ("crimson", "sword"), ("violet", "book"),
             ("amber", "coin")]
    for i, (color, mark) in enumerate(quest, 1):
        out[f"Dynamic_Icon_Quest{i:02d}"] = icon_svg(lambda q, c=color, m=mark: quest_icon(q, c, m))
    skill_colors = ["crimson", "sky", "leaf", "gold", "violet", "amber", "rose", "teal", "stone", "moss", "night",
                    "wood"]
    for t, color in enumerate(skill_colors, 1):
        out[f"Dynamic_Icon_SkillTag_{t:02d}"] = icon_svg(lambda q, c=color, t=t: skill_tag(q, c, t))
    skills = (("crimson", "sword"), ("sky", "shield"), ("leaf", "heart"), ("amber", "crit"), ("violet", "bolt"),
              ("moss", "drop"), ("stone", "arrow"), ("teal", "star"), ("gold", "arrow"), ("rose", "clock"),
              ("night", "heart"), ("crimson", "skull"), ("rose", "star"), ("gold", "shield"))
    for i, (color, mark) in enumerate(skills, 1):
        out[f"Dynamic_Icon_Skill_{i:02d}"] = icon_svg(lambda q, c=color, m=mark: skill_icon(q, c, m))
    for i, color in enumerate(("stone", "sky", "violet", "gold", "leaf", "amber", "crimson"), 1):
        out[f"Dynamic_Icon_Sniper_Upgrade{i}"] = icon_svg(lambda q, c=color: (q.part(circ(64, 64, 54), c),
                                                                               q.part(path("M64 22 L98 60 H76 V100 H52 V60 H30 Z"),
                                                                                      "cream")))
    season = ["rose", "leaf", "gold", "sky", "amber", "violet", "crimson", "teal", "moss", "stone", "wood", "night",
              "cream", "parch"]
    for i, color in enumerate(season, 1):
        out[f"Dynamic_Icon_Seasonal_Type{i}"] = icon_svg(lambda q, c=color, i=i: (
            q.part(poly([(64, 8), (116, 40), (116, 88), (64, 120), (12, 88), (12, 40)]), c),
            q.part(star(64, 64, 30, 13, n=4 + i % 4), "cream" if c not in ("cream", "parch") else "gold", off=3)))
    for i in range(1, 9):
        out[f"Dynamic_Icon_Seasonal_Facility_{i}"] = icon_svg(lambda q, i=i: q.group(
            "translate(4 -2) scale(0.66)", lambda r: (setattr(r, "ow", 6), building(r, [2, 3, 7, 8, 11, 15, 16, 20][i - 1]))))
    for kind, color in (("AD", "sky"), ("Nor", "wood"), ("Rare", "violet"), ("Pre", "gold")):
        for part in ("Top_1", "Top_2", "Bottom"):
            out[f"Box_{kind}_{part}"] = icon_svg(lambda q, c=color, pt=part: box_part(q, c, pt))
    return out


def believer_icon(r, who="Believer"):
    r.ow = 5
    figure(r, who, "Idle", "Front", 0)
    r.body[:] = [f'<g transform="scale(1.6) translate(-12 -6)">{"".join(r.body)}</g>']


def quest_icon(q, color, mark):
    q.part(rr(16, 12, 96, 104, 14), color)
    q.part(rr(28, 26, 72, 76, 8), "cream", off=3)
    if mark == "check":
        q.part(path("M40 66 L52 54 L62 64 L86 38 L98 50 L62 88 Z"), "leaf", off=2, ow=3)
    elif mark == "flag":
        q.line("M46 90 V36", w=5)
        q.part(path("M46 36 H86 L76 50 L86 64 H46 Z"), "crimson", off=2, ow=3)
    elif mark == "star":
        q.part(star(64, 64, 26, 11), "gold", off=2, ow=3)
    elif mark == "sword":
        q.group("rotate(45 64 64)", lambda r: (r.part(rr(58, 28, 12, 56, 3), "stone", off=2, ow=3),
                                               r.part(rr(46, 80, 36, 8, 3), "gold", off=1, ow=3)))
    elif mark == "book":
        q.part(rr(40, 38, 48, 52, 4), "violet", off=2, ow=3)
        q.line("M48 48 H80 M48 58 H76", color=CREAM, w=3)
    else:
        q.part(circ(64, 64, 22), "gold", off=2, ow=3)


def skill_tag(q, color, t):
    q.part(poly([(64, 8), (116, 36), (116, 92), (64, 120), (12, 92), (12, 36)]), color)
    marks = {1: "sword", 2: "shield", 3: "heart", 4: "bolt", 5: "star", 6: "clock", 7: "crit", 8: "crit",
             9: "drop", 10: "arrow", 11: "skull", 12: "gem"}
    skill_mark(q, marks[t])


def skill_icon(q, color, mark):
    q.part(rr(10, 10, 108, 108, 22), color)
    skill_mark(q, mark)


def skill_mark(q, mark):
    if mark == "sword":
        q.group("rotate(45 64 64)", lambda r: (r.part(path("M58 16 H70 V82 H58 Z"), "cream", off=2, ow=3),
                                               r.part(rr(44, 80, 40, 10, 3), "gold", off=1, ow=3),
                                               r.part(rr(59, 90, 10, 18, 3), "wood", off=1, ow=3)))
    elif mark == "shield":
        q.part(path("M64 20 L100 32 V62 C100 86 84 102 64 110 C44 102 28 86 28 62 V32 Z"), "cream", off=3)
    elif mark == "heart":
        q.part(path("M64 102 C36 82 24 66 24 50 C24 36 34 28 46 28 C54 28 60 32 64 40 C68 32 74 28 82 28 "
                    "C94 28 104 36 104 50 C104 66 92 82 64 102 Z"), "cream", off=3)
    elif mark == "bolt":
        q.part(poly([(72, 14), (34, 70), (60, 70), (52, 114), (94, 54), (68, 54)]), "gold", off=3)
    elif mark == "star":
        q.part(star(64, 66, 38, 16), "cream", off=3)
    elif mark == "clock":
        q.part(circ(64, 64, 34), "cream", off=3)
        q.line("M64 64 V42 M64 64 L80 72", w=5)
    elif mark == "crit":
        q.part(star(64, 64, 40, 14, n=8), "gold", off=3)
    elif mark == "drop":
        q.part(path("M64 18 C80 44 94 60 94 78 A30 30 0 0 1 34 78 C34 60 48 44 64 18 Z"), "cream", off=3)
    elif mark == "arrow":
        q.part(path("M64 18 L98 58 H76 V108 H52 V58 H30 Z"), "cream", off=3)
    elif mark == "skull":
        q.part(path("M34 60 A30 30 0 0 1 94 60 V84 H82 V100 H46 V84 H34 Z"), "cream", off=3)
        q.flat(circ(52, 66, 7) + circ(76, 66, 7), INK)
    else:
        gem(q, "cream", "round")


def box_part(q, color, part):
    if part == "Bottom":
        q.part(rr(16, 52, 96, 66, 8), color)
        q.part(rr(56, 52, 16, 66, 2), "gold" if color != "gold" else "crimson", off=2)
    else:
        tilt = 0 if part == "Top_1" else -14
        q.group(f"rotate({tilt} 16 60)", lambda r: (r.part(rr(10, 34, 108, 30, 8), color),
                                                    r.part(rr(56, 34, 16, 30, 2),
                                                           "gold" if color != "gold" else "crimson", off=2)))
        q.hl(30, 40, 10, 4, rot=0)


def info_icons():
    out = {}
    for c in CURRENCIES:
        out[f"Item_Currency{c:02d}"] = icon_svg(lambda q, c=c: draw_currency(q, c))
    for i, who in ((1, ("violet", "gold", "beard")), (2, ("rose", "crimson", "bun"))):
        p = Pic(192, 192, 5)
        portrait(p, *who, boss=(i == 1))
        out[f"Tuto_Cha{i:02d}"] = p.svg()
    return out


def manager_figures():
    """The idle figure of each manager model, four facings."""
    out = {}
    for idx in MANAGER_FIGURES:
        who = f"Manager_{idx}"
        for facing in ["Front", "Right", "Back", "Left"]:
            p = Pic(64, 80, 3)
            if facing == "Left":
                p.group("translate(64 0) scale(-1 1)", lambda q: figure(q, who, "Idle", "Right", 0))
            else:
                figure(p, who, "Idle", facing, 0)
            out[f"{who}_Idle_{facing}"] = p.svg(pivot=(0.5, 0.08))
    return out


def character_atlas():
    out = character_frames()
    out.update(manager_figures())
    for c in CURRENCIES:
        out[f"Item_Currency{c:02d}"] = icon_svg(lambda q, c=c: draw_currency(q, c), size=48, ow=3)
    p = Pic(128, 96, 4)
    p.part(path("M20 8 H108 A16 16 0 0 1 124 24 V56 A16 16 0 0 1 108 72 H56 L36 90 L40 72 H20 A16 16 0 0 1 4 56 "
                "V24 A16 16 0 0 1 20 8 Z"), "white", off=4)
    out["Bubble_Speech"] = p.svg(border=(28, 32, 28, 28))
    p = Pic(96, 96, 4)
    p.part(path("M48 90 L36 72 H24 A20 20 0 0 1 4 52 V28 A20 20 0 0 1 24 8 H72 A20 20 0 0 1 92 28 V52 "
                "A20 20 0 0 1 72 72 H60 Z"), "cream", off=4)
    p.group("translate(22 14) scale(0.4)", lambda q: draw_currency(q, 15))
    out["Bubble_Money"] = p.svg(pivot=(0.5, 0.0))
    return out


def manager_atlas():
    out = {}
    for idx, m in MANAGERS.items():
        p = Pic(192, 192, 5)
        portrait(p, *m)
        out[f"Manager_Character_{idx}"] = p.svg()
    for idx, m in ENEMIES.items():
        p = Pic(192, 192, 5)
        portrait(p, *m, skin="stone" if idx == 103 else "skin")
        out[f"Manager_Enemy_{idx}"] = p.svg()

    def card(w, h, color, gems=True, inner="parch"):
        p = Pic(w, h, 5)
        p.part(rr(4, 8, w - 8, h - 12, 18), "ink", off=0)
        p.part(rr(4, 4, w - 8, h - 12, 18), color, off=6)
        p.part(rr(18, 18, w - 36, h - 40, 10), inner, off=4)
        if gems:
            for cx, cy in ((20, 20), (w - 20, 20), (20, h - 24), (w - 20, h - 24)):
                p.part(poly([(cx, cy - 9), (cx + 9, cy), (cx, cy + 9), (cx - 9, cy)]), "cream", off=2, ow=3)
        return p.svg(border=(40, 44, 40, 40))

    sizes = {"Card": (180, 240), "CardPopup": (240, 320), "CardList": (160, 200), "CardBattle": (140, 180)}
    for kind, (w, h) in sizes.items():
        for grade in ("Rare", "Epic", "Legend", "Mystic"):
            out[f"Manager_{kind}_{grade}"] = card(w, h, GRADE[grade])
    out["Manager_Card"] = card(180, 240, "stone", gems=False)
    out["Manager_Card_Disable"] = card(180, 240, "stone", gems=False, inner="stone")
    out["Manager_CardPopup_Blank"] = card(240, 320, "night", gems=False, inner="night")
    out["Manager_Card_Facility"] = card(180, 240, "leaf", gems=False)
    out["Manager_Card02_Facility"] = card(160, 200, "leaf", gems=False)
    out["Manager_Card_Item"] = card(180, 240, "amber", gems=False)
    for grade in ("Rare", "Epic", "Legend", "Mystic"):
        for suffix, (w, h) in (("Manager_GradeTag_", (128, 48)), ("Manager_GradeTag02_", (160, 56))):
            p = Pic(w, h, 4)
            p.part(path(f"M4 {h / 2} L18 4 H{w - 18} L{w - 4} {h / 2} L{w - 18} {h - 4} H18 Z"), GRADE[grade])
            p.add(f'<rect x="22" y="10" width="{w - 44}" height="5" rx="2" fill="{CREAM}" opacity="0.6"/>')
            out[f"{suffix}{grade}"] = p.svg(border=(24, 20, 24, 20))
        p = Pic(192, 192, 5)
        p.part(circ(96, 96, 88), GRADE[grade], off=8)
        for i in range(12):
            a = math.radians(i * 30)
            p.line(f"M{96 + 40 * math.cos(a):.1f} {96 + 40 * math.sin(a):.1f} L{96 + 80 * math.cos(a):.1f} "
                   f"{96 + 80 * math.sin(a):.1f}", color=CREAM, w=6, opacity=0.35)
        out[f"Manager_Bg_{grade}"] = p.svg()
    for name, color in (("Manager_Bg_CurrencyTag", "night"), ("Manager_Bg_CurrencyTag02", "wood")):
        p = Pic(128, 56, 4)
        p.part(rr(4, 4, 120, 48, 24), color, off=3)
        out[name] = p.svg(border=(28, 24, 28, 24))
    # The seasonal helpers: the festival theme in bright suits, the second theme in darker ones.
    looks = ["cap", "bun", "glasses", "beard", "long", "fedora", "mask"]
    for theme, suits, hairs in ((1, ["amber", "rose", "leaf", "sky", "gold", "teal", "violet"],
                                 ["wood", "crimson", "night", "stone", "wood", "gold", "night"]),
                                (2, ["night", "moss", "crimson", "violet", "stone", "wood", "teal"],
                                 ["gold", "night", "wood", "crimson", "night", "stone", "wood"])):
        for i in range(7):
            p = Pic(192, 192, 5)
            portrait(p, suits[i], hairs[i], looks[i])
            out[f"Seasonal_Manager_{theme * 1000 + i + 1}"] = p.svg()
    return out


def hud_atlas():
    out = {}
    out["HUD_Icon_Close"] = icon_svg(lambda q: (q.part(circ(64, 64, 56), "crimson"), cross(q, "white")), 96)
    def piggy(q, full):
        q.part(path("M22 70 C22 40 50 26 74 28 C100 30 116 48 114 72 C112 96 92 108 66 108 C44 108 22 96 22 70 Z"),
               "rose")
        q.part(ell(112, 70, 10, 12), "rose", off=2, ow=3)
        q.part(rr(38, 100, 14, 16, 4), "rose", off=2, ow=3)
        q.part(rr(80, 100, 14, 16, 4), "rose", off=2, ow=3)
        q.part(path("M40 36 L46 16 L60 30 Z"), "rose", off=2, ow=3)
        q.flat(circ(90, 58, 5), INK)
        q.part(rr(56, 26, 30, 8, 4), "night", off=0, ow=3)
        if full:
            q.part(circ(70, 18, 14), "gold", off=2, ow=3)
            q.part(star(104, 22, 10, 4), "gold", off=1, ow=2)
        q.hl(46, 52, 10, 6)
    out["HUD_Icon_Piggy"] = icon_svg(lambda q: piggy(q, False))
    out["HUD_Icon_Piggy_Max"] = icon_svg(lambda q: piggy(q, True))
    out["Hud_PiggyBank"] = icon_svg(lambda q: piggy(q, False))
    out["HUD_Icon_Task"] = icon_svg(lambda q: quest_icon(q, "sky", "check"))
    for name, color in (("HUD_Progress_Gauge_Top", "leaf"), ("HUD_Progress_Gauge_Top_Disable", "stone")):
        p = Pic(128, 40, 4)
        p.part(rr(3, 3, 122, 34, 17), color, off=3)
        p.add(f'<rect x="16" y="9" width="96" height="6" rx="3" fill="{CREAM}" opacity="0.5"/>')
        out[name] = p.svg(border=(20, 20, 20, 20))
    p = Pic(160, 64, 4)
    p.add(f'<rect x="2" y="6" width="156" height="52" rx="26" fill="{NIGHT}" opacity="0.85" stroke="{INK}" '
          f'stroke-width="4"/>')
    out["HUD_Bar_Currency"] = p.svg(border=(32, 28, 32, 28))
    p = Pic(128, 128, 4)
    p.part(circ(64, 68, 56), "ink", off=0)
    p.part(circ(64, 62, 56), "parch", off=6)
    p.hl(40, 34, 14, 7)
    out["HUD_Btn_Round"] = p.svg()
    p = Pic(96, 96, 4)
    panel(p, 96, 96, "night", rim="ink", r=20)
    out["HUD_Bg_Top"] = p.svg(border=(32, 32, 32, 32))
    def gear(q):
        teeth = []
        for i in range(16):
            a = math.radians(i * 22.5)
            r = 50 if i % 2 == 0 else 38
            teeth.append((round(64 + r * math.cos(a), 1), round(64 + r * math.sin(a), 1)))
        q.part(poly(teeth), "stone")
        q.part(circ(64, 64, 16), "parch", off=2)
    out["HUD_Icon_Settings"] = icon_svg(gear)
    out["HUD_Icon_Mission"] = icon_svg(lambda q: quest_icon(q, "gold", "flag"))
    out["Hud_Shop"] = icon_svg(lambda q: (q.part(rr(20, 50, 88, 64, 6), "cream"),
                                          q.part(path("M12 54 L24 22 H104 L116 54 Z"), "crimson"),
                                          q.part(rr(48, 74, 32, 40, 4), "wood", off=2)))
    out["Hud_Manager"] = icon_svg(lambda q: q.group("translate(0 -6) scale(0.66)",
                                                    lambda r: portrait(r, "night", "stone", "fedora")))
    out["Hud_ManagerBox"] = icon_svg(lambda q: box_part(q, "violet", "Bottom") or box_part(q, "violet", "Top_2"))
    out["Hud_Battle"] = icon_svg(lambda q: (skill_mark(q, "sword"), q.group("scale(-1 1) translate(-128 0)",
                                                                             lambda r: skill_mark(r, "sword"))))
    out["Hud_Trade"] = icon_svg(lambda q: (q.part(path("M16 44 H88 V28 L116 52 L88 76 V60 H16 Z"), "sky"),
                                           q.part(path("M112 84 H40 V68 L12 92 L40 116 V100 H112 Z"), "gold")))
    out["Hud_ItemShop"] = icon_svg(lambda q: (q.part(path("M24 44 H104 L96 116 H32 Z"), "amber"),
                                              q.add(f'<path d="M44 44 V32 A20 20 0 0 1 84 32 V44" fill="none" '
                                                    f'stroke="{INK}" stroke-width="6"/>')))
    out["Hud_Inventory_Purchase"] = icon_svg(lambda q: (q.part(rr(14, 34, 100, 80, 10), "wood"),
                                                        q.part(rr(14, 34, 100, 22, 8), PAL["wood"][1]),
                                                        q.part(rr(54, 46, 20, 20, 4), "gold", off=2)))
    # The main HUD's mode buttons and marks.
    out["Hud_Sniper"] = icon_svg(lambda q: sniper_icon(q, "crimson", "target"))
    out["Hud_Seasonal"] = icon_svg(lambda q: (q.part(rr(20, 52, 88, 62, 8), "leaf"),
                                              q.part(rr(14, 38, 100, 22, 6), "leaf"),
                                              q.part(rr(56, 38, 16, 76, 3), "gold", off=2, ow=3),
                                              q.part(path("M64 38 C44 14 26 30 44 38 Z"), "gold", off=2, ow=3),
                                              q.part(path("M64 38 C84 14 102 30 84 38 Z"), "gold", off=2, ow=3)))
    out["HUD_Icon_Chapter"] = icon_svg(lambda q: quest_icon(q, "leaf", "book"))
    out["HUD_Icon_Navi"] = icon_svg(lambda q: arrow(q, -90), 96)
    out["HUD_Icon_Boost"] = icon_svg(lambda q: q.part(poly([(72, 8), (30, 72), (60, 72), (48, 120), (98, 52),
                                                             (68, 52)]), "gold"), 96)
    out["HUD_Icon_Games"] = icon_svg(lambda q: (q.part(rr(12, 38, 104, 58, 28), "violet"),
                                                q.part(path("M34 58 H44 V48 H52 V58 H62 V66 H52 V76 H44 V66 H34 Z"),
                                                       "cream", off=2, ow=3),
                                                q.part(circ(84, 56, 7), "crimson", off=1, ow=3),
                                                q.part(circ(98, 70, 7), "sky", off=1, ow=3)))
    def hand(q):
        q.part(path("M50 118 C34 104 26 92 28 80 C30 72 40 72 46 80 L50 86 V30 C50 20 64 20 64 30 V64 "
                    "C64 56 78 56 78 64 V70 C78 62 92 62 92 70 V76 C92 68 106 68 106 78 V96 C106 108 98 118 90 118 Z"),
               "skin")
        q.part(rr(44, 112, 52, 12, 4), "sky", off=2, ow=3)
        q.hl(56, 34, 4, 8, rot=0)
    out["HUD_Icon_Hand"] = icon_svg(hand)
    return out


def shop_atlas():
    """The shop's goods: piles that grow with the pack, clocks for skip-time, and the shopkeeper's chest."""
    out = {}
    # Where the copies of a pile sit (x, y, scale), from one piece to a heap.
    piles = [
        [(0, 0, 1.0)],
        [(-16, 8, 0.8), (16, 8, 0.8)],
        [(-20, 12, 0.7), (20, 12, 0.7), (0, -10, 0.75)],
        [(-24, 14, 0.65), (24, 14, 0.65), (-10, -10, 0.7), (14, -14, 0.7)],
        [(-28, 16, 0.6), (28, 16, 0.6), (0, 18, 0.62), (-14, -12, 0.65), (16, -14, 0.65)],
        [(-30, 18, 0.58), (30, 18, 0.58), (0, 20, 0.6), (-18, -8, 0.62), (18, -8, 0.62), (0, -24, 0.65)],
    ]

    def pile(q, n, draw):
        for (x, y, k) in piles[n]:
            t = f"translate({64 + x - 64 * k} {64 + y - 64 * k}) scale({k})"
            q.group(t, draw)

    def gem_pile(n):
        return icon_svg(lambda q: pile(q, n, lambda r: gem(r, "sky")))
    for i in range(6):
        out[f"DynamicShop_Icon_Gem{i + 1:02d}"] = gem_pile(i)

    def clock(q, hand_to, color):
        q.part(circ(64, 66, 50), color)
        q.part(circ(64, 66, 38), "parch", off=3, ow=3)
        q.part(rr(54, 8, 20, 12, 4), color, off=2, ow=3)
        q.line(f"M64 66 L64 40 M64 66 L{hand_to[0]} {hand_to[1]}", w=5)
        q.flat(circ(64, 66, 5), INK)
        q.hl(42, 44, 8, 5)
    hands = [(82, 66), (80, 78), (74, 88), (64, 92), (52, 88), (46, 78), (46, 60), (52, 48)]
    colors = ["sky", "leaf", "leaf", "gold", "gold", "amber", "crimson", "violet"]
    for i in range(8):
        out[f"DynamicShop_Icon_Time{i + 1:02d}"] = icon_svg(lambda q, h=hands[i], c=colors[i]: clock(q, h, c))
    for i in range(2):
        out[f"DynamicShop_Icon_Fedora{i + 1:02d}"] = icon_svg(
            lambda q, n=i: pile(q, n * 2, lambda r: draw_currency(r, 16)))
    for i in range(4):
        out[f"DynamicShop_Icon_LuckyCoin{i + 1:02d}"] = icon_svg(
            lambda q, n=i: pile(q, min(5, n + n // 2 + (1 if n else 0)), lambda r: draw_currency(r, 15)))
    for i in range(3):
        out[f"DynamicShop_Icon_AdsTicket{i + 1:02d}"] = icon_svg(
            lambda q, n=i: pile(q, n * 2, lambda r: draw_currency(r, 23)))
    # The seasonal shop's packs: event cash for skipped time, event coins for bribes, heaps growing with the pack.
    for i in range(3):
        out[f"DynamicShop_Icon_Money_{i + 1:02d}"] = icon_svg(
            lambda q, n=i: pile(q, (1, 3, 5)[n], lambda r: draw_currency(r, 29)))
        out[f"DynamicShop_Icon_Bribe{i + 1:02d}"] = icon_svg(
            lambda q, n=i: pile(q, (1, 3, 5)[n], lambda r: draw_currency(r, 30)))

    def chest(q, opened, gems):
        q.part(rr(20, 100, 160, 100, 16), "wood")
        q.part(rr(20, 100, 160, 18, 8), "gold", off=3, ow=3)
        q.part(rr(88, 120, 24, 30, 6), "gold", off=3, ow=3)
        if opened:
            q.part(path("M20 100 L34 44 L166 44 L180 100 Z"), "wood")
        else:
            q.part(path("M20 100 C20 60 180 60 180 100 Z"), "wood")
        for (x, y) in gems:
            q.group(f"translate({x} {y}) scale(0.4)", lambda r: gem(r, "sky"))
        q.hl(44, 120, 12, 6)
    stages = [(False, []), (True, [(60, 60)]), (True, [(46, 62), (96, 54)]), (True, [])]
    for i, (opened, gems) in enumerate(stages):
        p = Pic(200, 220)
        chest(p, opened, gems)
        out[f"DynamicShop_Bg_Shop_Cha{i + 1:02d}"] = p.svg()
    return out


def cross_promotion_atlas():
    """The maker's other games on the cross-promotion page: an icon each and a banner in the game's colour."""
    out = {}

    def pellorin(q):
        q.part(path("M20 112 V60 L64 22 L108 60 V112 Z"), "cream")
        q.part(path("M12 64 L64 16 L116 64 L106 72 L64 34 L22 72 Z"), "crimson", off=3)
        q.part(rr(52, 78, 24, 34, 10), "wood", off=2, ow=3)
        q.group("translate(44 40) scale(0.32)", lambda r: gem(r, "sky"))

    def harbor(q):
        q.part(path("M14 78 H114 L98 110 H30 Z"), "wood")
        q.part(rr(60, 18, 8, 62, 3), "wood", off=2, ow=3)
        q.part(path("M70 22 L104 70 H70 Z"), "cream", off=3)
        q.part(path("M58 30 L28 70 H58 Z"), "sky", off=3)
        q.line("M20 118 C34 110 46 126 60 118 C74 110 86 126 100 118", color=PAL["sky"][1], w=4)

    def noodles(q):
        q.part(path("M14 62 H114 C114 92 92 114 64 114 C36 114 14 92 14 62 Z"), "amber")
        q.line("M34 62 C34 40 46 40 46 62 M54 62 C54 34 66 34 66 62 M74 62 C74 40 86 40 86 62", color=PAL["gold"][0],
               w=6)
        q.part(rr(80, 10, 8, 60, 3), "wood", off=2, ow=3)
        q.part(rr(94, 16, 8, 54, 3), "wood", off=2, ow=3)
        q.part(rr(14, 58, 100, 10, 5), PAL["amber"][1], off=2, ow=3)

    def mine(q):
        q.part(path("M18 112 L40 70 L66 88 L90 56 L112 112 Z"), "stone")
        q.group("translate(54 70) scale(0.36)", lambda r: gem(r, "gold", "shard"))
        q.part(path("M24 36 C48 14 80 14 104 36 L98 42 C78 26 50 26 30 42 Z"), "stone", off=3)
        q.part(rr(60, 24, 8, 58, 3), "wood", off=2, ow=3)

    def tower(q):
        q.part(rr(40, 26, 48, 88, 6), "violet")
        q.part(path("M34 30 L64 8 L94 30 Z"), "gold", off=3)
        for y in (40, 60, 80):
            q.part(rr(50, y, 10, 12, 2), "cream", off=1, ow=2)
            q.part(rr(68, y, 10, 12, 2), "cream", off=1, ow=2)
        q.part(rr(56, 96, 16, 18, 4), "wood", off=2, ow=3)

    def bubbles(q):
        for cx, cy, r, c in ((46, 74, 30, "sky"), (86, 50, 24, "rose"), (84, 96, 16, "violet"), (36, 30, 12, "teal")):
            q.part(circ(cx, cy, r), c, off=3)
            q.hl(cx - r * 0.4, cy - r * 0.4, r * 0.25, r * 0.15)

    def garden(q):
        for x, y, c in ((14, 58, "leaf"), (62, 58, "teal"), (14, 90, "teal"), (62, 90, "leaf")):
            q.part(rr(x, y, 44, 28, 6), c, off=3, ow=3)
        q.line("M64 58 V34", color=PAL["leaf"][1], w=5)
        for dx, dy in ((0, -12), (12, 0), (0, 12), (-12, 0)):
            q.part(circ(64 + dx, 28 + dy, 9), "rose", off=2, ow=3)
        q.part(circ(64, 28, 7), "gold", off=1, ow=3)

    def chef(q):
        q.part(path("M30 70 C10 64 14 30 40 36 C42 14 86 14 88 36 C114 30 118 64 98 70 Z"), "cream")
        q.part(rr(32, 68, 64, 28, 6), "cream", off=3)
        q.part(rr(32, 92, 64, 16, 6), "crimson", off=3)
        q.hl(44, 40, 10, 6)

    def tales(q):
        q.part(path("M12 38 C34 28 54 30 64 40 C74 30 94 28 116 38 V104 C94 96 74 98 64 108 C54 98 34 96 12 104 Z"),
               "violet")
        q.line("M64 40 V108", w=4)
        q.part(path("M96 10 C116 18 114 50 88 70 L80 78 L78 72 C84 46 88 24 96 10 Z"), "cream", off=3, ow=3)
        q.line("M80 78 L70 92", w=4)

    def run(q):
        q.part(path("M18 92 C20 70 32 58 50 56 L62 40 L84 44 C84 62 96 70 110 76 C116 80 116 94 108 98 H24 C18 98 "
                    "16 96 18 92 Z"), "crimson")
        q.part(rr(16, 96, 96, 12, 5), "cream", off=2, ow=3)
        q.line("M52 66 L62 72 M58 58 L68 64", color=CREAM, w=4)
        for y in (52, 68, 84):
            q.line(f"M4 {y} H{14 + (y - 52) // 4}", color=PAL["sky"][0], w=4)

    games = {
        "Pellorin": (pellorin, "leaf"),
        "HarborBaron": (harbor, "sky"),
        "NoodleEmpire": (noodles, "amber"),
        "MineMogul": (mine, "stone"),
        "TowerTycoon": (tower, "violet"),
        "BubbleParade": (bubbles, "rose"),
        "TileGarden": (garden, "leaf"),
        "PocketChef": (chef, "crimson"),
        "QuillonTales": (tales, "violet"),
        "QuillonRun": (run, "gold"),
    }
    for name, (draw, color) in games.items():
        # The icon: the game's picture on a parchment tile framed in its colour.
        out[f"CP_Icon_{name}"] = icon_svg(lambda q, d=draw, c=color: (
            q.part(rr(8, 8, 112, 112, 24), c, off=6), q.part(rr(16, 16, 96, 96, 18), "parch", off=4, ow=3),
            q.group("translate(20 20) scale(0.6875)", d), q.hl(30, 26, 10, 5)))
        # The banner: the game's colour with soft hills on the left, under the item's text, and its
        # picture large on the right where no text sits.
        p = Pic(480, 128, 4)
        base, dark = PAL[color]
        p.part(rr(2, 2, 476, 124, 16), color, off=6, outline=False)
        p.add(f'<clipPath id="hills">{rr(2, 2, 476, 124, 16)}</clipPath><g clip-path="url(#hills)">'
              f'<g fill="{dark}" opacity="0.55">'
              f'{path("M0 108 C70 84 140 92 210 104 C280 116 330 96 400 88 C440 84 470 92 480 96 V128 H0 Z")}'
              f'</g></g>')
        p.flat(circ(60, 40, 18), CREAM, opacity=0.25)
        p.flat(circ(170, 28, 10), CREAM, opacity=0.2)
        p.add(f'<g fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round">{rr(2, 2, 476, 124, 16)}</g>')
        # A light plate where the item's name sits, so dark ink reads on every colour.
        p.flat(rr(112, 24, 244, 80, 16), CREAM, opacity=0.8)
        p.flat(circ(404, 64, 54), CREAM, opacity=0.35)
        p.group("translate(344 4) scale(0.94)", lambda q, d=draw: d(q))
        p.hl(30, 18, 16, 5, rot=0)
        out[f"CP_Banner_{name}"] = p.svg(border=(24, 24, 24, 24))
    return out


# ---- the merge board ----

MERGE_FAMILY = {1: "amber", 2: "sky", 3: "violet", 4: "rose", 5: "leaf", 6: "gold", 7: "crimson", 8: "teal"}
SPAWNER_FAMILY = {0: "amber", 1: "sky", 2: "violet", 3: "leaf", 4: "crimson"}


def merge_spawner(p, color, level, once=False):
    """A nest box the creatures hatch from; stripes count its level. A bundle is tied with a ribbon."""
    p.flat(ell(64, 116, 44, 6), INK, 0.18)
    p.part(rr(18, 44, 92, 68, 12), "wood")
    p.part(ell(64, 46, 44, 14), "parch", off=2, ow=3)
    for i in range(3):
        p.part(ell(46 + i * 18, 40 - (i % 2) * 4, 10, 12), color, off=2, ow=3)
    for i in range(min(level, 5)):
        p.line(f"M{30 + i * 17} 70 V100", color=PAL[color][0], w=6)
    if once:
        p.part(rr(58, 44, 12, 68, 3), "crimson", off=1, ow=2.5)
        p.part(path("M64 44 L44 30 L48 50 Z M64 44 L84 30 L80 50 Z"), "crimson", off=1, ow=2.5)
    p.hl(30, 56, 8, 4)


def merge_currency(p, color, level):
    spots = [(64, 66)] if level == 1 else [(46, 72), (82, 62)] if level == 2 else [(40, 78), (88, 78), (64, 50)]
    p.flat(ell(64, 114, 40, 6), INK, 0.18)
    for (x, y) in spots:
        p.group(f"translate({x - 30} {y - 30}) scale(0.47)", lambda q: gem(q, color))


def merge_tool(p, kind, level):
    """The action items, one silhouette per kind."""
    p.flat(ell(64, 114, 38, 6), INK, 0.18)
    if kind == 1:  # needle
        p.part(path("M30 100 L92 26 L100 34 L38 106 Z"), "stone")
        p.add(f'<circle cx="94" cy="30" r="5" fill="{INK}"/>')
        p.line("M24 104 C44 84 64 108 84 92", color=PAL["crimson"][0], w=4)
    elif kind == 2:  # scissors
        p.part(path("M58 62 L98 20 L104 28 L66 70 Z M70 62 L30 20 L24 28 L62 70 Z"), "stone")
        p.part(circ(46, 88, 16), "crimson")
        p.part(circ(82, 88, 16), "crimson")
        p.flat(circ(46, 88, 7) + circ(82, 88, 7), CREAM)
    elif kind == 3:  # wild
        p.part(star(64, 64, 44, 20), "violet")
        p.hl(50, 44, 8, 5)
    elif kind in (4, 6):  # potions and the battery
        color = "leaf" if kind == 4 else "gold"
        p.part(rr(40, 22, 48, 14, 4), "wood", off=2, ow=3)
        p.part(rr(30, 34, 68, 76, 16), color)
        p.part(path("M58 50 L48 76 H62 L56 98 L80 66 H66 L72 50 Z"), "cream", off=1, ow=2.5)
    elif kind == 5:  # hourglass
        p.part(rr(30, 16, 68, 12, 4), "wood", off=2, ow=3)
        p.part(rr(30, 100, 68, 12, 4), "wood", off=2, ow=3)
        p.part(path("M38 28 H90 L70 64 L90 100 H38 L58 64 Z"), "sky")
        p.part(path("M50 92 H78 L64 76 Z"), "gold", off=1, ow=2)
    elif kind == 7:  # big meat
        p.part(path("M28 70 C28 40 60 26 84 36 C104 46 104 80 84 92 C64 104 28 100 28 70 Z"), "amber")
        p.part(rr(82, 80, 28, 12, 6), "cream", off=1, ow=3)
        p.part(circ(110, 78, 8), "cream", off=1, ow=3)
        p.part(circ(110, 94, 8), "cream", off=1, ow=3)
    elif kind == 8:  # hat sewing
        p.part(path("M20 92 H108 L96 78 H32 Z"), "night")
        p.part(path("M36 80 L44 34 H84 L92 80 Z"), "night", off=3)
        p.part(rr(40, 66, 48, 10, 3), "crimson", off=1, ow=2.5)
        p.line("M96 30 L70 64", color=PAL["stone"][0], w=4)
    elif kind == 9:  # copy
        p.part(rr(24, 30, 56, 68, 10), "sky")
        p.part(rr(48, 42, 56, 68, 10), "sky", off=3)
        p.line("M62 66 H90 M76 52 V80", color=CREAM, w=6)
    else:  # a chest of goods
        p.part(rr(20, 48, 88, 60, 10), "wood")
        p.part(path("M20 58 C20 30 108 30 108 58 Z"), "wood", off=3)
        p.part(rr(56, 52, 16, 20, 4), "gold", off=1, ow=3)
    for i in range(min(level, 3)):
        p.part(star(22 + i * 18, 20, 8, 4), "gold", off=1, ow=2)


def merge_box(p, open_):
    """The inventory box; its open face shows while an item is dragged over it."""
    p.flat(ell(64, 116, 46, 6), INK, 0.18)
    p.part(rr(16, 52, 96, 60, 10), "violet")
    if open_:
        p.part(path("M16 52 L4 22 H100 L112 52 Z"), "violet", off=3)
        p.flat(rr(26, 56, 76, 12, 4), INK, 0.35)
    else:
        p.part(rr(12, 38, 104, 22, 8), "violet", off=3)
    p.part(rr(56, 60, 16, 22, 4), "gold", off=1, ow=3)
    p.hl(30, 66, 8, 4)


def merge_item_icon(idx, level, type_):
    if type_ == 1:
        family = idx // 100
        return icon_svg(lambda p: merge_creatures.draw_creature(p, sys.modules[__name__], family,
                                                                MERGE_FAMILY.get(family, "stone"), level), 100)
    if type_ == 2:
        return icon_svg(lambda p: merge_spawner(p, SPAWNER_FAMILY.get(idx // 10, "amber"), level), 100)
    if type_ == 3:
        # Bundles: the colour of what they hold, so the three never share a picture.
        color = ("amber", "sky", "gold")[(idx - 1) % 3]
        return icon_svg(lambda p: merge_spawner(p, color, 1, once=True), 100)
    if type_ in (100, 200, 300):
        color = {100: "leaf", 200: "crimson", 300: "sky"}[type_]
        return icon_svg(lambda p: merge_currency(p, color, level), 100)
    if idx == 1000001:
        return icon_svg(lambda p: merge_box(p, False), 100)
    # A tool of level 0 is the plain kind the shops sell: it wears no stars.
    return icon_svg(lambda p: merge_tool(p, (idx // 100) % 10, level), 100)


def merge_tile(color, locked=False, size=112, ppu=None):
    def draw(p):
        p.part(rr(6, 6, 116, 116, 18), color, off=4)
        p.hl(26, 24, 10, 5)
        if locked:
            p.group("translate(32 30) scale(0.5)", lambda q: lock(q, "stone"))
    return icon_svg(draw, size, ppu=ppu)


def merge_atlas():
    out = {}
    for row in read_dicts('Merge_Item_Info.csv'):
        idx, level, type_ = int(row["_index"]), int(row["_level"]), int(row["_type"])
        out[row["_icon"]] = merge_item_icon(idx, level, type_)
    out["Merge_Item_1000001_2"] = icon_svg(lambda p: merge_box(p, True), 100)
    out["BG_MergeTile_01"] = merge_tile("amber")
    out["BG_MergeTile_02"] = merge_tile("parch")
    out["BG_MergeTile_03"] = merge_tile("stone", locked=True)
    out["BG_MergeTile_04"] = merge_tile("sky")
    out["Merge_Select"] = icon_svg(lambda p: p.add(
        f'<rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="{INK}" stroke-width="12"/>'
        f'<rect x="6" y="6" width="116" height="116" rx="18" fill="none" stroke="{PAL["gold"][0]}" '
        f'stroke-width="6"/>'), 116)
    out["Merge_Glow"] = icon_svg(lambda p: p.flat(circ(64, 64, 58), CREAM, 0.55), 110)
    out["Merge_ItemBG"] = icon_svg(lambda p: p.part(circ(64, 64, 52), "cream", off=3), 100)
    out["Merge_Bubble"] = icon_svg(lambda p: (
        p.flat(circ(64, 64, 58), PAL["sky"][0], 0.35),
        p.add(f'<circle cx="64" cy="64" r="58" fill="none" stroke="{INK}" stroke-width="4"/>'),
        p.hl(40, 36, 14, 7)), 110)
    out["Merge_Badge"] = icon_svg(lambda p: p.part(circ(64, 64, 50), "night", off=3), 64)
    out["Merge_Check"] = icon_svg(lambda p: (p.part(circ(64, 64, 52), "leaf"),
                                             p.line("M40 66 L58 84 L90 46", color=CREAM, w=12)), 64)
    out["Merge_Charge"] = icon_svg(lambda p: (p.part(circ(64, 64, 52), "crimson"),
                                              p.part(path("M70 22 L40 70 H62 L54 106 L88 56 H66 Z"), "gold", off=2,
                                                     ow=3)), 64)
    out["Merge_InvenFull"] = icon_svg(lambda p: (p.part(circ(64, 64, 52), "crimson"),
                                                 p.line("M64 34 V74 M64 92 V94", color=CREAM, w=12)), 64)
    for name, color in [("Merge_Time_On", "leaf"), ("Merge_Time_Off", "stone")]:
        out[name] = icon_svg(lambda p, c=color: (p.part(circ(64, 64, 52), c),
                                                  p.line("M64 36 V66 L84 78", color=CREAM, w=10)), 64)
    out["Merge_Timer"] = icon_svg(lambda p: (p.part(circ(64, 64, 52), "cream", off=2),
                                             p.part(path("M64 64 V16 A48 48 0 0 1 110 72 Z"), "sky", off=0, ow=3)), 64)
    # What a merge level unlocks: a reward chest, the bestiary book, a larger board and the manager chest.
    out["Merge_Unlock_1"] = icon_svg(lambda p: (
        p.part(path("M18 56 H110 V108 H18 Z"), "amber"),
        p.part(path("M18 56 Q64 14 110 56 Z"), "gold", off=3),
        p.part(path("M56 60 H72 V80 H56 Z"), "cream", off=2, ow=3)), 100)
    out["Merge_Unlock_2"] = icon_svg(lambda p: (
        p.part(path("M20 24 H64 V108 H20 Z"), "sky"),
        p.part(path("M64 24 H108 V108 H64 Z"), "sky", off=3),
        p.line("M32 46 H54 M32 62 H54 M74 46 H96 M74 62 H96", color=CREAM, w=6)), 100)
    out["Merge_Unlock_3"] = icon_svg(lambda p: (
        p.part(path("M16 16 H112 V112 H16 Z"), "leaf"),
        p.line("M48 20 V108 M80 20 V108 M20 48 H108 M20 80 H108", color=CREAM, w=6)), 100)
    out["Merge_Unlock_4"] = icon_svg(lambda p: (
        p.part(path("M18 50 H110 V108 H18 Z"), "crimson"),
        p.part(circ(64, 40, 22), "gold", off=3),
        p.part(path("M58 58 H70 V96 H58 Z"), "gold", off=2, ow=3)), 100)
    # A bestiary family not open yet: the book, shut with a padlock.
    out["Merge_Bestiary_Lock"] = icon_svg(lambda p: (
        p.part(path("M20 20 H64 V104 H20 Z"), "stone"),
        p.part(path("M64 20 H108 V104 H64 Z"), "stone", off=3),
        p.line("M48 66 V50 A16 16 0 0 1 80 50 V66", color=INK, w=10),
        p.part(path("M40 64 H88 V104 H40 Z"), "gold", off=3),
        p.part(circ(64, 82, 7), "night", off=0, ow=2)), 100)
    return out


def merge_world_art():
    """The board's pieces drawn in the world atlas."""
    airship = Pic(192, 128, 4)
    airship.part(ell(96, 52, 84, 40), "crimson")
    airship.part(rr(60, 90, 72, 26, 8), "wood")
    airship.line("M70 88 L78 70 M122 88 L114 70", w=4)
    airship.part(path("M176 52 L190 30 L190 74 Z"), "crimson", off=2, ow=3)
    airship.hl(52, 30, 18, 8)
    return {"Merge_Airship": airship.svg(pivot=(0.5, 0.5)),
            "BG_MergeTile_03": merge_tile("stone", locked=True, size=72)}


def tutorial_art():
    """The tutorial's pointer and highlight pieces: the tapping finger, the dragging hand, the frame around a
    highlighted target and the flat piece the dimmed mask is cut from."""
    out = {}

    def finger(q):
        q.part(path("M50 118 C34 104 26 92 28 80 C30 72 40 72 46 80 L50 86 V30 C50 20 64 20 64 30 V64 "
                    "C64 56 78 56 78 64 V70 C78 62 92 62 92 70 V76 C92 68 106 68 106 78 V96 C106 108 98 118 90 118 Z"),
               "skin")
        q.part(rr(44, 112, 52, 12, 4), "gold", off=2, ow=3)
        q.line("M40 16 L32 8 M57 10 V2 M74 16 L82 8", color=CREAM, w=5)
        q.hl(56, 34, 4, 8, rot=0)
    out["Tuto_Finger"] = icon_svg(finger, pivot=(0.45, 0.95))

    def drag(q):
        q.part(path("M40 118 C26 106 20 94 22 84 C24 76 34 76 40 84 L44 90 V40 C44 30 58 30 58 40 V70 "
                    "C58 62 72 62 72 70 V74 C72 66 86 66 86 74 V80 C86 72 100 72 100 82 V98 C100 110 92 118 84 118 Z"),
               "skin")
        q.part(rr(36, 112, 52, 12, 4), "sky", off=2, ow=3)
        q.line("M70 28 H112 M100 16 L112 28 L100 40", color=INK, w=6)
        q.hl(50, 44, 4, 8, rot=0)
    out["Tuto_DragHand"] = icon_svg(drag, pivot=(0.35, 0.75))

    frame = Pic(96, 96, 6)
    frame.add(f'<rect x="6" y="6" width="84" height="84" rx="18" fill="none" stroke="{INK}" stroke-width="10"/>')
    frame.add(f'<rect x="6" y="6" width="84" height="84" rx="18" fill="none" stroke="{PAL["gold"][0]}" '
              f'stroke-width="5"/>')
    frame.add(f'<path d="M20 12 H40" stroke="{CREAM}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    out["Tuto_Frame"] = frame.svg(border=(30, 30, 30, 30))

    mask = Pic(16, 16)
    mask.add('<rect x="0" y="0" width="16" height="16" fill="#FFFFFF"/>')
    out["Tuto_Mask"] = mask.svg(border=(4, 4, 4, 4))
    return out


def seasonal_ui_atlas():
    """The seasonal screens: reward card backs, the tab faces, the step reward button and the next-level arrow."""
    out = {}

    def card(color, inner, gems):
        p = Pic(180, 240, 5)
        p.part(rr(4, 8, 172, 228, 18), "ink", off=0)
        p.part(rr(4, 4, 172, 228, 18), color, off=6)
        p.part(rr(18, 18, 144, 200, 10), inner, off=4)
        for cx, cy in ((20, 20), (160, 20), (20, 216), (160, 216))[:gems]:
            p.part(poly([(cx, cy - 9), (cx + 9, cy), (cx, cy + 9), (cx - 9, cy)]), "cream", off=2, ow=3)
        p.hl(40, 30, 12, 5)
        return p.svg(border=(40, 44, 40, 40))

    out["Seasonal_Bg_Card_Item"] = card("amber", "parch", 0)
    out["Seasonal_Bg_Card_Rare"] = card("sky", "parch", 2)
    out["Seasonal_Bg_Card_Epic"] = card("violet", "parch", 4)
    out["Seasonal_Bg_Card_Facility"] = card("leaf", "parch", 0)

    def home(p):
        p.part(poly([(64, 16), (112, 58), (100, 58), (100, 108), (28, 108), (28, 58), (16, 58)]), "amber")
        p.part(rr(54, 74, 20, 34, 4), "wood", off=2)
        p.hl(44, 50, 8, 4)

    def manager(p):
        p.part(circ(64, 44, 24), "skin")
        p.part(path("M24 112 C24 80 40 70 64 70 C88 70 104 80 104 112 Z"), "sky")
        p.part(path("M40 36 C40 18 88 18 88 36 L88 30 C80 22 48 22 40 30 Z"), "wood", off=2)
        p.hl(54, 36, 6, 3)

    def modify(p):
        p.part(poly([(64, 12), (76, 44), (110, 46), (84, 68), (94, 102), (64, 82), (34, 102), (44, 68), (18, 46),
                     (52, 44)]), "gold")
        p.part(poly([(56, 112), (72, 112), (72, 92), (86, 92), (64, 68), (42, 92), (56, 92)]), "leaf", off=3)
        p.hl(52, 40, 6, 3)

    def shop(p):
        p.part(rr(22, 52, 84, 60, 10), "crimson")
        p.part(path("M16 52 L28 22 H100 L112 52 Z"), "gold", off=3)
        p.part(rr(50, 74, 28, 38, 6), "wood", off=2)
        p.hl(36, 32, 8, 3, rot=0)

    def reward(p):
        p.part(rr(20, 54, 88, 58, 10), "crimson")
        p.part(rr(14, 38, 100, 22, 8), "crimson", off=3)
        p.part(rr(56, 38, 16, 74, 4), "gold", off=2)
        p.part(path("M64 38 C48 10 26 22 44 38 Z"), "gold", off=2, ow=3)
        p.part(path("M64 38 C80 10 102 22 84 38 Z"), "gold", off=2, ow=3)
        p.hl(32, 64, 8, 4)

    out["Seasonal_Tab_Home"] = icon_svg(home)
    out["Seasonal_Tab_Manager"] = icon_svg(manager)
    out["Seasonal_Tab_Modify"] = icon_svg(modify)
    out["Seasonal_Tab_Shop"] = icon_svg(shop)
    out["Seasonal_Icon_Reward"] = icon_svg(reward)
    out["Seasonal_Icon_Arrow_Next"] = icon_svg(lambda p: arrow(p, 0))

    def auto(p):
        # A round arrow: the building collects by itself.
        d = "M64 26 A38 38 0 1 1 28 54"
        p.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="24" stroke-linecap="round"/>')
        p.add(f'<path d="{d}" fill="none" stroke="{PAL["leaf"][0]}" stroke-width="14" stroke-linecap="round"/>')
        p.part(poly([(56, 6), (86, 26), (56, 46)]), "leaf")
        p.hl(40, 44, 6, 3)

    out["Seasonal_Icon_Auto"] = icon_svg(auto)

    # The milestone bar's mark of each theme: a fair's flower, a winter lantern.
    def flower(p):
        for k in range(5):
            p.group(f"rotate({72 * k} 64 64)", lambda q: q.part(ell(64, 34, 18, 24), "rose", off=3))
        p.part(circ(64, 64, 18), "gold", off=3)
        p.hl(58, 56, 5, 3)

    def lantern(p):
        p.part(rr(52, 12, 24, 14, 4), "night", off=2)
        p.part(ell(64, 68, 38, 44), "crimson")
        p.line("M64 28 V108", color=PAL["crimson"][1], w=5)
        p.part(rr(50, 106, 28, 12, 4), "night", off=2)
        p.flat(ell(64, 68, 14, 22), PAL["gold"][0], 0.8)
        p.hl(46, 50, 8, 5)

    out["Seasonal_Bar_1"] = icon_svg(flower)
    out["Seasonal_Bar_2"] = icon_svg(lantern)
    out.update(seasonal_icons())
    return out


# The seasonal stalls drawn on the plaque: the idle world's buildings whose silhouettes read as stalls.
SEASONAL_STALLS = [2, 3, 7, 8, 11, 15, 16, 20]


def seasonal_stall(q, i):
    if i in seasonal_stalls.STALLS:
        seasonal_stalls.stall_icon(q, sys.modules[__name__], i)
        return
    q.part(circ(64, 64, 58), "cream", off=4)
    q.group("translate(4 -2) scale(0.66)", lambda r: (setattr(r, "ow", 6), building(r, SEASONAL_STALLS[i - 1])))


def up_badge(q, color="leaf"):
    """A small rising arrow in the lower-right corner: more of what the icon shows."""
    q.part(circ(96, 96, 24), color, off=3)
    q.part(poly([(96, 78), (112, 96), (102, 96), (102, 112), (90, 112), (90, 96), (80, 96)]), "cream", off=2, ow=3)


def seasonal_icons():
    """The stall icons, the box faces and one icon per kind of seasonal mission."""
    out = {}
    for i in range(1, 9):
        out[f"Seasonal_Icon_Facility_{i}"] = icon_svg(lambda q, i=i: seasonal_stall(q, i))
    for kind, color in (("Free", "sky"), ("Nor", "wood"), ("Rare", "violet"), ("Pre", "gold")):
        def closed_box(q, c=color):
            box_part(q, c, "Bottom")
            box_part(q, c, "Top_1")
        out[f"Box_{kind}"] = icon_svg(closed_box)

    def coin_pile(q, cid, badge=None):
        q.group("translate(8 4) scale(0.8)", lambda r: draw_currency(r, cid))
        if badge == "up":
            up_badge(q)
        elif badge == "down":
            q.part(circ(96, 96, 24), "crimson", off=3)
            q.part(poly([(96, 114), (112, 96), (102, 96), (102, 80), (90, 80), (90, 96), (80, 96)]), "cream", off=2,
                   ow=3)

    def stall(q, badge):
        q.group("translate(4 0) scale(0.8)", lambda r: seasonal_stall(r, 1))
        badge(q)

    def key(q):
        q.part(circ(96, 96, 22), "gold", off=3)
        q.part(circ(96, 96, 8), "night", off=1, ow=2)

    def gear(q):
        q.part(star(96, 96, 26, 18, n=8), "stone", off=3)
        q.part(circ(96, 96, 8), "night", off=1, ow=2)

    def helper(q, badge=None):
        q.group("translate(4 -4) scale(0.6)", lambda r: portrait(r, "sky", "wood", "cap"))
        if badge:
            badge(q)

    def count(q, color):
        q.part(rr(70, 74, 48, 44, 10), color, off=3)
        q.line("M82 96 H106 M94 84 V108", color=CREAM, w=6)

    missions = {
        1: lambda q: coin_pile(q, 29, "up"),
        2: lambda q: coin_pile(q, 30, "up"),
        3: lambda q: coin_pile(q, 30, "down"),
        4: lambda q: stall(q, up_badge),
        5: lambda q: stall(q, lambda r: count(r, "leaf")),
        6: lambda q: stall(q, key),
        7: lambda q: stall(q, gear),
        8: lambda q: helper(q, up_badge),
        9: lambda q: helper(q, lambda r: count(r, "sky")),
        10: lambda q: (card_icon(q, "sky"), up_badge(q, "sky")),
        11: lambda q: (card_icon(q, "leaf"), up_badge(q)),
        12: lambda q: (box_part(q, "wood", "Bottom"), box_part(q, "wood", "Top_2"), q.part(star(64, 30, 14, 6), "gold",
                                                                                          off=2, ow=3)),
        13: lambda q: (q.part(star(64, 66, 54, 24), "gold"), q.hl(46, 44, 8, 4)),
        14: lambda q: (q.part(poly([(64, 12), (76, 44), (110, 46), (84, 68), (94, 102), (64, 82), (34, 102), (44, 68),
                                    (18, 46), (52, 44)]), "gold"), up_badge(q)),
    }
    for i, draw in missions.items():
        out[f"Dynamic_Icon_Seasonal_Mission_{i}"] = icon_svg(draw)
    return out


def seasonal_shop_boxes():
    """The seasonal shop's box icons: the boxes of the seasonal screens, closed."""
    icons = seasonal_icons()
    return {f"DynamicShop_Icon_Box_{kind}": icons[f"Box_{kind}"] for kind in ("Free", "Nor", "Rare", "Pre")}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    sets = {
        "Atlas_UI_Common": common_ui(),
        "Atlas_UI_HUD": hud_atlas(),
        "Atlas_UI_Dynamic": dynamic_icons(),
        "Atlas_UI_Info": {**info_icons(), **tutorial_art()},
        "Atlas_UI_Manager": manager_atlas(),
        "Atlas_UI_DynamicShop": {**shop_atlas(), **seasonal_shop_boxes()},
        "Atlas_UI_CrossPromotion": cross_promotion_atlas(),
        "Atlas_Character": character_atlas(),
        "Atlas_InGame": {**world_tiles(), **world_props(), **facility_art(), **scene_props(), **merge_world_art()},
        "Atlas_UI_Merge": merge_atlas(),
        "Atlas_UI_Seasonal": seasonal_ui_atlas(),
        "Atlas_Seasonal": seasonal_stalls.sprites(sys.modules[__name__]),
    }
    only = sys.argv[2] if len(sys.argv) > 2 else None
    total = 0
    for atlas, sprites in sets.items():
        if only is not None and atlas != only:
            continue
        folder = os.path.join(root, "art", atlas)
        os.makedirs(folder, exist_ok=True)
        for name, text in sprites.items():
            files.write_text(os.path.join(folder, name + ".svg"), text)
        total += len(sprites)
        print(f"{atlas}: {len(sprites)} sprites")
        if atlas == "Atlas_Seasonal":
            # The festival's world atlas holds only what this script draws.
            files.write_json(os.path.join(root, "atlases", atlas + ".json"),
                             {"artRequired": True, "placeholderSize": [100, 100], "sprites": sorted(sprites)}, indent=2)
    print(f"{total} SVGs written under {os.path.join(root, 'art')}")


if __name__ == "__main__":
    main()
