"""The sniper lobby's weapon and upgrade tabs (the panels under Body/contents_Weapon and
Body/contents_PointUpgrade of the lobby page). ui is the template module with the shared node helpers."""

NIGHT = "#3B3350"
PARCHMENT = "#F4E6C8"
RARE_CARDS = 5
EPIC_CARDS = 4
LEVEL_PIPS = 12
DRAWING_SIZE = (210, 79)


def _stat_row(ui, at, name, y):
    p = f"{at}{name}/"
    comp = {"type": "SniperContents_Weapon_Info", "img_Icon": p + "img_Icon", "text_Name": p + "text_Name",
            "text_Value": p + "text_Value", "slider_Gauge": p + "slider_Gauge", "img_Gauge": p + "slider_Gauge/Fill"}
    return ui.ui(name, ui.rect((0, y), (900, 56)), [comp], [
        ui.ui("img_Icon", ui.rect((-410, 0), (52, 52)), [ui.image("Common_Icon_SNiperInfo01")]),
        ui.ui("text_Name", ui.rect((-250, 0), (250, 52)), ui.text(34, ui.CREAM, True)),
        ui.ui("text_Value", ui.rect((-40, 0), (150, 52)), ui.text(36, "#F2B632", True)),
        ui.slider("slider_Gauge", (240, 0), (400, 26), "Common_Progress_Fill_Green", p + "slider_Gauge"),
    ])


def _card_parts(ui):
    return [
        ui.ui("obj_Select", ui.rect((0, 0), (0, 0), (0, 0), (1, 1)), [ui.image(color="#F2B632A0")], active=False),
        ui.ui("obj_UnlockEff", ui.rect((0, 0), (0, 0), (0, 0), (1, 1)), [ui.image(color="#FFF8E880")], active=False),
        ui.ui("obj_Lock", ui.rect((-50, 60), (48, 48), (0.5, 0.5)), [ui.image("Common_Icon_Lock")]),
        ui.ui("obj_Reddot", ui.rect((-16, -16), (36, 36), (1, 1)), [ui.image("Common_Icon_RedDot")], active=False),
    ]


def _rare_card(ui, at, i):
    name = f"Card_{i}"
    p = f"{at}{name}/"
    comp = {"type": "Item_Weapon_Rare", "btn_Select": p[:-1], "img_Icon": p + "img_Icon", "obj_Select": p + "obj_Select",
            "obj_Lock": p + "obj_Lock", "text_Lock": p + "text_Lock", "obj_Reddot": p + "obj_Reddot",
            "obj_UnlockEff": p + "obj_UnlockEff"}
    children = _card_parts(ui)
    children.insert(2, ui.ui("img_Icon", ui.rect((0, 0), (170, 64)), [ui.image("Atlas_UI_Sniper/Sniper_Gun_1")]))
    children.append(ui.ui("text_Lock", ui.rect((0, -70), (170, 40)), ui.text(26, ui.CREAM, True), active=False))
    return ui.ui(name, ui.rect((0, 0), (180, 190)),
                 [ui.image("Common_Frame_Panel", "#58ADE8", raycast=True, sliced=True), {"type": "Button"},
                  {"type": "ButtonScale"}, comp], children)


def _epic_card(ui, at, i):
    name = f"Card_{i}"
    p = f"{at}{name}/"
    comp = {"type": "Item_Weapon_Epic", "btn_Select": p[:-1], "obj_Select": p + "obj_Select", "obj_Lock": p + "obj_Lock",
            "text_Lock": p + "text_Lock", "obj_InappBG": p + "obj_InappBG", "obj_Reddot": p + "obj_Reddot",
            "parent_Weapon": p + "parent_Weapon"}
    children = [ui.ui("obj_InappBG", ui.rect((0, 0), (0, 0), (0, 0), (1, 1)), [ui.image(color="#F2B63260")],
                      active=False)]
    children += _card_parts(ui)
    children.insert(3, ui.ui("parent_Weapon", ui.rect((0, 20), DRAWING_SIZE)))
    children.append(ui.ui("text_Lock", ui.rect((0, -80), (420, 46)), ui.text(30, ui.CREAM, True)))
    return ui.ui(name, ui.rect((0, 0), (470, 230)),
                 [ui.image("Common_Frame_Panel", "#9464D4", raycast=True, sliced=True), {"type": "Button"},
                  {"type": "ButtonScale"}, comp], children)


