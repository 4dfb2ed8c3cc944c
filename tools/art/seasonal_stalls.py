"""The spring festival's stalls, its package booth, the coin collector and the delivery cat.

Each stall is a market booth of its own shape (a striped awning, a shed, a tent, a tiled roof, a stage) with
what it makes on its counter, so none of them reads as an idle-world building. Drawn with make_art.py's
helpers (passed in as `h`) at the facility size: 192 x 192, the door step at 0.9 of the height.
"""

GROUND = 173


def _shadow(p, h, w):
    p.flat(h.ell(96, GROUND + 2, w / 2 + 16, 10), h.INK, 0.18)


def _counter(p, h, x0, x1, color="wood"):
    p.part(h.rr(x0, GROUND - 46, x1 - x0, 46, 6), color)
    p.line(f"M{x0 + 8} {GROUND - 30} H{x1 - 8}", color=h.PAL[color][1], w=4)
    for x in (x0 + 10, x1 - 22):
        p.part(h.rr(x, GROUND - 120, 12, 76, 3), color, off=2, ow=3)


def _awning(p, h, x0, x1, y, colors):
    """A scalloped, striped awning from x0 to x1 hanging at y."""
    n = 6
    w = (x1 - x0) / n
    for i in range(n):
        c = colors[i % 2]
        p.part(h.path(f"M{x0 + i * w} {y - 30} H{x0 + (i + 1) * w} V{y} A{w / 2} {w / 2 * 0.8} 0 0 1 "
                      f"{x0 + i * w} {y} Z"), c, off=3, ow=3.5)
    p.part(h.rr(x0 - 6, y - 40, x1 - x0 + 12, 14, 5), colors[0], off=2, ow=3.5)


def flower_stall(p, h):
    _shadow(p, h, 150)
    _counter(p, h, 30, 162)
    _awning(p, h, 24, 168, GROUND - 110, ("rose", "cream"))
    for x, c in ((50, "crimson"), (84, "gold"), (118, "violet"), (148, "rose")):
        p.part(h.rr(x - 12, GROUND - 66, 24, 22, 4), "amber", off=2, ow=3)
        p.line(f"M{x} {GROUND - 66} V{GROUND - 80}", color=h.PAL["leaf"][1], w=4)
        for dx, dy in ((-7, -84), (7, -84), (0, -92), (0, -78)):
            p.part(h.circ(x + dx, GROUND + dy, 6), c, off=1, ow=2)
        p.flat(h.circ(x, GROUND - 85, 3.5), h.PAL["gold"][0])


def honey_shed(p, h):
    _shadow(p, h, 140)
    p.part(h.rr(36, GROUND - 96, 120, 96, 4), "wood")
    for y in range(GROUND - 80, GROUND, 18):
        p.line(f"M38 {y} H154", color=h.PAL["wood"][1], w=3)
    p.part(h.poly([(26, GROUND - 92), (96, GROUND - 150), (166, GROUND - 92)]), "gold")
    p.part(h.rr(74, GROUND - 62, 44, 62, 6), "night", off=3)
    # a hive on a post beside the door and a honey pot in front
    p.part(h.rr(140, GROUND - 70, 10, 70, 2), "wood", off=2, ow=3)
    for i, (w, y) in enumerate(((36, 92), (44, 80), (40, 68))):
        p.part(h.ell(145, GROUND - y, w / 2, 8), "gold", off=2, ow=3)
    p.part(h.path(f"M40 {GROUND - 4} Q34 {GROUND - 36} 52 {GROUND - 38} H60 Q78 {GROUND - 36} 72 {GROUND - 4} Z"),
           "amber", off=2, ow=3)
    p.part(h.rr(46, GROUND - 46, 20, 10, 3), "cream", off=1, ow=2.5)
    p.hl(50, GROUND - 130, 10, 4)


