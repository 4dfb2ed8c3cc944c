"""The merge board's creatures: one animal per family, and every level of a family its own picture.

A family keeps its colour and its animal's silhouette (ears, snout, tail); each level grows a little and
adds one thing a player can spot at a glance in a 100 px cell, so two neighbouring levels never look alike:

    1 a baby, sitting          5 a belt with a buckle        8 wings
    2 freckles and a tuft      6 a crown                     9 a gem in the crown
    3 a scarf                  7 a glow behind it           10 a star halo
    4 small gold horns

Drawn with the helpers of make_art.py (passed in as `h`), on the 128 grid.
"""

# One animal per family (the hundreds of the item index), in the family's colour.
FAMILY_ANIMAL = {1: "mouse", 2: "lizard", 3: "cat", 4: "fox", 5: "wolf", 6: "bear", 7: "tiger", 8: "dragon"}


def _ears(p, h, animal, color, cx, hy, hr):
    """What sits behind the head: ears, spines or horns."""
    if animal == "mouse":
        for s in (-1, 1):
            p.part(h.circ(cx + s * hr * 0.78, hy - hr * 0.62, hr * 0.52), color, off=3, ow=3)
            p.flat(h.circ(cx + s * hr * 0.78, hy - hr * 0.62, hr * 0.3), h.PAL["rose"][0])
    elif animal in ("cat", "fox", "wolf", "tiger"):
        tall = {"cat": 0.95, "fox": 1.25, "wolf": 1.15, "tiger": 0.8}[animal]
        for s in (-1, 1):
            x0, x1 = cx + s * hr * 0.9, cx + s * hr * 0.2
            tip = (cx + s * hr * 0.7, hy - hr * (0.55 + tall))
            p.part(h.poly([(x0, hy - hr * 0.25), tip, (x1, hy - hr * 0.8)]), color, off=3, ow=3)
            p.flat(h.poly([(cx + s * hr * 0.72, hy - hr * 0.4), (tip[0], tip[1] + hr * 0.35),
                           (cx + s * hr * 0.38, hy - hr * 0.72)]), h.PAL["rose"][0])
    elif animal == "bear":
        for s in (-1, 1):
            p.part(h.circ(cx + s * hr * 0.75, hy - hr * 0.7, hr * 0.34), color, off=3, ow=3)
            p.flat(h.circ(cx + s * hr * 0.75, hy - hr * 0.7, hr * 0.16), h.PAL["cream"][1])
    elif animal == "lizard":
        for i in range(3):
            x = cx - hr * 0.4 + i * hr * 0.4
            p.part(h.poly([(x - hr * 0.16, hy - hr * 0.85), (x, hy - hr * 1.25), (x + hr * 0.16, hy - hr * 0.85)]),
                   "gold", off=2, ow=2.5)
    elif animal == "dragon":
        for s in (-1, 1):
            p.part(h.path(f"M{cx + s * hr * 0.45} {hy - hr * 0.7} Q{cx + s * hr * 0.9} {hy - hr * 1.3} "
                          f"{cx + s * hr * 1.05} {hy - hr * 1.35} Q{cx + s * hr * 0.85} {hy - hr * 0.95} "
                          f"{cx + s * hr * 0.8} {hy - hr * 0.5} Z"), "cream", off=2, ow=3)


def _tail(p, h, animal, color, cx, by, br):
    """The tail, drawn behind the body to its right."""
    x, y = cx + br * 0.8, by + br * 0.35
    if animal == "mouse":
        p.line(f"M{x} {y} C{x + 24} {y + 6} {x + 26} {y - 26} {x + 12} {y - 30}", color=h.INK, w=6)
        p.line(f"M{x} {y} C{x + 24} {y + 6} {x + 26} {y - 26} {x + 12} {y - 30}", color=h.PAL["rose"][0], w=3)
    elif animal in ("fox", "wolf"):
        tip = "cream" if animal == "fox" else "stone"
        p.part(h.path(f"M{x - 6} {y} C{x + 20} {y + 10} {x + 34} {y - 16} {x + 26} {y - 40} "
                      f"C{x + 14} {y - 24} {x + 4} {y - 14} {x - 6} {y - 12} Z"), color, off=3, ow=3)
        p.part(h.path(f"M{x + 26} {y - 40} C{x + 32} {y - 30} {x + 32} {y - 22} {x + 28} {y - 16} "
                      f"C{x + 22} {y - 22} {x + 20} {y - 30} {x + 26} {y - 40} Z"), tip, off=2, ow=2.5)
    elif animal in ("cat", "tiger"):
        p.line(f"M{x} {y} C{x + 22} {y} {x + 20} {y - 30} {x + 30} {y - 36}", color=h.INK, w=11)
        p.line(f"M{x} {y} C{x + 22} {y} {x + 20} {y - 30} {x + 30} {y - 36}", color=h.PAL[color][0], w=6)
    elif animal in ("lizard", "dragon"):
        p.part(h.path(f"M{x - 8} {y - 4} C{x + 16} {y + 12} {x + 34} {y + 4} {x + 36} {y - 14} "
                      f"C{x + 26} {y - 4} {x + 12} {y - 4} {x - 4} {y - 16} Z"), color, off=3, ow=3)
    elif animal == "bear":
        p.part(h.circ(x - 2, y - 4, 8), color, off=2, ow=3)