def _grid(ui, name, cell, cards, active):
    return ui.ui(name, ui.rect((0, -1470), (1020, 560), (0.5, 1)),
                 [{"type": "GridLayoutGroup", "cellSize": list(cell), "spacing": [16, 16], "childAlignment": 1}],
                 cards, active=active)


def weapon_panel(ui, at):
    """at: the panel's path from the page root, with a trailing slash."""
    d = at + "Detail/"
    comp = {"type": "SniperContents_Weapon", "text_Name": d + "text_Name", "img_Weapon": d + "img_Weapon",
            "btn_Upgrade": d + "btn_Upgrade", "btn_Ads": d + "btn_Ads", "btn_Gem": d + "btn_Gem",
            "text_UpgradePrice": d + "btn_Upgrade/text_UpgradePrice", "text_GemPrice": d + "btn_Gem/text_GemPrice",
            "text_UnlockDesc": d + "text_UnlockDesc",
            "list_WeaponGrade": [d + f"Levels/Level_{i}" for i in range(LEVEL_PIPS)],
            "obj_UpgradeEff": d + "obj_UpgradeEff", "info_Dmg": d + "info_Dmg", "info_ZoomIn": d + "info_ZoomIn",
            "info_BulletCount": d + "info_BulletCount", "info_Hp": d + "info_Hp",
            "list_Toggles": [at + "Grades/Grade_0", at + "Grades/Grade_1"],
            "obj_Weapon_Rare": at + "obj_Weapon_Rare", "obj_Weapon_Epic": at + "obj_Weapon_Epic",
            "list_RareItems": [at + f"obj_Weapon_Rare/Card_{i}" for i in range(RARE_CARDS)],
            "list_EpicItems": [at + f"obj_Weapon_Epic/Card_{i}" for i in range(EPIC_CARDS)]}
    pips = [ui.ui(f"Level_{i}", ui.rect((-(LEVEL_PIPS - 1) * 30 + i * 60, 0), (46, 46)),
                  [ui.image("Common_Icon_Level_Disable")]) for i in range(LEVEL_PIPS)]
    # Below the page's currency counters (their row ends 321 below the top), so the rifle's name stays clear.
    detail = ui.ui("Detail", ui.rect((0, -680), (1000, 700), (0.5, 1)),
                   [ui.image("Common_Frame_Panel", NIGHT + "E0", sliced=True)], [
        ui.ui("text_Name", ui.rect((0, 300), (900, 70)), ui.text(50, "#F2B632", True)),
        ui.ui("obj_UpgradeEff", ui.rect((0, 180), (600, 220)), [ui.image(color="#F2B63250")], active=False),
        ui.ui("img_Weapon", ui.rect((0, 180), (512, 192)), [ui.image("Atlas_UI_Sniper/Sniper_Gun_1")]),
        ui.ui("Levels", ui.rect((0, 70), (900, 50)), None, pips),
        _stat_row(ui, d, "info_Dmg", 10),
        _stat_row(ui, d, "info_ZoomIn", -50),
        _stat_row(ui, d, "info_BulletCount", -110),
        _stat_row(ui, d, "info_Hp", -170),
        ui.ui("text_UnlockDesc", ui.rect((0, -225), (900, 46)), ui.text(30, ui.CREAM, True), active=False),
        ui.tutorial_target(ui.btn("btn_Upgrade", "Common_Btn_Green", (0, -295), (420, 100), [
            ui.ui("Label", ui.rect((-70, 0), (240, 80)), ui.text(38, "#FFFFFF", True, "str_sniper_weapon_upgrade")),
            ui.ui("Icon", ui.rect((80, 0), (52, 52)), [ui.image("Atlas_UI_Dynamic/Dynamic_Icon_Currency_27")]),
            ui.ui("text_UpgradePrice", ui.rect((150, 0), (110, 60)), ui.text(36, "#FFFFFF", True))])),
        ui.btn("btn_Gem", "Common_Btn_Yellow", (0, -295), (420, 100), [
            ui.ui("Label", ui.rect((-70, 0), (240, 80)), ui.text(38, ui.INK, True, "str_sniper_weapon_open")),
            ui.ui("Icon", ui.rect((80, 0), (52, 52)), [ui.image("Common_Icon_Goods_Gem")]),
            ui.ui("text_GemPrice", ui.rect((150, 0), (110, 60)), ui.text(36, ui.INK, True))]),
        dict(ui.btn("btn_Ads", "Common_Btn_Blue", (300, -295), (200, 100), [
            ui.ui("text_Value", ui.rect((0, 0), (180, 60)), ui.text(34, "#FFFFFF", True))]), active=False),
    ])
    detail["children"][-1]["components"].append({"type": "ButtonAdsTicket", "text_Value": d + "btn_Ads/text_Value", "img_Icon": None})
    grades = ui.ui("Grades", ui.rect((0, -1100), (700, 90), (0.5, 1)), [{"type": "ToggleGroup"}], [
        ui.ui(f"Grade_{i}", ui.rect((-170 + 340 * i, 0), (320, 86)),
              [ui.image("Common_Tab_Off", raycast=True, sliced=True),
               {"type": "Toggle", "group": at + "Grades", "isOn": i == 0, "graphic": at + f"Grades/Grade_{i}/On"}],
              [ui.ui("On", ui.rect((0, 0), (0, 0), (0, 0), (1, 1)), [ui.image("Common_Tab_On", sliced=True)]),
               ui.label(key, 36, ui.INK, (300, 80))])
        for i, key in enumerate(["str_sniper_grade_rare", "str_sniper_grade_epic"])])
    rare = _grid(ui, "obj_Weapon_Rare", (180, 190), [_rare_card(ui, at + "obj_Weapon_Rare/", i) for i in range(RARE_CARDS)],
                 True)
    epic = _grid(ui, "obj_Weapon_Epic", (470, 230), [_epic_card(ui, at + "obj_Weapon_Epic/", i) for i in range(EPIC_CARDS)],
                 False)
    return comp, [backdrop(ui), detail, grades, rare, epic]


