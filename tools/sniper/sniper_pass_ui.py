"""The sniper pass page (a recycled list of steps with a cell per track) and the purchase popup of a paid
track. ui is the template module with the shared node helpers."""

NIGHT = "#3B3350"
PARCHMENT = "#F4E6C8"
VIP_CELLS = 2
SUMMARY_CELLS = 8
ARTICLE_UNUSED = ["img_BG", "img_BG_Weapon", "img_BG_MergeItem", "img_BG_LegendManager", "text_Name",
                  "btn_Tooltip", "obj_TooltipIcon", "btn_Info_Legend", "obj_BonusReward", "text_BonusRewardValue",
                  "obj_Frame_Weapon", "obj_Frame_MergeItem", "obj_Frame_Legend"]


def article(ui, name, at, pos, size=(130, 130)):
    """A reward cell with its icon, amount, red dot and tooltip; at is its path from the template root."""
    fields = {"img_Icon": f"{at}/img_Icon", "text_Value": f"{at}/text_Value", "obj_Reddot": f"{at}/obj_Reddot",
              "obj_Tooltip": f"{at}/obj_Tooltip", "text_Tooltip": f"{at}/obj_Tooltip/text_Tooltip"}
    fields.update({k: None for k in ARTICLE_UNUSED})
    return ui.ui(name, ui.rect(pos, size), [ui.image("Common_Frame_Panel", raycast=False, sliced=True),
                                             dict({"type": "ItemArticle"}, **fields)], [
        ui.ui("img_Icon", ui.rect((0, 10), (size[0] - 30, size[1] - 40)), [ui.image()]),
        ui.ui("text_Value", ui.rect((0, -size[1] / 2 + 20), (size[0], 40)), ui.text(28, ui.INK, True)),
        ui.ui("obj_Reddot", ui.rect((size[0] / 2 - 10, size[1] / 2 - 10), (34, 34)), [ui.image("Common_Icon_RedDot")],
              active=False),
        ui.ui("obj_Tooltip", ui.rect((0, size[1] / 2 + 60), (360, 110)), [ui.image("Common_Frame_Toast", sliced=True)],
              [ui.ui("text_Tooltip", ui.rect((0, 0), (340, 100)), ui.text(26, ui.CREAM))], active=False),
    ])


def _track_cell(ui, at, name, button, x, lock, check, cells):
    """One track's column of a row: the press area, the reward cells, its lock and its claimed mark."""
    children = [article(ui, cell, f"{at}{name}/{cell}", (cx, 0)) for cell, cx in cells]
    children += [ui.ui(lock, ui.rect((0, 0), (0, 0), (0, 0), (1, 1)), [ui.image(color="#1A1422A0")],
                       [ui.ui("Icon", ui.rect((0, 0), (48, 48)), [ui.image("Common_Icon_Lock")])]),
                 ui.ui(check, ui.rect((40, -40), (56, 56)), [ui.image("Common_Icon_Check")], active=False)]
    return ui.ui(name, ui.rect((x, 0), (150 * len(cells) + 10, 150)),
                 [ui.image(color="#FFFFFF01", raycast=True), {"type": "Button"}], children)


def top(node):
    """Hangs a node from its top edge."""
    node["transform"]["pivot"] = [0.5, 1]
    return node


def pass_row(ui, at):
    """at: the row template's path from the page root, with a trailing slash."""
    comp = {"type": "ItemSniperPass", "text_Stage": at + "text_Stage", "slider_Gauge": at + "slider_Gauge",
            "article_Free": at + "Free/Cell", "article_Premium": at + "Premium/Cell",
            "list_Vip": [at + f"Vip/Cell_{i}" for i in range(VIP_CELLS)],
            "list_Lock": [at + "Free/Lock", at + "Premium/Lock", at + "Vip/Lock"],
            "list_Check": [at + "Free/Check", at + "Premium/Check", at + "Vip/Check"],
            "btn_Reward_Normal": at + "Free", "btn_Reward_Premium": at + "Premium", "btn_Reward_VIP_1": at + "Vip",
            "btn_Reward_VIP_2": None}
    vip = [(f"Cell_{i}", -75 + 150 * i) for i in range(VIP_CELLS)]
    return ui.ui("item_Pass", dict(ui.rect((0, 0), (1000, 170), (0, 1)), pivot=[0.5, 0.5]), [comp], [
        ui.ui("Bg", ui.rect((0, 0), (980, 160)), [ui.image("Common_Frame_Panel", PARCHMENT, sliced=True)]),
        ui.slider("slider_Gauge", (-440, 0), (20, 150), "Common_Progress_Fill_Green", at + "slider_Gauge"),
        ui.ui("text_Stage", ui.rect((-360, 0), (120, 60)), ui.text(36, ui.INK, True)),
        _track_cell(ui, at, "Free", "btn_Reward_Normal", -180, "Lock", "Check", [("Cell", 0)]),
        _track_cell(ui, at, "Premium", "btn_Reward_Premium", 0, "Lock", "Check", [("Cell", 0)]),
        _track_cell(ui, at, "Vip", "btn_Reward_VIP_1", 280, "Lock", "Check", vip),
    ], active=False)


