"""The seasonal stage's HUD (UI/HUD/HudSeasonal) and its two supply popups (UI/Popup/PopupSeasonalAdSupply,
UI/Popup/PopupCharacterAdsSupply), for make_seasonal_screens.py.

The HUD from top to foot: the two seasonal currencies, the milestone step bar with the season's time left and
the step reward button, the package buttons down the right, the money and coin supply offers that slide in from
the right edge, the mission rows low on the left over the tab bar, the package guide's dim cover, and the tab bar.
"""

from make_manager_templates import (CREAM, INK, LEFT, RIGHT, WHITE, button, image, label, node, pic, plain, popup,
                                    rect, slider, stretch, text)

SEASONAL = 'Atlas_UI_Seasonal/'
COMMON = 'Atlas_UI_Common/'
DYNAMIC = 'Atlas_UI_Dynamic/'
HUD_ATLAS = 'Atlas_UI_HUD/'
PANEL = '#2A2136C8'
MONEY, COIN = 29, 30

TABS = [("Tab_Main", "str_seasonal_tab_main", "Seasonal_Tab_Home"),
        ("Tab_Manager", "str_seasonal_tab_manager", "Seasonal_Tab_Manager"),
        ("Tab_Modify", "str_seasonal_tab_modify", "Seasonal_Tab_Modify"),
        ("Tab_Shop", "str_seasonal_tab_shop", "Seasonal_Tab_Shop")]

# Each package button stands for these shop packages (the one on sale shows) and wears this icon.
PACKAGE_BUTTONS = [([126], DYNAMIC + "Dynamic_Icon_Currency_29"),
                   (list(range(127, 142)), DYNAMIC + "Dynamic_Icon_Free"),
                   (list(range(142, 146)), SEASONAL + "Seasonal_Icon_Reward"),
                   (list(range(146, 151)), DYNAMIC + "Dynamic_Icon_Card_Premium")]
MISSION_ROWS = 3

# The texts the HUD and the supply popups name, in the table's language order: ko, en, ja, es, ru, vi.
TEXTS = {
    "str_seasonal_hud_remain_time": ["{0} 남음", "{0} left", "残り{0}", "Quedan {0}", "Осталось {0}", "Còn {0}"],
    "str_seasonal_hud_milestone_step": ["{0}/{1} 단계", "Step {0}/{1}", "ステップ {0}/{1}", "Paso {0}/{1}",
                                        "Этап {0}/{1}", "Mốc {0}/{1}"],
    "str_seasonal_close": ["시즌이 끝났습니다. 메인으로 돌아갑니다.", "The season is over. Back to your town.",
                           "シーズンが終了しました。町に戻ります。", "La temporada ha terminado. Vuelves a tu pueblo.",
                           "Сезон окончен. Возвращаемся в город.", "Mùa đã kết thúc. Quay về thị trấn."],
    "str_seasonal_money_supply_title": ["축제 자금 보급", "Festival funds", "お祭り資金の補給", "Fondos de feria",
                                        "Средства ярмарки", "Tiếp tế quỹ lễ hội"],
    "str_seasonal_money_supply_desc": ["광고를 보고 축제 머니를 받으세요!", "Watch an ad for festival money!",
                                       "広告を見てお祭りマネーをもらおう！", "¡Mira un anuncio y gana dinero de feria!",
                                       "Посмотрите рекламу и получите монеты ярмарки!",
                                       "Xem quảng cáo để nhận tiền lễ hội!"],
    "str_seasonal_coin_supply_title": ["축제 코인 보급", "Festival coin supply", "お祭りコインの補給",
                                       "Suministro de monedas", "Жетоны ярмарки", "Tiếp tế xu lễ hội"],
    "str_seasonal_coin_supply_desc": ["받을수록 보급 레벨이 올라갑니다", "Each supply taken raises its level",
                                      "受け取るほど補給レベルが上がります", "Cada suministro sube su nivel",
                                      "Каждая поставка повышает уровень", "Mỗi lần nhận tăng cấp tiếp tế"],
    "str_seasonal_noads_banner_before": ["광고 없이 바로 받기", "Skip the ads: claim at once",
                                         "広告なしですぐ受け取る", "Sin anuncios: recibe al instante",
                                         "Без рекламы: сразу забрать", "Không quảng cáo: nhận ngay"],
    "str_seasonal_noads_banner_after": ["광고 제거 적용 중", "Ad-free: claim at once", "広告削除中：すぐ受け取れます",
                                        "Sin anuncios: recibe al instante", "Без рекламы: забирайте сразу",
                                        "Không quảng cáo: nhận ngay"],
}


