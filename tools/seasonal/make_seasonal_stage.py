#!/usr/bin/env python3
"""Writes the seasonal stage: assets/Stage_Seasonal_1.json (five facilities stacked up a vertical stage, the end
points and collector at its foot, a figure for every seasonal manager of both themes, the coin-ads character,
the package decorations, the delivery cat template and the camera paddings) and the character art templates
Manager_{idx} and Seasonal_Coin, the entry and offline popups UI/Popup/PopupSeasonalEntry and
UI/Popup/PopupSeasonalOffline, and the facility's production panel SeasonalFacilityUI. The stage's HUD comes from
make_seasonal_screens.py. Rerun after changing the seasonal manager table."""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import read_dicts  # noqa: E402
from common.ui import image, keyed_text as text, rect, t, node as ui  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')

GRID_MIN = (-7, -12)
GRID_SIZE = (14, 46)
# Facility i stands at FACILITY_POS[i - 1]; its delivery stops at its foot. The stalls keep near the middle: their
# touch panels stay left of the supply offers and package buttons down the HUD's right edge.
FACILITY_POS = [(-1.9, -1.0), (1.9, 5.0), (-1.9, 11.0), (1.9, 17.0), (-1.9, 23.0)]
# The foot's right half: the HUD's mission list stands over the left half of the window's foot.
END_POS = [(1.2, -6.0), (3.2, -6.0), (5.2, -6.0), (2.2, -8.0), (4.2, -8.0)]
COLLECTOR = (3.2, -10.0)
COIN_ADS = (-3.9, -3.5)
# The package booths stand whole inside a tall phone's view, each on the side its nearest stall leaves free, above
# that stall's stock and gauge.
DECOS = {126: (-3.4, 3.4), 127: (3.4, 9.6), 142: (-3.4, 15.6)}
# Managers without a facility (all-income and coin managers) stand beside the collector.
FREE_MANAGER_POS = [(1.5, -10.5), (5.0, -10.5)]
MANAGER_TINT = {1: "#FFFFFF", 2: "#FFE2A8"}


def sprite(atlas, name, order=0, color=None, material=None):
    c = {"type": "SpriteRenderer", "sprite": f"{atlas}/{name}", "sortingOrder": order}
    if color:
        c["color"] = color
    if material:
        c["material"] = material
    return c


def box(w, h, oy=0.0):
    return {"type": "BoxCollider2D", "size": [w, h], "offset": [0, oy]}


def managers():
    rows = read_dicts('Seasonal_Manager_Info.csv')
    return [(int(r['_theme_index']), int(r['_index']), int(r['_facility_index'])) for r in rows]


