#!/usr/bin/env python3
"""Writes the templates of the idle world's HUD and panels: the main HUD UI/Page/HUDTotal (with its chapter
strip and task rows), the floating panels FacilityUI, BuildUI, UpgradeUI, ChapterUI and Ingame_GuideClick, the
reward fly-ins UI/Component/Reward_Currency and UI/Component/Reward_Goods, and their animator controllers.

Inside a component, a reference written "~" is the component's own object and "~/a/b" a path below it; they
are turned into paths from the template's root when written.

Run it from the repository root after changing a layout below: python3 tools/world_ui/make_hud_templates.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ads'))

sys.path.insert(0, os.path.dirname(__file__))
from make_world_ui_templates import INK, WHITE, image, node, rect, stretch, text, task_row  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

HUD = 'Atlas_UI_HUD/'
DYN = 'Atlas_UI_Dynamic/'
GREEN = '#458A37'
LACK = '#D2404F'
NIGHT_TEXT = '#FFF8E8'


# ---------------------------------------------------------------- building blocks

def lab(name, key, pos, size, font=34, color=INK, bold=True, align=4):
    """A localised label."""
    return node(name, rect(pos, size), [text("", font, color, align, bold), {"type": "LocalizeString", "keyLocalize": key}])


def txt(name, pos, size, font=34, color=INK, align=4, bold=True, value="", active=True, extra=None, fit=None):
    """A label; with fit, the font shrinks down to that size where a language's text is longer."""
    t = text(value, font, color, align, bold)
    if fit:
        t.update(resizeTextForBestFit=True, resizeTextMinSize=fit, resizeTextMaxSize=font)
    return node(name, rect(pos, size), [t] + (extra or []), active=active)


def img(name, sprite, pos, size, active=True, color=WHITE, extra=None, children=None, sliced=False):
    return node(name, rect(pos, size), [image(sprite, color, sliced=sliced)] + (extra or []), children, active=active)


