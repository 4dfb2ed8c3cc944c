"""The sniper stage's art: four chapter backdrops (a street of buildings under a skyline), the cover, the
ledges elevated figures stand on, the player's parapet, the barrels and the figures.

Flat shapes, one ink outline, a shade on the lower-right (see assets/art/README.md). The backdrops are drawn
at 40 px a world unit: the same 50 x 25 units as before at under half the pixels, so the atlas stays small.
"""
import random

INK = "#2A2136"
CREAM = "#FFF8E8"

BG_W, BG_H, BG_PPU = 2000, 1000, 40
BG_CENTRE_Y = 2.0  # the backdrop's world y (see the stage template)


def py(world_y):
    """A world height as a backdrop pixel row."""
    return round(BG_H / 2 - (world_y - BG_CENTRE_Y) * BG_PPU)


def svg(w, h, body, pivot="0.5 0", ppu=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'data-pivot="{pivot}" data-ppu="{ppu}">\n{body}\n</svg>\n')


def shape(d, base, dark, off=4, ow=4):
    """A path in its base colour with the shade on its lower-right and an ink outline."""
    return (f'<g fill="{dark}"><path d="{d}"/></g><g fill="{base}" transform="translate(-{off},-{off})"><path d="{d}"/>'
            f'</g><g fill="none" stroke="{INK}" stroke-width="{ow}" stroke-linejoin="round"><path d="{d}"/></g>')


def rect_d(x, y, w, h):
    return f"M{x} {y} H{x + w} V{y + h} H{x} Z"


def flat(d, fill, opacity=1.0):
    return f'<path d="{d}" fill="{fill}" opacity="{opacity}"/>'