def tab_button(i, name, key, icon):
    at = f"Bottom/Tabs/{name}"
    return node(name, rect((-345 + 230 * i, 0), (220, 150)), [
        image("Common_Btn_Blue", raycast=True, sliced=True),
        {"type": "Toggle", "graphic": at + "/On"},
        {"type": "Animator", "controller": "SeasonalRewardTab"},
        {"type": "TapButton", "toggle": at, "obj_Reddot": at + "/obj_Reddot", "obj_Normal": None,
         "img_NormalIcon": None, "text_Normal": None, "obj_Check": None, "img_CheckIcon": None, "text_Check": None,
         "obj_Lock": None, "text_Lock": None}], [
        node("On", rect((0, 0), (220, 150)), [image("Common_Btn_Yellow", sliced=True)]),
        pic("Icon", SEASONAL + icon, (0, 18), (84, 84)),
        # Inset from the button's edges: a long name (Russian, Vietnamese) shrinks to fit instead of touching them.
        label("Label", key, (0, -46), (184, 40), 28, INK, True),
        pic("obj_Reddot", COMMON + "Common_Icon_RedDot", (90, 55), (40, 40), active=False),
    ])


def currency(name, currency_id, pos):
    at = f"Top/{name}"
    return node(name, rect(pos, (300, 80)), [
        {"type": "HudGoods", "currencyID": currency_id, "hudScope": 0, "img_Icon": f"{at}/img_Icon",
         "text_Value": f"{at}/text_Value"}], [
        node("Bg", stretch(), [image(HUD_ATLAS + "HUD_Bar_Currency", sliced=True)]),
        pic("img_Icon", f"{DYNAMIC}Dynamic_Icon_Currency_{currency_id}", (-110, 0), (80, 80)),
        plain("text_Value", (30, 0), (200, 56), 38, CREAM, True),
    ])


def milestone():
    at = "Top/Milestone"
    return node("Milestone", rect((0, -200), (1020, 170)), [image(color=PANEL)], [
        plain("text_Step", (-270, 48), (420, 50), 34, CREAM, True, align=LEFT),
        plain("text_RemainTime", (110, 48), (330, 50), 28, CREAM, align=RIGHT),
        slider("slider_Step", (-80, -22), (800, 46), f"{at}/slider_Step", fill="Common_Progress_Fill_Yellow"),
        plain("text_StepValue", (-80, -22), (780, 46), 28, CREAM, True),
        button("btn_Reward", "Common_Btn_Yellow", (415, 0), (140, 140), [
            pic("Icon", SEASONAL + "Seasonal_Icon_Reward", (0, 0), (100, 100)),
            pic("obj_RewardReddot", COMMON + "Common_Icon_RedDot", (55, 55), (44, 44), active=False),
        ]),
    ])


def mission_row(i):
    at = f"obj_MissionList/Mission_{i}"
    fields = {"btn_Navigate": f"{at}/btn_Navigate", "img_Icon": f"{at}/img_Icon", "text_Mission": f"{at}/text_Mission",
              "text_MissionValue": f"{at}/slider_Progress/text_MissionValue",
              "slider_Progress": f"{at}/slider_Progress", "btn_Claim": f"{at}/btn_Claim",
              "img_RewardIcon": f"{at}/img_RewardIcon", "text_RewardValue": f"{at}/text_RewardValue"}
    # Rows stack down from the list's top edge, inside its rect.
    return node(f"Mission_{i}", rect((0, -70 - 135 * i), (600, 125), anchor=(0.5, 1)), [
        # Only the row's buttons take taps: the stage stays tappable around them.
        image(color=PANEL), dict({"type": "SeasonalMission"}, **fields)], [
        pic("img_Icon", None, (-245, 0), (90, 90)),
        plain("text_Mission", (-50, 28), (280, 56), 26, CREAM, True, align=LEFT),
        node("slider_Progress", rect((-50, -28), (280, 34)), [
            {"type": "Slider", "fillRect": f"{at}/slider_Progress/Fill Area/Fill", "interactable": False,
             "minValue": 0, "maxValue": 1, "value": 0}], [
            node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
            node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Green",
                                                                            sliced=True)])]),
            plain("text_MissionValue", (0, 0), (270, 34), 22, CREAM, True),
        ]),
        pic("img_RewardIcon", None, (140, 18), (56, 56)),
        plain("text_RewardValue", (140, -34), (100, 34), 24, CREAM, True),
        button("btn_Navigate", "Common_Btn_Blue", (240, 0), (100, 100), [
            pic("Icon", SEASONAL + "Seasonal_Icon_Arrow_Next", (0, 0), (60, 60))]),
        button("btn_Claim", "Common_Btn_Green", (240, 0), (100, 100), [
            label("Label", "str_claim", (0, 0), (96, 60), 26, WHITE, True)], active=False),
    ])