def kite_workshop(p, h):
    _shadow(p, h, 150)
    p.part(h.path(f"M24 {GROUND} L96 {GROUND - 138} L168 {GROUND} Z"), "sky")
    p.part(h.path(f"M62 {GROUND} L96 {GROUND - 74} L130 {GROUND} Z"), "night", off=3)
    p.line(f"M96 {GROUND - 138} V{GROUND - 152}", w=4)
    p.part(h.path(f"M96 {GROUND - 152} L118 {GROUND - 146} L96 {GROUND - 140} Z"), "crimson", off=1, ow=2.5)
    # two kites flying over the tent on their strings
    for cx, cy, c in ((40, 52, "crimson"), (152, 40, "gold")):
        p.part(h.poly([(cx, cy - 22), (cx + 16, cy), (cx, cy + 26), (cx - 16, cy)]), c, off=2, ow=3)
        p.line(f"M{cx - 16} {cy} H{cx + 16} M{cx} {cy - 22} V{cy + 26}", w=2)
        p.line(f"M{cx} {cy + 26} Q{cx + 10} {cy + 50} {cx - 4} {cy + 70}", w=2.5)


def tea_house(p, h):
    _shadow(p, h, 150)
    p.part(h.rr(40, GROUND - 84, 112, 84, 4), "parch")
    for x in (40, 148):
        p.part(h.rr(x - 4, GROUND - 90, 12, 90, 3), "crimson", off=2, ow=3)
    p.part(h.rr(70, GROUND - 58, 52, 58, 4), "wood", off=3)
    p.part(h.path(f"M16 {GROUND - 84} Q40 {GROUND - 96} 56 {GROUND - 118} H136 Q152 {GROUND - 96} 176 {GROUND - 84} Z"),
           "leaf")
    p.part(h.path(f"M40 {GROUND - 118} Q66 {GROUND - 128} 76 {GROUND - 146} H116 Q126 {GROUND - 128} "
                  f"152 {GROUND - 118} Z"), "leaf", off=3)
    # the teapot sign on the roof
    p.part(h.ell(96, GROUND - 160, 18, 13), "cream", off=2, ow=3)
    p.line(f"M114 {GROUND - 162} Q124 {GROUND - 170} 126 {GROUND - 178}", w=4)
    p.part(h.rr(90, GROUND - 178, 12, 6, 2), "cream", off=1, ow=2.5)
    for x in (30, 162):
        p.part(h.rr(x - 8, GROUND - 82, 16, 22, 6), "crimson", off=2, ow=2.5)
        p.flat(h.rr(x - 5, GROUND - 76, 10, 10, 3), h.PAL["gold"][0], 0.8)


def spring_stage(p, h):
    _shadow(p, h, 160)
    p.part(h.rr(20, GROUND - 34, 152, 34, 4), "wood")
    p.part(h.rr(28, GROUND - 136, 136, 104, 4), "night", off=3)
    for x0, x1 in ((28, 72), (120, 164)):
        p.part(h.path(f"M{x0} {GROUND - 136} H{x1} Q{(x0 + x1) / 2 + (10 if x0 < 96 else -10)} {GROUND - 90} "
                      f"{x1 - (30 if x0 < 96 else 0)} {GROUND - 34} H{x0 + (0 if x0 < 96 else 30)} Z"), "crimson")
    p.part(h.rr(20, GROUND - 150, 152, 18, 5), "gold", off=2, ow=3.5)
    # bunting over the stage and a music note in the light
    for i in range(7):
        x = 28 + i * 20
        p.part(h.poly([(x, GROUND - 132), (x + 16, GROUND - 132), (x + 8, GROUND - 118)]),
               ("sky", "rose", "leaf")[i % 3], off=1, ow=2)
    p.part(h.ell(90, GROUND - 60, 10, 7), "cream", off=1, ow=2.5)
    p.line(f"M99 {GROUND - 62} V{GROUND - 92} L112 {GROUND - 86}", color=h.CREAM, w=4)


STALLS = {1: flower_stall, 2: honey_shed, 3: kite_workshop, 4: tea_house, 5: spring_stage}