def _face(p, h, animal, color, cx, hy, hr, level):
    """Muzzle, eyes, nose and the family's markings."""
    muzzle = {"mouse": 0.42, "lizard": 0.5, "cat": 0.38, "fox": 0.46, "wolf": 0.5, "bear": 0.46, "tiger": 0.44,
              "dragon": 0.5}[animal]
    p.part(h.ell(cx, hy + hr * 0.38, hr * muzzle, hr * 0.32), "cream", off=2, ow=3)
    if animal == "tiger":
        for s in (-1, 1):
            p.line(f"M{cx + s * hr * 0.95} {hy - hr * 0.1} L{cx + s * hr * 0.6} {hy}", w=4)
            p.line(f"M{cx + s * hr * 0.9} {hy + hr * 0.25} L{cx + s * hr * 0.62} {hy + hr * 0.2}", w=4)
        p.line(f"M{cx} {hy - hr * 0.92} V{hy - hr * 0.62} M{cx - 8} {hy - hr * 0.86} V{hy - hr * 0.68} "
               f"M{cx + 8} {hy - hr * 0.86} V{hy - hr * 0.68}", w=3.5)
    if animal == "wolf":
        p.flat(h.path(f"M{cx - hr * 0.5} {hy - hr * 0.2} L{cx} {hy + hr * 0.1} L{cx + hr * 0.5} {hy - hr * 0.2} "
                      f"L{cx} {hy - hr * 0.05} Z"), h.PAL["night"][0], 0.35)
    # Eyes get bigger and rounder on the babies, narrower as the creature grows up.
    er = 5.5 if level <= 2 else 4.5
    for s in (-1, 1):
        ex, ey = cx + s * hr * 0.38, hy - hr * 0.08
        if animal in ("lizard", "dragon"):
            p.part(h.ell(ex, ey, er + 2, er + 1), "gold", off=1, ow=2.5)
            p.flat(h.ell(ex, ey, 1.8, er), h.INK)
        else:
            p.flat(h.circ(ex, ey, er), h.INK)
            p.flat(h.circ(ex - 1.5, ey - 2, 1.6), h.CREAM)
    nose = h.PAL["rose"][1] if animal in ("mouse", "cat") else h.INK
    p.flat(h.ell(cx, hy + hr * 0.24, 4, 3), nose)
    p.line(f"M{cx - 6} {hy + hr * 0.45} Q{cx} {hy + hr * 0.56} {cx + 6} {hy + hr * 0.45}", w=2.5)
    if animal in ("mouse", "cat", "tiger"):
        for s in (-1, 1):
            p.line(f"M{cx + s * hr * 0.28} {hy + hr * 0.34} L{cx + s * hr * 0.85} {hy + hr * 0.26} "
                   f"M{cx + s * hr * 0.28} {hy + hr * 0.42} L{cx + s * hr * 0.82} {hy + hr * 0.48}", w=1.8)


def _wings(p, h, color, cx, by, br):
    for s in (-1, 1):
        x = cx + s * br * 0.7
        p.part(h.path(f"M{x} {by - br * 0.3} C{x + s * 26} {by - br * 1.3} {x + s * 40} {by - br * 0.9} "
                      f"{x + s * 42} {by - br * 0.2} C{x + s * 32} {by - br * 0.05} {x + s * 20} {by + br * 0.2} "
                      f"{x} {by + br * 0.1} Z"), "cream" if color != "cream" else "sky", off=3, ow=3)
        p.line(f"M{x + s * 6} {by - br * 0.1} L{x + s * 34} {by - br * 0.7}", w=2)


def draw_creature(p, h, family, color, level):
    """One creature of `family` at `level` (1 = the first of its chain)."""
    animal = FAMILY_ANIMAL.get(family, "mouse")
    lv = max(1, min(level, 10))
    grow = lv - 1
    br = 22 + grow * 1.5          # body radius
    hr = 20 + grow * 1.1          # head radius
    cx = 60
    by = 104 - br * 0.85          # body centre; the feet stay on one line
    hy = by - br * 0.55 - hr * 0.7
    # The tall ones shrink toward their feet so that ears and crown stay inside the icon grid.
    top = min(hy - hr * 1.85, hy - hr - (20 if lv >= 6 else 8))
    scale = min(1.0, (112 - 8) / (112 - top))
    p.group(f"translate({cx} 112) scale({scale:.3f}) translate({-cx} -112)",
            lambda q: _draw(q, h, animal, color, lv, br, hr, cx, by, hy))


