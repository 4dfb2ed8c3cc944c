"""The three ad buffs' icons: double goods, double speed and four extra workers, each on a round badge in
its own colour. Drawn with make_art.py's helpers (passed in as `h`) on the 128 grid."""


def _badge(p, h, color):
    p.part(h.circ(64, 64, 56), color)
    p.hl(38, 32, 12, 6)


def double_goods(p, h):
    """Two crates of goods, one behind the other."""
    _badge(p, h, "gold")
    for x, y, c in ((30, 36, "wood"), (50, 54, "amber")):
        p.part(h.rr(x, y, 48, 42, 6), c, off=3, ow=3.5)
        p.line(f"M{x} {y + 14} H{x + 48} M{x + 24} {y} V{y + 42}", w=3)


def double_speed(p, h):
    """A stopwatch with speed lines behind it."""
    _badge(p, h, "sky")
    p.line("M16 56 H36 M12 72 H32 M18 88 H38", color=h.CREAM, w=6)
    p.part(h.rr(62, 16, 16, 12, 3), "stone", off=1, ow=3)
    p.part(h.circ(70, 68, 36), "cream", off=3, ow=4)
    p.line("M70 68 V44 M70 68 L86 78", w=6)
    p.flat(h.circ(70, 68, 5), h.INK)


def four_workers(p, h):
    """Four small workers in hard hats, two rows of two."""
    _badge(p, h, "leaf")
    for x, y in ((44, 48), (84, 48), (44, 86), (84, 86)):
        p.part(h.circ(x, y, 14), "skin", off=2, ow=3)
        p.part(h.path(f"M{x - 16} {y - 4} Q{x} {y - 28} {x + 16} {y - 4} Z"), "gold", off=2, ow=3)
        p.flat(h.circ(x - 5, y + 3, 2.2) + h.circ(x + 5, y + 3, 2.2), h.INK)


ICONS = {"Info_Bg_Ads01": double_goods, "Info_Bg_Ads02": double_speed, "Info_Bg_Ads03": four_workers}


def sprites(h):
    return {name: h.icon_svg(lambda p, d=draw: d(p, h), 128) for name, draw in ICONS.items()}


def ad_screen_art(h):
    """The picture on the stand-in ad: a little television playing, with sparkles around it."""
    p = h.Pic(360, 260, 5)
    p.line("M150 40 L120 8 M210 40 L240 8", w=6)
    p.part(h.rr(40, 40, 280, 190, 28), "violet", off=6)
    p.part(h.rr(66, 62, 228, 146, 18), "sky", off=5)
    p.part(h.poly([(156, 96), (156, 176), (220, 136)]), "cream", off=3, ow=4)
    p.part(h.rr(90, 228, 40, 20, 6), "night", off=2, ow=4)
    p.part(h.rr(230, 228, 40, 20, 6), "night", off=2, ow=4)
    for x, y, r in ((22, 80, 14), (338, 120, 12), (30, 200, 9), (330, 40, 10)):
        p.part(h.star(x, y, r, r * 0.45), "gold", off=1, ow=2.5)
    p.hl(96, 80, 20, 8)
    return p.svg()