def package_button(i, shop_idx, icon):
    at = f"Packages/Package_{i}"
    # Down from the column's top edge, inside its rect.
    return node(f"Package_{i}", rect((0, -75 - 165 * i), (140, 140), anchor=(0.5, 1)), [
        image("Common_Btn_Yellow", raycast=True, sliced=True), {"type": "Button"},
        {"type": "Animator", "controller": "UIButton"}, {"type": "ButtonScale"},
        {"type": "HUD_ItemPackage_Seasonal", "list_ShopIdx": shop_idx, "btn_Pack": at,
         "obj_RemainTime": f"{at}/obj_RemainTime", "text_RemainTime": f"{at}/obj_RemainTime/text_RemainTime"}], [
        pic("Icon", icon, (0, 8), (100, 100)),
        node("obj_RemainTime", rect((0, -62), (150, 40)), [image(color=PANEL)], [
            plain("text_RemainTime", (0, 0), (146, 36), 24, CREAM, True)], active=False),
    ], active=False)


def money_supply():
    at = "Supplies/btn_MoneySupply"
    return node("btn_MoneySupply", rect((250, 0), (160, 190)), [
        image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"}, {"type": "ButtonScale"},
        {"type": "HUD_Btn_SeasonalSupply", "btn": at, "img_Icon": f"{at}/img_Icon",
         "img_TimeFilled": f"{at}/Time/img_TimeFilled", "text_Time": f"{at}/Time/text_Time",
         "text_Value": f"{at}/text_Value"}], [
        pic("img_Icon", f"{DYNAMIC}Dynamic_Icon_Currency_{MONEY}", (0, 38), (96, 96)),
        pic("Ads", COMMON + "Common_Icon_Goods_Ads", (55, 72), (52, 52)),
        plain("text_Value", (0, -28), (150, 40), 30, INK, True),
        node("Time", rect((0, -70), (140, 30)), None, [
            node("Bg", stretch(), [image("Common_Progress_Bg", sliced=True)]),
            node("img_TimeFilled", stretch(2), [{"type": "Image", "sprite": COMMON + "Common_Progress_Fill_Yellow",
                                                 "color": WHITE, "raycastTarget": False,
                                                 "fields": {"type": 3, "fillMethod": 0, "fillAmount": 1}}]),
            plain("text_Time", (0, 0), (136, 30), 22, INK, True),
        ]),
    ], active=False)


def coin_supply():
    at = "Supplies/btn_CoinSupply"
    return node("btn_CoinSupply", rect((250, -210), (160, 170)), [
        image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"}, {"type": "ButtonScale"},
        {"type": "HUD_Btn_SeasonalCoinSupply", "btn": at, "img_Icon": f"{at}/img_Icon",
         "text_Value": f"{at}/text_Value", "obj_Time": f"{at}/obj_Time"}], [
        pic("img_Icon", f"{DYNAMIC}Dynamic_Icon_Currency_{COIN}", (0, 28), (96, 96)),
        pic("Ads", COMMON + "Common_Icon_Goods_Ads", (55, 62), (52, 52)),
        plain("text_Value", (0, -48), (150, 40), 32, INK, True),
        pic("obj_Time", COMMON + "Common_Icon_Alarm_Notice", (-55, 62), (44, 44), active=False),
    ], active=False)


