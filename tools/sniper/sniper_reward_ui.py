"""The reward-box page after a won bonus stage, and the page that presents a new rifle. ui is the template
module with the shared node helpers."""

NIGHT = "#3B3350"
BOXES = 9
KEYS = 3


def _box(ui, at, i):
    name = f"Box_{i}"
    p = f"{at}{name}/"
    comp = {"type": "Item_SniperRewardBox", "btn_Open": p[:-1], "obj_Close": p + "obj_Close", "obj_Open": p + "obj_Open",
            "obj_Glow": p + "obj_Glow", "obj_Check": p + "obj_Check", "rect_RewardHolder": p + "rect_RewardHolder",
            "img_RewardIcon": p + "rect_RewardHolder/img_RewardIcon",
            "text_Count": p + "rect_RewardHolder/text_Count"}
    return ui.ui(name, ui.rect((0, 0), (250, 250)), [ui.image(color="#FFFFFF01", raycast=True), {"type": "Button"}, comp], [
        ui.ui("obj_Glow", ui.rect((0, 0), (240, 240)), [ui.image("Common_Frame_Panel", "#F2B63260", sliced=True)]),
        ui.ui("obj_Close", ui.rect((0, -10), (190, 170)), [ui.image("Atlas_UI_Dynamic/Box_Rare_Bottom")], [
            ui.ui("Lid", ui.rect((0, 60), (200, 90)), [ui.image("Atlas_UI_Dynamic/Box_Rare_Top_1")])]),
        ui.ui("obj_Open", ui.rect((0, -10), (190, 170)), [ui.image("Atlas_UI_Dynamic/Box_Rare_Bottom")], [
            ui.ui("Lid", ui.rect((0, 90), (200, 90)), [ui.image("Atlas_UI_Dynamic/Box_Rare_Top_2")])], active=False),
        ui.ui("rect_RewardHolder", ui.rect((0, 0), (200, 200)), None, [
            ui.ui("img_RewardIcon", ui.rect((0, 10), (120, 120)), [ui.image()]),
            ui.ui("text_Count", ui.rect((0, -70), (220, 56)), ui.text(40, ui.CREAM, True)),
        ], active=False),
        ui.ui("obj_Check", ui.rect((80, -80), (56, 56)), [ui.image("Common_Icon_Check")], active=False),
    ])


