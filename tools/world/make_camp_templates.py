#!/usr/bin/env python3
"""Writes the templates of the follower camp and the special facilities' screens: the camp widget FollowerCampUI,
the refill popup UI/Popup/PopupFollowerRecharge, and the merge board's speech bubble
SpeechBubbleUI_Merge (the merge HUD is tools/merge/make_merge_screens.py's).

Run it from the repository root after changing a layout below: python3 tools/world/make_camp_templates.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ads'))
from common.ui import button, close_icon, image, label, node, popup, rect, stretch, text  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

INK = '#2A2136'
WHITE = '#FFFFFF'
CREAM = '#FFF8E8'
COMMON = 'Atlas_UI_Common/'


def follower_camp_ui():
    """Over the camp: the count in a dark pill with the follower icon, the countdown under it, the refill button
    above it while the camp is empty, and the extra-place package at its right."""
    return {
        "name": "FollowerCampUI", "layer": 5, "transform": rect((0, 0), (300, 120)),
        "components": [{"type": "FollowerCampUI", "Ani": None, "TrackingPos": True,
                        "text_FollowerCount": "Panel/text_FollowerCount", "obj_CoolTime": "obj_CoolTime",
                        "text_CoolTime": "obj_CoolTime/text_CoolTime", "obj_Skip": "obj_Skip",
                        "btn_Skip": "obj_Skip/btn_Skip", "btn_Inapp": "Panel/btn_Inapp", "btn_Cheat": "btn_Cheat"}],
        "children": [
            node("Panel", rect((0, 0), (220, 64)), [image("Common_Frame_Toast", color="#FFFFFFE8", sliced=True)], [
                node("Icon", rect((-78, 2), (60, 60)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Follower")]),
                node("text_FollowerCount", rect((20, 0), (150, 56)), [text("", 36, WHITE, 4, True)]),
                button("btn_Inapp", "Common_Btn_Green", (146, 0), (60, 60),
                       [node("Icon", rect((0, 0), (34, 34)), [image("Common_Icon_Plus")])], active=False),
            ]),
            node("obj_CoolTime", rect((0, -52), (200, 40)), [image("Common_Frame_Toast", color="#FFFFFFB0", sliced=True)], [
                node("Icon", rect((-78, 0), (36, 36)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Time")]),
                node("text_CoolTime", rect((14, 0), (160, 36)), [text("", 26, CREAM, 4, True)]),
            ]),
            node("obj_Skip", rect((0, 72), (200, 70)), None, [
                button("btn_Skip", "Common_Btn_Yellow", (0, 0), (200, 70),
                       [label("Label", "str_follower_refill", (0, 2), (180, 60), 30, INK, True)]),
            ], active=False),
            button("btn_Cheat", "Common_Btn_Red", (-150, 72), (60, 60), active=False),
        ],
    }


def gem_banner(at):
    """The gem pack offered when the gems fall short: its gems, its price and a buy button."""
    return node("itemBannerPackage_Gem", rect((0, -330), (720, 130)), [
        image("Common_Frame_Panel", sliced=True),
        {"type": "ItemBannerPackage_Gem", "text_Count": f"{at}/text_Count", "text_Price": f"{at}/btn_Buy/text_Price",
         "btn_Buy": f"{at}/btn_Buy"}], [
        node("Icon", rect((-290, 0), (96, 96)), [image("Atlas_UI_Dynamic/Dynamic_Icon_gem02")]),
        node("text_Count", rect((-110, 0), (240, 80)), [text("", 44, INK, 3, True)]),
        button("btn_Buy", "Common_Btn_Green", (210, 0), (250, 96),
               [node("Icon", rect((-88, 0), (48, 48)), [image("Common_Icon_Plus")]),
                node("text_Price", rect((24, 0), (190, 80)), [text("", 34, WHITE, 4, True)])]),
    ], active=False)


def follower_recharge():
    """Refill the camp: free the first time, then an ad or gems side by side."""
    return popup("PopupFollowerRecharge", {
        "btn_Close": "Panel/btn_Close", "text_FollowerCount": "Panel/Reward/text_FollowerCount",
        "text_DayLimitedCount": "Panel/text_DayLimitedCount", "btn_Free": "Panel/btn_Free", "btn_Ads": "Panel/btn_Ads",
        "btn_Gem": "Panel/btn_Gem", "text_GemPrice": "Panel/btn_Gem/text_GemPrice",
        "itemBannerPackage_Gem": "Panel/itemBannerPackage_Gem"}, (860, 900), [
        label("Title", "str_follower_recharge_title", (0, 360), (760, 90), 54, bold=True),
        label("Desc", "str_follower_recharge_desc", (0, 250), (760, 110), 36),
        node("Reward", rect((0, 80), (360, 180)), [image("Common_Frame_Panel", sliced=True)], [
            node("Icon", rect((-70, 0), (140, 140)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Follower")]),
            node("text_FollowerCount", rect((80, 0), (160, 100)), [text("", 64, INK, 4, True)]),
        ]),
        node("text_DayLimitedCount", rect((0, -40), (600, 50)), [text("", 30, INK, 4)], active=False),
        button("btn_Free", "Common_Btn_Green", (0, -150), (420, 130),
               [node("Icon", rect((-140, 0), (80, 80)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Free")]),
                label("Label", "str_follower_recharge_free", (40, 0), (280, 110), 46, WHITE, True)]),
        button("btn_Ads", "Common_Btn_Blue", (-200, -150), (360, 130), [
            node("Icon", rect((-125, 0), (76, 76)), [image("Common_Icon_Goods_Ads")]),
            label("Label", "str_follower_recharge_ads", (38, 18), (260, 60), 34, WHITE, True),
            node("text_Ads", rect((38, -28), (260, 50)), [text("", 30, CREAM, 4, True)]),
        ], [{"type": "ButtonAdsTicket", "text_Value": "Panel/btn_Ads/text_Ads"}]),
        button("btn_Gem", "Common_Btn_Yellow", (200, -150), (360, 130), [
            node("Icon", rect((-110, 0), (80, 80)), [image("Common_Icon_Goods_Gem")]),
            node("text_GemPrice", rect((30, 0), (220, 100)), [text("", 50, INK, 4, True)]),
        ]),
        gem_banner("Panel/itemBannerPackage_Gem"),
        close_icon(),
    ])


def speech_bubble_merge():
    return {
        "name": "SpeechBubbleUI_Merge", "layer": 5, "transform": rect((0, 0), (420, 150)),
        "components": [{"type": "SpeechBubbleUI_Merge", "Ani": ".", "text_Speech": "text_Speech"},
                       {"type": "Animator", "controller": "anim/SpeechBubble"}],
        "children": [
            node("Bubble", rect((0, 0), (420, 150)), [image("Atlas_Character/Bubble_Speech", sliced=True)]),
            node("text_Speech", rect((0, 12), (380, 110)), [text("", 26, INK, 4)]),
        ],
    }


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    files.write_json(full, data, indent=1)


def main():
    write('FollowerCampUI.json', follower_camp_ui())
    import make_ads_data  # the ad button's face is the ads generator's
    make_ads_data.write_with_ads('UI/Popup/PopupFollowerRecharge', follower_recharge())
    write('SpeechBubbleUI_Merge.json', speech_bubble_merge())


if __name__ == '__main__':
    main()