def facility(idx):
    x, y = FACILITY_POS[idx - 1]
    name = f"Facility_{idx}"
    at = f"Facilities/{name}/"
    side = 1 if x < 0 else -1
    return {
        "name": name,
        "transform": t(x, y),
        "components": [
            {"type": "SeasonalFacility", "idx": idx,
             "obj_Lock": at + "Lock", "obj_Active": at + "Active", "obj_Unlock": at + "Box",
             "obj_FxOpen": at + "FxOpen", "sprite_LockIcon": at + "Lock/Icon", "obj_LockReddot": at + "Lock/Reddot",
             "tr_Pos_Currency": at + "Pos_Currency", "tr_Pos_Start": at + "Pos_Start", "tr_Pos_Box": at + "Pos_Box",
             "tr_Pos_UI": at + "Pos_UI"},
            box(3.6, 3.4, 1.5),
        ],
        "children": [
            {"name": "Active", "transform": t(0, 0), "components": [sprite("Atlas_Seasonal", f"Seasonal_Stall_{idx}", 0)]},
            {"name": "Lock", "transform": t(0, 0),
             "components": [sprite("Atlas_Seasonal", f"Seasonal_Stall_{idx}", 0, material="GrayScaleFacility")],
             "children": [
                 {"name": "Icon", "transform": t(0, 1.6), "components": [sprite("Atlas_UI_Common", "Common_Icon_Lock", 6)]},
                 {"name": "Reddot", "active": False, "transform": t(0.9, 2.4),
                  "components": [sprite("Atlas_UI_Common", "Common_Icon_RedDot", 7)]},
             ]},
            {"name": "Box", "active": False, "transform": t(0, 0.6),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Arrow_Down", 6)]},
            {"name": "FxOpen", "active": False, "transform": t(0, 1.5),
             "components": [sprite("Atlas_UI_Common", "Fx_Star", 8)]},
            {"name": "Pos_Currency", "transform": t(0, 3.6)},
            {"name": "Pos_Start", "transform": t(side * 2.0, -1.0)},
            {"name": "Pos_Box", "transform": t(side * 2.0, -0.5)},
            {"name": "Pos_UI", "transform": t(0, 2.8)},
        ],
    }


def manager(theme, idx, facility_idx, free_slot):
    if facility_idx > 0:
        fx, fy = FACILITY_POS[facility_idx - 1]
        x, y = fx + (1.8 if fx < 0 else -1.8), fy + 0.2
    else:
        x, y = FREE_MANAGER_POS[free_slot % len(FREE_MANAGER_POS)]
    name = f"Manager_{idx}"
    return {
        "name": name,
        "transform": t(x, y, -0.1),
        "components": [
            {"type": "SeasonalManager", "idx": idx, "charRoot": f"Managers/{name}/Char",
             "tr_Pos_UI": f"Managers/{name}/Pos_UI"},
            box(1.2, 1.8, 0.8),
        ],
        "children": [{"name": "Char", "transform": t(0, 0)}, {"name": "Pos_UI", "transform": t(0, 2.2)}],
    }


def delivery_template():
    return {
        "name": "DeliveryTemplate",
        "active": False,
        "transform": t(0, 0, -0.2),
        "components": [
            {"type": "SeasonalDelivery", "charRoot": "DeliveryTemplate/Char", "obj_Carry": "DeliveryTemplate/Carry",
             "obj_Unlock": "DeliveryTemplate/Box", "tr_Pos_UI": "DeliveryTemplate/Pos_UI"},
            box(1.2, 1.2, 0.5),
        ],
        "children": [
            {"name": "Char", "transform": t(0, 0),
             "components": [sprite("Atlas_Seasonal", "Seasonal_DeliveryCat", 5)]},
            {"name": "Carry", "active": False, "transform": t(0, 1.3),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Arrow_Down", 6)]},
            {"name": "Box", "active": False, "transform": t(0, 0.4),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Lock", 6)]},
            {"name": "Pos_UI", "transform": t(0, 1.8)},
        ],
    }


def deco(shop_idx):
    x, y = DECOS[shop_idx]
    name = f"Package_{shop_idx}"
    at = f"Decos/{name}/"
    return {
        "name": name,
        "transform": t(x, y),
        "components": [
            {"type": "SeasonalPackageDeco", "shopIdx": shop_idx, "obj_Lock": at + "Lock", "obj_Open": at + "Open",
             "obj_UI": at + "Label", "obj_FxOpen": at + "FxOpen", "col_Touch": at[:-1]},
            box(2, 2, 0.5),
        ],
        "children": [
            {"name": "Lock", "active": False, "transform": t(0, 0),
             "components": [sprite("Atlas_Seasonal", "Seasonal_Booth_Lock", 1)]},
            {"name": "Open", "active": False, "transform": t(0, 0),
             "components": [sprite("Atlas_Seasonal", "Seasonal_Booth", 1)]},
            {"name": "Label", "active": False, "transform": t(0, 1.8),
             "components": [sprite("Atlas_UI_Common", "Common_Icon_Lock", 6)]},
            {"name": "FxOpen", "active": False, "transform": t(0, 1.0),
             "components": [sprite("Atlas_UI_Common", "Fx_Star", 8)]},
        ],
    }


def stage(manager_list):
    gx, gy = GRID_MIN
    w, h = GRID_SIZE
    ground = [{"x": gx, "y": y, "width": w, "height": 1, "tile": "Tile_Grass"} for y in range(gy, gy + h)]
    free = 0
    figures = []
    for theme, idx, fac in manager_list:
        figures.append(manager(theme, idx, fac, free))
        if fac <= 0:
            free += 1
    return {
        "name": "Stage_Seasonal_1",
        "transform": t(0, 0),
        "components": [
            {"type": "InGameSeasonalStage", "obj_BG": "Grid", "parent_Characters": "Characters",
             "parent_Facilities": "Facilities", "pos_CurrencyEnd": "Collector",
             "list_Facilities": [f"Facilities/Facility_{i}" for i in range(1, 6)],
             "list_Managers": [f"Managers/Manager_{idx}" for _, idx, _ in manager_list],
             "coinAds": "CoinAds", "list_EndPos": [f"EndPoints/End_{k}" for k in range(len(END_POS))],
             "deliveryTemplate": "DeliveryTemplate", "ingameAstar": "Astar"},
            # The camera centres each stall's foot on its way up, the last one included; it starts on the first.
            {"type": "InGameSeasonalCameraPadding", "camZoom": 10, "cameraMinYPadding": -3,
             "cameraMaxYPadding": FACILITY_POS[-1][1], "camStartY": FACILITY_POS[0][1]},
        ],
        "children": [
            {"name": "Grid", "transform": t(0, 0), "components": [{"type": "Grid", "cellSize": [1, 1, 0]}],
             "children": [{"name": "Ground", "transform": t(0, 0),
                           "components": [{"type": "Tilemap", "atlas": "Atlas_InGame", "tiles": ground},
                                          {"type": "TilemapRenderer", "sortingOrder": -30}]}]},
            {"name": "Astar", "transform": t(gx + w / 2, gy + h / 2),
             "components": [{"type": "InGameAstar", "MapGrid": "Grid", "ObstacleMap": "Grid/Ground",
                             "GridWorldSize": [w, h, 0]}]},
            {"name": "Facilities", "transform": t(0, 0), "children": [facility(i) for i in range(1, 6)]},
            {"name": "Managers", "transform": t(0, 0), "children": figures},
            {"name": "Decos", "transform": t(0, 0), "children": [deco(s) for s in sorted(DECOS)]},
            {"name": "EndPoints", "transform": t(0, 0),
             "children": [{"name": f"End_{k}", "transform": t(x, y)} for k, (x, y) in enumerate(END_POS)]},
            {"name": "Collector", "transform": t(*COLLECTOR),
             "components": [sprite("Atlas_Seasonal", "Seasonal_Collector", -1)]},
            {"name": "CoinAds", "transform": t(*COIN_ADS),
             "components": [{"type": "SeasonalCoinAds", "charRoot": "CoinAds/Char", "tr_Pos_UI": "CoinAds/Pos_UI"},
                            box(1.2, 1.8, 0.8)],
             # The coin bubble and its ring hang clear above the star over the character's head, a little to the
             # left, clear of the first stall.
             "children": [{"name": "Char", "transform": t(0, 0)}, {"name": "Pos_UI", "transform": t(-0.2, 2.8)}]},
            {"name": "Characters", "transform": t(0, 0)},
            delivery_template(),
        ],
    }


def figure(name, tint):
    return {"name": name, "transform": t(0, 0),
            "components": [sprite("Atlas_Character", "ManagerFigure_Idle_Front", 5, color=tint)]}


def btn(name, sprite, pos, size, children):
    return ui(name, rect(pos, size), [image(sprite, raycast=True, sliced=True), {"type": "Button"},
                                      {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"}],
              children)


def offline_popup():
    """The income earned while away: claim it, or five times it for gems."""
    at = "Panel/"
    return {
        "name": "PopupSeasonalOffline", "layer": 5, "transform": rect(anchor=(0, 0), anchor_max=(1, 1)),
        "components": [
            {"type": "PopupSeasonalOffline", "uiType": 2, "btn_Close": None, "text_Income": at + "Income/text_Income",
             "slider_Time": at + "slider_Time", "text_Time": at + "text_Time", "btn_Gem": at + "btn_Gem",
             "text_GemMultiple": at + "btn_Gem/text_GemMultiple", "text_GemPrice": at + "btn_Gem/text_GemPrice",
             "btn_Reward": at + "btn_Reward"},
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
            {"type": "GraphicRaycaster"},
            {"type": "Animator", "controller": "UIPopup"},
        ],
        "children": [
            ui("Dim", rect(anchor=(0, 0), anchor_max=(1, 1)), [image(color="#000000A6", raycast=True)]),
            ui("Panel", rect((0, 0), (860, 820)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                ui("Title", rect((0, 320), (760, 90)), text(54, bold=True, key="str_offline_title")),
                ui("Desc", rect((0, 220), (760, 100)), text(34, key="str_seasonal_offline_desc")),
                ui("Income", rect((0, 90), (460, 130)), [image("Common_Frame_Panel", sliced=True)], [
                    ui("Icon", rect((-160, 0), (96, 96)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Spawner")]),
                    ui("text_Income", rect((50, 0), (320, 100)), text(60, bold=True)),
                ]),
                # The bar needs a fill for its value to show: the time away against the most that pays.
                ui("slider_Time", rect((0, -40), (620, 36)), [
                    {"type": "Slider", "fillRect": at + "slider_Time/Fill Area/Fill", "interactable": False,
                     "minValue": 0, "maxValue": 1, "value": 0}], [
                    ui("Background", rect(anchor=(0, 0), anchor_max=(1, 1)), [image("Common_Progress_Bg", sliced=True)]),
                    ui("Fill Area", rect(anchor=(0, 0), anchor_max=(1, 1)), None, [
                        ui("Fill", rect(anchor=(0, 0), anchor_max=(1, 1)),
                           [image("Common_Progress_Fill_Green", sliced=True)])]),
                ]),
                ui("text_Time", rect((0, -95), (620, 56)), text(34)),
                btn("btn_Reward", "Common_Btn_Green", (-200, -250), (340, 130), [
                    ui("Label", rect((0, 0), (300, 110)), text(46, "#FFFFFF", True, "str_offline_claim"))]),
                btn("btn_Gem", "Common_Btn_Yellow", (200, -250), (340, 130), [
                    ui("text_GemMultiple", rect((0, 28), (300, 56)), text(34, bold=True)),
                    ui("Icon", rect((-70, -28), (48, 48)), [image("Common_Icon_Goods_Gem")]),
                    ui("text_GemPrice", rect((30, -28), (160, 56)), text(36, bold=True)),
                ]),
            ]),
        ],
    }


def entry_popup():
    """The way into the season: its theme, the time left and Enter; or the countdown to the next season."""
    at = "Panel/"
    return {
        "name": "PopupSeasonalEntry", "layer": 5, "transform": rect(anchor=(0, 0), anchor_max=(1, 1)),
        "components": [
            {"type": "PopupSeasonalEntry", "uiType": 2, "btn_Close": at + "btn_Close", "text_Title": at + "text_Title",
             "text_Title_Shadow": at + "text_Title_Shadow", "obj_Time": at + "Time",
             "text_RemainTime": at + "Time/text_RemainTime", "obj_Reward": at + "Reward", "obj_Wait": at + "Wait",
             "text_WaitTime": at + "Wait/text_WaitTime", "btn_Entry": at + "btn_Entry"},
            {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
            {"type": "GraphicRaycaster"},
            {"type": "Animator", "controller": "UIPopup"},
        ],
        "children": [
            ui("Dim", rect(anchor=(0, 0), anchor_max=(1, 1)), [image(color="#000000A6", raycast=True)]),
            ui("Panel", rect((0, 0), (860, 760)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                ui("text_Title_Shadow", rect((4, 276), (760, 100)), text(60, "#00000060", True)),
                ui("text_Title", rect((0, 280), (760, 100)), text(60, bold=True)),
                ui("Time", rect((0, 170), (600, 70)), None, [
                    ui("Icon", rect((-200, 0), (56, 56)), [image("Common_Icon_Alarm_Notice")]),
                    ui("text_RemainTime", rect((40, 0), (420, 66)), text(40, bold=True)),
                ]),
                ui("Reward", rect((0, 10), (700, 200)), [image("Common_Frame_Panel", sliced=True)], [
                    ui("Icon", rect((0, 0), (140, 140)), [image("Atlas_UI_Dynamic/Dynamic_Icon_Spawner")])]),
                ui("Wait", rect((0, 40), (700, 200)), None, [
                    ui("Label", rect((0, 40), (660, 70)), text(40, key="str_seasonal_entry_wait")),
                    ui("text_WaitTime", rect((0, -40), (660, 80)), text(56, bold=True)),
                ], active=False),
                btn("btn_Entry", "Common_Btn_Green", (0, -230), (380, 130), [
                    ui("Label", rect((0, 0), (340, 110)), text(50, "#FFFFFF", True, "str_seasonal_entry_enter"))]),
                ui("btn_Close", rect((-40, -40), (96, 96), anchor=(1, 1)),
                   [image("Common_Icon_Close", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}]),
            ]),
        ],
    }


# How far below Pos_UI (2.8 over the stall's foot) the gauge hangs, in heights of its 40-unit rect at the world canvas's
# hundredth of a unit: its middle 1.35 under the foot.
GAUGE_PIVOT_Y = 0.5 + (2.8 + 1.35) / (40 * 0.01)


def facility_panel():
    """The production gauge of a working facility, and the claim bubble of a full manual one. The panel hangs from the
    stall's Pos_UI (shared with the upgrade panel) but its pivot puts it under the stall's foot, its claim bubble clear
    below the stall's tap area: above the roof, under the stock, the second stall's gauge stood under the HUD's top bar
    at the view the stage opens on (the first stall's foot) and faded."""
    def r(size, pos=(0, 0)):
        return {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    return {
        "name": "SeasonalFacilityUI", "layer": 5, "transform": dict(r((160, 40)), pivot=[0.5, GAUGE_PIVOT_Y]),
        "components": [{"type": "SeasonalFacilityUI", "Ani": None, "TrackingPos": False,
                        "obj_Progress": "obj_Progress", "img_Gauge": "obj_Progress/img_Gauge",
                        "img_FacilityIcon": "obj_Progress/img_FacilityIcon", "img_ClaimIcon": "obj_Claim/Icon",
                        "obj_Reddot": "obj_Reddot", "obj_Claim": "obj_Claim", "btn_Claim": "obj_Claim",
                        "text_Claim": "obj_Claim/text_Claim"}],
        "children": [
            {"name": "obj_Progress", "transform": r((160, 34)),
             "components": [image("Common_Progress_Bg", sliced=True)],
             "children": [{"name": "img_Gauge", "transform": r((150, 24), (0, 0)),
                           "components": [{"type": "Image", "sprite": "Atlas_UI_Common/Common_Progress_Fill_Green",
                                           "color": "#FFFFFF", "raycastTarget": False,
                                           "fields": {"type": 3, "fillMethod": 0, "fillAmount": 0}}]},
                          {"name": "img_FacilityIcon", "transform": r((48, 48), (-100, 0)),
                           "components": [{"type": "Image", "color": "#FFFFFF", "raycastTarget": False,
                                           "preserveAspect": True}]}]},
            {"name": "obj_Reddot", "active": False, "transform": r((36, 36), (86, 20)),
             "components": [image("Common_Icon_RedDot")]},
            {"name": "obj_Claim", "active": False, "transform": r((200, 80), (0, 70)),
             "components": [image("Common_Btn_Yellow", raycast=True, sliced=True), {"type": "Button"},
                            {"type": "ButtonScale"}],
             "children": [{"name": "Icon", "transform": r((52, 52), (-60, 0)),
                           "components": [image("Atlas_UI_Dynamic/Dynamic_Icon_Spawner")]},
                          {"name": "text_Claim", "transform": r((130, 70), (28, 0)), "components": text(36, bold=True)}]},
        ],
    }


def write(path, data):
    os.makedirs(os.path.dirname(os.path.join(ASSETS, path)), exist_ok=True)
    files.write_json(os.path.join(ASSETS, path), data, indent=1)


def dim_art():
    """The upgrade presentation's dim: a plain white square, one world unit, tinted black at run time."""
    folder = os.path.join(ASSETS, 'art', 'Atlas_InGame')
    os.makedirs(folder, exist_ok=True)
    files.write_text(os.path.join(folder, 'Seasonal_Dim.svg'),
                     '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" '
                     'data-pivot="0.5 0.5" data-ppu="16">\n<rect width="16" height="16" fill="#FFFFFF"/>\n</svg>\n')
    files.add_sprites('Atlas_InGame', ['Seasonal_Dim'])


def main():
    dim_art()
    manager_list = managers()
    write('Stage_Seasonal_1.json', stage(manager_list))
    for theme, idx, _ in manager_list:
        write(f'Manager_{idx}.json', figure(f'Manager_{idx}', MANAGER_TINT.get(theme, "#FFFFFF")))
    coin = figure('Seasonal_Coin', "#FFD54A")
    coin["children"] = [{"name": "Fx_ItemActive", "active": False, "transform": t(0, 1.2),
                         "components": [sprite("Atlas_UI_Common", "Fx_Star", 8)]}]
    write('Seasonal_Coin.json', coin)
    write(os.path.join('UI', 'Popup', 'PopupSeasonalOffline.json'), offline_popup())
    write(os.path.join('UI', 'Popup', 'PopupSeasonalEntry.json'), entry_popup())
    write('SeasonalFacilityUI.json', facility_panel())


if __name__ == '__main__':
    main()