def hud():
    fields = {
        "btn_Close": "Bottom/btn_Close", "text_RemainTime": "Top/Milestone/text_RemainTime",
        "text_Step": "Top/Milestone/text_Step", "text_StepValue": "Top/Milestone/text_StepValue",
        "slider_Step": "Top/Milestone/slider_Step", "btn_Reward": "Top/Milestone/btn_Reward",
        "obj_RewardReddot": "Top/Milestone/btn_Reward/obj_RewardReddot", "obj_MissionList": "obj_MissionList",
        "obj_Top": "Top", "obj_Packages": "Packages", "obj_Supplies": "Supplies",
        "list_MissionItems": [f"obj_MissionList/Mission_{i}" for i in range(MISSION_ROWS)],
        "btn_MoneySupply": "Supplies/btn_MoneySupply", "btn_CoinSupply": "Supplies/btn_CoinSupply",
        "list_Packages": [f"Packages/Package_{i}" for i in range(len(PACKAGE_BUTTONS))],
        "packageGuide": "packageGuide",
    }
    return {
        "name": "HudSeasonal", "layer": 5, "transform": stretch(),
        "components": [dict({"type": "HudSeasonal", "uiType": 0, "isCache": True}, **fields),
                       # The screen gets a canvas of its own for its sorting; its buttons need their raycaster.
                       {"type": "GraphicRaycaster"}],
        "children": [
            node("Top", rect((0, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1)), None, [
                currency("Money", MONEY, (-170, -65)),
                currency("Coin", COIN, (170, -65)),
                milestone(),
            ]),
            # Low on the left, just over the tab bar: a stall the camera centres shows its gauge and touch panels
            # in the window's middle, clear of it.
            node("obj_MissionList", rect((330, 200), (600, 420), anchor=(0, 0), pivot=(0.5, 0)), None,
                 [mission_row(i) for i in range(MISSION_ROWS)]),
            node("Packages", rect((-95, -300), (140, 680), anchor=(1, 1), pivot=(0.5, 1)), None,
                 [package_button(i, *b) for i, b in enumerate(PACKAGE_BUTTONS)]),
            # The offers slide between x 250 (off the right edge) and x 60 inside this strip.
            node("Supplies", rect((-160, 80), (0, 0), anchor=(1, 0.5)), None, [money_supply(), coin_supply()]),
            # The guide stretches itself past the screen's edges and makes its own cover when it starts.
            node("packageGuide", stretch(), [{"type": "SeasonalPackageGuide", "rt_Finger": "packageGuide/rt_Finger"}], [
                pic("rt_Finger", "Atlas_UI_Info/Tuto_Finger", (0, 0), (120, 120), active=False)]),
            # The bar has a canvas of its own: it is raised over the open tab page so tabs stay tappable.
            node("Bottom", rect((0, 95), (0, 190), anchor=(0, 0), anchor_max=(1, 0)), [
                image(color="#2A2136E6", raycast=True),
                {"type": "Canvas", "overrideSorting": True, "sortingOrder": 110},
                {"type": "GraphicRaycaster"},
                {"type": "HudSeasonalBottom", "btn_Close": None,
                 "list_TapButtons": [f"Bottom/Tabs/{name}" for name, _, _ in TABS]}], [
                node("Tabs", rect((-70, 0), (920, 170)), None, [tab_button(i, *tab) for i, tab in enumerate(TABS)]),
                button("btn_Close", "Common_Btn_Red", (-90, 0), (130, 130), [
                    pic("Icon", COMMON + "Common_Icon_Close", (0, 0), (72, 72))], anchor=(1, 0.5)),
            ]),
        ],
    }


def popup_ad_supply():
    p = "Panel"
    fields = {"img_Icon": f"{p}/Reward/img_Icon", "text_Value": f"{p}/Reward/text_Value", "btn_Ads": f"{p}/btn_Ads",
              "btn_Claim": f"{p}/btn_Claim", "btn_Gem": f"{p}/btn_Gem", "obj_Multiple": f"{p}/obj_Multiple"}
    return popup("PopupSeasonalAdSupply", fields, (820, 760), [
        label("Title", "str_seasonal_money_supply_title", (0, 290), (720, 90), 54, INK, True),
        label("Desc", "str_seasonal_money_supply_desc", (0, 200), (720, 70), 34, INK),
        node("Reward", rect((0, 40), (460, 200)), [image("Common_Frame_Panel", sliced=True)], [
            pic("img_Icon", f"{DYNAMIC}Dynamic_Icon_Currency_{MONEY}", (0, 30), (120, 120)),
            plain("text_Value", (0, -60), (420, 70), 52, INK, True),
        ]),
        pic("obj_Multiple", SEASONAL + "Seasonal_Icon_Arrow_Next", (260, 40), (80, 80), active=False),
        button("btn_Ads", "Common_Btn_Green", (0, -230), (400, 130), [
            pic("Icon", COMMON + "Common_Icon_Goods_Ads", (-130, 0), (80, 80)),
            label("Label", "str_ad_watch", (40, 0), (260, 100), 40, WHITE, True)]),
        button("btn_Claim", "Common_Btn_Green", (0, -230), (400, 130), [
            label("Label", "str_claim", (0, 0), (360, 100), 44, WHITE, True)], active=False),
        button("btn_Gem", "Common_Btn_Yellow", (0, -230), (400, 130), [
            pic("Icon", COMMON + "Common_Icon_Goods_Gem", (-110, 0), (70, 70))], active=False),
        node("btn_Close", rect((-40, -40), (96, 96), anchor=(1, 1)),
             [image("Common_Icon_Close", raycast=True, aspect=True), {"type": "Button"}, {"type": "ButtonScale"}]),
    ])


