#!/usr/bin/env python3
"""Writes the templates of the platform screens: the popups UI/Popup/PopupOption, UI/Popup/PopupReview and
UI/Popup/PopupSaveLoad and the
page UI/Page/PageCrossPromotion.

Run it from the repository root after changing a layout below: python3 tools/platform/make_platform_templates.py
"""

import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files, ui  # noqa: E402
from common.ui import button, image, label, node, popup, rect, stretch, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

close_icon = functools.partial(ui.close_icon, pivot=(0.5, 0.5))

INK = '#2A2136'
WHITE = '#FFFFFF'
COMMON = 'Atlas_UI_Common/'


def switch(name, pos):
    """An on/off switch: a track the knob slides along; paths are from the template root."""
    at = f"Panel/{name}"
    return node(name, rect(pos, (200, 90)), [
        image("Common_Toggle_Bg_On", raycast=True, sliced=True),
        {"type": "Button"},
        {"type": "ToggleController", "toggleBgImage": at, "toggle": f"{at}/Knob", "toggleBtn": at,
         "handle": f"{at}/Knob", "handleOffset": 50, "onColorBg": "#6ED36EFF", "offColorBg": "#9A9A9AFF",
         "speed": 6},
    ], [node("Knob", rect((50, 0), (80, 80)), [image("Common_Toggle_Knob")])])


def language_dropdown():
    """The language picker: its list is a panel of rows as large as the popup's own, hanging below it."""
    at = "Panel/langDropdown"
    row = 84
    item = node("Item", rect((0, 0), (-24, row), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [
        image(color="#00000000", raycast=True),
        {"type": "Toggle", "targetGraphic": f"{at}/Template/Content/Item", "graphic": f"{at}/Template/Content/Item/Mark"},
    ], [
        node("Mark", rect((0, 0), (-8, -8), anchor=(0, 0), anchor_max=(1, 1)),
             [image("Common_Frame_UpgradeBox02", sliced=True)]),
        node("Item Label", rect((0, 0), (-24, 0), anchor=(0, 0), anchor_max=(1, 1)), [text("", 40, INK, 4, True)]),
    ])
    template = node("Template", rect((0, -8), (0, 6 * row + 24), anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 1)),
                    [image("Common_Frame_Panel", raycast=True, sliced=True)],
                    [node("Content", rect((0, -12), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), None,
                          [item])], active=False)
    return node("langDropdown", rect((170, -100), (400, 96)), [
        image("Common_Frame_UpgradeBox01", raycast=True, sliced=True),
        {"type": "Dropdown", "captionText": f"{at}/Label", "template": f"{at}/Template",
         "itemText": f"{at}/Template/Content/Item/Item Label"},
    ], [node("Label", stretch(), [text("", 40, INK, 4, True)]), template])


def option():
    rows = []
    for i, (name, key) in enumerate((("VibToggle", "str_popup_option_vibration"),
                                     ("SoundToggle", "str_popup_option_sound"),
                                     ("MusicToggle", "str_popup_option_music"))):
        y = 290 - i * 130
        rows.append(label(f"Label_{name}", key, (-150, y), (420, 90), 44, align=3))
        rows.append(switch(name, (230, y)))
    return popup("PopupOption", {
        "btn_Close": "Panel/btn_Close", "VibToggle": "Panel/VibToggle", "SoundToggle": "Panel/SoundToggle",
        "MusicToggle": "Panel/MusicToggle", "langDropdown": "Panel/langDropdown", "restoreBtn": "Panel/restoreBtn",
        "saveBtn": "Panel/saveBtn", "faqBtn": "Panel/faqBtn", "text_Version": "Panel/text_Version",
        "btn_Cheat_CopyData": "Panel/btn_Cheat_CopyData"}, (880, 1160), [
        label("Title", "str_popup_option_title", (0, 490), (760, 90), 56, bold=True),
        *rows,
        label("Label_Language", "str_popup_option_language", (-150, -100), (420, 90), 44, align=3),
        language_dropdown(),
        # Save and restore share a row: the faq button keeps the one below.
        button("saveBtn", "Common_Btn_Blue", (-215, -250), (400, 120),
               [label("Label", "str_popup_option_save", (0, 0), (380, 100), 40, WHITE, True)]),
        button("restoreBtn", "Common_Btn_Green", (215, -250), (400, 120),
               [label("Label", "str_popup_option_restore", (0, 0), (380, 100), 40, WHITE, True)], active=False),
        button("faqBtn", "Common_Btn_Yellow", (0, -380), (520, 120),
               [label("Label", "str_popup_option_faq", (0, 0), (500, 100), 44, INK, True)]),
        button("btn_Cheat_CopyData", "Common_Btn_Red", (0, -380), (520, 120), active=False),
        node("text_Version", rect((0, -500), (760, 60)), [text("", 32, INK, 4)]),
        close_icon(),
    ])


def review():
    return popup("PopupReview", {"btn_Close": "Panel/btn_Close", "ReviewBtn": "Panel/ReviewBtn"}, (820, 600), [
        label("Title", "str_popup_review_title", (0, 190), (760, 90), 52, bold=True),
        label("Desc", "str_popup_review_desc", (0, 40), (740, 160), 40),
        close_icon(),
        button("ReviewBtn", "Common_Btn_Blue", (0, -200), (400, 120),
               [label("Label", "str_ok", (0, 0), (380, 100), 46, WHITE, True)]),
    ])


