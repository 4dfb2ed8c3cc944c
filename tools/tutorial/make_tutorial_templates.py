#!/usr/bin/env python3
"""Writes the fourteen tutorial scenario templates (assets/Tutorial_*.json) and the tutorial's rows of
assets/tables/Localize.csv.

Each scenario is one template: a full-screen canvas with the TutorialMap runner, the "TouchLock" flag, the
dimmed mask with its hole, the click object (frame and finger), the tip under it, the hints, the dialogue box,
the skip button and the steps, one inactive child of "Steps" each, played in order.

Run it from the repository root after changing a scenario: python3 tools/tutorial/make_tutorial_templates.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import own_rows  # noqa: E402
from common.ui import image, node, rect, stretch, text  # noqa: E402

sys.path.insert(0, os.path.dirname(__file__))
from tutorial_texts import TEXTS  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

INK = '#2A2136'
WHITE = '#FFFFFF'
DIM = '#000000B3'
INFO = 'Atlas_UI_Info/'
COMMON = 'Atlas_UI_Common/'

# Facility types and the step kinds' numbers, as the game reads them.
GATE, CHAPEL, SAWMILL, ALTAR, DUNGEON = 1, 2, 3, 5, 9
GUN = 4
COHESION = 2
F = {"speak": 0, "gate_built": 1, "believer": 2, "zoom": 3, "open": 4, "assigned": 5, "level": 6, "currency": 7,
     "cohesion100": 8, "hire_focus": 9, "add_key": 10, "battle_check": 11, "charge": 12, "build_done": 13,
     "merge_reward": 1000, "merge_spawner": 1001, "merge_feed": 1002, "merge_drag": 1003, "merge_reset": 1004,
     "merge_guide_hide": 1005}
UI = {"PageManager": 3, "PageGachaInfo": 4, "PopupManagerMatching": 6, "PopupBattleEntry": 7, "PopupBattle": 9,
      "PopupMergeItemShop": 10, "PopupSeasonalEntry": 11, "PopupSeasonalReward": 12, "PopupSniperEnter": 13,
      "PageSniperMain": 14, "PopupSniperResult": 15}
IDENT = {"MergeReward": 1, "MergeSpawnerItem": 2, "Facility_Altar_UI": 5, "Facility_Altar_Build": 6,
         "Facility_Altar_Initiation": 7, "Facility_Altar_BuildComplete": 8, "HudTotal_ManagerBtn": 9,
         "PageManager_GachaBtn": 10, "HudMerge_ManagerKey": 15, "PopupBattleEntryBtn": 16, "BattleManagerList": 17,
         "BattleStartBtn": 18, "BattlePowerInfo": 19, "HudMerge_ItemShopBtn": 20, "HudTotal_SeasonalBtn": 21,
         "HudSeasonal_RewardBtn": 22, "HudTotal_SniperBtn": 23, "PopupSniperEnter_EnterBtn": 24,
         "PageSniperMain_EnterBtn": 25, "PopupSniperResult_GoLobbyBtn": 26, "PageSniperMain_WeaponTab": 27,
         "SniperWeapon_UpgradeBtn": 28, "HudSniper_AimBtn": 29, "Facility_Dungeon_UI": 30,
         "Facility_Dungeon_Build": 31, "Facility_Dungeon_BuildComplete": 32}


def label(name, key, transform, size=44, color=WHITE):
    return node(name, transform, [text("", size, color, bold=True), {"type": "LocalizeString", "keyLocalize": key}])


# ---- the pieces every scenario shares

def mask():
    """The dim around the hole: four screen-anchored panels that follow the hole (TutorialMaskDim) and take
    every tap that misses it. The hole itself has nothing to hit."""
    def dim(name):
        return node(name, stretch(), [image(color=DIM, raycast=True)], active=False)
    return node("Mask", stretch(), [
        {"type": "TutorialMaskDim", "hole": "Mask/Hole", "top": "Mask/Top", "bottom": "Mask/Bottom",
         "left": "Mask/Left", "right": "Mask/Right"},
    ], [
        node("Hole", stretch(), None, active=False),
        dim("Top"), dim("Bottom"), dim("Left"), dim("Right"),
    ])


def click_object():
    """Lies over the hole and takes the tap, so only the step presses the target."""
    return node("Click", stretch(), [image(color="#00000001", raycast=True)], [
        node("Frame", rect(size=(24, 24), anchor=(0, 0), anchor_max=(1, 1)),
             [image(INFO + "Tuto_Frame", sliced=True)]),
        node("Finger", rect((30, -40), (150, 150), anchor=(0.5, 0.5), pivot=(0.45, 0.95)),
             [image(INFO + "Tuto_Finger")]),
    ], active=False)


def focus_frame():
    """A highlight that lets the tap through to the target."""
    return node("FocusFrame", stretch(), None, [
        node("Frame", rect(size=(24, 24), anchor=(0, 0), anchor_max=(1, 1)),
             [image(INFO + "Tuto_Frame", sliced=True)]),
    ], active=False)


def tip():
    return node("Tip", rect((0, 0), (760, 90)), [image(COMMON + "Common_Frame_Toast", "#FFFFFFE6", sliced=True)], [
        node("Text", stretch(), [text("", 40, WHITE, bold=True)]),
    ], active=False)


def conversation():
    return node("Conversation", stretch(), [
        {"type": "TutorialConversation", "obj_Char": "Conversation/Panel/obj_Char",
         "img_Char_L": "Conversation/Panel/obj_Char/img_Char_L", "img_Char_R": "Conversation/Panel/obj_Char/img_Char_R",
         "text_Desc": "Conversation/Panel/text_Desc"},
    ], [
        # Taps during a line go to the box, not to the game under it.
        node("Blocker", stretch(), [image(color="#00000040", raycast=True)]),
        node("Panel", rect((0, 300), (1000, 330), anchor=(0.5, 0), pivot=(0.5, 0.5)),
             [image(COMMON + "Common_Frame_Popup", raycast=True, sliced=True)], [
                 node("obj_Char", stretch(), None, [
                     node("img_Char_L", rect((-330, 260), (300, 300)), [image(INFO + "Tuto_Cha01")]),
                     node("img_Char_R", rect((330, 260), (300, 300)), [image(INFO + "Tuto_Cha01")], active=False),
                 ]),
                 node("text_Desc", rect((0, -30), (900, 220)), [text("", 44, INK)]),
                 node("Next", rect((420, -130), (70, 70)), [image(COMMON + "Common_Icon_Arrow_Down", raycast=False)]),
             ]),
    ], active=False)


def skip_button():
    # Top left, under the currency row: the right-hand column of HUD buttons (and the sniper lobby's pass)
    # stays uncovered.
    return node("btn_Skip", rect((130, -280), (220, 96), anchor=(0, 1)),
                [image(COMMON + "Common_Btn_Blue", raycast=True, sliced=True), {"type": "Button"},
                 {"type": "ButtonScale"}],
                [label("Label", "str_tuto_skip", stretch(), 38)], active=False)


def hint(key):
    # Below the skip button.
    return label("Hint_" + key, key, rect((0, -420), (1000, 110), anchor=(0.5, 1)), 46)


# ---- steps

class Scenario:
    def __init__(self, name):
        self.name = name
        self.steps = []
        self.hints = []

    def _step(self, kind, fields, active=()):
        i = len(self.steps) + 1
        comp = dict({"type": kind}, **fields)
        lst = list(active)
        if lst:
            comp["activeList"] = lst
        self.steps.append(node(f"{i:02d}_{kind.replace('TutorialEntity', '') or 'Step'}", stretch(), [comp],
                               active=False))

    def _hint(self, key):
        if key not in self.hints:
            self.hints.append(key)
        return "Hints/Hint_" + key

    def talk(self, *keys, skip=False, lock=True, param=0, right=False, who=1):
        active = ["Conversation"] + (["TouchLock"] if lock else []) + (["btn_Skip"] if skip else [])
        lines = [{"DescKey": k, "IsCharImg": True, "IsRight": right, "CharType": who, "DescParam": param}
                 for k in keys]
        self._step("TutorialEntityConversation", {"TutoConversation": "Conversation", "Conversations": lines},
                   active)

    def func(self, fn, idx=-1, value=-1, say="", animate=False, hint=None, skip=False):
        active = ([self._hint(hint)] if hint else []) + (["btn_Skip"] if skip else [])
        self._step("TutorialEntityFunc", {"Func": F[fn], "targetIdx": idx, "targetValue": value, "isValue": animate,
                                          "stringParam": say}, active)

    def altar(self, fn):
        self._step("TutorialEntityFunc_Altar", {"Func": {"AltarBuild": 0, "Goods_Charge": 1}[fn]})

    def tap_facility(self, facility, hint):
        self._step("TutorialEntityFacilityClickWait", {"target": facility, "obj_Clickable": "Click",
                                                       "maskTrans": "Mask/Hole", "isMaskAni": True},
                   ["TouchLock", self._hint(hint)])

    # The tip reads `gap` units above the hole, or below it (`below`), clear of the screen's own texts.
    def tap(self, ident, tip_key, ignore=False, pad=(1.3, 1.3), below=False, gap=40):
        self._step("TutorialEntityClickWait", {
            "mask": True, "isMaskAni": True, "maskTrans": "Mask/Hole", "id": IDENT[ident], "clickobj": "Click",
            "paddingValue": list(pad), "textContext": "Tip/Text", "rectText": "Tip", "textKey": tip_key,
            "textYAddPos": -gap if below else gap, "isIgnoreClick": ignore}, ["Click", "Tip", "TouchLock"])

    def focus(self, ident, follow=False):
        self._step("TutorialEntityFocus", {"maskTrans": "Mask/Hole", "clickobj": "FocusFrame", "id": IDENT[ident],
                                           "paddingValue": 1.2, "Padding": [24, 24], "IsPadding": follow},
                   ["FocusFrame"])

    def wait_ui(self, screen, show=True, openskip=False):
        self._step("TutorialEntityWaitUIBase", {"uiBaseType": UI[screen], "showWait": show, "openskip": openskip})

    def facility_focus(self, facility, size=-1):
        self._step("TutorialEntityFacilityFocus", {"focusTarget": facility, "focusSize": size})

    def camera(self, goal=False, pos=(0, 0), size=10, at_once=False):
        self._step("TutorialEntityCameraFocus", {"focusTarget": 1 if goal else 0, "targetPos": list(pos),
                                                 "focusSize": size, "isImmediately": at_once})

    def hide_mask(self):
        self._step("TutorialEntityHideMask", {"maskTrans": "Mask/Hole"})

    def close_popups(self):
        self._step("TutorialEntityCloseAllPopup", {})

    def hud(self, show):
        self._step("TutorialEntityActiveHud", {"isActive": show, "isAni": True})

    def wait(self, seconds):
        self._step("TutorialEntityWaitTime", {"waitTime": seconds})

    def template(self):
        return {
            "name": self.name,
            "layer": 5,
            "transform": stretch(),
            "components": [
                {"type": "TutorialMap", "skipBtn": "btn_Skip"},
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 3000},
                {"type": "GraphicRaycaster"},
            ],
            "children": [
                node("TouchLock", stretch(), None, active=False),
                mask(),
                focus_frame(),
                click_object(),
                tip(),
                node("Hints", stretch(), None, [dict(hint(k), active=False) for k in self.hints]),
                conversation(),
                skip_button(),
                node("Steps", stretch(), None, self.steps),
            ],
        }


def scenarios():
    out = []

    s = Scenario("Tutorial_Start")
    s.talk("str_tuto_1_1", "str_tuto_1_2")
    s.facility_focus(GATE)
    s.tap_facility(GATE, "str_tuto_1_h1")
    s.func("gate_built", say="str_tutorial_1_2", hint="str_tuto_1_h2")
    s.func("believer", hint="str_tuto_1_h3")
    s.talk("str_tuto_1_5", "str_tuto_1_6")
    # Each building the lord asks for is brought on screen first, so its button and the finger can be seen.
    s.facility_focus(CHAPEL)
    s.func("open", CHAPEL, hint="str_tuto_1_h5", skip=True)
    # The Sawmill takes two believers: a second one once Cohesion is full again.
    s.func("cohesion100", say="str_tutorial_1_2", skip=True)
    s.func("believer", hint="str_tuto_1_h3", skip=True)
    s.func("charge", SAWMILL)
    s.facility_focus(SAWMILL)
    s.func("open", SAWMILL, say="str_tutorial_1_10", hint="str_tuto_1_h6", skip=True)
    s.func("currency", GUN, 20, hint="str_tuto_1_h7", skip=True)
    s.talk("str_tuto_1_3", skip=True)
    s.facility_focus(GATE)
    s.func("level", GATE, 2, hint="str_tuto_1_h4", skip=True)
    s.talk("str_tuto_1_7", lock=False)
    out.append(s)

    s = Scenario("Tutorial_Merge")
    s.talk("str_tuto_2_1", "str_tutorial_3_1")
    s.func("merge_reward")
    s.talk("str_tutorial_3_2", lock=False)
    s.func("merge_spawner")
    s.talk("str_tutorial_3_3", lock=False)
    s.func("merge_drag")
    s.talk("str_tutorial_3_4", lock=False)
    s.func("merge_feed")
    s.func("merge_guide_hide")
    s.func("merge_reset", say="str_tutorial_3_5")
    out.append(s)

    s = Scenario("Tutorial_Altar")
    s.talk("str_tutorial_6_1", skip=True)
    s.altar("Goods_Charge")
    s.facility_focus(ALTAR)
    s.tap("Facility_Altar_UI", "str_tuto_3_1")
    s.tap("Facility_Altar_Build", "str_tuto_3_2")
    s.altar("AltarBuild")
    s.tap("Facility_Altar_BuildComplete", "str_tuto_3_3")
    s.tap("Facility_Altar_Initiation", "str_tuto_3_4")
    s.talk("str_tutorial_6_2", lock=False)
    out.append(s)

    s = Scenario("Tutorial_Manager")
    s.close_popups()
    s.talk("str_tuto_4_1", "str_tuto_4_2", skip=True)
    s.func("add_key")
    s.talk("str_tuto_4_3", skip=True)
    # Below the button: above it the tip would cover the HUD's currency row, and close under it the tip would
    # cover the lord's speech bubble by the gate.
    s.tap("HudTotal_ManagerBtn", "str_tuto_4_4", below=True, gap=200)
    s.wait_ui("PageManager", openskip=True)
    s.tap("PageManager_GachaBtn", "str_tuto_4_5", gap=75)
    s.wait_ui("PageGachaInfo", openskip=True)
    # The praise waits for the player to have met the manager: the recruit's page closes first.
    s.wait_ui("PageGachaInfo", show=False)
    s.talk("str_tuto_4_6", lock=False)
    out.append(s)

    s = Scenario("Tutorial_ManagerKey")
    s.talk("str_tutorial_5_2", skip=True)
    s.focus("HudMerge_ManagerKey")
    s.talk("str_tutorial_5_3", lock=False)
    s.hide_mask()
    out.append(s)

    s = Scenario("Tutorial_Battle")
    s.close_popups()
    s.talk("str_tuto_6_1", skip=True)
    s.func("battle_check")
    s.facility_focus(DUNGEON)
    s.tap_facility(DUNGEON, "str_tuto_6_2")
    s.wait_ui("PopupBattleEntry", openskip=True)
    s.tap("PopupBattleEntryBtn", "str_tuto_6_3")
    s.wait_ui("PopupBattle", openskip=True)
    s.tap("BattleManagerList", "str_tuto_6_4")
    s.focus("BattlePowerInfo")
    s.talk("str_tuto_6_5", lock=False)
    # Narrow: the managers button stands close beside it.
    s.tap("BattleStartBtn", "str_tuto_6_6", pad=(1.1, 1.3))
    s.talk("str_tuto_6_7", lock=False)
    out.append(s)

    s = Scenario("Tutorial_MergeItemShop")
    s.talk("str_tutorial_5_1", skip=True)
    s.tap("HudMerge_ItemShopBtn", "str_tuto_7_1")
    s.wait_ui("PopupMergeItemShop", openskip=True)
    s.talk("str_tuto_7_2", lock=False)
    out.append(s)

    s = Scenario("Tutorial_SeasonalOpen")
    s.talk("str_tuto_8_1", param=1, skip=True)
    s.tap("HudTotal_SeasonalBtn", "str_tuto_8_2")
    s.wait_ui("PopupSeasonalEntry", openskip=True)
    out.append(s)

    s = Scenario("Tutorial_SeasonalEnter")
    s.talk("str_tuto_9_1", param=2, skip=True)
    s.camera(goal=True)
    s.talk("str_tuto_9_2", lock=False)
    out.append(s)

    s = Scenario("Tutorial_SeasonalStepReward")
    s.talk("str_tuto_10_1", skip=True)
    # Below the mission rows: the reward button sits over them at the top, under the currency row.
    s.tap("HudSeasonal_RewardBtn", "str_tuto_10_2", below=True, gap=460)
    s.wait_ui("PopupSeasonalReward", openskip=True)
    out.append(s)

    s = Scenario("Tutorial_SniperOpen")
    s.talk("str_tuto_11_1", skip=True)
    s.tap("HudTotal_SniperBtn", "str_tuto_11_2")
    s.wait_ui("PopupSniperEnter", openskip=True)
    s.tap("PopupSniperEnter_EnterBtn", "str_tuto_11_3", below=True)
    out.append(s)

    s = Scenario("Tutorial_SniperPlay")
    s.talk("str_tuto_12_1", skip=True)
    s.tap("PageSniperMain_EnterBtn", "str_tuto_11_4")
    s.focus("HudSniper_AimBtn")
    s.talk("str_tuto_12_2", lock=False)
    s.hide_mask()
    out.append(s)

    s = Scenario("Tutorial_SniperUpgrade")
    s.talk("str_tuto_13_1", skip=True)
    s.tap("PopupSniperResult_GoLobbyBtn", "str_tuto_13_2", below=True)
    s.wait_ui("PageSniperMain", openskip=True)
    s.tap("PageSniperMain_WeaponTab", "str_tuto_13_3", gap=190)
    s.tap("SniperWeapon_UpgradeBtn", "str_tuto_13_4", below=True, gap=130)
    out.append(s)

    s = Scenario("Tutorial_DungeonBuild")
    s.talk("str_tuto_14_1", skip=True)
    s.func("charge", DUNGEON)
    s.facility_focus(DUNGEON)
    s.tap("Facility_Dungeon_UI", "str_tuto_14_2")
    s.tap("Facility_Dungeon_Build", "str_tuto_3_2")
    s.func("build_done", DUNGEON)
    s.tap("Facility_Dungeon_BuildComplete", "str_tuto_3_3")
    out.append(s)
    return out


def write_texts():
    # Every tutorial row is this script's: a line dropped here leaves the table too.
    own_rows('Localize.csv', [[k, *v] for k, v in TEXTS.items()], owns=lambda key: key.startswith('str_tuto_'))


def main():
    for s in scenarios():
        files.write_json(os.path.join(ASSETS, s.name + '.json'), s.template(), indent=1, ensure_ascii=False)
    write_texts()
    print("14 tutorial templates and", len(TEXTS), "texts written")


if __name__ == '__main__':
    main()