def hl(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{CREAM}" opacity="0.7" transform="rotate(-30 {cx} {cy})"/>'


# Per chapter: sky bands (top to horizon), the far skyline, facade colours (base, shade), roof, window dark
# and lit colours, the share of lit windows, the street, and the sun or moon.
CHAPTERS = {
    1: dict(sky=["#58ADE8", "#6FBAEB", "#8CCAF0"], far="#7FA9CF", walls=[("#F4E6C8", "#D9C39A"),
            ("#E07B39", "#B3562A"), ("#A7ADB7", "#737A86"), ("#EE8FA6", "#C2607B")], roof=("#D2404F", "#9E2B3C"),
            win="#3B3350", lit="#F2B632", lit_share=0.08, street=("#A7ADB7", "#737A86"), kerb="#F4E6C8",
            sun=("#FFF8E8", 0.9), clouds=True, style="town"),
    2: dict(sky=["#9464D4", "#D2404F", "#E07B39", "#F2B632"], far="#6A3FA3", walls=[("#A8693B", "#7A4826"),
            ("#A7ADB7", "#737A86"), ("#D2404F", "#9E2B3C")], roof=("#3B3350", "#26203A"), win="#26203A",
            lit="#F2B632", lit_share=0.3, street=("#7A4826", "#5A341C"), kerb="#A8693B", sun=("#F2B632", 1.0),
            clouds=True, style="docks"),
    3: dict(sky=["#26203A", "#2F2A48", "#3B3350"], far="#1E1A2E", walls=[("#3F7A4A", "#2C5A36"),
            ("#3B3350", "#26203A"), ("#6A3FA3", "#4E2E7A"), ("#737A86", "#565C68")], roof=("#26203A", "#1A1422"),
            win="#1A1422", lit="#F2B632", lit_share=0.55, street=("#3B3350", "#26203A"), kerb="#737A86",
            sun=("#FFF8E8", 1.0), clouds=False, style="city"),
    4: dict(sky=["#F2B632", "#F5C75A", "#F4E6C8"], far="#E0B070", walls=[("#F4E6C8", "#D9C39A"),
            ("#E07B39", "#B3562A"), ("#F3C49A", "#D49A6C")], roof=("#A8693B", "#7A4826"), win="#7A4826",
            lit="#3B3350", lit_share=0.0, street=("#F3C49A", "#D49A6C"), kerb="#A8693B", sun=("#FFF8E8", 0.95),
            clouds=False, style="desert"),
}


def _sky(c, horizon):
    out = []
    bands = c["sky"]
    step = horizon / len(bands)
    for i, col in enumerate(bands):
        out.append(flat(rect_d(0, round(i * step), BG_W, round(step) + 2), col))
    return out


def _sun(c, rnd):
    col, op = c["sun"]
    x, y = rnd.randint(1300, 1700), rnd.randint(80, 160)
    out = [f'<circle cx="{x}" cy="{y}" r="86" fill="{col}" opacity="{op * 0.25}"/>',
           f'<circle cx="{x}" cy="{y}" r="58" fill="{col}" opacity="{op}"/>']
    if c["style"] == "city":  # a crescent moon
        out.append(f'<circle cx="{x + 22}" cy="{y - 14}" r="50" fill="{c["sky"][0]}"/>')
        for _ in range(40):
            sx, sy = rnd.randint(0, BG_W), rnd.randint(0, 300)
            out.append(f'<circle cx="{sx}" cy="{sy}" r="{rnd.choice((2, 2, 3))}" fill="{CREAM}" opacity="0.8"/>')
    return out


def _clouds(rnd):
    out = []
    for _ in range(6):
        x, y, s = rnd.randint(0, BG_W), rnd.randint(40, 220), rnd.uniform(0.7, 1.4)
        d = (f"M{x} {y} c{20 * s} {-40 * s} {70 * s} {-40 * s} {84 * s} {-6 * s} c{22 * s} {-30 * s} {80 * s} "
             f"{-18 * s} {72 * s} {20 * s} c{34 * s} {4 * s} {34 * s} {36 * s} {0} {36 * s} h{-150 * s} "
             f"c{-34 * s} {0} {-34 * s} {-44 * s} {-6 * s} {-50 * s} Z")
        out.append(flat(d, CREAM, 0.75))
    return out


def _skyline(c, rnd, base):
    """Far buildings as one flat silhouette, a shade darker than the sky."""
    out = []
    x = 0
    while x < BG_W:
        w = rnd.randint(60, 150)
        h = rnd.randint(120, 300)
        d = rect_d(x, base - h, w, h + 4)
        if c["style"] == "desert" and rnd.random() < 0.35:
            d += f" M{x + w * 0.15} {base - h} A{w * 0.35} {w * 0.35} 0 0 1 {x + w * 0.85} {base - h} Z"
        elif c["style"] == "city" and rnd.random() < 0.4:
            d += rect_d(x + w * 0.45, base - h - 60, 8, 62)
        elif rnd.random() < 0.3:
            d += f" M{x} {base - h} L{x + w / 2} {base - h - 50} L{x + w} {base - h} Z"
        out.append(flat(d, c["far"]))
        x += w - rnd.randint(0, 20)
    if c["style"] == "docks":  # two cranes over the harbour
        for cx in (420, 1560):
            out.append(flat(f"M{cx} {base} V{base - 420} H{cx + 16} V{base} Z M{cx - 140} {base - 420} H{cx + 220} "
                            f"V{base - 404} H{cx - 140} Z M{cx + 200} {base - 404} V{base - 330} H{cx + 206} "
                            f"V{base - 404} Z", c["far"]))
    return out


def _windows(c, rnd, x, top, w, bottom, style):
    out = []
    cols = max(1, int((w - 24) // 46))
    gap = (w - cols * 30) / (cols + 1)
    y = top + 30
    while y + 40 < bottom - 10:
        for i in range(cols):
            wx = x + gap + i * (30 + gap)
            lit = rnd.random() < c["lit_share"]
            col = c["lit"] if lit else c["win"]
            if style == "desert":
                out.append(flat(f"M{wx} {y + 40} V{y + 14} A15 15 0 0 1 {wx + 30} {y + 14} V{y + 40} Z", col))
            else:
                out.append(flat(rect_d(wx, y, 30, 40), col))
                out.append(f'<path d="M{wx} {y + 40} H{wx + 30}" stroke="{INK}" stroke-width="3" opacity="0.5"/>')
        y += 68
    return out


def _facades(c, rnd, base):
    """The street's own buildings: outlined facades with windows, roofs and the odd water tower."""
    out = []
    x = -20
    while x < BG_W:
        w = rnd.randint(200, 320)
        h = rnd.randint(260, 440)
        top = base - h
        base_col, dark = rnd.choice(c["walls"])
        out.append(shape(rect_d(x, top, w, h + 8), base_col, dark, off=6, ow=5))
        out += _windows(c, rnd, x, top, w, base, c["style"])
        out.append(f'<path d="M{x + 14} {top + 16} H{x + w * 0.4}" stroke="{CREAM}" stroke-width="6" '
                   f'stroke-linecap="round" opacity="0.6"/>')
        roof, roof_dark = c["roof"]
        kind = rnd.random()
        if c["style"] == "town" and kind < 0.6:
            out.append(shape(f"M{x - 10} {top} L{x + w / 2} {top - 70} L{x + w + 10} {top} Z", roof, roof_dark, 5, 5))
        elif c["style"] == "desert" and kind < 0.4:
            out.append(shape(f"M{x + w * 0.25} {top} A{w * 0.25} {w * 0.25} 0 0 1 {x + w * 0.75} {top} Z",
                             "#F2B632", "#C98A1B", 5, 5))
        elif c["style"] in ("city", "docks") and kind < 0.35:
            tx = x + rnd.randint(30, max(31, w - 90))
            out.append(shape(rect_d(tx, top - 70, 60, 50), "#A8693B", "#7A4826", 4, 4))
            out.append(f'<path d="M{tx + 8} {top - 20} V{top} M{tx + 52} {top - 20} V{top}" stroke="{INK}" '
                       f'stroke-width="5"/>')
        else:
            out.append(shape(rect_d(x - 8, top - 14, w + 16, 18), roof, roof_dark, 3, 4))
        # A door at street level.
        dx = x + rnd.randint(30, max(31, w - 90))
        out.append(shape(f"M{dx} {base} V{base - 70} Q{dx + 30} {base - 96} {dx + 60} {base - 70} V{base} Z",
                         "#7A4826", "#5A341C", 3, 4))
        x += w + rnd.randint(-6, 30)
    return out


def _street(c, base):
    street, dark = c["street"]
    out = [flat(rect_d(0, base, BG_W, BG_H - base), street),
           flat(rect_d(0, base, BG_W, 16), c["kerb"]),
           f'<path d="M0 {base} H{BG_W}" stroke="{INK}" stroke-width="5"/>',
           f'<path d="M0 {base + 16} H{BG_W}" stroke="{INK}" stroke-width="4"/>']
    for i in range(0, BG_W, 160):  # paving joints
        out.append(f'<path d="M{i} {base + 16} L{i - 30} {base + 110}" stroke="{dark}" stroke-width="4"/>')
    out.append(flat(rect_d(0, base + 110, BG_W, 10), dark))
    lane = py(-4.5)
    for x in range(40, BG_W, 220):  # the road's lane marks
        out.append(flat(rect_d(x, lane, 110, 14), c["kerb"], 0.8))
    for x in range(150, BG_W, 520):  # a manhole now and then
        out.append(f'<ellipse cx="{x}" cy="{lane + 120}" rx="54" ry="16" fill="{dark}" stroke="{INK}" stroke-width="4"/>')
    return out


def _lamps(c, base):
    """Street lamps along the kerb, lit at night."""
    out = []
    lit = c["style"] in ("city", "docks")
    for x in range(260, BG_W, 480):
        out.append(shape(rect_d(x, base - 190, 12, 196), "#3B3350", "#26203A", 2, 4))
        out.append(shape(f"M{x - 18} {base - 190} H{x + 30} L{x + 22} {base - 214} H{x - 10} Z", "#3B3350", "#26203A", 2, 4))
        if lit:
            out.append(f'<ellipse cx="{x + 6}" cy="{base - 176}" rx="34" ry="20" fill="#F2B632" opacity="0.35"/>')
    return out


def backdrop(chapter):
    c = CHAPTERS[chapter]
    rnd = random.Random(1000 + chapter)
    base = py(0.5)  # where the facades meet the pavement: figures below it stand on the street
    parts = _sky(c, base)
    parts += _sun(c, rnd)
    if c["clouds"]:
        parts += _clouds(rnd)
    parts += _skyline(c, rnd, py(4.5))
    parts += _facades(c, rnd, base)
    parts += _street(c, base)
    parts += _lamps(c, base)
    return svg(BG_W, BG_H, "\n".join(parts), "0.5 0.5", BG_PPU)


def sandbags():
    """The cover a gunman ducks behind: three rows of sandbags on a low crate."""
    body = shape(rect_d(10, 60, 84, 34), "#A8693B", "#7A4826")
    body += f'<path d="M10 77 H94 M38 60 V94 M66 60 V94" stroke="{INK}" stroke-width="3"/>'
    for row, (y, n) in enumerate(((40, 3), (22, 3), (4, 2))):
        w = 96 / 3
        x0 = 4 + (96 - n * w) / 2
        for i in range(n):
            x = x0 + i * w
            body += shape(f"M{x + 4} {y + 20} Q{x} {y + 10} {x + 4} {y + 2} Q{x + w / 2} {y - 4} {x + w - 4} {y + 2} "
                          f"Q{x + w} {y + 10} {x + w - 4} {y + 20} Q{x + w / 2} {y + 25} {x + 4} {y + 20} Z",
                          "#D9C39A", "#A8946C", 3, 3)
    body += hl(26, 10, 7, 3)
    return svg(104, 96, body)


def ledge():
    """A balcony slab on two brackets; its top edge is where a figure's feet go (the pivot)."""
    w = 232
    body = shape(rect_d(4, 4, w - 8, 18), "#A7ADB7", "#737A86", 3, 4)
    body += f'<path d="M4 13 H{w - 4}" stroke="{INK}" stroke-width="2" opacity="0.5"/>'
    for bx in (30, w - 46):
        body += shape(f"M{bx} 22 H{bx + 16} V30 L{bx + 8} 44 L{bx} 30 Z", "#737A86", "#565C68", 2, 3)
    body += hl(24, 9, 10, 3)
    return svg(w, 48, body, "0.5 0.917")


def parapet():
    """The low brick wall the player lies behind."""
    body = shape(rect_d(0, 28, 1600, 132), "#B3562A", "#8A3F1F", 6, 5)
    for r, y in enumerate(range(56, 160, 28)):
        body += f'<path d="M0 {y} H1600" stroke="{INK}" stroke-width="3" opacity="0.6"/>'
        for x in range(0 if r % 2 else 40, 1600, 80):
            body += f'<path d="M{x} {y - 28} V{y}" stroke="{INK}" stroke-width="3" opacity="0.6"/>'
    body += shape(rect_d(0, 12, 1600, 22), "#A7ADB7", "#737A86", 4, 4)
    for x in range(0, 1600, 200):
        body += f'<path d="M{x} 12 V34" stroke="{INK}" stroke-width="3"/>'
    return svg(1600, 160, body, "0.5 0.5")


def barrel():
    """An explosive barrel: red, ribbed, with a cream flame on its band."""
    body = shape("M10 8 Q32 2 54 8 L58 44 L54 80 Q32 86 10 80 L6 44 Z", "#D2404F", "#9E2B3C")
    body += f'<path d="M8 26 Q32 32 56 26 M8 62 Q32 68 56 62" fill="none" stroke="{INK}" stroke-width="4"/>'
    body += shape("M32 32 C40 40 42 48 36 56 C34 50 30 50 28 56 C22 48 26 40 32 32 Z", "#F2B632", "#E07B39", 2, 2.5)
    body += hl(18, 16, 6, 3)
    return svg(64, 84, body)


def person(coat, dark, extra=""):
    body = shape("M18 120 L18 62 Q18 50 32 50 L64 50 Q78 50 78 62 L78 120 Z", coat, dark)
    legs = shape("M24 150 L24 118 L46 118 L46 150 Z M50 150 L50 118 L72 118 L72 150 Z", "#3B3350", "#26203A")
    head = shape("M48 8 A20 20 0 1 1 47.9 8 Z", "#F3C49A", "#D49A6C")
    belt = shape(rect_d(18, 96, 60, 8), "#7A4826", "#5A341C", 2, 3)
    return (legs + body + belt + head + extra + f'<circle cx="42" cy="26" r="3" fill="{INK}"/><circle cx="56" cy="26" '
            f'r="3" fill="{INK}"/>' + hl(36, 62, 6, 3))


def gunman():
    mask = shape("M28 30 Q48 40 68 30 L68 40 Q48 50 28 40 Z", "#D2404F", "#9E2B3C", 2, 3)
    cap = shape("M26 18 Q48 -4 70 18 L80 20 L80 24 L26 24 Z", "#3B3350", "#26203A", 2, 3)
    gun = shape("M62 72 L94 72 L94 80 L74 80 L72 90 L64 90 Z", "#3B3350", "#26203A", 2, 3)
    return svg(96, 150, person("#737A86", "#4E5460", mask + cap + gun))


def boss():
    hat = shape("M16 22 H80 L72 16 H62 L60 0 H36 L34 16 H24 Z", "#26203A", "#1A1422", 2, 3)
    band = f'<path d="M35 12 H61" stroke="#D2404F" stroke-width="5"/>'
    scar = f'<path d="M58 18 L62 32" stroke="#9E2B3C" stroke-width="3"/>'
    gun = shape("M62 70 L96 70 L96 80 L76 80 L74 92 L64 92 Z", "#26203A", "#1A1422", 2, 3)
    lapels = f'<path d="M36 50 L48 78 L60 50" fill="none" stroke="{INK}" stroke-width="4"/>'
    return svg(96, 150, person("#D2404F", "#9E2B3C", hat + band + scar + lapels + gun))


def hostage():
    rope = (f'<path d="M18 74 L78 82 M18 90 L78 98" stroke="#A8693B" stroke-width="6"/>'
            f'<path d="M18 74 L78 82 M18 90 L78 98" stroke="{INK}" stroke-width="2" opacity="0.5"/>')
    gag = shape("M28 34 H68 V42 H28 Z", "#FFF8E8", "#E6D9BD", 2, 3)
    hair = shape("M28 16 Q48 -2 68 16 Q60 10 48 12 Q36 10 28 16 Z", "#A8693B", "#7A4826", 2, 3)
    return svg(96, 150, person("#58ADE8", "#2F76B8", rope + gag + hair))


def player():
    body = shape("M16 128 L16 60 Q16 40 40 40 L88 40 Q112 40 112 60 L112 128 Z", "#3F7A4A", "#2C5A36")
    straps = f'<path d="M30 44 L90 128 M98 44 L38 128" stroke="#7A4826" stroke-width="7"/>'
    head = shape("M64 4 A26 26 0 1 1 63.9 4 Z", "#3F7A4A", "#2C5A36")
    goggles = shape("M44 22 H84 V34 H44 Z", "#3B3350", "#26203A", 2, 3)
    return svg(128, 128, body + straps + head + goggles + hl(36, 56, 8, 4), "0.5 0")


def rifle():
    stock = shape("M4 16 L60 16 L60 24 L20 36 L4 28 Z", "#A8693B", "#7A4826")
    barrel_ = shape("M56 14 L156 12 L156 22 L56 24 Z", "#3B3350", "#26203A", 2, 3)
    scope = shape("M70 4 H112 V12 H70 Z", "#737A86", "#565C68", 2, 3)
    return svg(160, 40, stock + barrel_ + scope, "0.2 0.5")


def target_arrow():
    return svg(32, 32, shape("M4 4 L28 4 L16 28 Z", "#F2B632", "#C98A1B"))


def death_fx():
    return svg(64, 64, shape("M32 4 L40 24 L60 32 L40 40 L32 60 L24 40 L4 32 L24 24 Z", "#F2B632", "#E07B39"),
               "0.5 0.5")


ART = {
    "Sniper_Gunman": gunman,
    "Sniper_Boss": boss,
    "Sniper_Hostage": hostage,
    "Sniper_Player": player,
    "Sniper_Rifle": rifle,
    "Sniper_Barrel": barrel,
    "Sniper_Cover": sandbags,
    "Sniper_Ledge": ledge,
    "Sniper_Wall": parapet,
    "Sniper_TargetArrow": target_arrow,
    "Sniper_DeathFx": death_fx,
}


def ticket_icon():
    """A ticket with notched ends, its stub torn off along a dotted line, a crosshair on its face."""
    d = "M6 6 H58 V18 A6 6 0 0 0 58 30 V42 H6 V30 A6 6 0 0 0 6 18 Z"
    body = shape(d, "#F2B632", "#C98A1B", 3, 3)
    body += f'<path d="M44 9 V39" stroke="{INK}" stroke-width="2.5" stroke-dasharray="4 4"/>'
    body += (f'<circle cx="24" cy="24" r="9" fill="none" stroke="{INK}" stroke-width="3"/>'
             f'<path d="M24 11 V17 M24 31 V37 M11 24 H17 M31 24 H37" stroke="{INK}" stroke-width="3"/>')
    body += hl(14, 12, 5, 2)
    return svg(64, 48, body, "0.5 0.5", 100)


def stage_marker():
    """The stage track's dot: a round target."""
    body = shape("M32 4 A28 28 0 1 1 31.9 4 Z", "#3B3350", "#26203A", 3, 4)
    body += f'<circle cx="31" cy="31" r="16" fill="none" stroke="{CREAM}" stroke-width="4"/>'
    body += f'<circle cx="31" cy="31" r="5" fill="#D2404F"/>'
    body += hl(20, 16, 6, 3)
    return svg(64, 64, body, "0.5 0.5", 100)


def stage_dot():
    """A stage the player has reached: a gold disc with a star, over the track's dot."""
    body = shape("M32 4 A28 28 0 1 1 31.9 4 Z", "#F2B632", "#C98A1B", 3, 4)
    body += shape("M32 14 L37 26 L50 26 L40 34 L44 47 L32 39 L20 47 L24 34 L14 26 L27 26 Z", "#FFF8E8", "#E6D9BD", 2, 3)
    body += hl(20, 16, 6, 3)
    return svg(64, 64, body, "0.5 0.5", 100)
