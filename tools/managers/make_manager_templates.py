#!/usr/bin/env python3
"""Writes the manager screens' templates (UI/Page/PageManager, PageGachaInfo, PageGacha; UI/Popup/PopupManagerInfo,
PopupSkillLevelUp, PopupManagerRecruitInfo, PopupManagerBoxInfo, PopupLegendManagerExchange,
PopupLegendManagerPackage, PopupManagerGradeUp, PopupManagerUpgrade, PopupManagerMatching) and the animator
controllers of the recruit presentations (anim/PageGachaInfo, anim/PageGacha).

References inside a template are paths from its root. Run it from the repository root after changing a layout:
python3 tools/managers/make_manager_templates.py
"""

import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files, ui  # noqa: E402
from common.ui import button, image, label, node, rect, stretch, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

close_icon = functools.partial(ui.close_icon, aspect=True)  # the icon keeps its shape


def popup(name, fields, panel_size, panel_children, close_at="Panel/btn_Close"):
    """These popups always name their close button, None where they have none."""
    return ui.popup(name, dict({"btn_Close": close_at}, **fields), panel_size, panel_children)

INK = '#2A2136'
NIGHT = '#3B3350'
CREAM = '#FFF8E8'
WHITE = '#FFFFFF'
GOLD = '#F2B632'
LEAF_DARK = '#458A37'
COMMON = 'Atlas_UI_Common/'
MANAGER = 'Atlas_UI_Manager/'
DYNAMIC = 'Atlas_UI_Dynamic/'

CENTER, LEFT, RIGHT = 4, 3, 5


def plain(name, pos, size, font=40, color=INK, bold=False, align=CENTER, value="", active=True, extra=None):
    return node(name, rect(pos, size), [text(value, font, color, align, bold)] + (extra or []), active=active)


def pic(name, sprite, pos, size, color=WHITE, active=True, aspect=True, extra=None, children=None):
    return node(name, rect(pos, size), [image(sprite, color, aspect=aspect)] + (extra or []), children, active=active)


def icon_button(name, sprite, pos, size, anchor=(0.5, 0.5), active=True):
    return node(name, rect(pos, size, anchor=anchor), [image(sprite, raycast=True, aspect=True), {"type": "Button"},
                                                       {"type": "ButtonScale"}], active=active)


def tap_area(name, size=None, pos=(0, 0)):
    t = stretch() if size is None else rect(pos, size)
    return node(name, t, [image(color="#FFFFFF00", raycast=True), {"type": "Button"}])


def price_text(name, at_button, pos, size, font=36):
    """A price on a button, coloured by whether it can be paid (ButtonTextColor keys)."""
    return node(name, rect(pos, size), [text("", font, WHITE, LEFT, True),
                                         {"type": "ButtonTextColor", "btn_Target": at_button,
                                          "key_ActiveColor": "TextColor_White", "key_DisableColor": "TextColor_White"}])


def pop_in(scale_from=0.7):
    return {"type": "TweenScriptComponent", "AutoPlay": False, "OnEnablePlay": True, "Tweens": [
        {"TweenType": 8, "useFrom": True, "From": [scale_from, scale_from, 1], "To": [1, 1, 1], "Duration": 0.3,
         "EaseType": 27}]}


def spin(seconds_per_turn=8.0):
    """Turns its object for as long as it is shown: the rays and glows behind a revealed manager."""
    third = seconds_per_turn / 3
    return {"type": "TweenScriptComponent", "AutoPlay": False, "OnEnablePlay": True, "LoopType": 1, "Tweens": [
        {"TweenType": 11, "To": [0, 0, -120], "Duration": third, "EaseType": 1},
        {"TweenType": 11, "To": [0, 0, -240], "Duration": third, "EaseType": 1},
        {"TweenType": 11, "To": [0, 0, -360], "Duration": third, "EaseType": 1}]}


def punch():
    """Played by code when a value grows."""
    return {"type": "TweenScriptComponent", "AutoPlay": False, "Tweens": [
        {"TweenType": 8, "To": [1.25, 1.25, 1], "Duration": 0.12, "EaseType": 6},
        {"TweenType": 8, "To": [1, 1, 1], "Duration": 0.18, "EaseType": 6}]}


def slider(name, pos, size, at, fill="Common_Progress_Fill_Green"):
    return node(name, rect(pos, size), [
        {"type": "Slider", "fillRect": f"{at}/Fill Area/Fill", "interactable": False, "minValue": 0, "maxValue": 1,
         "value": 0}], [
        node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
        node("Fill Area", stretch(), None, [node("Fill", stretch(), [image(fill, sliced=True)])]),
    ])