def package_booth(p, h, locked=False):
    """Where a festival package waits: a little booth with a wrapped gift on its counter."""
    _shadow(p, h, 110)
    _counter(p, h, 50, 142, "stone" if locked else "wood")
    _awning(p, h, 44, 148, GROUND - 110, ("stone", "cream") if locked else ("violet", "cream"))
    p.part(h.rr(74, GROUND - 88, 44, 40, 6), "stone" if locked else "crimson", off=3, ow=3.5)
    p.part(h.rr(92, GROUND - 88, 8, 40, 2), "gold", off=1, ow=2.5)
    p.part(h.path(f"M96 {GROUND - 88} C84 {GROUND - 108} 74 {GROUND - 96} 96 {GROUND - 88} "
                  f"C118 {GROUND - 96} 108 {GROUND - 108} 96 {GROUND - 88} Z"), "gold", off=1, ow=2.5)


def collector(p, h):
    """The coin collector: a wheeled money chest where deliveries end."""
    _shadow(p, h, 120)
    p.part(h.rr(44, GROUND - 86, 104, 62, 8), "violet")
    p.part(h.path(f"M44 {GROUND - 86} Q96 {GROUND - 130} 148 {GROUND - 86} Z"), "violet", off=3)
    p.part(h.rr(88, GROUND - 80, 16, 22, 4), "gold", off=1, ow=3)
    for x in (64, 128):
        p.part(h.circ(x, GROUND - 18, 16), "wood", off=2, ow=3.5)
        p.flat(h.circ(x, GROUND - 18, 5), h.INK)
    for x, y in ((70, 110), (96, 120), (122, 110)):
        p.part(h.circ(x, GROUND - y, 10), "gold", off=1, ow=2.5)


def delivery_cat(p, h):
    """The festival's delivery cat, on the character grid (64 x 80, the feet at 0.08)."""
    p.flat(h.ell(32, 74, 16, 4), h.INK, 0.18)
    p.line("M44 60 C58 58 60 40 52 34", w=7)
    p.line("M44 60 C58 58 60 40 52 34", color=h.PAL["amber"][0], w=3.5)
    p.part(h.rr(18, 44, 28, 30, 10), "amber", off=2, ow=3)
    p.part(h.rr(22, 62, 8, 12, 3), "amber", off=1, ow=2.5)
    p.part(h.rr(34, 62, 8, 12, 3), "amber", off=1, ow=2.5)
    for s in (-1, 1):
        p.part(h.poly([(32 + s * 16, 22), (32 + s * 14, 4), (32 + s * 4, 14)]), "amber", off=1, ow=2.5)
    p.part(h.circ(32, 26, 15), "amber", off=2, ow=3)
    p.part(h.ell(32, 31, 7, 5), "cream", off=1, ow=2)
    p.flat(h.circ(26, 24, 2.4) + h.circ(38, 24, 2.4), h.INK)
    p.flat(h.ell(32, 29, 2, 1.5), h.PAL["rose"][1])
    p.part(h.rr(12, 46, 40, 8, 3), "sky", off=1, ow=2.5)  # the courier's sash


def sprites(h):
    """Name -> SVG text for the seasonal world atlas."""
    out = {}
    for idx, draw in STALLS.items():
        pic = h.Pic(192, 192, 4)
        draw(pic, h)
        out[f"Seasonal_Stall_{idx}"] = pic.svg(pivot=(0.5, 0.1), ppu=64)
    for name, locked in (("Seasonal_Booth", False), ("Seasonal_Booth_Lock", True)):
        pic = h.Pic(192, 192, 4)
        package_booth(pic, h, locked)
        out[name] = pic.svg(pivot=(0.5, 0.1), ppu=64)
    pic = h.Pic(192, 192, 4)
    collector(pic, h)
    out["Seasonal_Collector"] = pic.svg(pivot=(0.5, 0.1), ppu=64)
    pic = h.Pic(64, 80, 3)
    delivery_cat(pic, h)
    out["Seasonal_DeliveryCat"] = pic.svg(pivot=(0.5, 0.08), ppu=64)
    return out


def stall_icon(q, h, idx):
    """A stall on the round plaque the seasonal screens show."""
    q.part(h.circ(64, 64, 58), "cream", off=4)
    q.group("translate(6 -2) scale(0.62)", lambda r: (setattr(r, "ow", 6), STALLS[idx](r, h)))