def upgrade_panel(ui, at):
    b = at + "obj_BottomUpInfo/"
    s = at + "Ladder/"
    comp = {"type": "SniperContents_PointUpgrade", "scroll": at + "Ladder", "item_SniperUpgrade": at + "item_SniperUpgrade",
            "rect_Dim_BG": at + "Ladder/rect_Dim_BG", "obj_BottomUpInfo": at + "obj_BottomUpInfo",
            "img_Icon": b + "img_Icon", "text_Name": b + "text_Name", "text_Value_Before": b + "text_Value_Before",
            "text_Value_After": b + "text_Value_After", "img_Value_ArrowIcon": b + "img_Value_ArrowIcon",
            "btn_Upgrade": b + "btn_Upgrade", "btn_Upgrade_Gem": b + "btn_Upgrade_Gem",
            "text_Cost": b + "btn_Upgrade/text_Cost", "text_Cost_Gem": b + "btn_Upgrade_Gem/text_Cost_Gem"}
    n = at + "item_SniperUpgrade/"
    node = ui.ui("item_SniperUpgrade", dict(ui.rect((0, 0), (800, 150), (0, 0)), pivot=[0.5, 0.5]),
                 [{"type": "Item_SniperUpgrade", "text_Step": n + "Info/img_StepFrame/text_Step",
                   "text_Name": n + "Info/text_Name", "text_Value": n + "Info/text_Value", "img_Icon": n + "Info/img_Icon",
                   "img_StepFrame": n + "Info/img_StepFrame", "obj_GaugeActive": n + "obj_GaugeActive",
                   "obj_GaugeDisable": n + "obj_GaugeDisable", "obj_Eff": n + "Info/obj_Eff",
                   "obj_Eff2": n + "Info/obj_Eff2", "rect_Info": n + "Info"}], [
        ui.ui("obj_GaugeDisable", ui.rect((-300, 75), (16, 80)), [ui.image(color="#737A86")]),
        ui.ui("obj_GaugeActive", ui.rect((-300, 75), (16, 80)), [ui.image(color="#6CBF4F")]),
        ui.ui("Info", ui.rect((0, 0), (760, 110)), [ui.image("Common_Frame_Panel", PARCHMENT, sliced=True)], [
            ui.ui("obj_Eff", ui.rect((0, 0), (780, 130)), [ui.image(color="#F2B63270")], active=False),
            ui.ui("obj_Eff2", ui.rect((0, 0), (780, 130)), [ui.image(color="#58ADE870")], active=False),
            ui.ui("img_StepFrame", ui.rect((-300, 0), (96, 96)), [ui.image("Common_Frame_UpgradeBox01")], [
                ui.ui("text_Step", ui.rect((0, 0), (90, 60)), ui.text(36, ui.INK, True))]),
            ui.ui("img_Icon", ui.rect((-190, 0), (80, 80)), [ui.image("Atlas_UI_Dynamic/Dynamic_Icon_Sniper_Upgrade1")]),
            ui.ui("text_Name", ui.rect((40, 0), (380, 60)), ui.text(30, ui.INK, True)),
            ui.ui("text_Value", ui.rect((280, 0), (150, 60)), ui.text(38, "#3F7A4A", True)),
        ]),
    ], active=False)
    ladder = ui.ui("Ladder", ui.rect((0, -250), (1000, 1180), (0.5, 1)),
                   [ui.image(color=NIGHT + "C0", raycast=True), {"type": "RectMask2D"},
                    {"type": "RecycleScrollRect", "content": s + "Content", "horizontal": False, "vertical": True,
                     "DivCnt": 1, "Reverse": True, "SlotObjectT": at + "item_SniperUpgrade"}], [
        ui.ui("Content", dict(ui.rect((0, 0), (1000, 0), (0.5, 0)), pivot=[0.5, 0])),
        ui.ui("rect_Dim_BG", dict(ui.rect((0, 0), (0, 1180), (0, 1), (1, 1)), pivot=[0.5, 1]),
              [image_dim(ui)]),
    ])
    ladder["transform"]["pivot"] = [0.5, 1]
    bottom = ui.ui("obj_BottomUpInfo", ui.rect((0, 360), (1000, 240), (0.5, 0)),
                   [ui.image("Common_Frame_Panel", PARCHMENT, sliced=True)], [
        ui.ui("img_Icon", ui.rect((-400, 40), (100, 100)), [ui.image("Atlas_UI_Dynamic/Dynamic_Icon_Sniper_Upgrade1")]),
        ui.ui("text_Name", ui.rect((-120, 70), (420, 60)), ui.text(38, ui.INK, True)),
        ui.ui("text_Value_Before", ui.rect((-220, 10), (200, 60)), ui.text(40, ui.INK, True)),
        ui.ui("img_Value_ArrowIcon", ui.rect((-90, 10), (48, 48)), [ui.image("Common_Icon_Arrow_Up")]),
        ui.ui("text_Value_After", ui.rect((40, 10), (200, 60)), ui.text(40, "#3F7A4A", True)),
        ui.btn("btn_Upgrade", "Common_Btn_Green", (0, -70), (420, 96), [
            ui.ui("Icon", ui.rect((-60, 0), (56, 56)), [ui.image("Atlas_UI_Dynamic/Dynamic_Icon_Currency_26")]),
            ui.ui("text_Cost", ui.rect((40, 0), (150, 60)), ui.text(38, "#FFFFFF", True))]),
        ui.btn("btn_Upgrade_Gem", "Common_Btn_Yellow", (0, -70), (420, 96), [
            ui.ui("Icon", ui.rect((-60, 0), (56, 56)), [ui.image("Common_Icon_Goods_Gem")]),
            ui.ui("text_Cost_Gem", ui.rect((40, 0), (150, 60)), ui.text(38, ui.INK, True))]),
    ])
    return comp, [backdrop(ui), ladder, node, bottom]


def backdrop(ui):
    """Covers the battle scene behind the tab, and keeps taps off it."""
    return ui.ui("Backdrop", ui.rect((0, 0), (0, 0), (0, 0), (1, 1)), [ui.image(color=NIGHT + "F2", raycast=True)])


def image_dim(ui):
    return ui.image(color="#1A1422A0")