def save_load():
    """The cloud save screen: the account line, the sign-in buttons (one row, only one shows at a time with
    sign-out), Save and Load, and the cloud save's date."""
    return popup("PopupSaveLoad", {
        "btn_Close": "Panel/btn_Close", "text_Account": "Panel/text_Account", "text_SaveDate": "Panel/text_SaveDate",
        "btn_Google": "Panel/btn_Google", "btn_Facebook": "Panel/btn_Facebook", "btn_Logout": "Panel/btn_Logout",
        "btn_Save": "Panel/btn_Save", "btn_Load": "Panel/btn_Load"}, (880, 1060), [
        label("Title", "str_popup_saveload_title", (0, 440), (760, 90), 56, bold=True),
        label("Desc", "str_popup_saveload_desc", (0, 330), (760, 110), 36),
        node("text_Account", rect((0, 230), (760, 70)), [text("", 38, INK, 4, True)]),
        button("btn_Google", "Common_Btn_Signin_Google", (0, 100), (560, 120),
               [label("Label", "str_popup_saveload_signin_google", (40, 0), (460, 100), 40, INK, True)]),
        button("btn_Facebook", "Common_Btn_Signin_Facebook", (0, -30), (560, 120),
               [label("Label", "str_popup_saveload_signin_facebook", (40, 0), (460, 100), 40, WHITE, True)]),
        button("btn_Logout", "Common_Btn_Gray", (0, 100), (560, 120),
               [label("Label", "str_popup_saveload_signout", (0, 0), (520, 100), 42, WHITE, True)]),
        button("btn_Save", "Common_Btn_Blue", (-140, -190), (260, 130),
               [label("Label", "str_popup_saveload_save", (0, 0), (240, 110), 44, WHITE, True)]),
        button("btn_Load", "Common_Btn_Green", (140, -190), (260, 130),
               [label("Label", "str_popup_saveload_load", (0, 0), (240, 110), 44, WHITE, True)]),
        node("text_SaveDate", rect((0, -330), (760, 70)), [text("", 34, INK, 4)]),
        close_icon(),
    ])


def tab_label(name, normal):
    return node(name, stretch(), [image(("Common_Tab_Off" if normal else "Common_Tab_On"), sliced=True)], [
        node("Label", stretch(), [text("", 40, INK, 4, True), {"type": "CrossPromotionTabText", "isNormal": normal}]),
    ])


def cross_promotion():
    return {
        "name": "PageCrossPromotion",
        "layer": 5,
        "transform": stretch(),
        "components": [
            {"type": "PageCrossPromotion", "uiType": 1, "btn_Close": "btn_Close", "instItme": "Templates/Item",
             "originTabItem": "Tabs/TabItem", "originScrollView": "Lists/ListOrigin",
             "spriteAtlas": "Atlas_UI_CrossPromotion"},
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100},
            {"type": "GraphicRaycaster"},
        ],
        "children": [
            node("Background", stretch(), [image(color="#2A2136F2", raycast=True)]),
            label("Title", "str_crosspromotion_title", (0, 800), (900, 100), 60, WHITE, True),
            label("Desc", "str_crosspromotion_desc", (0, 700), (900, 80), 38, WHITE),
            node("Tabs", rect((0, 560), (960, 110)), [
                {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4, "childForceExpandWidth": False,
                 "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}], [
                node("TabItem", rect((0, 0), (300, 100)), [image(color="#FFFFFF01", raycast=True), {"type": "Toggle"}],
                     [tab_label("Normal_Bg", True), tab_label("Check_Bg", False)]),
            ]),
            node("Lists", rect((0, -120), (960, 1300)), None, [
                node("ListOrigin", stretch(), None, [
                    node("ScrollView", stretch(), None, [
                        node("Viewport", stretch(), [{"type": "RectMask2D"}], [
                            node("Content", stretch(), [
                                {"type": "VerticalLayoutGroup", "spacing": 24, "childAlignment": 1,
                                 "childForceExpandWidth": False, "childForceExpandHeight": False,
                                 "childControlWidth": False, "childControlHeight": False,
                                 "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20}}]),
                        ]),
                    ]),
                ]),
            ]),
            # The screen shows every direct child when it opens: the item template waits one level down.
            node("Templates", stretch(), None, [
                node("Item", rect((0, 0), (920, 260)), [
                    image("Common_Frame_UpgradeBox01", raycast=True, sliced=True),
                    {"type": "Button"},
                    {"type": "ButtonScale"},
                    {"type": "CrossPromotionComponent", "textDesc": "Templates/Item/text_Desc", "imgIcon": "Templates/Item/img_Icon",
                     "imgBG": "Templates/Item/img_Banner", "btn": "Templates/Item", "objReward": "Templates/Item/obj_Reward",
                     "rewardIcon": "Templates/Item/obj_Reward/img_Gem"},
                ], [
                    node("img_Banner", rect((0, 0), (900, 240)), [image()]),
                    node("img_Icon", rect((-330, 0), (200, 200)), [image()]),
                    # Between the icon and the banner's picture on the right.
                    node("text_Desc", rect((-10, 0), (420, 160)), [text("", 44, INK, 3, True)]),
                    node("obj_Reward", rect((-40, -40), (150, 90), anchor=(1, 1)), [image("Common_Icon_RedDot")], [
                        node("img_Gem", rect((0, 0), (64, 64)), [image("Common_Icon_Goods_Gem")]),
                    ]),
                ], active=False),
            ]),
            node("btn_Close", rect((-80, -120), (110, 110), anchor=(1, 1)),
                 [image("Common_Icon_Close", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}]),
        ],
    }


def write(path, data):
    files.write_json(os.path.join(ASSETS, path), data, indent=2, ensure_ascii=False)


def main():
    write('UI/Popup/PopupOption.json', option())
    write('UI/Popup/PopupReview.json', review())
    write('UI/Popup/PopupSaveLoad.json', save_load())
    write('UI/Page/PageCrossPromotion.json', cross_promotion())


if __name__ == '__main__':
    main()
