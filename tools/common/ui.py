"""Template node builders in the one form every generator writes; the key order is the committed files' order."""

INK = '#2A2136'
WHITE = '#FFFFFF'
COMMON = 'Atlas_UI_Common/'
CENTER = 4


def t(x, y, z=0):
    return {"type": "Transform", "position": [x, y, z]}


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, transform, components=None, children=None, active=True, tag=None):
    n = {"name": name, "transform": transform}
    if not active:
        n["active"] = False
    if tag:
        n["tag"] = tag
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=WHITE, raycast=False, sliced=False, aspect=False, atlas=COMMON):
    """A bare sprite name is looked up in atlas; a name with a folder is used as it is."""
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite if '/' in sprite else atlas + sprite
    if sliced:
        c["fields"] = {"type": 1}
    if aspect:
        c["preserveAspect"] = True
    return c


def text(value="", size=42, color=INK, align=CENTER, bold=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        c["bold"] = True
    return c


def keyed_text(size=42, color=INK, bold=False, key=None):
    """A label's components: the text, always stating its weight, and the key it is localized by."""
    comps = [{"type": "Text", "text": "", "fontSize": size, "alignment": CENTER, "color": color,
              "raycastTarget": False, "bold": bold}]
    if key:
        comps.append({"type": "LocalizeString", "keyLocalize": key})
    return comps


def stretch(inset=0):
    """Fills the parent, inset on every side."""
    return rect(size=(-2 * inset, -2 * inset), anchor=(0, 0), anchor_max=(1, 1))


def label(name, key, pos, size, font=42, color=INK, bold=False, align=CENTER, anchor=(0.5, 0.5)):
    """A text node localized by key."""
    return node(name, rect(pos, size, anchor=anchor),
                [text("", font, color, align, bold), {"type": "LocalizeString", "keyLocalize": key}])


def close_icon(pos=(-40, -40), pivot=None, aspect=False):
    """The close button in a panel's top right corner."""
    return node("btn_Close", rect(pos, (96, 96), anchor=(1, 1), pivot=pivot),
                [image("Common_Icon_Close", raycast=True, aspect=aspect), {"type": "Button"},
                 {"type": "ButtonScale"}])


def button(name, sprite, pos, size, children=None, extra=None, active=True, anchor=(0.5, 0.5)):
    """A sliced sprite that presses and scales; extra components go after the button's own."""
    comps = [image(sprite, raycast=True, sliced=True), {"type": "Button"},
             {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"}]
    comps += extra or []
    return node(name, rect(pos, size, anchor=anchor), comps, children, active=active)


# Room left between a centred title and the close button beside it.
CLOSE_GAP = 16


def clear_of_close(panel_size, children):
    """Narrows each centred text on a panel whose rect reaches the close button in the panel's top right corner, so
    it ends CLOSE_GAP short of the button on both sides; best fit shrinks a long title into what is left."""
    close = next((c for c in children if c.get("name") == "btn_Close"), None)
    tr = close.get("transform", {}) if close else {}
    if tr.get("anchorMin") != [1, 1] or tr.get("anchorMax") != [1, 1]:
        return children
    (w, h), (px, py), (cw, ch) = panel_size, tr["anchoredPosition"], tr["sizeDelta"]
    pivot = tr.get("pivot", [0.5, 0.5])
    left = w / 2 + px - pivot[0] * cw
    bottom = h / 2 + py - pivot[1] * ch
    for child in children:
        r = child.get("transform", {})
        texts = [c for c in child.get("components", []) if c.get("type") == "Text" and c.get("alignment") == CENTER]
        if child is close or not texts or r.get("anchorMin") != [0.5, 0.5] or r.get("anchorMax") != [0.5, 0.5]:
            continue
        (x, y), (tw, th) = r["anchoredPosition"], r["sizeDelta"]
        if x + tw / 2 > left - CLOSE_GAP and y + th / 2 > bottom - CLOSE_GAP:
            r["sizeDelta"] = [max(0, round(2 * (left - CLOSE_GAP - x))), th]
    return children


def popup(name, fields, panel_size, panel_children, sorting=1000):
    """A popup over a dim, its component's fields after its type, its children on the panel (a centred title kept
    clear of the close button)."""
    clear_of_close(panel_size, panel_children)
    return {
        "name": name,
        "layer": 5,
        "transform": stretch(),
        "components": [
            dict({"type": name, "uiType": 2}, **fields),
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": sorting},
            {"type": "GraphicRaycaster"},
            {"type": "Animator", "controller": "UIPopup"},
        ],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node("Panel", rect((0, 0), panel_size), [image("Common_Frame_Popup", raycast=True, sliced=True)],
                 panel_children),
        ],
    }
