"""The sniper weapons' art for Atlas_UI_Sniper: each rifle as an icon, its outline, and (for the EPIC rifles)
its six parts, drawn on the same canvas so the parts stack into the whole rifle. Also the drawing templates
"Image_WaeponReward{idx}" the weapon cards and the reward page build from those parts."""

W, H = 256, 96
INK = "#2A2136"
CREAM = "#FFF8E8"

# idx: (body, body dark, accent, accent dark, barrel length, scope length)
WEAPONS = {
    1: ("#A8693B", "#7A4826", "#A7ADB7", "#737A86", 70, 50),
    2: ("#A7ADB7", "#737A86", "#A8693B", "#7A4826", 80, 56),
    3: ("#3F7A4A", "#2C5A36", "#A7ADB7", "#737A86", 88, 60),
    4: ("#58ADE8", "#2F76B8", "#3B3350", "#26203A", 94, 64),
    5: ("#3B3350", "#26203A", "#58ADE8", "#2F76B8", 100, 70),
    101: ("#9464D4", "#6A3FA3", "#F2B632", "#C98A1B", 96, 66),
    102: ("#D2404F", "#9E2B3C", "#3B3350", "#26203A", 104, 70),
    103: ("#F2B632", "#C98A1B", "#9464D4", "#6A3FA3", 110, 74),
    107: ("#3B3350", "#26203A", "#F2B632", "#C98A1B", 112, 76),
}
EPIC = [101, 102, 103, 107]
PARTS = 6


def _svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" '
            f'data-pivot="0.5 0.5" data-ppu="100">\n{body}\n</svg>\n')


def _shape(path, base, dark):
    return (f'<g fill="{dark}"><path d="{path}"/></g><g fill="{base}" transform="translate(-4,-4)"><path d="{path}"/>'
            f'</g><g fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">'
            f'<path d="{path}"/></g>')


def part_paths(idx):
    """The six parts in order: stock, receiver, barrel, scope, magazine, muzzle."""
    _, _, _, _, barrel, scope = WEAPONS[idx]
    end = 150 + barrel
    return [
        "M12 44 L60 40 L64 66 L20 78 Q10 78 10 70 Z",
        "M60 38 L150 38 L150 62 L96 62 L90 72 L64 66 Z",
        f"M150 44 L{end} 44 L{end} 54 L150 54 Z",
        f"M{96 - scope // 4} 18 L{96 + scope} 18 L{96 + scope} 34 L{96 - scope // 4} 34 Z",
        "M100 62 L122 62 L118 88 L100 88 Z",
        f"M{end - 4} 40 L{end + 12} 40 L{end + 12} 58 L{end - 4} 58 Z",
    ]


def _colours(idx, part):
    body, dark, accent, accent_dark, _, _ = WEAPONS[idx]
    return (accent, accent_dark) if part in (2, 3, 5) else (body, dark)


def _part(idx, part):
    path = part_paths(idx)[part]
    base, dark = _colours(idx, part)
    extra = ""
    if part == 3:  # the scope's lens
        x = 96 + WEAPONS[idx][5] - 8
        extra = f'<circle cx="{x}" cy="24" r="5" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>'
    if part == 1:
        extra = f'<ellipse cx="80" cy="44" rx="10" ry="3" fill="{CREAM}" opacity="0.7"/>'
    return _shape(path, base, dark) + extra


def icon(idx):
    return _svg("".join(_part(idx, p) for p in range(PARTS)))


def outline(idx):
    paths = "".join(f'<path d="{p}"/>' for p in part_paths(idx))
    return _svg(f'<g fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round">{paths}</g>')


def part(idx, number):
    """number: 1..6."""
    return _svg(_part(idx, number - 1))


def sprites():
    """Every sprite name with its SVG text."""
    out = {}
    for idx in WEAPONS:
        out[f"Sniper_Gun_{idx}"] = icon(idx)
        out[f"Sniper_Gun_{idx}_Outline"] = outline(idx)
        if idx in EPIC:
            for n in range(1, PARTS + 1):
                out[f"Sniper_Gun_{idx}_{n}"] = part(idx, n)
    return out


def drawing(idx, ui):
    """The template "Image_WaeponReward{idx}": the outline under the six parts, all on one canvas size."""
    name = f"Image_WaeponReward{idx}"
    # Built at twice this size by the cards.
    size = (W * 25 // 32, H * 25 // 32)
    children = [ui.ui("img_Outline", ui.rect((0, 0), size), [ui.image(f"Atlas_UI_Sniper/Sniper_Gun_{idx}_Outline")])]
    children += [ui.ui(f"Part_{n}", ui.rect((0, 0), size), [ui.image(f"Atlas_UI_Sniper/Sniper_Gun_{idx}_{n}")])
                 for n in range(1, PARTS + 1)]
    return {"name": name, "layer": 5, "transform": ui.rect((0, 0), size),
            "components": [{"type": "SniperWeaponImage", "img_Outline": "img_Outline",
                            "list_Parts": [f"Part_{n}" for n in range(1, PARTS + 1)]}],
            "children": children}
