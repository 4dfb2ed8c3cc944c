#!/usr/bin/env python3
"""Writes the templates of the chapter, unlock, offline and task screens: the popups PopupContentsUnlock,
PopupNewChapter, PopupOfflineRewards and PopupOfflineNotice, and the task row
UI/Component/Item_Task.

Run it from the repository root after changing a layout below: python3 tools/world_ui/make_world_ui_templates.py
"""

import functools
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files, ui  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ads'))
from common.ui import button, image, label, node, popup, rect, stretch, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

close_icon = functools.partial(ui.close_icon, pivot=(0.5, 0.5))

INK = '#2A2136'
WHITE = '#FFFFFF'
COMMON = 'Atlas_UI_Common/'


def fitted(component, smallest):
    """A text whose font shrinks (down to smallest) where a language's text is longer than its rect."""
    return dict(component, resizeTextForBestFit=True, resizeTextMinSize=smallest,
                resizeTextMaxSize=component["fontSize"])


def slider(name, pos, size, at, fill="Common_Progress_Fill_Green"):
    """at: the slider's path from the template root (references are paths from the root)."""
    return node(name, rect(pos, size), [
        {"type": "Slider", "fillRect": f"{at}/Fill Area/Fill", "interactable": False, "minValue": 0, "maxValue": 1,
         "value": 0}], [
        node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
        node("Fill Area", stretch(), None, [node("Fill", stretch(), [image(fill, sliced=True)])]),
    ])


def contents_unlock():
    return popup("PopupContentsUnlock",
                 {"btn_Close": "Panel/btn_OK", "text_Name": "Panel/text_Name", "img_Icon": "Panel/img_Icon"},
                 (820, 760), [
                     label("Title", "str_contents_unlock_title", (0, 280), (760, 90), 54, bold=True),
                     node("Glow", rect((0, 40), (360, 360)), [image("Fx_Ring", color="#F2B63299")]),
                     node("img_Icon", rect((0, 40), (256, 256)), [image("Atlas_UI_Dynamic/Dynamic_Icon_SniperUnlock")]),
                     node("text_Name", rect((0, -170), (760, 80)), [text("", 48, INK, 4, True)]),
                     button("btn_OK", "Common_Btn_Blue", (0, -290), (400, 130),
                            [label("Label", "str_ok", (0, 0), (380, 110), 46, WHITE, True)]),
                 ])


def new_chapter():
    def unlock(i, y):
        return [
            node(f"img_UnlockIcon_{i}", rect((-230, y), (150, 150)), [image("Common_Frame_Panel", sliced=True)]),
            node(f"text_UnlockValue_{i}", rect((90, y), (440, 110)), [text("", 44, INK, 3, True)]),
        ]
    return popup("PopupNewChapter",
                 {"btn_Close": "Panel/btn_OK", "text_ChapterTitle": "Panel/text_ChapterTitle",
                  "img_UnlockIcon_1": "Panel/img_UnlockIcon_1", "img_UnlockIcon_2": "Panel/img_UnlockIcon_2",
                  "text_UnlockValue_1": "Panel/text_UnlockValue_1", "text_UnlockValue_2": "Panel/text_UnlockValue_2"},
                 (880, 900), [
                     node("text_ChapterTitle", rect((0, 340), (800, 100)), [text("", 60, INK, 4, True)]),
                     label("Subtitle", "str_new_chapter_unlock", (0, 230), (800, 70), 40),
                     *unlock(1, 80),
                     *unlock(2, -100),
                     button("btn_OK", "Common_Btn_Blue", (0, -340), (400, 130),
                            [label("Label", "str_ok", (0, 0), (380, 110), 46, WHITE, True)]),
                 ])


def offline_row(at):
    return node("Item_OfflineCurrency", rect((0, 0), (760, 120)), [
        {"type": "Item_OfflineCurrency", "img_Icon": f"{at}/img_Icon", "img_IconNext": f"{at}/img_IconNext",
         "obj_Arrow": f"{at}/obj_Arrow", "text_Value": f"{at}/text_Value", "text_ValueNext": f"{at}/text_ValueNext"},
        image("Common_Frame_UpgradeBox01", sliced=True),
        {"type": "LayoutElement", "fields": {"preferredHeight": 120, "minHeight": 120}},
    ], [
        node("img_Icon", rect((-320, 0), (90, 90)), [image()]),
        node("text_Value", rect((-150, 0), (240, 90)), [text("0", 44, INK, 3, True)]),
        node("obj_Arrow", rect((30, 0), (70, 70)), [image("Common_Icon_Arrow_Up")]),
        node("img_IconNext", rect((130, 0), (90, 90)), [image()]),
        node("text_ValueNext", rect((290, 0), (220, 90)), [text("0", 44, "#458A37", 3, True)]),
    ])