def _draw(p, h, animal, color, lv, br, hr, cx, by, hy):
    p.flat(h.ell(cx + 2, 112, br * 1.05, 6), h.INK, 0.18)
    if lv >= 7:
        p.flat(h.circ(cx, (by + hy) / 2, min(58, br + hr + 4)), h.CREAM, 0.55)
        p.flat(h.circ(cx, (by + hy) / 2, min(50, br + hr - 4)), h.PAL["gold"][0], 0.25)
    if lv >= 10:
        p.part(h.star(cx, hy, hr + 16, hr + 4, n=10), "gold", off=0, ow=2.5)
    if lv >= 8:
        _wings(p, h, color, cx, by, br)
    _tail(p, h, animal, color, cx, by, br)
    # Body, with the babies sitting low and round.
    p.part(h.ell(cx, by, br, br * (0.95 if lv == 1 else 0.85)), color)
    p.part(h.ell(cx, by + br * 0.22, br * 0.58, br * 0.5), "cream", off=2, ow=3)
    for s in (-1, 1):
        p.part(h.ell(cx + s * br * 0.5, by + br * 0.78, br * 0.3, br * 0.18), color, off=2, ow=3)
    if animal == "tiger":
        for s in (-1, 1):
            p.line(f"M{cx + s * br * 0.95} {by - br * 0.2} L{cx + s * br * 0.62} {by - br * 0.1}", w=4)
    if animal in ("lizard", "dragon"):
        p.flat(h.circ(cx - br * 0.5, by - br * 0.3, 4) + h.circ(cx + br * 0.55, by - br * 0.1, 3.5), h.PAL[color][1])
    if lv >= 5:
        p.part(h.rr(cx - br * 0.92, by + br * 0.1, br * 1.84, 9, 4), "wood", off=2, ow=2.5)
        p.part(h.rr(cx - 7, by + br * 0.1 - 2, 14, 13, 3), "gold", off=1, ow=2.5)
    _ears(p, h, animal, color, cx, hy, hr)
    p.part(h.circ(cx, hy, hr), color)
    p.hl(cx - hr * 0.45, hy - hr * 0.45, hr * 0.22, hr * 0.12)
    _face(p, h, animal, color, cx, hy, hr, lv)
    if lv >= 2:
        for s in (-1, 1):
            p.flat(h.ell(cx + s * hr * 0.62, hy + hr * 0.22, 5, 3), h.PAL["rose"][0], 0.8)
        p.part(h.path(f"M{cx - 6} {hy - hr + 2} Q{cx - 2} {hy - hr - 14} {cx + 8} {hy - hr - 8} "
                      f"Q{cx + 2} {hy - hr - 2} {cx + 4} {hy - hr + 3} Z"), color, off=1, ow=2.5)
    if lv >= 3:
        p.part(h.path(f"M{cx - hr * 0.85} {hy + hr * 0.72} Q{cx} {hy + hr * 1.08} {cx + hr * 0.85} {hy + hr * 0.72} "
                      f"L{cx + hr * 0.8} {hy + hr * 0.98} Q{cx} {hy + hr * 1.3} {cx - hr * 0.8} {hy + hr * 0.98} Z"),
               "crimson", off=2, ow=3)
        p.part(h.path(f"M{cx + hr * 0.3} {hy + hr * 1.02} L{cx + hr * 0.62} {hy + hr * 1.55} "
                      f"L{cx + hr * 0.1} {hy + hr * 1.45} Z"), "crimson", off=1, ow=2.5)
    if lv >= 4:
        for s in (-1, 1):
            p.part(h.poly([(cx + s * hr * 0.2, hy - hr * 0.88), (cx + s * hr * 0.42, hy - hr * 1.35),
                           (cx + s * hr * 0.55, hy - hr * 0.78)]), "gold", off=1, ow=2.5)
    if lv >= 6:
        top = hy - hr - 2
        p.part(h.path(f"M{cx - 16} {top + 6} L{cx - 13} {top - 12} L{cx - 6} {top - 2} L{cx} {top - 16} "
                      f"L{cx + 6} {top - 2} L{cx + 13} {top - 12} L{cx + 16} {top + 6} Z"), "gold", off=2, ow=3)
        if lv >= 9:
            p.part(h.circ(cx, top - 2, 4.5), "crimson", off=1, ow=2)