def scroll_view(name, pos, size, at, layout, vertical=True, background="#00000000"):
    return node(name, rect(pos, size), [
        image(color=background, raycast=True),
        {"type": "ScrollRect", "content": f"{at}/Viewport/Content", "viewport": f"{at}/Viewport",
         "horizontal": not vertical, "vertical": vertical},
    ], [
        node("Viewport", stretch(), [image(color="#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
            node("Content", rect((0, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)) if vertical else
                 rect((0, 0), (0, 0), anchor=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                 layout + [{"type": "ContentSizeFitter",
                            "fields": {"verticalFit": 2} if vertical else {"horizontalFit": 2}}],
                 None),
        ]),
    ])


def with_children(n, children):
    n.setdefault("children", []).extend(children)
    return n


def tutorial_target(template, path, ident):
    """Publishes the object at path (from the template's root) as a tutorial step's target (TutorialIdent)."""
    obj = template
    for name in path.split("/"):
        obj = next(c for c in obj.get("children", []) if c["name"] == name)
    obj.setdefault("components", []).append({"type": "TutorialRegister", "index": ident})
    return template

def stars(at, pos, count=6, size=44):
    """The promotion star row: each slot's first child covers a star not earned."""
    slots = []
    for i in range(count):
        slots.append(node(f"Star_{i}", rect((0, 0), (size, size)), [image("Common_Icon_Level", aspect=True),
                                                                  {"type": "LayoutElement",
                                                                   "fields": {"preferredWidth": size,
                                                                              "preferredHeight": size}}],
                          [node("Off", stretch(), [image("Common_Icon_Level_Disable", aspect=True)])]))
    return node("obj_Star", rect(pos, (count * (size + 4), size)), [
        {"type": "ManagerStar"},
        {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": 4, "childForceExpandWidth": False,
         "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False},
    ], slots)


def badge(red_dot, categories):
    """A red dot that follows badge categories (GameNotificationSystem)."""
    return {"type": "GameNotificationMultiRegister", "redDot": red_dot,
            "listNoti": [{"awakeRegit": True, "category": c} for c in categories]}


NEW_TAG = MANAGER + "Manager_GradeTag_Mystic"
HIRE_TAG = "Common_Progress_Fill_Green"


def tag(name, sprite, key, pos, size, font=26, active=False):
    return node(name, rect(pos, size), [image(sprite, sliced=True)],
                [label("Label", key, (0, 0), size, font, WHITE, True)], active=active)


def box(name, pos, size, extra=None, active=True):
    """The recruit box: its lid drawn over its bottom in the same frame."""
    return node(name, rect(pos, size), extra, [
        node("Bottom", stretch(), [image(DYNAMIC + "Box_Rare_Bottom", aspect=True)]),
        node("Lid", stretch(), [image(DYNAMIC + "Box_Rare_Top_1", aspect=True)]),
    ], active=active)


# ---------------------------------------------------------------------------------------------------------------
# The manager card (the page and the recruit summary)

def manager_card(at, size=(230, 300), reward=False):
    """reward: the recruit summary's card, which shows the cards gained."""
    w, h = size
    refs = {k: f"{at}/{p}" for k, p in {
        "obj_Active": "obj_Active", "obj_Lock": "obj_Lock", "btn_Info": "btn_Info", "img_Bg": "img_Bg",
        "img_Icon": "img_Icon", "img_CurrencyIcon": "img_CurrencyIcon", "text_Name": "text_Name",
        "text_Level": "obj_Active/text_Level", "text_RewardCount": "RewardCount/text_RewardCount",
        "obj_Star": "obj_Active/obj_Star", "obj_New": "obj_New", "obj_Hire": "obj_Hire", "obj_Reddot": "obj_Reddot",
        "obj_LevelUpArrow": "obj_Active/obj_LevelUpArrow"}.items()}
    if not reward:
        # The page's cards count nothing.
        refs["text_RewardCount"] = None
    extra = [node("RewardCount", rect((-50, 110), (84, 48), anchor=(1, 0)), [image("Common_Frame_Toast", sliced=True)],
                  [node("text_RewardCount", stretch(), [text("", 34, CREAM, CENTER, True)])])] if reward else []
    return node("Item_Manager", rect((0, 0), size), [
        dict({"type": "Item_Manager"}, **refs),
        {"type": "LayoutElement", "fields": {"preferredWidth": w, "preferredHeight": h}},
    ], [
        node("img_Bg", stretch(), [image(MANAGER + "Manager_Card_Rare", sliced=True)]),
        node("img_Icon", rect((0, 22), (164, 164)), [image(MANAGER + "Manager_Character_1", aspect=True)]),
        node("obj_Active", stretch(), None, [
            node("LevelBadge", rect((42, -42), (68, 68), anchor=(0, 1)), [image("Common_Frame_Toast", sliced=True)]),
            node("text_Level", rect((42, -42), (68, 68), anchor=(0, 1)), [text("", 28, CREAM, CENTER, True)]),
            stars(at + "/obj_Active", (0, -76), 6, 26),
            node("obj_LevelUpArrow", rect((-34, -96), (52, 52), anchor=(1, 1)),
                 [image("Common_Icon_Arrow_Up", aspect=True), {"type": "TweenScriptComponent", "AutoPlay": True,
                                                               "LoopType": 2, "Tweens": [
                                                                   {"TweenType": 6, "isRelative": True, "Value": 8,
                                                                    "Duration": 0.5, "EaseType": 4}]}], active=False),
        ]),
        node("obj_Lock", rect((0, 20), (72, 72)), [image("Common_Icon_Lock", aspect=True)], active=False),
        node("img_CurrencyIcon", rect((-36, -36), (48, 48), anchor=(1, 1)), [image(aspect=True)]),
        node("text_Name", rect((0, 34), (w - 34, 40), anchor=(0.5, 0)),
             [dict(text("", 28, INK, CENTER, True), horizontalOverflow=1, resizeTextForBestFit=True,
                   resizeTextMinSize=16, resizeTextMaxSize=28)]),
        tag("obj_New", NEW_TAG, "str_manager_new", (0, 146), (110, 40), 24),
        tag("obj_Hire", HIRE_TAG, "str_manager_hired", (0, -146), (170, 40), 24),
        node("obj_Reddot", rect((-4, -4), (44, 44), anchor=(1, 1)), [image("Common_Icon_RedDot", aspect=True)],
             active=False),
        *extra,
        tap_area("btn_Info"),
    ])


# ---------------------------------------------------------------------------------------------------------------
# The manager page

def page_manager():
    item_at = "Body/scroll/Viewport/Content/Item_Manager"
    fields = {
        "scroll": "Body/scroll", "list_Items": [item_at], "btn_ManagerGacha": "Bottom/btn_ManagerGacha",
        "text_ManagerGachaPrice": "Bottom/btn_ManagerGacha/text_ManagerGachaPrice",
        "btn_ManagerGachaInfo": "Box/btn_ManagerGachaInfo", "text_ManagerGachaLevel": "Box/text_ManagerGachaLevel",
        "slider_ManagerGachaLevel": "Box/slider_ManagerGachaLevel", "btn_Exchange": "Box/btn_Exchange",
    }
    grid = [{"type": "GridLayoutGroup", "cellSize": [230, 300], "spacing": [18, 22], "childAlignment": 1,
             "constraint": 1, "constraintCount": 4, "padding": {"left": 20, "right": 20, "top": 24, "bottom": 40}}]
    body = scroll_view("scroll", (0, 0), (0, 0), "Body/scroll", grid)
    body["transform"] = stretch()
    body["children"][0]["children"][0]["children"] = [manager_card(item_at)]
    return {
        "name": "PageManager",
        "layer": 5,
        "transform": stretch(),
        "components": [
            dict({"type": "PageManager", "uiType": 1, "btn_Close": "Top/btn_Close"}, **fields),
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#2E2840", raycast=True)]),
            node("Top", rect((0, 0), (0, 150), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                 [image(color=NIGHT)], [
                     label("Title", "str_manager_title", (0, -6), (600, 110), 64, CREAM, True),
                     node("btn_Close", rect((-80, -6), (110, 110), anchor=(1, 0.5)),
                          [image("Common_Icon_Close", raycast=True, aspect=True), {"type": "Button"},
                           {"type": "ButtonScale"}]),
                 ]),
            node("Box", rect((0, -170), (-40, 210), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)),
                 [image("Common_Frame_Panel", sliced=True)], [
                     box("BoxIcon", (-410, 20), (150, 150)),
                     label("BoxName", "str_manager_box_level", (-155, 52), (290, 56), 36, INK, True, LEFT),
                     # The level starts where the name's rect ends, so a long name shrinks rather than runs on.
                     node("text_ManagerGachaLevel", rect((75, 52), (150, 56)), [text("Lv.1", 40, INK, LEFT, True)]),
                     slider("slider_ManagerGachaLevel", (-30, -14), (460, 40), "Box/slider_ManagerGachaLevel"),
                     button("btn_ManagerGachaInfo", "Common_Btn_Blue", (370, 50), (220, 86),
                            [label("Label", "str_manager_recruit_info", (0, 4), (200, 70), 34, WHITE, True)]),
                     button("btn_Exchange", "Common_Btn_Yellow", (370, -52), (220, 86),
                            [label("Label", "str_manager_exchange", (0, 4), (200, 70), 34, INK, True),
                             node("Reddot", rect((-6, -6), (40, 40), anchor=(1, 1)),
                                  [image("Common_Icon_RedDot", aspect=True)], active=False)],
                            extra=[badge("Box/btn_Exchange/Reddot", [18])]),
                 ]),
            node("Body", rect((0, -95), (-40, -640), anchor=(0, 0), anchor_max=(1, 1)), [], [body]),
            node("Bottom", rect((0, 0), (0, 220), anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0)),
                 [image(color=NIGHT)], [
                     button("btn_ManagerGacha", "Common_Btn_Green", (0, 10), (520, 150), [
                         label("Label", "str_manager_recruit", (-60, 6), (320, 100), 54, WHITE, True),
                         pic("KeyIcon", DYNAMIC + "Dynamic_Icon_Currency_16", (130, 6), (76, 76)),
                         node("text_ManagerGachaPrice", rect((210, 6), (100, 80)), [text("0", 44, WHITE, LEFT, True)]),
                         node("Reddot", rect((-6, -6), (48, 48), anchor=(1, 1)),
                              [image("Common_Icon_RedDot", aspect=True)], active=False),
                     ], extra=[badge("Bottom/btn_ManagerGacha/Reddot", [2])]),
                 ]),
        ],
    }


# ---------------------------------------------------------------------------------------------------------------
# The manager detail

def skill_item(at, i, x):
    tip = f"{at}/obj_Tooltip/img_Tooltip_BG"
    refs = {
        "btn_Skill": f"{at}/btn_Skill", "img_SkillIcon": f"{at}/btn_Skill/img_SkillIcon",
        "text_SkillLevel": f"{at}/btn_Skill/text_SkillLevel", "obj_Lock": f"{at}/btn_Skill/obj_Lock",
        "obj_Tooltip": f"{at}/obj_Tooltip", "img_Tooltip_BG": tip, "img_Tooltip_Tail": f"{tip}/img_Tooltip_Tail",
        "text_Name": f"{tip}/text_Name", "text_CurLevel": f"{tip}/text_CurLevel",
        "img_SkillTypeBG": f"{tip}/img_SkillTypeBG", "text_SkillType": f"{tip}/img_SkillTypeBG/text_SkillType",
        "text_CurDesc": f"{tip}/text_CurDesc", "obj_NextInfo": f"{tip}/obj_NextInfo",
        "text_NextLevel": f"{tip}/obj_NextInfo/text_NextLevel", "text_NextDesc": f"{tip}/obj_NextInfo/text_NextDesc",
        "text_UnlcokLevel": f"{tip}/obj_NextInfo/text_UnlcokLevel",
    }
    return node(f"Item_Skill_{i}", rect((x, 0), (150, 150)), [dict({"type": "Item_Skill"}, **refs)], [
        node("btn_Skill", stretch(), [image(color="#FFFFFF00", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}],
             [
                 node("img_SkillIcon", stretch(6), [image(DYNAMIC + "Dynamic_Icon_Skill_01", aspect=True)]),
                 node("obj_Lock", stretch(6), [image(color="#2A2136A0")],
                      [pic("Lock", "Common_Icon_Lock", (0, 0), (70, 70))], active=False),
                 node("text_SkillLevel", rect((0, -24), (150, 44), anchor=(0.5, 0)), [text("", 30, INK, CENTER, True)]),
             ]),
        node("obj_Tooltip", rect((0, 380), (0, 0)), None, [
            node("img_Tooltip_BG", rect((0, 0), (660, 420)), [image("Common_Frame_Inner", NIGHT, sliced=True)], [
                node("img_Tooltip_Tail", rect((0, -222), (56, 40), anchor=(0.5, 0.5)),
                     [image("Common_Icon_Arrow_Down", NIGHT, aspect=True)]),
                node("text_Name", rect((-60, 160), (440, 60)), [text("", 40, CREAM, LEFT, True)]),
                node("text_CurLevel", rect((250, 160), (110, 60)), [text("", 34, GOLD, RIGHT, True)]),
                node("img_SkillTypeBG", rect((-270, 100), (52, 52)), [image(DYNAMIC + "Dynamic_Icon_SkillTag_01",
                                                                             aspect=True)],
                     [node("text_SkillType", rect((130, 0), (200, 50)), [text("", 28, "#EE8FA6", LEFT, True)])]),
                node("text_CurDesc", rect((0, 20), (580, 110)), [text("", 30, CREAM, LEFT)]),
                node("obj_NextInfo", rect((0, -120), (580, 150)), [image("Common_Frame_Inner", "#FFFFFF22", sliced=True)], [
                    node("text_NextLevel", rect((-200, 40), (160, 50)), [text("", 30, GOLD, LEFT, True)]),
                    node("text_UnlcokLevel", rect((100, 40), (360, 50)), [text("", 26, "#EE8FA6", RIGHT, True)]),
                    node("text_NextDesc", rect((0, -26), (540, 70)), [text("", 28, CREAM, LEFT)]),
                ]),
            ]),
        ], active=False),
    ])


def stat_row(at, i, y, icon, key):
    return node(f"StatRow_{i}", rect((0, y), (520, 76)), [image("Common_Frame_UpgradeBox01", sliced=True)], [
        pic("img_Icon", icon, (-214, 0), (60, 60)),
        label("Name", key, (-110, 0), (160, 60), 28, INK, False, LEFT),
        node("text_Value", rect((30, 0), (150, 60)), [text("", 34, INK, RIGHT, True), punch()]),
        pic("img_Arrow", "Common_Icon_Arrow_Right", (130, 0), (40, 40)),
        node("text_NextValue", rect((200, 0), (120, 60)), [text("", 34, LEAF_DARK, LEFT, True), punch()]),
    ])


def popup_manager_info():
    p = "Panel"
    stat_at = f"{p}/Stats"
    rows = [f"{stat_at}/StatRow_{i}" for i in range(3)]
    fields = {
        "img_FacilityIcon": f"{p}/Facility/img_FacilityIcon", "img_CharacterIcon": f"{p}/Portrait/img_CharacterIcon",
        "img_CharacterGradeBG": f"{p}/Portrait", "img_GradeTag": f"{p}/img_GradeTag",
        "text_Grade": f"{p}/img_GradeTag/text_Grade",
        "img_CharacterLevelUpArrow": f"{p}/Portrait/img_CharacterLevelUpArrow", "text_Name": f"{p}/text_Name",
        "text_FacilityDesc": f"{p}/Facility/text_FacilityDesc", "text_Level": f"{p}/Portrait/text_Level",
        "text_Exp": f"{p}/Portrait/Cards/text_Exp", "text_CardCount": f"{p}/CardRow/text_CardCount",
        "img_CardIcon": f"{p}/CardRow/img_CardIcon", "obj_Star": f"{p}/Portrait/obj_Star",
        "obj_HireTag": f"{p}/Facility/obj_HireTag", "obj_SkillInfo_Active": f"{p}/Skills/obj_SkillInfo_Active",
        "obj_SkillInfo_Lock": f"{p}/Skills/obj_SkillInfo_Lock",
        "list_Skills": [f"{p}/Skills/Item_Skill_{i}" for i in range(3)],
        "list_StatRows": [{"img_Icon": f"{r}/img_Icon", "text_Value": f"{r}/text_Value", "img_Arrow": f"{r}/img_Arrow",
                           "text_NextValue": f"{r}/text_NextValue"} for r in rows],
        "obj_VIP_ATK": f"{rows[1]}/obj_VIP_ATK", "obj_VIP_HP": f"{rows[2]}/obj_VIP_HP",
        "text_VIP_ATK": f"{rows[1]}/obj_VIP_ATK/text_VIP_ATK", "text_VIP_HP": f"{rows[2]}/obj_VIP_HP/text_VIP_HP",
        "btn_LevelUp": f"{p}/Buttons/btn_LevelUp", "btn_Promote": f"{p}/Buttons/btn_Promote",
        "btn_NextInfo": f"{p}/btn_NextInfo", "btn_BeforeInfo": f"{p}/btn_BeforeInfo", "btn_Hire": f"{p}/Buttons/btn_Hire",
        "btn_SkillTry": f"{p}/Buttons/btn_SkillTry", "obj_BtnMax": f"{p}/Buttons/obj_BtnMax",
        "img_Price_1": f"{p}/Buttons/btn_LevelUp/img_Price_1", "img_Price_2": f"{p}/Buttons/btn_LevelUp/img_Price_2",
        "text_Price": f"{p}/Buttons/btn_LevelUp/text_Price", "text_Price_2": f"{p}/Buttons/btn_LevelUp/text_Price_2",
        "img_PromotePrice_1": f"{p}/Buttons/btn_Promote/img_PromotePrice_1",
        "img_PromotePrice_2": f"{p}/Buttons/btn_Promote/img_PromotePrice_2",
        "text_PromotePrice": f"{p}/Buttons/btn_Promote/text_PromotePrice",
        "text_PromotePrice_2": f"{p}/Buttons/btn_Promote/text_PromotePrice_2", "obj_FxLv": f"{p}/Portrait/obj_FxLv",
    }

    def vip(name, at):
        return node(name, rect((300, 0), (100, 50)), [image("Common_Frame_Toast", GOLD, sliced=True)],
                    [node(f"text_{name[4:]}", stretch(), [text("", 24, INK, CENTER, True)])], active=False)

    stats = node("Stats", rect((200, 110), (520, 260)), None, [
        stat_row(stat_at, 0, 90, DYNAMIC + "Dynamic_Icon_Currency_04", "str_manager_income"),
        with_children(stat_row(stat_at, 1, 0, DYNAMIC + "Dynamic_Icon_Skill_01", "str_manager_attack"),
                      [vip("obj_VIP_ATK", rows[1])]),
        with_children(stat_row(stat_at, 2, -90, DYNAMIC + "Dynamic_Icon_Skill_03", "str_manager_hp"),
                      [vip("obj_VIP_HP", rows[2])]),
    ])
    lv_btn = f"{p}/Buttons/btn_LevelUp"
    pr_btn = f"{p}/Buttons/btn_Promote"
    panel = [
        node("text_Name", rect((60, 640), (620, 90)), [text("", 58, INK, LEFT, True)]),
        node("img_GradeTag", rect((-350, 640), (140, 52)), [image(MANAGER + "Manager_GradeTag02_Rare", sliced=True)],
             [node("text_Grade", stretch(), [text("", 30, WHITE, CENTER, True)])]),
        close_icon(),
        node("Portrait", rect((-250, 330), (340, 450)), [image(MANAGER + "Manager_CardPopup_Rare", sliced=True)], [
            node("obj_FxLv", rect((0, 30), (420, 420)), [image("Fx_Ring", "#F2B632CC", aspect=True), pop_in(0.4)],
                 active=False),
            node("img_CharacterIcon", rect((0, 40), (290, 290)), [image(MANAGER + "Manager_Character_1", aspect=True)]),
            node("LevelPlate", rect((0, -122), (170, 56)), [image("Common_Frame_Toast", NIGHT, sliced=True)]),
            node("text_Level", rect((0, -122), (170, 56)), [text("", 36, CREAM, CENTER, True), punch()]),
            stars(f"{p}/Portrait", (0, -186), 6, 40),
            node("img_CharacterLevelUpArrow", rect((-40, -40), (70, 70), anchor=(1, 1)),
                 [image("Common_Icon_Arrow_Up", aspect=True)], active=False),
            node("Cards", rect((-120, 180), (80, 44)), [image("Common_Frame_Toast", "#FFFFFFCC", sliced=True)],
                 [node("text_Exp", stretch(), [text("", 26, INK, CENTER, True)])], active=False),
        ]),
        icon_button("btn_BeforeInfo", "Common_Icon_Arrow_Left", (-440, 330), (80, 110)),
        icon_button("btn_NextInfo", "Common_Icon_Arrow_Right", (-60, 330), (80, 110)),
        node("Facility", rect((200, 480), (520, 130)), [image("Common_Frame_Panel", sliced=True)], [
            pic("img_FacilityIcon", DYNAMIC + "Dynamic_Icon_Facility_03", (-200, 0), (100, 100)),
            node("text_FacilityDesc", rect((50, 0), (380, 100)), [text("", 30, INK, LEFT, True)]),
            tag("obj_HireTag", HIRE_TAG, "str_manager_hired", (170, 44), (150, 42), 24),
        ]),
        node("CardRow", rect((200, 300), (520, 80)), None, [
            pic("img_CardIcon", "Common_Icon_Card_Normal", (-210, 0), (70, 70)),
            node("text_CardCount", rect((-100, 0), (140, 60)), [text("0", 38, INK, LEFT, True)]),
        ]),
        stats,
        node("Skills", rect((0, -210), (880, 330)), [image("Common_Frame_Inner", "#FFFFFF55", sliced=True)], [
            node("obj_SkillInfo_Active", rect((0, 120), (800, 60)), None,
                 [label("Title", "str_manager_skills", (0, 0), (800, 60), 38, INK, True)]),
            node("obj_SkillInfo_Lock", rect((0, 120), (800, 60)), None,
                 [label("Title", "str_manager_skill_lock", (0, 0), (800, 60), 30, "#737A86", True)], active=False),
            skill_item(f"{p}/Skills/Item_Skill_0", 0, -260, ),
            skill_item(f"{p}/Skills/Item_Skill_1", 1, 0),
            skill_item(f"{p}/Skills/Item_Skill_2", 2, 260),
        ]),
        node("Buttons", rect((0, -565), (880, 300)), None, [
            button("btn_LevelUp", "Common_Btn_Green", (-210, 60), (400, 150), [
                label("Label", "str_level_up", (0, 30), (380, 60), 38, WHITE, True),
                pic("img_Price_1", DYNAMIC + "Dynamic_Icon_Currency_15", (-70, -28), (56, 56)),
                price_text("text_Price", lv_btn, (50, -28), (170, 56)),
                pic("img_Price_2", "Common_Icon_Goods_Gem", (-70, -28), (56, 56), active=False),
                price_text("text_Price_2", lv_btn, (50, -28), (170, 56)),
            ]),
            button("btn_Promote", "Common_Btn_Yellow", (-210, 60), (400, 150), [
                label("Label", "str_advancement", (0, 30), (380, 60), 38, INK, True),
                pic("img_PromotePrice_1", DYNAMIC + "Dynamic_Icon_Currency_15", (-150, -28), (50, 50)),
                price_text("text_PromotePrice", pr_btn, (-60, -28), (120, 56), 32),
                pic("img_PromotePrice_2", "Common_Icon_Card_Normal", (40, -28), (50, 50)),
                price_text("text_PromotePrice_2", pr_btn, (130, -28), (110, 56), 32),
            ], active=False),
            node("obj_BtnMax", rect((-210, 60), (400, 150)), [image("Common_Btn_Gray", sliced=True)],
                 [label("Label", "str_manager_max", (0, 4), (380, 100), 50, WHITE, True)], active=False),
            button("btn_Hire", "Common_Btn_Blue", (210, 60), (400, 150),
                   [label("Label", "str_manager_hire", (0, 4), (380, 100), 48, WHITE, True)]),
            button("btn_SkillTry", "Common_Btn_Red", (210, 60), (400, 150),
                   [label("Label", "str_manager_try", (0, 4), (380, 100), 48, WHITE, True)], active=False),
        ]),
    ]
    return popup("PopupManagerInfo", fields, (960, 1460), panel)


def popup_skill_levelup():
    p = "Panel"
    fields = {"text_Title": f"{p}/text_Title", "text_SkillName": f"{p}/text_SkillName",
              "text_SkillType": f"{p}/img_SkillType_Bg/text_SkillType", "text_SkillLevel_Be": f"{p}/text_SkillLevel_Be",
              "text_SkillLevel_Af": f"{p}/text_SkillLevel_Af", "text_SkillDesc": f"{p}/text_SkillDesc",
              "img_SkillType_Bg": f"{p}/img_SkillType_Bg", "img_SkillIcon": f"{p}/img_SkillIcon",
              "obj_LevelArrow": f"{p}/obj_LevelArrow"}
    return popup("PopupSkillLevelUp", fields, (820, 900), [
        node("text_Title", rect((0, 360), (760, 90)),
             [text("", 56, INK, CENTER, True), {"type": "LocalizeString", "keyLocalize": "str_manager_skill_levelup_title"}]),
        node("Glow", rect((0, 160), (320, 320)), [image("Fx_Ring", "#F2B63299", aspect=True)]),
        node("img_SkillIcon", rect((0, 160), (200, 200)), [image(DYNAMIC + "Dynamic_Icon_Skill_01", aspect=True),
                                                            pop_in(0.5)]),
        node("text_SkillName", rect((0, 10), (700, 70)), [text("", 46, INK, CENTER, True)]),
        node("img_SkillType_Bg", rect((-70, -56), (56, 56)), [image(DYNAMIC + "Dynamic_Icon_SkillTag_01", aspect=True)],
             [node("text_SkillType", rect((110, 0), (180, 56)), [text("", 32, "#C2607B", LEFT, True)])]),
        node("text_SkillLevel_Be", rect((-130, -130), (180, 70)), [text("", 44, "#737A86", CENTER, True)]),
        pic("obj_LevelArrow", "Common_Icon_Arrow_Right", (0, -130), (64, 64)),
        node("text_SkillLevel_Af", rect((130, -130), (180, 70)), [text("", 48, LEAF_DARK, CENTER, True)]),
        node("text_SkillDesc", rect((0, -240), (700, 110)), [text("", 32, INK, CENTER)]),
        button("btn_OK", "Common_Btn_Blue", (0, -370), (380, 120),
               [label("Label", "str_ok", (0, 4), (360, 100), 46, WHITE, True)]),
    ], close_at="Panel/btn_OK")


# ---------------------------------------------------------------------------------------------------------------
# The recruit result page

def page_gacha_info():
    stage = "Stage"
    item_at = f"{stage}/SummaryView/scroll_Result/Viewport/Content/Item_Manager"
    fields = {
        "anim": stage, "btn_Intro_Tap": f"{stage}/IntroView/btn_Intro_Tap",
        "btn_Intro_Skip": f"{stage}/IntroView/btn_Intro_Skip",
        "img_Intro_Character": f"{stage}/IntroView/img_Intro_Character",
        "text_Name": f"{stage}/DetailView/text_Name", "text_Grade": f"{stage}/DetailView/text_Grade",
        "img_Character": f"{stage}/DetailView/img_Character",
        "img_Character_Shadow": f"{stage}/DetailView/img_Character_Shadow",
        "obj_NewTag": f"{stage}/DetailView/obj_NewTag",
        "list_StatIcons": [f"{stage}/DetailView/Stats/Stat_{i}/Icon" for i in range(3)],
        "list_StatValues": [f"{stage}/DetailView/Stats/Stat_{i}/Value" for i in range(3)],
        "text_Comment": f"{stage}/LegendView/text_Comment", "list_ResultItems": [item_at],
        "scroll_Result": f"{stage}/SummaryView/scroll_Result", "btn_Continue": f"{stage}/DetailView/btn_Continue",
        "btn_Complete": f"{stage}/SummaryView/btn_Complete", "btn_Skip": "btn_Skip",
    }
    views = [
        {"states": ["IntroShow"], "target": f"{stage}/IntroView"},
        {"states": ["LegendFirst"], "target": f"{stage}/LegendView"},
        {"states": ["IntroRare"], "target": f"{stage}/RareGlow"},
        {"states": ["IntroEpic"], "target": f"{stage}/EpicGlow"},
        {"states": ["Legend", "IntroLegend"], "target": f"{stage}/LegendGlow"},
        {"states": ["Legend", "IntroLegend", "IntroEpic", "IntroRare"], "target": f"{stage}/DetailView"},
        {"states": ["Result"], "target": f"{stage}/SummaryView"},
    ]

    def glow(name, sprite):
        return node(name, rect((0, 240), (900, 900)), [image(MANAGER + sprite, aspect=True), pop_in(0.5), spin()],
                    active=False)

    def stat(i, x, icon):
        return node(f"Stat_{i}", rect((x, 0), (300, 90)), [image("Common_Frame_Toast", "#FFFFFF30", sliced=True)], [
            pic("Icon", icon, (-100, 0), (64, 64)),
            node("Value", rect((40, 0), (180, 70)), [text("", 40, CREAM, LEFT, True)]),
        ])

    grid = [{"type": "GridLayoutGroup", "cellSize": [230, 300], "spacing": [18, 22], "childAlignment": 1,
             "constraint": 1, "constraintCount": 4, "padding": {"left": 10, "right": 10, "top": 20, "bottom": 20}}]
    result = scroll_view("scroll_Result", (0, 60), (1000, 1100), f"{stage}/SummaryView/scroll_Result", grid)
    result["children"][0]["children"][0]["children"] = [manager_card(item_at, reward=True)]
    return {
        "name": "PageGachaInfo",
        "layer": 5,
        "transform": stretch(),
        "components": [
            dict({"type": "PageGachaInfo", "uiType": 1, "btn_Close": None}, **fields),
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#1E1A2C", raycast=True)]),
            node(stage, stretch(), [{"type": "Animator", "controller": "PageGachaInfo"},
                                    {"type": "AnimatorStateViews", "anim": stage, "list_Views": views}], [
                glow("RareGlow", "Manager_Bg_Rare"),
                glow("EpicGlow", "Manager_Bg_Epic"),
                glow("LegendGlow", "Manager_Bg_Legend"),
                node("IntroView", stretch(), None, [
                    node("Glow", rect((0, 200), (760, 760)), [image("Fx_Ring", "#FFF8E866", aspect=True), pop_in(0.3),
                                                              spin(6.0)]),
                    node("img_Intro_Character", rect((0, 200), (560, 560)),
                         [image(MANAGER + "Manager_Character_1", "#120E1CFF", aspect=True), pop_in(0.6)]),
                    label("Tap", "str_manager_tap", (0, -300), (900, 90), 52, CREAM, True),
                    tap_area("btn_Intro_Tap"),
                    button("btn_Intro_Skip", "Common_Btn_Gray", (-150, 130), (240, 100),
                           [label("Label", "str_manager_skip", (0, 4), (220, 80), 38, WHITE, True)],
                           anchor=(1, 0)),
                ], active=False),
                node("LegendView", stretch(), None, [
                    node("Rays", rect((0, 200), (1000, 1000)), [image(MANAGER + "Manager_Bg_Legend", aspect=True),
                                                                 pop_in(0.2), spin(4.0)]),
                    label("Arrives", "str_manager_legend_arrives", (0, -380), (1000, 110), 72, GOLD, True),
                    node("text_Comment", rect((0, -520), (900, 160)), [text("", 40, CREAM, CENTER, True)]),
                ], active=False),
                node("DetailView", stretch(), None, [
                    node("img_Character_Shadow", rect((16, 224), (600, 600)),
                         [image(MANAGER + "Manager_Character_1", "#00000066", aspect=True), pop_in(0.6)]),
                    node("img_Character", rect((0, 240), (600, 600)),
                         [image(MANAGER + "Manager_Character_1", aspect=True), pop_in(0.6)]),
                    tag("obj_NewTag", NEW_TAG, "str_manager_new", (260, 520), (170, 64), 36),
                    node("text_Grade", rect((0, -140), (600, 70)), [text("", 44, GOLD, CENTER, True)]),
                    node("text_Name", rect((0, -230), (900, 110)), [text("", 80, CREAM, CENTER, True), pop_in(0.8)]),
                    node("Stats", rect((0, -380), (1000, 100)), None, [
                        stat(0, -330, DYNAMIC + "Dynamic_Icon_Currency_04"),
                        stat(1, 0, DYNAMIC + "Dynamic_Icon_Skill_01"),
                        stat(2, 330, DYNAMIC + "Dynamic_Icon_Skill_03"),
                    ]),
                    button("btn_Continue", "Common_Btn_Green", (0, -640), (460, 140),
                           [label("Label", "str_manager_continue", (0, 4), (440, 110), 52, WHITE, True)]),
                ], active=False),
                node("SummaryView", stretch(), None, [
                    label("Title", "str_manager_result_title", (0, 760), (900, 110), 70, CREAM, True),
                    result,
                    button("btn_Complete", "Common_Btn_Green", (0, -680), (460, 140),
                           [label("Label", "str_manager_complete", (0, 4), (440, 110), 52, WHITE, True)]),
                ], active=False),
            ]),
            button("btn_Skip", "Common_Btn_Gray", (-150, -110), (240, 100),
                   [label("Label", "str_manager_skip", (0, 4), (220, 80), 38, WHITE, True)], anchor=(1, 1)),
        ],
    }


def page_gacha():
    stage = "Stage"
    fields = {"anim_Gacha": stage, "img_Character": f"{stage}/RevealView/img_Character", "btn_Skip": "btn_Skip",
              "btn_Tap": "btn_Tap", "animatorListener": stage}
    views = [
        {"states": ["Show"], "target": f"{stage}/BoxView"},
        {"states": ["Rare"], "target": f"{stage}/RareGlow"},
        {"states": ["Epic"], "target": f"{stage}/EpicGlow"},
        {"states": ["Legend"], "target": f"{stage}/LegendGlow"},
        {"states": ["Mystic"], "target": f"{stage}/MysticGlow"},
        {"states": ["Rare", "Epic", "Legend", "Mystic"], "target": f"{stage}/RevealView"},
    ]

    def glow(name, sprite):
        return node(name, rect((0, 120), (900, 900)), [image(MANAGER + sprite, aspect=True), pop_in(0.4), spin()],
                    active=False)

    return {
        "name": "PageGacha",
        "layer": 5,
        "transform": stretch(),
        "components": [
            dict({"type": "PageGacha", "uiType": 1, "btn_Close": None}, **fields),
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#1E1A2C", raycast=True)]),
            node(stage, stretch(), [{"type": "Animator", "controller": "PageGacha"}, {"type": "AnimatorListener"},
                                    {"type": "AnimatorStateViews", "anim": stage, "list_Views": views}], [
                glow("RareGlow", "Manager_Bg_Rare"),
                glow("EpicGlow", "Manager_Bg_Epic"),
                glow("LegendGlow", "Manager_Bg_Legend"),
                glow("MysticGlow", "Manager_Bg_Mystic"),
                node("BoxView", stretch(), None, [
                    box("Box", (0, 100), (520, 520), extra=[pop_in(0.6)]),
                    label("Tap", "str_manager_tap", (0, -320), (900, 90), 52, CREAM, True),
                ], active=False),
                node("RevealView", stretch(), None, [
                    node("img_Character", rect((0, 120), (600, 600)),
                         [image(MANAGER + "Manager_Character_1", aspect=True), pop_in(0.5)]),
                ], active=False),
            ]),
            tap_area("btn_Tap"),
            button("btn_Skip", "Common_Btn_Gray", (-150, -110), (240, 100),
                   [label("Label", "str_manager_skip", (0, 4), (220, 80), 38, WHITE, True)], anchor=(1, 1)),
        ],
    }


# ---------------------------------------------------------------------------------------------------------------
# Recruit odds and box

def popup_recruit_info():
    p = "Panel"
    fields = {"text_Level": f"{p}/Odds/text_Level", "text_Exp": f"{p}/Progress/text_Exp",
              "slider_Exp": f"{p}/Progress/slider_Exp", "btn_Left": f"{p}/Odds/btn_Left",
              "btn_Right": f"{p}/Odds/btn_Right",
              "list_GradeObjs": [f"{p}/Odds/Grade_Rare", f"{p}/Odds/Grade_Epic"],
              "list_GradeTexts": [f"{p}/Odds/Grade_Rare/text_Percent", f"{p}/Odds/Grade_Epic/text_Percent"]}

    def grade_row(name, y, tag_sprite, key):
        return node(name, rect((0, y), (680, 110)), [image("Common_Frame_UpgradeBox01", sliced=True)], [
            node("Tag", rect((-200, 0), (200, 70)), [image(MANAGER + tag_sprite, sliced=True)],
                 [label("Label", key, (0, 0), (200, 70), 32, WHITE, True)]),
            node("text_Percent", rect((180, 0), (240, 80)), [text("", 50, INK, RIGHT, True)]),
        ])

    return popup("PopupManagerRecruitInfo", fields, (820, 1040), [
        label("Title", "str_manager_recruit_info_title", (0, 430), (760, 90), 54, INK, True),
        close_icon(),
        node("Odds", rect((0, 130), (760, 460)), [image("Common_Frame_Panel", sliced=True)], [
            node("text_Level", rect((0, 170), (300, 80)), [text("LV.1", 50, INK, CENTER, True)]),
            icon_button("btn_Left", "Common_Icon_Arrow_Left", (-260, 170), (80, 80)),
            icon_button("btn_Right", "Common_Icon_Arrow_Right", (260, 170), (80, 80)),
            grade_row("Grade_Rare", 30, "Manager_GradeTag02_Rare", "str_manager_grade_rare"),
            grade_row("Grade_Epic", -110, "Manager_GradeTag02_Epic", "str_manager_grade_epic"),
        ]),
        node("Progress", rect((0, -220), (760, 200)), None, [
            label("Name", "str_manager_box_progress", (0, 60), (700, 60), 38, INK, True),
            slider("slider_Exp", (0, -20), (640, 50), f"{p}/Progress/slider_Exp"),
            node("text_Exp", rect((0, -20), (640, 50)), [text("", 30, CREAM, CENTER, True)]),
        ]),
        button("btn_OK", "Common_Btn_Blue", (0, -420), (360, 120),
               [label("Label", "str_ok", (0, 4), (340, 100), 46, WHITE, True)]),
    ], close_at="Panel/btn_OK")


def popup_box_info():
    p = "Panel"
    fields = {"text_Exp": f"{p}/text_Exp", "text_Level": f"{p}/text_Level", "slider_Value": f"{p}/slider_Value",
              "btn_Info": f"{p}/btn_Info"}
    return popup("PopupManagerBoxInfo", fields, (760, 640), [
        label("Title", "str_manager_box_level", (0, 230), (700, 80), 50, INK, True),
        close_icon(),
        box("BoxIcon", (-220, 70), (180, 180)),
        node("text_Level", rect((80, 70), (360, 90)), [text("LV.1", 56, INK, LEFT, True)]),
        slider("slider_Value", (0, -70), (620, 50), f"{p}/slider_Value"),
        node("text_Exp", rect((0, -70), (620, 50)), [text("", 30, CREAM, CENTER, True)]),
        button("btn_Info", "Common_Btn_Blue", (0, -210), (340, 110),
               [label("Label", "str_manager_recruit_info", (0, 4), (320, 90), 44, WHITE, True)]),
    ])


# ---------------------------------------------------------------------------------------------------------------
# Legend exchange and package

def legend_cell(at):
    refs = {"img_Bg": f"{at}/img_Bg", "img_Icon": f"{at}/img_Icon", "obj_Select": f"{at}/obj_Select",
            "btn_Select": f"{at}/btn_Select", "btn_ToolTip": f"{at}/btn_ToolTip"}
    return node("Item_LegendManager", rect((0, 0), (200, 260)), [
        dict({"type": "Item_LegendManager"}, **refs),
        {"type": "LayoutElement", "fields": {"preferredWidth": 200, "preferredHeight": 260}},
    ], [
        node("obj_Select", stretch(-10), [image("Common_Frame_Inner", "#D2404F", sliced=True)], active=False),
        node("img_Bg", stretch(), [image(MANAGER + "Manager_CardBattle_Legend", sliced=True)]),
        node("img_Icon", rect((0, 10), (170, 170)), [image(MANAGER + "Manager_Character_5", aspect=True)]),
        tap_area("btn_Select"),
        icon_button("btn_ToolTip", "Common_Icon_Alarm_Notice", (-30, -30), (56, 56), anchor=(1, 1)),
    ])


def popup_legend_exchange():
    p = "Panel"
    item_at = f"{p}/scroll/Viewport/Content/Item_LegendManager"
    fields = {"scroll": f"{p}/scroll", "list_Managers": [item_at], "text_Desc": f"{p}/text_Desc",
              "img_Shard": f"{p}/Shard/img_Shard", "text_Count": f"{p}/Shard/text_Count",
              "btn_Exchange": f"{p}/btn_Exchange", "text_Exchange": f"{p}/btn_Exchange/text_Exchange"}
    row = [{"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": 4, "childForceExpandWidth": False,
            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
            "padding": {"left": 20, "right": 20, "top": 10, "bottom": 10}}]
    scroll = scroll_view("scroll", (0, 70), (860, 320), f"{p}/scroll", row, vertical=False, background="#00000018")
    scroll["children"][0]["children"][0]["children"] = [legend_cell(item_at)]
    return popup("PopupLegendManagerExchange", fields, (940, 1080), [
        label("Title", "str_manager_exchange_title", (0, 450), (860, 90), 54, INK, True),
        close_icon(),
        node("text_Desc", rect((0, 320), (840, 130)), [text("", 30, INK, CENTER)]),
        scroll,
        node("Shard", rect((0, -170), (500, 110)), [image("Common_Frame_Panel", sliced=True)], [
            pic("img_Shard", DYNAMIC + "Dynamic_Icon_Currency_31", (-150, 0), (90, 90)),
            node("text_Count", rect((50, 0), (300, 80)), [text("0 / 60", 46, INK, CENTER, True)]),
        ]),
        button("btn_Exchange", "Common_Btn_Green", (0, -370), (440, 140), [
            node("text_Exchange", rect((0, 4), (420, 110)),
                 [text("", 52, WHITE, CENTER, True), {"type": "LocalizeString", "keyLocalize": "str_manager_exchange"}]),
        ]),
    ])


def popup_legend_package():
    p = "Panel"
    cells = [f"{p}/Rewards/Reward_{i}" for i in range(3)]
    fields = {"text_Name": f"{p}/text_Name", "btn_Try": f"{p}/btn_Try", "btn_Purchase": f"{p}/btn_Purchase",
              "text_Price": f"{p}/btn_Purchase/text_Price", "text_Price_Before": f"{p}/text_Price_Before",
              "obj_SaleTag": f"{p}/obj_SaleTag", "text_SaleValue": f"{p}/obj_SaleTag/text_SaleValue",
              "list_Rewards": cells}

    # The shop's reward cell; this offer shows only its icon and amount.
    def reward(i, x):
        c = cells[i]
        article = {"type": "ItemArticle", "img_BG": c, "img_Icon": f"{c}/img_Icon", "text_Value": f"{c}/text_Value"}
        for unused in ("img_BG_Weapon", "img_BG_MergeItem", "img_BG_LegendManager", "text_Name", "btn_Tooltip",
                       "obj_TooltipIcon", "btn_Info_Legend", "obj_Tooltip", "text_Tooltip", "obj_BonusReward",
                       "text_BonusRewardValue", "obj_Reddot", "obj_Frame_Weapon", "obj_Frame_MergeItem",
                       "obj_Frame_Legend"):
            article[unused] = None
        return node(f"Reward_{i}", rect((x, 0), (220, 200)),
                    [image("Common_Frame_UpgradeBox01", sliced=True), article], [
            pic("img_Icon", None, (0, 30), (110, 110)),
            node("text_Value", rect((0, -60), (200, 56)), [text("", 40, INK, CENTER, True)]),
        ])

    return popup("PopupLegendManagerPackage", fields, (940, 1400), [
        label("Title", "str_manager_package_title", (0, 610), (860, 90), 54, INK, True),
        close_icon(),
        node("Rays", rect((0, 320), (520, 520)), [image(MANAGER + "Manager_Bg_Legend", aspect=True)]),
        node("Portrait", rect((0, 320), (400, 400)), [image(MANAGER + "Manager_Character_14", aspect=True),
                                                       pop_in(0.7)]),
        node("text_Name", rect((0, 0), (800, 90)), [text("", 60, INK, CENTER, True)]),
        button("btn_Try", "Common_Btn_Blue", (330, 110), (200, 100),
               [label("Label", "str_manager_try", (0, 4), (200, 80), 40, WHITE, True)], active=False),
        node("Rewards", rect((0, -190), (760, 220)), None, [reward(0, -250), reward(1, 0), reward(2, 250)]),
        node("obj_SaleTag", rect((-320, -380), (180, 84)), [image("Common_Btn_Red", sliced=True)], [
            node("text_SaleValue", stretch(), [text("", 40, WHITE, CENTER, True)]),
        ], active=False),
        node("text_Price_Before", rect((0, -380), (400, 60)), [text("", 36, "#737A86", CENTER, True)], active=False),
        button("btn_Purchase", "Common_Btn_Green", (0, -540), (480, 150), [
            label("Label", "str_manager_purchase", (0, 26), (460, 70), 50, WHITE, True),
            node("text_Price", rect((0, -30), (460, 50)), [text("", 36, WHITE, CENTER, True)]),
        ]),
    ])


# ---------------------------------------------------------------------------------------------------------------
# Promotion, gem top-up and matching

def popup_grade_up():
    p = "Panel"
    fields = {"list_Star_Before": [f"{p}/Stars/Before/Star_{i}" for i in range(6)],
              "list_Star_After": [f"{p}/Stars/After/Star_{i}" for i in range(6)],
              "img_GradeArrow": f"{p}/Stars/img_GradeArrow",
              "text_StatName_1": f"{p}/Stat_1/text_StatName_1", "text_StatValue_1": f"{p}/Stat_1/text_StatValue_1",
              "text_StatNext_1": f"{p}/Stat_1/text_StatNext_1", "text_StatName_2": f"{p}/Stat_2/text_StatName_2",
              "text_StatValue_2": f"{p}/Stat_2/text_StatValue_2", "text_StatNext_2": f"{p}/Stat_2/text_StatNext_2",
              "text_CostTitle": f"{p}/text_CostTitle", "obj_Cost_1": f"{p}/Costs/obj_Cost_1",
              "img_Cost_1": f"{p}/Costs/obj_Cost_1/img_Cost_1", "text_Cost_1": f"{p}/Costs/obj_Cost_1/text_Cost_1",
              "obj_Cost_2": f"{p}/Costs/obj_Cost_2", "img_Cost_2": f"{p}/Costs/obj_Cost_2/img_Cost_2",
              "text_Cost_2": f"{p}/Costs/obj_Cost_2/text_Cost_2", "btn_GradeUp": f"{p}/btn_GradeUp",
              "text_GradeUp": f"{p}/btn_GradeUp/text_GradeUp"}

    def star_row(name, x):
        return node(name, rect((x, 0), (330, 60)), [
            {"type": "HorizontalLayoutGroup", "spacing": 4, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}],
            [node(f"Star_{i}", rect((0, 0), (50, 50)), [image("Common_Icon_Level", aspect=True),
                                                         {"type": "LayoutElement",
                                                          "fields": {"preferredWidth": 50, "preferredHeight": 50}}])
             for i in range(6)])

    def stat(i, y, key):
        return node(f"Stat_{i}", rect((0, y), (780, 100)), [image("Common_Frame_UpgradeBox01", sliced=True)], [
            node(f"text_StatName_{i}", rect((-230, 0), (280, 70)),
                 [text("", 34, INK, LEFT, True), {"type": "LocalizeString", "keyLocalize": key}]),
            node(f"text_StatValue_{i}", rect((60, 0), (170, 70)), [text("", 40, INK, RIGHT, True)]),
            pic("Arrow", "Common_Icon_Arrow_Right", (180, 0), (50, 50)),
            node(f"text_StatNext_{i}", rect((300, 0), (170, 70)), [text("", 40, LEAF_DARK, LEFT, True)]),
        ])

    def cost(i, x, sprite):
        return node(f"obj_Cost_{i}", rect((x, 0), (330, 110)), [image("Common_Frame_Panel", sliced=True)], [
            pic(f"img_Cost_{i}", sprite, (-110, 0), (84, 84)),
            node(f"text_Cost_{i}", rect((50, 0), (220, 80)), [text("", 40, INK, CENTER, True)]),
        ])

    return popup("PopupManagerGradeUp", fields, (900, 1160), [
        label("Title", "str_manager_gradeup_title", (0, 490), (800, 90), 56, INK, True),
        close_icon(),
        node("Stars", rect((0, 330), (820, 120)), [image("Common_Frame_Panel", sliced=True)], [
            star_row("Before", -220), pic("img_GradeArrow", "Common_Icon_Arrow_Right", (0, 0), (60, 60)),
            star_row("After", 220)]),
        stat(1, 160, "str_manager_max_level"),
        stat(2, 40, "str_manager_income"),
        node("text_CostTitle", rect((0, -90), (700, 60)),
             [text("", 38, INK, CENTER, True), {"type": "LocalizeString", "keyLocalize": "str_manager_cost"}]),
        node("Costs", rect((0, -210), (780, 120)), None, [
            cost(1, -190, "Common_Icon_Card_Normal"), cost(2, 190, DYNAMIC + "Dynamic_Icon_Currency_15")]),
        button("btn_GradeUp", "Common_Btn_Yellow", (0, -430), (460, 140), [
            node("text_GradeUp", rect((0, 4), (440, 110)),
                 [text("", 52, INK, CENTER, True), {"type": "LocalizeString", "keyLocalize": "str_advancement"}])]),
    ])


def popup_upgrade():
    p = "Panel"
    fields = {"text_Title": f"{p}/text_Title", "obj_Cost_1": f"{p}/Costs/obj_Cost_1",
              "img_Cost_1": f"{p}/Costs/obj_Cost_1/img_Cost_1", "text_Cost_1": f"{p}/Costs/obj_Cost_1/text_Cost_1",
              "obj_Cost_2": f"{p}/Costs/obj_Cost_2", "img_Cost_2": f"{p}/Costs/obj_Cost_2/img_Cost_2",
              "text_Cost_2": f"{p}/Costs/obj_Cost_2/text_Cost_2", "btn_Upgrade": f"{p}/btn_Upgrade",
              "img_Price": f"{p}/btn_Upgrade/img_Price", "text_Price": f"{p}/btn_Upgrade/text_Price"}

    def cost(i, sprite):
        return node(f"obj_Cost_{i}", rect((0, 0), (330, 120)), [
            image("Common_Frame_Panel", sliced=True),
            {"type": "LayoutElement", "fields": {"preferredWidth": 330, "preferredHeight": 120}}], [
            pic(f"img_Cost_{i}", sprite, (-100, 0), (90, 90)),
            node(f"text_Cost_{i}", rect((60, 0), (200, 80)), [text("", 44, INK, CENTER, True)]),
        ])

    return popup("PopupManagerUpgrade", fields, (820, 820), [
        node("text_Title", rect((0, 320), (740, 90)), [text("", 56, INK, CENTER, True)]),
        close_icon(),
        label("Desc", "str_manager_lacking", (0, 200), (740, 70), 34, INK),
        node("Costs", rect((0, 40), (740, 140)), [
            {"type": "HorizontalLayoutGroup", "spacing": 30, "childAlignment": 4, "childForceExpandWidth": False,
             "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}],
            [cost(1, "Common_Icon_Card_Normal"), cost(2, DYNAMIC + "Dynamic_Icon_Currency_15")]),
        button("btn_Upgrade", "Common_Btn_Green", (0, -220), (460, 150), [
            label("Label", "str_manager_upgrade_buy", (-80, 4), (220, 110), 50, WHITE, True),
            pic("img_Price", "Common_Icon_Goods_Gem", (70, 4), (70, 70)),
            node("text_Price", rect((170, 4), (130, 90)), [text("", 48, WHITE, LEFT, True)]),
        ]),
    ])


def manager_list_cell(at):
    refs = {"img_GradeBG": f"{at}/img_GradeBG", "img_Icon": f"{at}/img_GradeBG/img_Icon",
            "img_CurrencyIcon": f"{at}/img_CurrencyIcon", "text_Level": f"{at}/text_Level", "text_Name": f"{at}/text_Name",
            "text_Value": f"{at}/text_Value", "text_NextValue": f"{at}/text_NextValue", "btn_Equip": f"{at}/btn_Equip"}
    return node("Item_ManagerList", rect((0, 0), (820, 170)), [
        dict({"type": "Item_ManagerList"}, **refs),
        image("Common_Frame_UpgradeBox01", sliced=True),
        {"type": "LayoutElement", "fields": {"preferredWidth": 820, "preferredHeight": 170}},
    ], [
        node("img_GradeBG", rect((-320, 0), (130, 150)), [image(MANAGER + "Manager_CardList_Rare", sliced=True)],
             [node("img_Icon", rect((0, 4), (116, 116)), [image(MANAGER + "Manager_Character_1", aspect=True)])]),
        node("text_Level", rect((-150, 34), (180, 56)), [text("", 38, INK, LEFT, True)]),
        node("text_Name", rect((60, 34), (240, 56)), [text("", 36, INK, LEFT, True)]),
        node("text_Value", rect((-150, -30), (180, 50)),
             [text("", 30, INK, LEFT), {"type": "LocalizeString", "keyLocalize": "str_manager_income"}]),
        pic("img_CurrencyIcon", None, (0, -30), (56, 56)),
        node("text_NextValue", rect((100, -30), (150, 56)), [text("", 38, LEAF_DARK, LEFT, True)]),
        button("btn_Equip", "Common_Btn_Green", (290, 0), (210, 110),
               [label("Label", "str_manager_hire", (0, 4), (200, 90), 40, WHITE, True)]),
    ])


def popup_matching():
    p = "Panel"
    eq = f"{p}/obj_InfoEquip"
    man = f"{eq}/obj_InfoManager"
    item_at = f"{p}/scroll_Items/Viewport/Content/Item_ManagerList"
    fields = {
        "obj_InfoEquip": eq, "obj_InfoUnEquip": f"{p}/obj_InfoUnEquip", "obj_InfoManager": man,
        "img_GradeBG": f"{man}/img_GradeBG", "img_GradeTag": f"{man}/img_GradeTag",
        "img_Icon": f"{man}/img_GradeBG/img_Icon", "img_CurrencyIcon": f"{man}/img_CurrencyIcon",
        "text_Level": f"{man}/text_Level", "text_Value": f"{man}/text_Value", "text_NextValue": f"{man}/text_NextValue",
        "text_CardCount": f"{man}/text_CardCount", "img_CardIcon": f"{man}/img_CardIcon", "obj_Star": f"{man}/obj_Star",
        "obj_PromoteArrow": f"{man}/obj_PromoteArrow", "btn_UnEquip": f"{eq}/btn_UnEquip",
        "img_TitleIcon": f"{p}/Header/img_TitleIcon", "img_DescIcon": f"{p}/Desc/img_DescIcon",
        "text_FacilityName": f"{p}/Header/text_FacilityName", "text_Desc": f"{p}/Desc/text_Desc",
        "scroll_Items": f"{p}/scroll_Items", "list_Items": [item_at], "obj_NoManagerList": f"{p}/obj_NoManagerList",
        "btn_NoManagerList": f"{p}/obj_NoManagerList/btn_NoManagerList",
    }
    column = [{"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": 1, "childForceExpandWidth": False,
               "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False,
               "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}}]
    scroll = scroll_view("scroll_Items", (0, -370), (860, 600), f"{p}/scroll_Items", column, background="#00000014")
    scroll["children"][0]["children"][0]["children"] = [manager_list_cell(item_at)]
    return popup("PopupManagerMatching", fields, (940, 1560), [
        node("Header", rect((0, 680), (860, 100)), None, [
            pic("img_TitleIcon", DYNAMIC + "Dynamic_Icon_Facility_03", (-380, 0), (90, 90)),
            node("text_FacilityName", rect((20, 0), (640, 90)), [text("", 54, INK, LEFT, True)]),
        ]),
        close_icon(),
        node("Desc", rect((0, 580), (860, 90)), None, [
            pic("img_DescIcon", DYNAMIC + "Dynamic_Icon_Facility_03", (-380, 0), (70, 70)),
            node("text_Desc", rect((20, 0), (640, 80)), [text("", 32, INK, LEFT)]),
        ]),
        node("obj_InfoEquip", rect((0, 290), (860, 440)), [image("Common_Frame_Panel", sliced=True)], [
            node("obj_InfoManager", stretch(), None, [
                node("img_GradeBG", rect((-260, 10), (260, 340)), [image(MANAGER + "Manager_CardPopup_Rare", sliced=True)],
                     [node("img_Icon", rect((0, 20), (220, 220)), [image(MANAGER + "Manager_Character_1", aspect=True)])]),
                node("img_GradeTag", rect((120, 150), (180, 60)), [image(MANAGER + "Manager_GradeTag02_Rare", sliced=True)]),
                node("text_Level", rect((300, 150), (150, 60)), [text("", 40, INK, LEFT, True)]),
                node("text_Value", rect((110, 60), (200, 56)),
                     [text("", 32, INK, LEFT), {"type": "LocalizeString", "keyLocalize": "str_manager_income"}]),
                pic("img_CurrencyIcon", None, (240, 60), (60, 60)),
                node("text_NextValue", rect((340, 60), (140, 60)), [text("", 40, LEAF_DARK, LEFT, True)]),
                pic("img_CardIcon", "Common_Icon_Card_Normal", (40, -30), (60, 60)),
                node("text_CardCount", rect((150, -30), (140, 60)), [text("", 38, INK, LEFT, True)]),
                stars(man, (-260, -190), 6, 36),
                node("obj_PromoteArrow", rect((-150, 140), (64, 64)), [image("Common_Icon_Arrow_Up", aspect=True)],
                     active=False),
            ]),
            button("btn_UnEquip", "Common_Btn_Red", (230, -140), (260, 110),
                   [label("Label", "str_manager_unequip", (0, 4), (240, 90), 42, WHITE, True)]),
        ]),
        node("obj_InfoUnEquip", rect((0, 290), (860, 440)), [image("Common_Frame_Panel", sliced=True)], [
            pic("Empty", MANAGER + "Manager_Card_Disable", (0, 40), (220, 290)),
            label("Label", "str_manager_empty_slot", (0, -160), (800, 70), 40, INK, True),
        ], active=False),
        label("ListTitle", "str_manager_matching_title", (0, 20), (800, 70), 40, INK, True),
        scroll,
        node("obj_NoManagerList", rect((0, -370), (860, 600)), None, [
            label("Label", "str_manager_no_list", (0, 120), (800, 90), 40, INK, True),
            button("btn_NoManagerList", "Common_Btn_Yellow", (0, -60), (420, 130),
                   [label("Label", "str_manager_get_more", (0, 4), (400, 110), 44, INK, True)]),
        ], active=False),
    ])


# ---------------------------------------------------------------------------------------------------------------
# Animator controllers

def gacha_info_controller():
    return {"parameters": [], "layers": [{
        "name": "Base Layer",
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "length": 1.0, "loop": True},
            {"name": "IntroShow", "length": 0.4},
            {"name": "LegendFirst", "length": 2.0},
            {"name": "Legend", "length": 0.6},
            {"name": "IntroLegend", "length": 0.5},
            {"name": "IntroEpic", "length": 0.4},
            {"name": "IntroRare", "length": 0.4},
            {"name": "Result", "length": 0.3},
        ],
        "transitions": [],
    }]}


def gacha_controller():
    def reveal(name, length):
        return {"name": name, "length": length,
                "events": [{"time": 1.0, "functionName": "AnimatonEvent", "stringParameter": "Result"}]}

    return {"parameters": [], "layers": [{
        "name": "Base Layer",
        "defaultState": "Idle",
        "states": [{"name": "Idle", "length": 1.0, "loop": True}, {"name": "Show", "length": 0.5, "loop": False},
                   reveal("Rare", 0.8), reveal("Epic", 1.0), reveal("Legend", 1.6), reveal("Mystic", 1.6)],
        "transitions": [],
    }]}


def write(path, data):
    files.write_json(os.path.join(ASSETS, path), data, indent=2, ensure_ascii=False)


def main():
    write('UI/Page/PageManager.json', page_manager())
    write('UI/Page/PageGachaInfo.json', page_gacha_info())
    write('UI/Page/PageGacha.json', page_gacha())
    write('UI/Popup/PopupManagerInfo.json', popup_manager_info())
    write('UI/Popup/PopupSkillLevelUp.json', popup_skill_levelup())
    write('UI/Popup/PopupManagerRecruitInfo.json', popup_recruit_info())
    write('UI/Popup/PopupManagerBoxInfo.json', popup_box_info())
    write('UI/Popup/PopupLegendManagerExchange.json', popup_legend_exchange())
    write('UI/Popup/PopupLegendManagerPackage.json', popup_legend_package())
    write('UI/Popup/PopupManagerGradeUp.json', popup_grade_up())
    write('UI/Popup/PopupManagerUpgrade.json', popup_upgrade())
    write('UI/Popup/PopupManagerMatching.json', tutorial_target(popup_matching(), "Panel/btn_Close", 14))
    write('anim/PageGachaInfo.json', gacha_info_controller())
    write('anim/PageGacha.json', gacha_controller())


if __name__ == '__main__':
    main()