def pass_page():
    import make_sniper_templates as ui
    comp = {"type": "PageSniperPass", "uiType": 1, "btn_Close": "Body/btn_Close", "scroll": "Body/List",
            "item_Pass": "Body/item_Pass", "btn_Primium": "Body/Buttons/btn_Primium", "btn_VIP": "Body/Buttons/btn_VIP"}
    heads = [("str_sniper_pass_free", -180), ("str_sniper_pass_premium", 0), ("str_sniper_pass_vip", 280)]
    return {
        "name": "PageSniperPass", "layer": 5, "transform": ui.rect(**ui.FULL),
        "components": [comp, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 600},
                       {"type": "GraphicRaycaster"}],
        "children": [ui.ui("Body", ui.rect(**ui.FULL), [ui.image(color=NIGHT + "F2", raycast=True)], [
            ui.ui("Title", ui.rect((0, -90), (700, 100), (0.5, 1)), ui.text(56, "#F2B632", True, "str_sniper_pass")),
            ui.ui("Heads", ui.rect((0, -200), (1000, 70), (0.5, 1)), None,
                  [ui.ui(f"Head_{i}", ui.rect((x, 0), (260, 60)), ui.text(32, ui.CREAM, True, key))
                   for i, (key, x) in enumerate(heads)]),
            top(ui.ui("List", ui.rect((0, -250), (1000, 1380), (0.5, 1)),
                       [ui.image(color="#00000001", raycast=True), {"type": "RectMask2D"},
                        {"type": "RecycleScrollRect", "content": "Body/List/Content", "horizontal": False,
                         "vertical": True, "DivCnt": 1, "heightSpace": 10, "SlotObjectT": "Body/item_Pass"}],
                       [ui.ui("Content", dict(ui.rect((0, 0), (1000, 0), (0.5, 1)), pivot=[0.5, 1]))])),
            pass_row(ui, "Body/item_Pass/"),
            ui.goods_row("Body/Goods", (0, 238), (0.5, 0), (240, 64)),
            ui.ui("Buttons", ui.rect((0, 130), (1000, 120), (0.5, 0)), None, [
                ui.btn("btn_Primium", "Common_Btn_Blue", (-230, 0), (420, 110),
                       [ui.label("str_sniper_pass_premium", 38, "#FFFFFF", (400, 90))]),
                ui.btn("btn_VIP", "Common_Btn_Yellow", (230, 0), (420, 110),
                       [ui.label("str_sniper_pass_vip", 38, ui.INK, (400, 90))]),
            ]),
            ui.ui("btn_Close", ui.rect((-70, -90), (110, 110), anchor=(1, 1)),
                  [ui.image("Common_Icon_Close", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}]),
        ])],
    }


def purchase_popup():
    import make_sniper_templates as ui
    p = "Panel/"
    comp = {"type": "PopupPassPurchase", "uiType": 2, "btn_Close": p + "btn_Close", "text_Title": p + "text_Title",
            "obj_Vip": p + "obj_Vip", "list_Rewards": [p + f"Rewards/Reward_{i}" for i in range(SUMMARY_CELLS)],
            "btn_Buy_Premium": p + "btn_Buy_Premium", "text_Price_Premium": p + "btn_Buy_Premium/text_Price",
            "btn_Buy_Vip": p + "btn_Buy_Vip", "text_Price_Vip": p + "btn_Buy_Vip/text_Price"}
    cells = [article(ui, f"Reward_{i}", p + f"Rewards/Reward_{i}", (0, 0)) for i in range(SUMMARY_CELLS)]
    return ui.popup_frame("PopupPassPurchase", comp, (900, 980), [
        ui.ui("text_Title", ui.rect((0, 410), (800, 90)), ui.text(54, "#C98A1B", True)),
        ui.ui("obj_Vip", ui.rect((0, 250), (800, 220)), None, [
            ui.ui("Picture", ui.rect((0, 30), (400, 150)), [ui.image("Atlas_UI_Sniper/Sniper_Gun_107")]),
            ui.ui("Desc", ui.rect((0, -80), (780, 60)), ui.text(32, ui.INK, True, "str_gun_desc_2_107")),
        ], active=False),
        ui.ui("Rewards", ui.rect((0, -60), (820, 300)),
              [{"type": "GridLayoutGroup", "cellSize": [130, 130], "spacing": [16, 16], "childAlignment": 4}], cells),
        ui.btn("btn_Buy_Premium", "Common_Btn_Green", (0, -360), (440, 130),
               [ui.ui("text_Price", ui.rect((0, 0), (400, 100)), ui.text(46, "#FFFFFF", True))]),
        ui.btn("btn_Buy_Vip", "Common_Btn_Green", (0, -360), (440, 130),
               [ui.ui("text_Price", ui.rect((0, 0), (400, 100)), ui.text(46, "#FFFFFF", True))]),
        ui.ui("btn_Close", ui.rect((-40, -40), (96, 96), anchor=(1, 1)),
              [ui.image("Common_Icon_Close", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}]),
    ])