def reward_page():
    import make_sniper_templates as ui
    b = "Body/"
    comp = {"type": "PageSniperReward", "uiType": 1, "btn_Close": None, "text_WeaponName": b + "Weapon/text_WeaponName",
            "parent_Weapon": b + "Weapon/parent_Weapon",
            "list_RewardBoxes": [b + f"Boxes/Box_{i}" for i in range(BOXES)],
            "list_Keys": [b + "obj_KeyArea/Keys/Key_0"], "obj_KeyArea": b + "obj_KeyArea",
            "btn_Confirm": b + "btn_Confirm", "btn_AdsKey": b + "btn_AdsKey", "btn_GemKey": b + "btn_GemKey",
            "text_GemPrice": b + "btn_GemKey/text_GemPrice"}
    return {
        "name": "PageSniperReward", "layer": 5, "transform": ui.rect(**ui.FULL),
        "components": [comp, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1100},
                       {"type": "GraphicRaycaster"}],
        "children": [ui.ui("Body", ui.rect(**ui.FULL), [ui.image(color=NIGHT + "F2", raycast=True)], [
            ui.goods_row("Body/Goods", (0, -48), (0.5, 1), (240, 64)),
            ui.ui("Title", ui.rect((0, -135), (900, 90), (0.5, 1)), ui.text(56, "#F2B632", True, "str_sniper_reward_title")),
            ui.ui("Weapon", ui.rect((0, -400), (900, 420), (0.5, 1)), [ui.image("Common_Frame_Panel", "#9464D4A0", sliced=True)], [
                ui.ui("text_WeaponName", ui.rect((0, 170), (860, 70)), ui.text(44, ui.CREAM, True)),
                ui.ui("parent_Weapon", ui.rect((0, -20), (500, 190))),
            ]),
            ui.ui("Boxes", ui.rect((0, -1010), (820, 800), (0.5, 1)),
                  [{"type": "GridLayoutGroup", "cellSize": [250, 250], "spacing": [20, 20], "childAlignment": 4}],
                  [_box(ui, b + "Boxes/", i) for i in range(BOXES)]),
            ui.ui("obj_KeyArea", ui.rect((0, 260), (700, 120), (0.5, 0)), [ui.image(color="#2A2136C0")], [
                ui.ui("Label", ui.rect((-220, 0), (240, 80)), ui.text(36, ui.CREAM, True, "str_sniper_reward_keys")),
                ui.ui("Keys", ui.rect((120, 0), (400, 100)),
                      [{"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4}],
                      [ui.ui("Key_0", ui.rect((0, 0), (80, 80)), [ui.image("Atlas_UI_Dynamic/Dynamic_Icon_Currency_27")])]),
            ]),
            dict(ui.btn("btn_Confirm", "Common_Btn_Green", (0, 120), (420, 120),
                        [ui.label("str_sniper_reward_confirm", 46)], anchor=(0.5, 0)), active=False),
            dict(ui.btn("btn_AdsKey", "Common_Btn_Blue", (-240, 280), (400, 120), [
                ui.ui("Label", ui.rect((0, 20), (380, 60)), ui.text(34, "#FFFFFF", True, "str_sniper_reward_more_keys")),
                ui.ui("text_Value", ui.rect((0, -30), (300, 50)), ui.text(32, "#FFFFFF", True))], anchor=(0.5, 0)),
                 active=False),
            dict(ui.btn("btn_GemKey", "Common_Btn_Yellow", (240, 280), (400, 120), [
                ui.ui("Label", ui.rect((0, 20), (380, 60)), ui.text(34, ui.INK, True, "str_sniper_reward_more_keys")),
                ui.ui("Icon", ui.rect((-50, -30), (48, 48)), [ui.image("Common_Icon_Goods_Gem")]),
                ui.ui("text_GemPrice", ui.rect((30, -30), (120, 50)), ui.text(34, ui.INK, True))], anchor=(0.5, 0)),
                 active=False),
        ])],
    }


def ads_ticket(page):
    """The ad-key button's face."""
    ads = page["children"][0]["children"][-2]
    ads["components"].append({"type": "ButtonAdsTicket", "text_Value": "Body/btn_AdsKey/text_Value", "img_Icon": None})
    return page


def weapon_get_page():
    import make_sniper_templates as ui
    import sniper_tabs
    b = "Body/"
    rows = [sniper_tabs._stat_row(ui, b + "Stats/", name, y)
            for name, y in (("info_0", 90), ("info_1", 30), ("info_2", -30), ("info_3", -90))]
    comp = {"type": "PageSniperRewardGet", "uiType": 1, "btn_Close": b + "btn_Close", "text_Name": b + "text_Name",
            "img_Weapon": b + "img_Weapon"}
    return {
        "name": "PageSniperRewardGet", "layer": 5, "transform": ui.rect(**ui.FULL),
        "components": [comp, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1200},
                       {"type": "GraphicRaycaster"}],
        "children": [ui.ui("Body", ui.rect(**ui.FULL), [ui.image(color=NIGHT + "F5", raycast=True)], [
            ui.ui("Title", ui.rect((0, 420), (900, 100)), ui.text(60, "#F2B632", True, "str_gun_new")),
            ui.ui("text_Name", ui.rect((0, 300), (900, 80)), ui.text(50, ui.CREAM, True)),
            ui.ui("img_Weapon", ui.rect((0, 110), (640, 240)), [ui.image("Atlas_UI_Sniper/Sniper_Gun_101")]),
            ui.ui("Stats", ui.rect((0, -200), (940, 260)), [ui.image("Common_Frame_Panel", NIGHT, sliced=True)], rows),
            ui.btn("btn_Close", "Common_Btn_Green", (0, -450), (420, 120), [ui.label("str_sniper_reward_confirm", 46)]),
        ])],
    }