def popup_character_ads_supply():
    p = "Panel"
    fields = {
        "img_Character": f"{p}/Card/img_Character", "img_Reward": f"{p}/Reward/img_Reward",
        "text_Value": f"{p}/Reward/text_Value", "text_Info": f"{p}/text_Info", "btn_Info": f"{p}/btn_Info",
        "text_Level": f"{p}/Level/text_Level", "slider_Exp": f"{p}/Level/slider_Exp",
        "text_Exp": f"{p}/Level/text_Exp", "btn_Ads": f"{p}/btn_Ads", "text_Ads": f"{p}/btn_Ads/text_Ads",
        "btn_Claim": f"{p}/btn_Claim", "btn_Gem": f"{p}/btn_Gem", "text_GemPrice": f"{p}/btn_Gem/text_GemPrice",
        "obj_Banner": f"{p}/obj_Banner", "btn_Banner": f"{p}/obj_Banner",
        "obj_BannerBefore": f"{p}/obj_Banner/obj_BannerBefore", "obj_BannerAfter": f"{p}/obj_Banner/obj_BannerAfter",
    }
    return popup("PopupCharacterAdsSupply", fields, (860, 1080), [
        label("Title", "str_seasonal_coin_supply_title", (0, 460), (760, 90), 54, INK, True),
        node("Card", rect((-250, 250), (200, 260)), [image("Atlas_UI_Manager/Manager_Card02_Facility", sliced=True)], [
            pic("img_Character", DYNAMIC + "Dynamic_Icon_Currency_30", (0, 0), (150, 150))]),
        node("text_Info", rect((90, 300), (440, 100)), [text("", 30, INK, LEFT),
                                                        {"type": "LocalizeString",
                                                         "keyLocalize": "str_seasonal_coin_supply_desc"}]),
        node("btn_Info", rect((330, 210), (80, 80)), [image("Common_Icon_Alarm_Notice", raycast=True, aspect=True),
                                                      {"type": "Button"}, {"type": "ButtonScale"}]),
        node("Level", rect((90, 200), (440, 110)), None, [
            plain("text_Level", (0, 30), (440, 50), 36, INK, True, align=LEFT),
            slider("slider_Exp", (0, -22), (440, 36), f"{p}/Level/slider_Exp"),
            plain("text_Exp", (0, -22), (430, 36), 24, CREAM, True),
        ]),
        node("Reward", rect((0, 0), (460, 200)), [image("Common_Frame_Panel", sliced=True)], [
            pic("img_Reward", f"{DYNAMIC}Dynamic_Icon_Currency_{COIN}", (0, 30), (120, 120)),
            plain("text_Value", (0, -60), (420, 70), 52, INK, True),
        ]),
        button("btn_Ads", "Common_Btn_Green", (-200, -210), (340, 130), [
            pic("Icon", COMMON + "Common_Icon_Goods_Ads", (-110, 0), (72, 72)),
            node("text_Ads", rect((30, 0), (220, 100)), [text("", 38, WHITE, bold=True),
                                                         {"type": "LocalizeString", "keyLocalize": "str_ad_watch"}])]),
        button("btn_Claim", "Common_Btn_Green", (-200, -210), (340, 130), [
            label("Label", "str_claim", (0, 0), (300, 100), 42, WHITE, True)], active=False),
        button("btn_Gem", "Common_Btn_Yellow", (200, -210), (340, 130), [
            pic("Icon", COMMON + "Common_Icon_Goods_Gem", (-90, 0), (70, 70)),
            plain("text_GemPrice", (30, 0), (200, 80), 44, INK, True)]),
        node("obj_Banner", rect((0, -400), (760, 150)), [image("Common_Frame_Panel", raycast=True, sliced=True),
                                                         {"type": "Button"}, {"type": "ButtonScale"}], [
            pic("Icon", COMMON + "Common_Icon_Goods_Ads", (-300, 0), (90, 90)),
            node("obj_BannerBefore", rect((50, 0), (600, 120)), None, [
                label("Label", "str_seasonal_noads_banner_before", (0, 0), (600, 110), 36, INK, True)]),
            node("obj_BannerAfter", rect((50, 0), (600, 120)), None, [
                label("Label", "str_seasonal_noads_banner_after", (0, 0), (600, 110), 36, INK, True)],
                 active=False),
        ], active=False),
        node("btn_Close", rect((-40, -40), (96, 96), anchor=(1, 1)),
             [image("Common_Icon_Close", raycast=True, aspect=True), {"type": "Button"}, {"type": "ButtonScale"}]),
    ])