def btn(name, sprite, pos, size, children=None, active=True, extra=None, anchor=(0.5, 0.5), pivot=None):
    comps = [image(sprite, raycast=True, sliced='Btn' in sprite or 'Frame' in sprite), {"type": "Button"},
             {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"}]
    return node(name, rect(pos, size, anchor=anchor, pivot=pivot), comps + (extra or []), children, active=active)


def bar(name, pos, size, fill="Common_Progress_Fill_Green", active=True):
    """A slider whose fill follows its value; its fill path is resolved from the slider's own object."""
    return node(name, rect(pos, size), [
        {"type": "Slider", "fillRect": "~/Fill Area/Fill", "interactable": False, "minValue": 0, "maxValue": 1,
         "value": 0}], [
        node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
        node("Fill Area", stretch(), None, [node("Fill", stretch(), [image(fill, sliced=True)])]),
    ], active=active)


def reddot(name, pos, active=False):
    return img(name, "Common_Icon_RedDot", pos, (40, 40), active=active)


def price_text(name, pos, size, target, font=34):
    """A price label coloured by its button's state (white, or the lack colour)."""
    return txt(name, pos, size, font, WHITE, 3, True, extra=[
        {"type": "ButtonTextColor", "btn_Target": target, "key_ActiveColor": "TextColor_White",
         "key_DisableColor": "TextColor_White"}])


def pulse(enabled=False, scale=1.2, seconds=0.2):
    return {"type": "TweenScriptComponent", "enabled": enabled, "AutoPlay": False, "LoopType": 0, "Tweens": [
        {"TweenType": 8, "To": [scale, scale, 1], "Duration": seconds, "EaseType": 6},
        {"TweenType": 8, "To": [1, 1, 1], "Duration": seconds, "EaseType": 5}]}


def fade_burst():
    """An effect that grows and fades every time it is switched on."""
    return {"type": "TweenScriptComponent", "AutoPlay": False, "OnEnablePlay": True, "LoopType": 0, "Tweens": [
        {"TweenType": 8, "useFrom": True, "From": [0.6, 0.6, 1], "To": [1.4, 1.4, 1], "Duration": 0.5, "EaseType": 6},
        {"TweenType": 2, "useFrom": True, "FromValue": 1, "Value": 0, "Duration": 0.5, "EaseType": 1}]}


def resolve(tree):
    """Turns the "~" references of every component into paths from the root."""
    def walk(n, path):
        for comp in n.get("components", []):
            for key, value in list(comp.items()):
                comp[key] = fix(value, path)
        for child in n.get("children", []):
            walk(child, child["name"] if path == "." else path + "/" + child["name"])

    def fix(value, path):
        if isinstance(value, str):
            if value == "~":
                return path
            if value.startswith("~/"):
                rest = value[2:]
                return rest if path == "." else path + "/" + rest
            return value
        if isinstance(value, list):
            return [fix(v, path) for v in value]
        if isinstance(value, dict):
            return {k: fix(v, path) for k, v in value.items()}
        return value

    walk(tree, ".")
    return tree


# The world panels are drawn this much larger than their layout (the constant-size rule keeps the scale).
WORLD_SCALE = 1.3


def panel_root(name, size, comps, children, scale=WORLD_SCALE, pivot=None):
    t = rect((0, 0), size, pivot=pivot)
    t["scale"] = [scale, scale, 1]
    return {"name": name, "layer": 5, "transform": t, "components": comps, "children": children}


# ---------------------------------------------------------------- the HUD

def goods(name, currency, pos, size=(250, 76), slider=False, button=False, icon=None, active=True, scope=0,
          small=False):
    comp = {"type": "HudGoods", "currencyID": currency, "hudScope": scope, "img_Icon": "~/img_Icon",
            "text_Value": "~/text_Value"}
    children = [
        img("Bg", HUD + "HUD_Bar_Currency", (0, 0), size, sliced=True),
        img("img_Icon", icon or f"{DYN}Dynamic_Icon_Currency_{currency:02d}", (-size[0] / 2 + size[1] / 2, 0),
            (size[1], size[1])),
        txt("text_Value", (size[1] / 2 - 14, 0 if not slider else 12), (size[0] - size[1] - 14, 50),
            30 if small else 36, NIGHT_TEXT),
    ]
    extra = []
    if slider:
        comp["slider"] = "~/slider"
        children.append(bar("slider", (22, -20), (size[0] - 100, 18), "Common_Progress_Fill_Yellow"))
        extra.append(pulse(False, 1.15, 0.25))
    if button:
        comp["btn"] = "~"
        children.append(img("Plus", "Common_Icon_Plus", (size[0] / 2 - 24, 0), (40, 40)))
        return node(name, rect(pos, size), [comp, image(color="#FFFFFF01", raycast=True), {"type": "Button"}] + extra,
                    children, active=active)
    return node(name, rect(pos, size), [comp] + extra, children, active=active)


# The packages the main HUD advertises, in template order; the group shows three of them at a time.
HUD_PACKAGES = [101, 102, 103, 122, 123, 106, 107, 110, 111]


def package_group():
    at = "parent_TopR/hud_PackageGroup"
    items = []
    for i, idx in enumerate(HUD_PACKAGES):
        item_at = f"{at}/Pack_{idx}"
        items.append(btn(f"Pack_{idx}", HUD + "HUD_Btn_Round", (0, 0), (130, 130), [
            img("img_Icon", HUD + "Hud_ItemShop", (0, 0), (100, 100))], active=False,
            extra=[{"type": "Hud_ItemPacakge", "packageIdx": idx, "img_Icon": f"{item_at}/img_Icon",
                    "btn_Pack": item_at},
                   {"type": "LayoutElement", "preferredWidth": 130, "preferredHeight": 130}]))
    # Room for the three buttons it shows at most.
    return node("hud_PackageGroup", rect((0, 0), (130, 414)), [
        {"type": "HudPackageGroup", "list_Items": [f"{at}/Pack_{idx}" for idx in HUD_PACKAGES],
         "maxVisibleCount": 3},
        {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": 1, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "LayoutElement", "preferredWidth": 130, "preferredHeight": 414}], items)


def piggy_button():
    """The piggy bank's button with its gauge; it hides itself until the bank's content opens."""
    at = "parent_TopR/hud_PiggyBank"
    hud = {"type": "HudPiggyBank", "btn_PiggyBank": at, "img_Icon": f"{at}/img_Icon",
           "slider_Value": f"{at}/slider_Value", "text_Value": f"{at}/slider_Value/text_Value"}
    piggy = btn("hud_PiggyBank", HUD + "HUD_Btn_Round", (0, 0), (130, 130), [
        img("img_Icon", HUD + "HUD_Icon_Piggy", (0, 8), (100, 100)),
        bar("slider_Value", (0, -52), (124, 30)),
    ], extra=[hud])
    piggy["children"][1]["components"][0]["fillRect"] = f"{at}/slider_Value/Fill Area/Fill"
    piggy["children"][1].setdefault("children", []).append(txt("text_Value", (0, 0), (124, 30), 20, WHITE))
    return piggy


def round_btn(name, icon, size=130, active=True, children=None, group=False):
    comps = []
    if group:
        comps.append({"type": "CanvasGroup"})
    kids = [img("Image", icon, (0, 0), (size - 26, size - 26))] + (children or [])
    return btn(name, HUD + "HUD_Btn_Round", (0, 0), (size, size), kids, active, comps)


def currency_guide(pos, width):
    """The strip of currency chips under a price: what each currency of the price holds, a tap leads to where
    it is earned. Two chips, the second glowing while its currency is short."""
    chips = []
    for i in range(2):
        x = (i - 0.5) * (width / 2)
        chips.append(btn(f"Chip_{i}", HUD + "HUD_Bar_Currency", (x, 0), (width / 2 - 8, 40), [
            img("obj_GlowEff", "Fx_Ring", (0, 0), (width / 2 + 10, 60), active=False, color="#FFE26A"),
            img("img_Icon", None, (-(width / 4) + 22, 0), (36, 36)),
            txt("text_Value", (16, 0), (width / 2 - 60, 34), 24, WHITE),
        ], extra=[{"type": "Currency_GuideInfo", "btn": "~", "img_Icon": "~/img_Icon", "text_Value": "~/text_Value",
                   "obj_GlowEff": "~/obj_GlowEff"}], active=False))
    return node("currency_Guide", rect(pos, (width, 40)),
                [{"type": "Currency_Guide", "list_CurrencyInfo": ["~/Chip_0", "~/Chip_1"]}], chips, active=False)


def chapter_row(i):
    return node(f"ChapterMission_{i}", rect((0, 0), (330, 150)), [
        {"type": "ChapterMission", "btn_Navigate": "~/btn_Navigate", "img_NaviIcon": "~/btn_Navigate/img_NaviIcon",
         "text_NaviValue": "~/btn_Navigate/text_NaviValue", "slider_Navi": "~/btn_Navigate/slider_Navi",
         "btn_Complete": "~/btn_Complete", "img_CompleteIcon": "~/btn_Complete/img_CompleteIcon",
         "text_CompleteValue": "~/btn_Complete/text_CompleteValue"},
        {"type": "LayoutElement", "preferredWidth": 330, "preferredHeight": 150},
    ], [
        btn("btn_Navigate", "Common_Frame_Panel", (0, 0), (330, 150), [
            img("img_NaviIcon", None, (-110, 14), (84, 84)),
            txt("text_NaviValue", (50, 18), (220, 60), 38, INK),
            bar("slider_Navi", (0, -46), (290, 26)),
        ]),
        btn("btn_Complete", "Common_Btn_Green", (0, 0), (330, 150), [
            img("img_CompleteIcon", None, (-110, 20), (76, 76)),
            txt("text_CompleteValue", (50, 22), (220, 56), 38, WHITE),
            lab("Label", "str_mission_clear", (0, -42), (300, 50), 34, WHITE),
        ], active=False),
    ], active=False)


def chapter_strip():
    # Chapters of six and seven missions narrow the segments so the gauge keeps inside its bar.
    gauge = [img(f"Gauge_{n}", HUD + "HUD_Progress_Gauge_Top_Disable", (0, 0), (132, 40), sliced=True, active=False,
                 extra=[{"type": "LayoutElement", "minWidth": 60, "preferredWidth": 132, "preferredHeight": 40}])
             for n in range(5)]
    rows = [chapter_row(i) for i in range(3)]
    at = "hud_ChapterMission"
    return node("hud_ChapterMission", rect((0, 168), (1060, 250), anchor=(0.5, 0), pivot=(0.5, 0)), [
        {"type": "HudChapterMission", "obj_ChapterGauge": "~/obj_ChapterGauge", "obj_MissionList": "~/obj_MissionList",
         "text_Chapter": "~/obj_ChapterGauge/text_Chapter", "parent_GaugeEff": "~/obj_ChapterGauge/parent_GaugeEff",
         "list_GaugeImages": [f"~/obj_ChapterGauge/Gauge/Gauge_{n}" for n in range(5)],
         "list_MissionClear_GaugeEff": ["~/obj_ChapterGauge/parent_GaugeEff/GaugeEff_0"],
         "list_MissionItems": [f"~/obj_MissionList/ChapterMission_{i}" for i in range(3)],
         "btn_ChapterComplete": "~/btn_ChapterComplete"},
    ], [
        node("obj_ChapterGauge", rect((0, 200), (1060, 64)), [{"type": "CanvasGroup"}], [
            img("Bg", HUD + "HUD_Bar_Currency", (0, 0), (1060, 64), sliced=True),
            txt("text_Chapter", (-390, 0), (260, 56), 36, NIGHT_TEXT),
            node("Gauge", rect((130, 0), (740, 44)), [
                {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4, "childControlWidth": True,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 gauge),
            node("parent_GaugeEff", stretch(), None, [
                img("GaugeEff_0", HUD + "HUD_Progress_Gauge_Top", (0, 0), (132, 40), sliced=True, active=False)]),
        ], active=False),
        node("obj_MissionList", rect((0, 80), (1060, 150)), [
            {"type": "CanvasGroup"},
            {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": 4, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], rows,
             active=False),
        btn("btn_ChapterComplete", "Common_Btn_Yellow", (0, 80), (560, 140), [
            lab("Label", "str_chapter_complete", (0, 0), (520, 110), 44, INK)], active=False),
    ])


def task_panel():
    rows = []
    for i in range(3):
        row = task_row()
        row["name"] = f"Item_Task_{i}"
        row["transform"] = rect((0, 0), (700, 130))
        comp = row["components"][0]
        for key, value in list(comp.items()):
            if key != "type":
                comp[key] = "~" if value == "." else "~/" + value
        row["components"].append({"type": "LayoutElement", "preferredWidth": 700, "preferredHeight": 130})
        for child in row["children"]:
            for c in child.get("components", []):
                if c["type"] == "Slider":
                    c["fillRect"] = "~/Fill Area/Fill"
        row["active"] = False
        rows.append(row)
    return node("obj_TaskMission", rect((20, 460), (740, 500), anchor=(0, 0), pivot=(0, 0)), [
        image("Common_Frame_Popup", raycast=True, sliced=True)], [
        lab("Title", "str_task_title", (-60, 196), (560, 60), 40, INK),
        node("Rows", rect((0, -30), (700, 420)), [
            {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "childControlWidth": False,
             "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], rows),
        btn("btn_TaskMissionClose", "Common_Frame_Panel", (330, 210), (70, 70),
            [img("Icon", HUD + "HUD_Icon_Close", (0, 0), (56, 56))], active=False),
    ], active=False)


def hud_total():
    # Top bar: believers, Cohesion, gems, options.
    top = node("parent_Top", rect((0, 10), (0, 170), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), None, [
        img("Bg", HUD + "HUD_Bg_Top", (0, 0), (0, 0), sliced=True, extra=[]),
        node("hud_Vesk", rect((-360, -30), (250, 76)), [
            {"type": "HudVesk", "img_Icon": "~/img_Icon", "text_Value": "~/text_Value", "btn": "~"},
            image(color="#FFFFFF01", raycast=True), {"type": "Button"}], [
            img("Bg", HUD + "HUD_Bar_Currency", (0, 0), (250, 76), sliced=True),
            img("img_Icon", DYN + "Dynamic_Icon_Vesk", (-89, 0), (76, 76)),
            txt("text_Value", (22, 0), (160, 50), 36, NIGHT_TEXT)]),
        goods("hud_Cohesion", 2, (-80, -30), (280, 76), slider=True),
        goods("hud_Cash", 1, (210, -30), (260, 76), button=True, icon="Atlas_UI_Common/Common_Icon_Goods_Gem"),
        btn("btn_Option", HUD + "HUD_Btn_Round", (-70, -68), (100, 100), [
            img("Icon", HUD + "HUD_Icon_Settings", (0, 0), (76, 76))], anchor=(1, 1)),
    ])
    top["children"][0]["transform"] = stretch()
    # Under the top bar, on the left: the other currencies in a row.
    left = node("parent_TopL", rect((10, -164), (860, 64), anchor=(0, 1), pivot=(0, 1)), [
        {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 3, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
        goods("hud_Contract", 3, (0, 0), (200, 60), small=True),
        goods("hud_LuckyCoin", 15, (0, 0), (200, 60), small=True),
        goods("hud_Key", 16, (0, 0), (200, 60), small=True),
        goods("hud_AdsTicket", 23, (0, 0), (200, 60), small=True, active=False),
    ])
    for child in left["children"]:
        child["components"].append({"type": "LayoutElement", "preferredWidth": 200, "preferredHeight": 60})
    # Right column: the mode and shop buttons.
    seasonal_time = node("obj_SeasonalTime", rect((0, -74), (160, 40)), None, [
        img("Bg", HUD + "HUD_Bar_Currency", (0, 0), (160, 40), sliced=True),
        txt("text_SeasonalTime", (0, 0), (150, 36), 26, NIGHT_TEXT)], active=False)
    right_buttons = [
        round_btn("btn_Shop", HUD + "Hud_Shop", active=False),
        round_btn("btn_Manager", HUD + "Hud_Manager", active=False),
        round_btn("btn_Sniper", HUD + "Hud_Sniper", active=False, group=True),
        round_btn("btn_Seasonal", HUD + "Hud_Seasonal", active=False, group=True, children=[seasonal_time]),
        round_btn("btn_CrossPromotion", HUD + "HUD_Icon_Games"),
        piggy_button(),
        package_group(),
        round_btn("btn_Pack_MergeInven", HUD + "Hud_Inventory_Purchase", active=False),
        round_btn("btn_RemoveAds", "Atlas_UI_Common/Common_Icon_Goods_NoAds", active=False),
    ]
    for b in right_buttons:
        if b["name"] != "hud_PackageGroup":  # the group sizes its own slot
            b["components"].append({"type": "LayoutElement", "preferredWidth": 130, "preferredHeight": 130})
    right = node("parent_TopR", rect((-10, -164), (140, 1000), anchor=(1, 1), pivot=(1, 1)), [
        {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": 1, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
        right_buttons)
    # Bottom bar: the chapter strip, the task panel and the round buttons.
    ads = [node(f"btn_Ads_{i}", rect((0, 0), (120, 120)), [{"type": "HUDBtnAds"}, {"type": "LayoutElement",
                                                                                   "preferredWidth": 120,
                                                                                   "preferredHeight": 120}],
                [img("Image", HUD + "HUD_Icon_Boost", (0, 0), (90, 90))], active=False) for i in range(3)]
    task = btn("btn_TaskMission", HUD + "HUD_Btn_Round", (0, 0), (140, 140), [
        img("img_TaskMissionIcon", HUD + "HUD_Icon_Task", (0, 0), (104, 104)),
        reddot("obj_TaskMissionReddot", (52, 52))], active=False,
        extra=[{"type": "LayoutElement", "preferredWidth": 140, "preferredHeight": 140}])
    chapter = btn("btn_Chapter", HUD + "HUD_Btn_Round", (0, 0), (140, 140), [
        img("Image", HUD + "HUD_Icon_Chapter", (0, 0), (104, 104))],
        extra=[{"type": "LayoutElement", "preferredWidth": 140, "preferredHeight": 140}])
    battle = btn("btn_Battle", HUD + "HUD_Btn_Round", (0, 0), (140, 140), [
        img("Image", HUD + "Hud_Battle", (0, 0), (104, 104))], active=False,
        extra=[{"type": "LayoutElement", "preferredWidth": 140, "preferredHeight": 140}])
    bottom_row = node("Buttons", rect((0, 16), (1060, 140), anchor=(0.5, 0), pivot=(0.5, 0)), [
        {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": 3, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
        [task, chapter, battle] + ads)
    supply = node("btn_AdSupply", rect((-90, 90), (150, 150), anchor=(1, 0)), [
        {"type": "HUD_Btn_AdSupply"}, image("Atlas_UI_Common/Common_Icon_Goods_Ads", raycast=True),
        {"type": "Button"}], None, active=False)
    bottom = node("parent_Bottom", rect((0, 10), (0, 440), anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0)), None,
                  [chapter_strip(), bottom_row, supply, task_panel()])
    # The guide layer.
    navi = btn("btn_FollowerNavi", HUD + "HUD_Btn_Round", (100, -40), (130, 130), [
        img("Camp", DYN + "Dynamic_Icon_Vesk", (0, 0), (90, 90)),
        node("tr_FollowerNavi_Arrow", rect((0, 0), (200, 200)), None, [
            img("Arrow", HUD + "HUD_Icon_Navi", (0, 100), (64, 64))])], active=False, anchor=(0, 0.5))
    guide = node("parent_Guide", stretch(), None, [
        img("obj_BoostEff", HUD + "HUD_Icon_Boost", (0, -250), (90, 90), active=False),
        navi,
        # The hand bobs inside a holder that follows the row it points at, so neither undoes the other.
        node("obj_TutorialGuide", rect((0, 0), (140, 140)), None, [
            img("Hand", HUD + "HUD_Icon_Hand", (0, 0), (140, 140),
                extra=[{"type": "TweenScriptComponent", "AutoPlay": True, "OnEnablePlay": True, "LoopType": 2,
                        "Tweens": [{"TweenType": 6, "isRelative": True, "Value": 24, "Duration": 0.45,
                                    "EaseType": 4}]}])], active=False),
    ])
    guide["children"][0]["transform"] = rect((0, -250), (90, 90), anchor=(0.5, 1))
    hud_fields = {
        "type": "HUDTotal", "uiType": 0, "btn_Close": None, "activeAnimator": None, "isCache": True,
        "obj_BoostEff": "parent_Guide/obj_BoostEff", "parent_Top": "parent_Top", "parent_TopL": "parent_TopL",
        "parent_TopR": "parent_TopR", "parent_Bottom": "parent_Bottom", "parent_Guide": "parent_Guide",
        "btn_Option": "parent_Top/btn_Option", "btn_CrossPromotion": "parent_TopR/btn_CrossPromotion",
        "btn_TaskMission": "parent_Bottom/Buttons/btn_TaskMission",
        "btn_TaskMissionClose": "parent_Bottom/obj_TaskMission/btn_TaskMissionClose",
        "btn_Shop": "parent_TopR/btn_Shop", "btn_Manager": "parent_TopR/btn_Manager",
        "btn_Chapter": "parent_Bottom/Buttons/btn_Chapter", "btn_FollowerNavi": "parent_Guide/btn_FollowerNavi",
        "btn_Battle": "parent_Bottom/Buttons/btn_Battle", "btn_Sniper": "parent_TopR/btn_Sniper",
        "btn_Seasonal": "parent_TopR/btn_Seasonal", "btn_RemoveAds": "parent_TopR/btn_RemoveAds",
        "btn_Pack_MergeInven": "parent_TopR/btn_Pack_MergeInven",
        "tr_FollowerNavi_Arrow": "parent_Guide/btn_FollowerNavi/tr_FollowerNavi_Arrow",
        "obj_SeasonalTime": "parent_TopR/btn_Seasonal/obj_SeasonalTime",
        "text_SeasonalTime": "parent_TopR/btn_Seasonal/obj_SeasonalTime/text_SeasonalTime",
        "list_BtnAds": [f"parent_Bottom/Buttons/btn_Ads_{i}" for i in range(3)],
        "btn_AdSupply": "parent_Bottom/btn_AdSupply", "hud_ChapterMission": "parent_Bottom/hud_ChapterMission",
        "hud_PiggyBank": "parent_TopR/hud_PiggyBank", "obj_TaskMission": "parent_Bottom/obj_TaskMission",
        "obj_TaskMissionReddot": "parent_Bottom/Buttons/btn_TaskMission/obj_TaskMissionReddot",
        "img_TaskMissionIcon": "parent_Bottom/Buttons/btn_TaskMission/img_TaskMissionIcon",
        "list_TaskMissionItems": [f"parent_Bottom/obj_TaskMission/Rows/Item_Task_{i}" for i in range(3)],
        "obj_TutorialGuide": "parent_Guide/obj_TutorialGuide", "hud_PackageGroup": "parent_TopR/hud_PackageGroup",
    }
    # The screen's own canvas sorts it under the popups; its raycaster lets its buttons take taps.
    return resolve({"name": "HUDTotal", "layer": 5, "transform": stretch(), "components": [
        hud_fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10}, {"type": "GraphicRaycaster"}],
                    "children": [top, left, right, bottom, guide]})


# ---------------------------------------------------------------- the floating panels

def floating_fields(kind, **fields):
    return dict({"type": kind}, **fields)


def facility_ui():
    value = node("obj_ValueInfo", rect((-100, 0), (196, 84)), None, [
        img("obj_ValueInfoBG", HUD + "HUD_Bar_Currency", (0, 0), (196, 84), sliced=True, extra=[
            {"type": "TweenScriptComponent", "enabled": False, "AutoPlay": False, "LoopType": 0, "Tweens": [
                {"TweenType": 4, "isRelative": True, "Value": 12, "Duration": 0.05, "EaseType": 1},
                {"TweenType": 4, "isRelative": True, "Value": -24, "Duration": 0.1, "EaseType": 1},
                {"TweenType": 4, "isRelative": True, "Value": 12, "Duration": 0.05, "EaseType": 1}]}]),
        img("img_ValueIcon", None, (-64, 0), (70, 70)),
        txt("text_Value", (24, 0), (120, 56), 36, NIGHT_TEXT),
        img("obj_ValueUpArrow", "Common_Icon_Arrow_Up", (90, 30), (44, 44), active=False),
        img("obj_ValueRankUpArrow", "Common_Icon_Arrow_Up", (90, 30), (48, 48), color="#F2B632", active=False),
    ], active=False)
    # The count keeps a few pixels clear of the buttons on either side of it: a long count shrinks rather than
    # running up to them, where it would read as one of their labels.
    believers = node("obj_BelieverInfo", rect((100, 0), (196, 84)), None, [
        img("Bg", "Common_Frame_Panel", (0, 0), (196, 84), sliced=True),
        btn("btn_Believer_Min", "Common_Btn_Red", (-70, 0), (52, 52), [
            img("Icon", "Common_Icon_Arrow_Down", (0, 0), (36, 36))]),
        txt("text_BelieverCount", (0, 0), (70, 56), 32, INK),
        btn("btn_Believer_Add", "Common_Btn_Green", (70, 0), (52, 52), [
            img("Icon", "Common_Icon_Plus", (0, 0), (36, 36)), reddot("obj_BelieverReddot", (24, 24))]),
        img("obj_TutoCircle", "Fx_Ring", (70, 0), (100, 100), color="#F2B632", active=False),
    ], active=False)
    need = node("obj_NeedCurrencyInfo", rect((-100, -70), (196, 52)), None, [
        img("Bg", HUD + "HUD_Bar_Currency", (0, 0), (196, 52), sliced=True),
        img("img_NeedCurrencyIcon", None, (-66, 0), (46, 46)),
        txt("text_NeedCurrencyValue", (20, 0), (150, 44), 30, LACK),
    ], active=False)
    initiation = node("obj_InitiationInfo", rect((100, 0), (196, 84)), None, [
        img("obj_InitiationEff", "Fx_Ring", (0, 0), (240, 120), color="#F2B632", active=False),
        btn("btn_Initiation", "Common_Btn_Yellow", (0, 0), (196, 84), [
            # The name over the whole width, the Cohesion it holds on its bar: side by side they ran together.
            txt("text_Initiation", (0, 18), (180, 40), 28, INK, fit=18),
            bar("slider_Initiation", (0, -20), (170, 20), "Common_Progress_Fill_Green"),
            txt("text_InitiationValue", (0, -20), (170, 20), 18, INK),
        ]),
        img("img_InitiationShiny", "Fx_Spark", (90, 30), (60, 60), active=False,
            extra=[{"type": "Animator", "controller": "UIPopup"}]),
    ], active=False)
    unlock = node("obj_UnlockInfo", rect((0, 0), (300, 150)), None, [
        txt("text_UnlockName", (0, 110), (300, 50), 34, INK, extra=[]),
        btn("btn_Unlock", "Common_Btn_Green", (0, 46), (220, 80), [
            lab("Label", "str_build", (0, 0), (200, 70), 34, WHITE)]),
    ], active=False)
    unlock["children"][0] = img("NameBg", "Common_Frame_Panel", (0, 110), (300, 54), sliced=True,
                                children=[txt("text_UnlockName", (0, 0), (290, 50), 32, INK)])
    fields = floating_fields(
        "FacilityUI", obj_UnlockInfo="obj_UnlockInfo", btn_Unlock="obj_UnlockInfo/btn_Unlock",
        text_UnlockName="obj_UnlockInfo/NameBg/text_UnlockName", obj_ValueInfo="obj_ValueInfo",
        obj_ValueInfoBG="obj_ValueInfo/obj_ValueInfoBG", obj_ValueUpArrow="obj_ValueInfo/obj_ValueUpArrow",
        obj_ValueRankUpArrow="obj_ValueInfo/obj_ValueRankUpArrow", img_ValueIcon="obj_ValueInfo/img_ValueIcon",
        text_Value="obj_ValueInfo/text_Value", tween_ValueInfoBG="obj_ValueInfo/obj_ValueInfoBG",
        obj_BelieverInfo="obj_BelieverInfo", obj_BelieverReddot="obj_BelieverInfo/btn_Believer_Add/obj_BelieverReddot",
        btn_Believer_Add="obj_BelieverInfo/btn_Believer_Add", btn_Believer_Min="obj_BelieverInfo/btn_Believer_Min",
        text_BelieverCount="obj_BelieverInfo/text_BelieverCount", obj_NeedCurrencyInfo="obj_NeedCurrencyInfo",
        img_NeedCurrencyIcon="obj_NeedCurrencyInfo/img_NeedCurrencyIcon",
        text_NeedCurrencyValue="obj_NeedCurrencyInfo/text_NeedCurrencyValue",
        obj_TutoCircle="obj_BelieverInfo/obj_TutoCircle", obj_InitiationInfo="obj_InitiationInfo",
        obj_InitiationEff="obj_InitiationInfo/obj_InitiationEff", btn_Initiation="obj_InitiationInfo/btn_Initiation",
        text_Initiation="obj_InitiationInfo/btn_Initiation/text_Initiation",
        text_InitiationValue="obj_InitiationInfo/btn_Initiation/text_InitiationValue",
        slider_Initiation="obj_InitiationInfo/btn_Initiation/slider_Initiation",
        img_InitiationShiny="obj_InitiationInfo/img_InitiationShiny")
    tree = panel_root("FacilityUI", (400, 90), [fields], [value, believers, need, initiation, unlock])
    return resolve(tree)


def build_ui():
    offer = node("obj_Unlock", rect((0, 0), (480, 300)), [image("Common_Frame_Panel", raycast=True, sliced=True)], [
        txt("text_Name", (0, 112), (440, 54), 38, INK),
        txt("text_Desc", (0, 58), (440, 64), 26, INK, bold=False),
        node("obj_BuildInfos", rect((0, -12), (300, 80)), None, [
            img("img_BuildInfo_Icon_1", None, (-80, 0), (80, 80)),
            img("Arrow", "Common_Icon_Arrow_Right", (0, 0), (44, 44)),
            img("img_BuildInfo_Icon_2", None, (80, 0), (80, 80)),
        ]),
        btn("btn_Build", "Common_Btn_Green", (0, -90), (280, 90), [
            lab("Label", "str_build", (0, 0), (260, 80), 36, WHITE)]),
        btn("btn_BuildPrice", "Common_Btn_Green", (0, -90), (280, 90), [
            img("img_BuildPriceIcon", None, (-80, 0), (64, 64)),
            price_text("text_BuildPrice", (30, 0), (160, 70), "obj_Unlock/btn_BuildPrice", 36)]),
        currency_guide((0, -150), 280),
    ])
    timer = node("obj_Timer", rect((0, 30), (440, 110)), [image("Common_Frame_Panel", sliced=True)], [
        txt("text_Timer", (0, 26), (400, 40), 32, INK),
        bar("slider_Timer", (0, -16), (400, 30)),
        txt("text_SkipPrice", (0, -30), (200, 40), 26, INK, active=False),
    ], active=False)
    # One line inside the button's face: two lines of a long language ran over its edges.
    complete = btn("btn_BuildComplete", "Common_Btn_Yellow", (0, -70), (300, 90), [
        txt("text_Complete", (0, 0), (280, 56), 34, INK, fit=20)], active=False)
    # One button: the time-skip popup it opens shows the gem price and the ad skip, so nothing is paid unseen.
    skip = btn("btn_BuildSkip", "Common_Btn_Blue", (0, -70), (280, 90), [
        img("Icon", "Atlas_UI_Dynamic/Dynamic_Icon_Time", (-80, 0), (56, 56)),
        lab("Label", "str_skip", (30, 0), (170, 70), 34, WHITE)], active=False)
    cheat = btn("btn_BuildCheat", "Common_Btn_Gray", (200, 120), (60, 60), active=False)
    fields = floating_fields(
        "BuildUI", obj_Unlock="obj_Unlock", text_Name="obj_Unlock/text_Name", text_Desc="obj_Unlock/text_Desc",
        btn_Build="obj_Unlock/btn_Build", btn_BuildPrice="obj_Unlock/btn_BuildPrice",
        img_BuildPriceIcon="obj_Unlock/btn_BuildPrice/img_BuildPriceIcon",
        text_BuildPrice="obj_Unlock/btn_BuildPrice/text_BuildPrice", currency_Guide="obj_Unlock/currency_Guide",
        obj_BuildInfos="obj_Unlock/obj_BuildInfos", img_BuildInfo_Icon_1="obj_Unlock/obj_BuildInfos/img_BuildInfo_Icon_1",
        img_BuildInfo_Icon_2="obj_Unlock/obj_BuildInfos/img_BuildInfo_Icon_2", obj_Timer="obj_Timer",
        slider_Timer="obj_Timer/slider_Timer", text_Timer="obj_Timer/text_Timer",
        text_Complete="btn_BuildComplete/text_Complete", text_SkipPrice="obj_Timer/text_SkipPrice",
        btn_BuildComplete="btn_BuildComplete", btn_BuildSkip="btn_BuildSkip", btn_BuildCheat="btn_BuildCheat")
    # Low enough over its anchor to cover the facility panel's own build button beneath it.
    return resolve(panel_root("BuildUI", (480, 300), [fields], [offer, timer, complete, skip, cheat],
                              pivot=(0.5, 0.2)))


def price_slots(prefix, button_path):
    return [
        img(f"{prefix}Icon_0", None, (-130, -22), (44, 44)),
        price_text(f"{prefix}Value_0", (-50, -22), (120, 44), button_path, 30),
        img(f"{prefix}Icon_1", None, (40, -22), (44, 44), active=False),
        price_text(f"{prefix}Value_1", (120, -22), (120, 44), button_path, 30),
    ]


def upgrade_ui():
    manager = btn("btn_Manager", "Common_Frame_Panel", (230, 150), (120, 120), [
        img("obj_ManagerNone", "Common_Icon_Plus", (0, 0), (56, 56)),
        node("obj_ManagerInfo", stretch(), None, [
            img("img_ManagerIcon", None, (0, 10), (96, 96)),
            txt("text_ManagerValue", (0, -44), (110, 34), 24, GREEN)], active=False),
        reddot("obj_ManagerReddot", (50, 50)),
        # The manager tutorials point at the slot (TutorialIdent EquipManagerBtn).
    ], active=False, extra=[{"type": "TutorialRegister", "index": 12}])
    header = [
        img("img_FacilityIcon", None, (-226, 150), (120, 120)),
        img("obj_MultipleTag", "Common_Bg_Text_X2", (-226, 94), (76, 48), active=False),
        txt("text_Name", (-20, 176), (280, 50), 38, INK, 3),
        txt("text_Rank", (-20, 130), (280, 40), 30, GREEN, 3),
        txt("text_Desc2", (0, 74), (560, 40), 24, INK, 4, bold=False),
        manager,
        bar("slider_Level", (0, 30), (560, 28), "Common_Progress_Fill_Yellow"),
    ]
    production = node("Production", rect((0, -34), (560, 80)), None, [
        img("img_ProductionIcon", None, (-230, 0), (76, 76)),
        txt("text_ProductionValue", (-110, 0), (160, 60), 38, INK),
        img("obj_ProductionArrow", "Common_Icon_Arrow_Right", (0, 0), (48, 48)),
        txt("text_ProductionNextValue", (110, 0), (180, 60), 38, GREEN, extra=[pulse(False, 1.25, 0.15)]),
        btn("btn_SniperPassive_Facility", "Common_Frame_Panel", (240, 22), (80, 40), [
            txt("text_SniperPassive_Facility_Value", (0, 0), (76, 36), 20, GREEN)], active=False),
        btn("btn_SniperPassive_Facility_Cost", "Common_Frame_Panel", (240, -22), (80, 40), [
            txt("text_SniperPassive_Facility_Cost_Value", (0, 0), (76, 36), 20, GREEN)], active=False),
    ])
    change = node("obj_CurrencyChange", rect((0, -96), (300, 50)), None, [
        img("img_CurrencyChange_IconBe", None, (-70, 0), (46, 46)),
        img("img_CurrencyChange_Arrow", "Common_Icon_Arrow_Right", (0, 0), (36, 36)),
        img("img_CurrencyChange_IconAf", None, (70, 0), (46, 46)),
    ], active=False)
    level_up = node("btn_LevelUp", rect((0, -180), (360, 120)), [
        image("Common_Btn_Green", raycast=True, sliced=True), {"type": "Button"},
        {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"}, {"type": "ButtonPressed"}],
        [lab("Label", "str_level_up", (0, 26), (340, 50), 34, WHITE)] + price_slots("LevelPrice", "btn_LevelUp"))
    rank_up = btn("btn_RankUp", "Common_Btn_Yellow", (0, -180), (360, 120),
                  [lab("Label", "str_rank_up", (0, 26), (340, 50), 34, INK)] + price_slots("RankPrice", "btn_RankUp"),
                  active=False)
    maxed = img("obj_Max", "Common_Frame_Panel", (0, -180), (340, 100), sliced=True, active=False,
                children=[lab("Label", "str_max", (0, 0), (320, 90), 44, GREEN)])
    fields = floating_fields(
        "UpgradeUI", img_FacilityIcon="img_FacilityIcon", text_Rank="text_Rank", text_Name="text_Name",
        text_Desc2="text_Desc2", obj_MultipleTag="obj_MultipleTag", btn_Manager="btn_Manager",
        obj_ManagerNone="btn_Manager/obj_ManagerNone", obj_ManagerInfo="btn_Manager/obj_ManagerInfo",
        obj_ManagerReddot="btn_Manager/obj_ManagerReddot", img_ManagerIcon="btn_Manager/obj_ManagerInfo/img_ManagerIcon",
        text_ManagerValue="btn_Manager/obj_ManagerInfo/text_ManagerValue", slider_Level="slider_Level",
        img_ProductionIcon="Production/img_ProductionIcon", obj_ProductionArrow="Production/obj_ProductionArrow",
        text_ProductionValue="Production/text_ProductionValue",
        text_ProductionNextValue="Production/text_ProductionNextValue",
        tween_ProductionNextValue="Production/text_ProductionNextValue", obj_LevelUpEff="obj_LevelUpEff",
        obj_CurrencyChange="obj_CurrencyChange", img_CurrencyChange_IconBe="obj_CurrencyChange/img_CurrencyChange_IconBe",
        img_CurrencyChange_IconAf="obj_CurrencyChange/img_CurrencyChange_IconAf",
        img_CurrencyChange_Arrow="obj_CurrencyChange/img_CurrencyChange_Arrow", btn_LevelUp="btn_LevelUp",
        btn_RankUp="btn_RankUp", obj_Max="obj_Max",
        list_LevelPriceIcon=["btn_LevelUp/LevelPriceIcon_0", "btn_LevelUp/LevelPriceIcon_1"],
        list_LevelPriceValue=["btn_LevelUp/LevelPriceValue_0", "btn_LevelUp/LevelPriceValue_1"],
        list_RankPriceIcon=["btn_RankUp/RankPriceIcon_0", "btn_RankUp/RankPriceIcon_1"],
        list_RankPriceValue=["btn_RankUp/RankPriceValue_0", "btn_RankUp/RankPriceValue_1"],
        currency_Guide="currency_Guide", obj_TutorialGuide="obj_TutorialGuide",
        btn_Package_Cohesion="btn_Package_Cohesion", btn_Package_Currency="btn_Package_Currency",
        img_Package_Currency_Icon="btn_Package_Currency/img_Package_Currency_Icon",
        btn_SniperPassive_Facility="Production/btn_SniperPassive_Facility",
        text_SniperPassive_Facility_Value="Production/btn_SniperPassive_Facility/text_SniperPassive_Facility_Value",
        btn_SniperPassive_Facility_Cost="Production/btn_SniperPassive_Facility_Cost",
        text_SniperPassive_Facility_Cost_Value=(
            "Production/btn_SniperPassive_Facility_Cost/text_SniperPassive_Facility_Cost_Value"))
    children = [img("Bg", "Common_Frame_Popup", (0, 0), (620, 500), sliced=True,
                    extra=[]), *header, production, change, level_up, rank_up, maxed,
                img("obj_LevelUpEff", "Fx_Spark", (0, -180), (220, 220), active=False, extra=[fade_burst()]),
                currency_guide((0, -250), 300),
                img("obj_TutorialGuide", HUD + "HUD_Icon_Hand", (120, -230), (110, 110), active=False),
                btn("btn_Package_Cohesion", "Common_Btn_Blue", (-250, -180), (100, 100), [
                    img("Icon", DYN + "Dynamic_Icon_Currency_02", (0, 0), (70, 70))], active=False),
                btn("btn_Package_Currency", "Common_Btn_Blue", (250, -180), (100, 100), [
                    img("img_Package_Currency_Icon", None, (0, 0), (70, 70))], active=False)]
    children[0]["components"][0]["raycastTarget"] = True
    # The panel stands above its anchor (the facility's panel anchor raised by the code).
    return resolve(panel_root("UpgradeUI", (620, 500), [fields], children, pivot=(0.5, 0)))


def chapter_ui():
    fields = floating_fields("ChapterUI", obj_Progress="obj_Progress", img_Progress="obj_Progress/img_Progress",
                             text_Value="obj_Progress/text_Value", obj_Reddot="obj_Reddot", obj_Speech="obj_Speech",
                             text_Speech="obj_Speech/text_Speech")
    fill = image(HUD + "HUD_Progress_Gauge_Top")
    fill["fields"] = {"type": 3, "fillMethod": 0, "fillOrigin": 0}
    return resolve(panel_root("ChapterUI", (300, 110), [fields], [
        node("obj_Progress", stretch(), None, [
            img("Bg", "Common_Frame_Panel", (0, 0), (300, 110), sliced=True),
            img("Icon", HUD + "HUD_Icon_Chapter", (-110, 0), (80, 80)),
            img("Track", HUD + "HUD_Progress_Gauge_Top_Disable", (36, -22), (200, 30), sliced=True),
            node("img_Progress", rect((36, -22), (200, 30)), [fill]),
            txt("text_Value", (36, 18), (200, 44), 34, INK),
        ]),
        reddot("obj_Reddot", (140, 45)),
        node("obj_Speech", rect((0, 10), (420, 130)), [image("Common_Frame_Toast", sliced=True)], [
            txt("text_Speech", (0, 0), (390, 110), 28, NIGHT_TEXT)], active=False),
    ]))


def guide_click():
    fields = floating_fields("Ingame_GuideClick", TrackingPos=False)
    return resolve(panel_root("Ingame_GuideClick", (120, 120), [fields], [
        img("Hand", HUD + "HUD_Icon_Hand", (20, -40), (120, 120), extra=[
            {"type": "TweenScriptComponent", "AutoPlay": True, "OnEnablePlay": True, "LoopType": 2,
             "Tweens": [{"TweenType": 6, "isRelative": True, "Value": 20, "Duration": 0.45, "EaseType": 4}]}]),
    ]))


# ---------------------------------------------------------------- the fly-ins

def reward_currency():
    gems = [img(str(i), DYN + "Dynamic_Icon_gem01" if i % 2 == 0 else DYN + "Dynamic_Icon_gem02", (0, 0), (80, 80))
            for i in range(5)]
    money = [img(f"Money_{i}", DYN + "Dynamic_Icon_Currency_02", (0, 0), (76, 76)) for i in range(5)]
    fields = {"type": "Reward_Currency", "GemItem": "GemItem", "MoneyItem": "MoneyItem", "ExpItem": "ExpItem",
              "RewardCount": "RewardCount"}
    return {"name": "Reward_Currency", "layer": 5, "transform": stretch(), "components": [
        fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 5000}], "children": [
        node("GemItem", rect((0, 0), (120, 120)), None, gems, active=False),
        node("MoneyItem", rect((0, 0), (120, 120)), None, money, active=False),
        node("ExpItem", rect((0, 0), (120, 120)), None, [img("Icon", "Common_Icon_Level", (0, 0), (96, 96))],
             active=False),
        txt("RewardCount", (0, 0), (300, 70), 44, WHITE, active=False),
    ]}


def reward_goods():
    fields = {"type": "Reward_Goods", "icon": "icon", "Bg": "Bg", "Frame": "Frame", "animator": ".",
              "iconIdleScale": [1, 1, 1], "itemCnt": "itemCnt", "hitEffect": "hitEffect", "titleText": "titleText",
              "ClothEffect": "ClothEffect"}
    return {"name": "Reward_Goods", "layer": 5, "transform": rect((0, 0), (200, 200)), "components": [
        fields, {"type": "Animator", "controller": "RewardGoods"},
        {"type": "Canvas", "overrideSorting": True, "sortingOrder": 5000}], "children": [
        img("Bg", "Fx_Ring", (0, 0), (200, 200), color="#F2B63299"),
        img("Frame", "Common_Frame_Panel", (0, 0), (150, 150), sliced=True),
        img("icon", None, (0, 0), (120, 120), active=False),
        txt("itemCnt", (0, -90), (240, 56), 40, WHITE, active=False),
        txt("titleText", (0, 130), (600, 70), 44, WHITE, active=False),
        img("hitEffect", "Fx_Star", (0, 0), (160, 160), active=False, extra=[fade_burst()]),
        img("ClothEffect", "Fx_Spark", (0, 0), (100, 100), active=False),
    ]}


# ---------------------------------------------------------------- animators

def reward_goods_controller():
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Show", "states": [
        {"name": "Show", "length": 0.3}, {"name": "Idle", "length": 1.0, "loop": True}, {"name": "Hide", "length": 0.3}],
        "transitions": [{"from": "Show", "to": "Idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0}]}]}


def floating_controller():
    """Show, then idle; Hide leaves for Hidden when it ends, which switches a floating panel off."""
    return {"parameters": [], "layers": [{"name": "Base Layer", "defaultState": "Show", "states": [
        {"name": "Show", "length": 0.2}, {"name": "Idle", "length": 1.0, "loop": True}, {"name": "Hide", "length": 0.2},
        {"name": "Hidden", "length": 1.0, "loop": True}],
        "transitions": [{"from": "Show", "to": "Idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0},
                        {"from": "Hide", "to": "Hidden", "hasExitTime": True, "exitTime": 1.0, "duration": 0}]}]}


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    files.write_json(full, data, indent=1, ensure_ascii=False)


def main():
    import make_ads_data  # its ad buttons are part of the HUD
    make_ads_data.write_with_ads('UI/Page/HUDTotal', hud_total())
    write('FacilityUI.json', facility_ui())
    write('BuildUI.json', build_ui())
    write('UpgradeUI.json', upgrade_ui())
    write('ChapterUI.json', chapter_ui())
    write('Ingame_GuideClick.json', guide_click())
    write('UI/Component/Reward_Currency.json', reward_currency())
    write('UI/Component/Reward_Goods.json', reward_goods())
    write('anim/RewardGoods.json', reward_goods_controller())
    write('anim/FloatingUI.json', floating_controller())


if __name__ == '__main__':
    main()