def offline_rewards():
    next_pulse = {"type": "TweenScriptComponent", "enabled": False, "AutoPlay": False, "LoopType": 2, "Tweens": [
        {"TweenType": 8, "To": [1.15, 1.15, 1], "Duration": 0.4, "EaseType": 5}]}
    return popup("PopupOfflineRewards", {
        "btn_Close": "Panel/btn_Close", "text_Time": "Panel/Time/text_Time", "text_TimeMax": "Panel/Time/text_TimeMax",
        "slider_Time": "Panel/Time/slider_Time", "btn_Ads": "Panel/btn_Ads", "btn_Gem": "Panel/btn_Gem",
        "img_Info_Multiple_Next": "Panel/Multiple/img_Info_Multiple_Next",
        "text_Info_Multiple_Current": "Panel/Multiple/text_Info_Multiple_Current",
        "text_Ads_Multiple": "Panel/btn_Ads/text_Ads_Multiple",
        "text_Ads_Multiple_Current": "Panel/Multiple/text_Ads_Multiple_Current",
        "text_GemBtnTitle": "Panel/btn_Gem/text_GemBtnTitle", "text_GemBtnPrice": "Panel/btn_Gem/text_GemBtnPrice",
        "scroll": "Panel/scroll", "list_Currency": ["Panel/scroll/Viewport/Content/Item_OfflineCurrency"],
        "obj_Package": "Panel/obj_Package", "btn_Package": "Panel/obj_Package/btn_Package",
        "text_PackagePrice": "Panel/obj_Package/btn_Package/text_PackagePrice",
    }, (900, 1500), [
        label("Title", "str_offline_title", (0, 670), (820, 90), 56, bold=True),
        label("Desc", "str_offline_desc", (0, 590), (820, 70), 36),
        node("Time", rect((0, 500), (800, 90)), None, [
            slider("slider_Time", (40, 0), (480, 50), "Panel/Time/slider_Time"),
            node("text_Time", rect((-300, 0), (180, 60)), [text("", 34, INK, 5, True)]),
            node("text_TimeMax", rect((360, 0), (140, 60)), [text("", 34, INK, 3)]),
        ]),
        node("Multiple", rect((0, 400), (800, 100)), None, [
            node("text_Info_Multiple_Current", rect((-250, 0), (200, 90)), [text("x1", 54, INK, 4, True)]),
            node("text_Ads_Multiple_Current", rect((0, 0), (300, 70)), [text("", 34, INK, 4)]),
            node("img_Info_Multiple_Next", rect((260, 0), (128, 96)), [image("Common_Bg_Text_X2"), next_pulse],
                 [node("Label", stretch(), [text("x2", 44, WHITE, 4, True)])]),
        ]),
        node("scroll", rect((0, -10), (800, 680)), [
            image(color="#E8D5AE", raycast=True),
            {"type": "ScrollRect", "content": "Panel/scroll/Viewport/Content", "viewport": "Panel/scroll/Viewport",
             "horizontal": False,
             "vertical": True},
        ], [
            node("Viewport", stretch(), [image(color="#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
                node("Content", rect((0, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [
                    {"type": "VerticalLayoutGroup", "spacing": 12, "childAlignment": 1, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": True,
                     "padding": {"left": 20, "right": 20, "top": 16, "bottom": 16}},
                    {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}},
                ], [offline_row("Panel/scroll/Viewport/Content/Item_OfflineCurrency")]),
            ]),
        ]),
        node("obj_Package", rect((0, -420), (800, 110)), None, [
            button("btn_Package", "Common_Btn_Yellow", (0, 0), (800, 110), [
                label("Label", "str_offline_package", (-110, 0), (540, 90), 32, INK, True),
                node("text_PackagePrice", rect((280, 0), (200, 90)), [text("", 40, INK, 4, True)]),
            ]),
        ]),
        button("btn_Ads", "Common_Btn_Green", (-210, -560), (380, 130), [
            node("Icon", rect((-130, 0), (80, 80)), [image("Common_Icon_Goods_Ads")]),
            node("text_Ads_Multiple", rect((40, 0), (260, 110)), [text("", 40, WHITE, 4, True)]),
        ]),
        button("btn_Gem", "Common_Btn_Yellow", (210, -560), (380, 130), [
            node("text_GemBtnTitle", rect((0, 28), (340, 60)), [text("", 34, INK, 4, True)]),
            node("Icon", rect((-50, -30), (56, 56)), [image("Common_Icon_Goods_Gem")]),
            node("text_GemBtnPrice", rect((40, -30), (140, 56)), [text("", 36, INK, 3, True)]),
        ]),
        button("btn_Close", "Common_Btn_Blue", (0, -690), (400, 110),
               [label("Label", "str_offline_claim", (0, 0), (380, 100), 44, WHITE, True)]),
    ])


def offline_notice():
    return popup("PopupOfflineNotice", {"btn_Close": "Panel/btn_Close", "btn_Ads": "Panel/btn_Ads",
                                        "buttonAdsTicket": "Panel/btn_Ads"}, (820, 700), [
        label("Title", "str_offline_notice_title", (0, 250), (760, 90), 52, bold=True),
        label("Desc", "str_offline_notice_desc", (0, 100), (740, 160), 40),
        button("btn_Ads", "Common_Btn_Green", (0, -100), (480, 130), [
            node("Icon", rect((-170, 0), (80, 80)), [image("Common_Icon_Goods_Ads")]),
            node("text_Ads", rect((40, 0), (360, 110)), [text("", 42, WHITE, 4, True)]),
        ], [{"type": "ButtonAdsTicket", "text_Value": "Panel/btn_Ads/text_Ads"}]),
        button("btn_Close", "Common_Btn_Blue", (0, -250), (400, 110),
               [label("Label", "str_offline_claim", (0, 0), (380, 100), 44, WHITE, True)]),
    ])


def task_row():
    return {
        "name": "Item_Task",
        "layer": 5,
        "transform": rect((0, 0), (700, 130)),
        "components": [
            {"type": "Item_Task", "btn_Task": ".", "img_Normal": "img_Normal", "img_Claim": "img_Claim",
             "img_RewardIcon": "Reward/img_RewardIcon", "text_Desc": "text_Desc", "text_Value": "text_Value",
             "text_RewardValue": "Reward/text_RewardValue", "slider_Value": "slider_Value",
             "img_Slider": "slider_Value/Fill Area/Fill", "canvasGroup": "."},
            image(color="#FFFFFF01", raycast=True),
            {"type": "Button"},
            {"type": "CanvasGroup"},
            {"type": "ButtonScale"},
        ],
        "children": [
            node("img_Normal", stretch(), [image("Common_Frame_UpgradeBox01", sliced=True)]),
            node("img_Claim", stretch(), [image("Common_Frame_UpgradeBox02", sliced=True)], active=False),
            # Two lines of a long task shrink to fit above the bar rather than run under it.
            node("text_Desc", rect((-70, 30), (520, 60)), [fitted(text("", 34, INK, 3, True), 22)]),
            slider("slider_Value", (-110, -30), (440, 34), "slider_Value"),
            node("text_Value", rect((-110, -30), (440, 34)), [text("0/0", 26, INK, 4, True)]),
            node("Reward", rect((260, 0), (150, 110)), None, [
                node("img_RewardIcon", rect((0, 14), (72, 72)), [image()]),
                node("text_RewardValue", rect((0, -36), (150, 40)), [text("", 30, INK, 4, True)]),
            ]),
        ],
    }


def write(path, data):
    files.write_json(os.path.join(ASSETS, path), data, indent=2, ensure_ascii=False)


def main():
    os.makedirs(os.path.join(ASSETS, 'UI', 'Component'), exist_ok=True)
    write('UI/Popup/PopupContentsUnlock.json', contents_unlock())
    write('UI/Popup/PopupNewChapter.json', new_chapter())
    import make_ads_data  # the ad buttons' faces are the ads generator's
    make_ads_data.write_with_ads('UI/Popup/PopupOfflineRewards', offline_rewards())
    make_ads_data.write_with_ads('UI/Popup/PopupOfflineNotice', offline_notice())
    write('UI/Component/Item_Task.json', task_row())


if __name__ == '__main__':
    main()
