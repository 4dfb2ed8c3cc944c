#!/usr/bin/env python3
"""Writes the merge board's screens: the HUD UI/HUD/HudMerge (missions, level gauge, reward and key boxes,
counters, bottom bar with its five tabs), the tab page UI/Page/PageMergeTap (packages, spawner shop, trade),
the level reward popup and the multiply popup, and their texts.

Run it from the repository root after tools/merge/make_merge_data.py: python3 tools/merge/make_merge_screens.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files, ui  # noqa: E402
from common.tables import own_rows, read_dicts, text_rows  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'world_ui'))
from make_world_ui_templates import INK, WHITE, image, node, rect, stretch, text  # noqa: E402
from make_hud_templates import bar, btn, goods, img, lab, reddot, resolve, txt  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ASSETS = os.path.join(ROOT, 'assets')

HUD = 'Atlas_UI_HUD/'
DYN = 'Atlas_UI_Dynamic/'
MRG = 'Atlas_UI_Merge/'
NIGHT_TEXT = '#FFF8E8'

# Currencies of the merge mode's counters: Contract, Emerald, Ruby, Key, Gems.
HUD_GOODS = [3, 7, 8, 16, 1]
TABS = [('Tab_Bestiary', 'str_merge_tab_bestiary', MRG + 'Merge_Unlock_2'),
        ('Tab_Quest', 'str_merge_tab_quest', HUD + 'HUD_Icon_Task'),
        ('Tab_SpawnerShop', 'str_merge_tab_spawner', MRG + 'Merge_Item_1'),
        ('Tab_Trade', 'str_merge_tab_trade', DYN + 'Dynamic_Icon_Currency_07'),
        ('Tab_Shop', 'str_shop', HUD + 'Hud_Shop')]

TEXTS = {
    'str_level_reward_title': ('레벨 {0} 보상', 'Level {0} Rewards', 'レベル{0}の報酬', 'Recompensas del nivel {0}',
                               'Награды уровня {0}', 'Phần thưởng cấp {0}'),
    'str_check': ('확인', 'OK', '確認', 'Aceptar', 'ОК', 'Xác nhận'),
    'str_no_room': ('자리 없음', 'No room', '空きなし', 'Sin espacio', 'Нет места', 'Hết chỗ'),
    'str_feed_count': ('{0}/{1}', '{0}/{1}', '{0}/{1}', '{0}/{1}', '{0}/{1}', '{0}/{1}'),
    'str_merge_tab_bestiary': ('도감', 'Bestiary', '図鑑', 'Bestiario', 'Бестиарий', 'Sách thú'),
    'str_merge_tab_quest': ('퀘스트', 'Quests', 'クエスト', 'Misiones', 'Задания', 'Nhiệm vụ'),
    'str_merge_tab_spawner': ('둥지 상점', 'Nests', '巣ショップ', 'Nidos', 'Гнёзда', 'Tổ'),
    'str_merge_tab_trade': ('교환', 'Trade', '交換', 'Cambio', 'Обмен', 'Đổi'),
    'str_merge_charge_title': ('둥지 채우기', 'Refill the Nest', '巣を補充', 'Rellenar el nido', 'Пополнить гнездо',
                               'Nạp lại tổ'),
    'str_merge_charge_guide': ('고기는 제단에서 만들어요', 'Meat is made at the Altar', '肉は祭壇で作られます',
                               'La carne se hace en el Altar', 'Мясо делают у Алтаря', 'Thịt được làm ở Bàn thờ'),
    'str_merge_charge_go': ('제단으로', 'To the Altar', '祭壇へ', 'Al Altar', 'К Алтарю', 'Đến Bàn thờ'),
    'str_merge_multiply_title': ('미션 완료!', 'Mission Complete!', 'ミッション達成!', '¡Misión cumplida!',
                                 'Задание выполнено!', 'Hoàn thành nhiệm vụ!'),
    'str_merge_multiply_desc': ('보상을 늘려 보세요', 'Multiply your reward', '報酬を増やしましょう',
                                'Multiplica tu recompensa', 'Умножьте награду', 'Nhân phần thưởng'),
    'str_merge_spawner_shop_title': ('둥지 상점', 'Nest Shop', '巣ショップ', 'Tienda de nidos', 'Лавка гнёзд',
                                     'Cửa hàng tổ'),
    'str_merge_spawner_shop_quest': ('퀘스트를 완료하면 열려요', 'Opens when the quest is done',
                                     'クエスト達成で解放', 'Se abre al completar la misión',
                                     'Откроется после задания', 'Mở khi hoàn thành nhiệm vụ'),
    'str_merge_spawner_shop_locked': ('다음 퀘스트에서 열려요', 'Opens with a later quest',
                                      '後のクエストで解放', 'Se abre con una misión posterior',
                                      'Откроется с новым заданием', 'Mở ở nhiệm vụ sau'),
    'str_stage_step': ('{0}단계{1}', 'Step {0}{1}', 'ステップ{0}{1}', 'Etapa {0}{1}', 'Этап {0}{1}', 'Bước {0}{1}'),
    'str_merge_quest_unlock': ('완료하면 열리는 둥지', 'Nest unlocked when done', '達成で解放される巣',
                               'Nido que se abre al terminar', 'Гнездо за выполнение', 'Tổ mở khi hoàn thành'),
    'str_merge_quest_all_clear': ('모든 퀘스트 완료!', 'All quests done!', '全クエスト達成!',
                                  '¡Todas las misiones hechas!', 'Все задания выполнены!',
                                  'Đã xong mọi nhiệm vụ!'),
    'str_merge_quest_claim': ('받기', 'Claim', '受け取る', 'Cobrar', 'Забрать', 'Nhận'),
    'str_merge_mission_info_title': ('미션', 'Mission', 'ミッション', 'Misión', 'Задание', 'Nhiệm vụ'),
    'str_merge_mission_info_feed': ('상어에게 먹이기', 'Feed it to the shark', 'サメに食べさせる',
                                    'Dáselo al tiburón', 'Скормите акуле', 'Cho cá mập ăn'),
    'str_merge_mission_tooltip_2': ('{0}: Lv.{1} {2}에서 나와요', '{0} comes from Lv.{1} {2}',
                                    '{0}はLv.{1} {2}から出ます', '{0} sale de {2} Nv.{1}',
                                    '{0} появляется из {2} ур.{1}', '{0} đến từ {2} Lv.{1}'),
    'str_merge_item_shop_title': ('아이템 상점', 'Item Shop', 'アイテムショップ', 'Tienda de objetos',
                                  'Лавка предметов', 'Cửa hàng vật phẩm'),
    'str_merge_storage_title': ('보관함', 'Storage', '倉庫', 'Almacén', 'Хранилище', 'Kho'),
    'str_merge_storage_desc': ('칸을 눌러 보드로 꺼내요', 'Tap a slot to put it back on the board',
                               '枠をタップしてボードに戻す', 'Toca una casilla para devolverla al tablero',
                               'Нажмите ячейку, чтобы вернуть на поле', 'Chạm ô để đưa lại lên bàn'),
    'str_merge_storage_offer': ('보관함을 보드에 놓아 아이템을 보관하세요', 'Put a storage box on the board to keep items',
                                '倉庫をボードに置いてアイテムを保管', 'Pon un almacén en el tablero para guardar objetos',
                                'Поставьте хранилище на поле для предметов', 'Đặt kho lên bàn để cất vật phẩm'),
    'str_merge_spawn_time_title': ('다음 생물까지', 'Next creature in', '次の生き物まで', 'Próxima criatura en',
                                   'До следующего существа', 'Sinh vật tiếp theo sau'),
    'str_merge_spawn_time_now': ('지금 받기', 'Get it now', '今すぐ受け取る', 'Consíguela ya', 'Получить сейчас',
                                 'Nhận ngay'),
    'str_merge_trade_title': ('교환소', 'Trading Post', '交換所', 'Puesto de cambio', 'Меновая лавка', 'Trạm đổi'),
}
LANG_ORDER = ['ko', 'en', 'ja', 'es', 'ru', 'vi']

# The selection strip's line under an action item's name, by the item's kind (its index / 100 % 10, 0 = the
# storage box).
ITEM_SHORT_DESC = {
    1: ('거품을 터뜨려요', 'Pops a bubble', '泡を割ります', 'Revienta una burbuja', 'Лопает пузырь',
        'Làm vỡ bong bóng'),
    2: ('생물을 둘로 나눠요', 'Splits a creature in two', '生き物を二つに分けます', 'Divide una criatura en dos',
        'Делит существо надвое', 'Tách sinh vật làm đôi'),
    3: ('무엇과도 합쳐져요', 'Merges with anything', '何とでも合成できます', 'Se fusiona con todo',
        'Сливается с чем угодно', 'Ghép với mọi thứ'),
    4: ('둥지 하나를 채워요', 'Refills one nest', '巣を一つ補充します', 'Rellena un nido', 'Пополняет одно гнездо',
        'Nạp lại một tổ'),
    5: ('둥지를 무료로 써요', 'Uses a nest for free', '巣を無料で使えます', 'Usa un nido gratis',
        'Гнездо бесплатно', 'Dùng tổ miễn phí'),
    6: ('모든 둥지를 채워요', 'Refills every nest', 'すべての巣を補充します', 'Rellena todos los nidos',
        'Пополняет все гнёзда', 'Nạp lại mọi tổ'),
    7: ('상어에게 큰 먹이', 'A big meal for the shark', 'サメへの大きなごちそう', 'Un gran festín para el tiburón',
        'Большой обед для акулы', 'Bữa lớn cho cá mập'),
    8: ('모자를 씌워 줘요', 'Sews a hat on a creature', '生き物に帽子を縫います', 'Cose un sombrero a una criatura',
        'Пришивает шляпу существу', 'May mũ cho sinh vật'),
    9: ('생물을 하나 더 만들어요', 'Copies a creature', '生き物をコピーします', 'Copia una criatura',
        'Копирует существо', 'Sao chép sinh vật'),
    0: ('보드의 아이템을 보관해요', 'Keeps items off the board', 'ボードのアイテムを保管します',
        'Guarda objetos fuera del tablero', 'Хранит предметы вне поля', 'Cất vật phẩm khỏi bàn'),
}


def item_short_texts():
    """One short line per action item of the item table, from its kind."""
    texts = {}
    for row in read_dicts('Merge_Item_Info.csv'):
        if row['_type'] != '500':
            continue
        idx = int(row['_index'])
        kind = 0 if idx >= 1000000 else idx // 100 % 10
        if kind in ITEM_SHORT_DESC:
            texts[f'str_merge_item_short_desc_{idx}'] = ITEM_SHORT_DESC[kind]
    return texts


def hud_box(name, pos, prefix):
    """A reward box: the button with the next reward's icon and a count badge."""
    return node(name, rect(pos, (130, 130), anchor=(0, 1)), None, [
        btn(f"btm_{prefix}", "Common_Btn_Yellow", (0, 0), (130, 130), [
            img(f"img_{prefix}_Icon", MRG + "Merge_Item_1", (0, 4), (96, 96)),
            img(f"obj_{prefix}_Count", "Common_Icon_RedDot", (48, 48), (56, 56), active=False, children=[
                txt(f"text_{prefix}_Count", (0, 0), (56, 56), 28, NIGHT_TEXT)])])])


def mission_panel(name, pos, event=False):
    at = f"Body/{name}"
    icons = []
    for i in range(2):
        icon_at = f"{at}/Needs/Need_{i}"
        icons.append(node(f"Need_{i}", rect((-150 + i * 130, 10), (110, 110)), [
            {"type": "Item_MergeMissionIcon", "img_Icon": f"{icon_at}/img_Icon", "text_Value": f"{icon_at}/text_Value",
             "slider_Progress": f"{icon_at}/slider_Progress", "img_ProgressBG": f"{icon_at}/slider_Progress/Background",
             "obj_Complete": f"{icon_at}/obj_Complete", "btn_Info": f"{icon_at}"},
            image(MRG + "Merge_ItemBG", raycast=True), {"type": "Button"}], [
            img("img_Icon", MRG + "Merge_Item_100", (0, 8), (90, 90)),
            bar("slider_Progress", (0, -44), (96, 16)),
            txt("text_Value", (0, -44), (110, 30), 24, NIGHT_TEXT),
            img("obj_Complete", MRG + "Merge_Check", (34, 34), (44, 44), active=False)]))
    children = [
        img("obj_SpecialBG", "Common_Frame_Panel", (0, 0), (470, 170), active=False, color="#F5B94280", sliced=True),
        node("Needs", stretch(), None, icons),
        btn("btn_Mission", "Common_Btn_Green", (150, -4), (150, 110), [
            img("obj_RewardBG", "Common_Bg_Text_X2", (0, -30), (130, 36), color="#00000040"),
            img("obj_RewardBG_2X", "Common_Bg_Text_X2", (0, -30), (130, 36), active=False),
            img("img_RewardIcon", DYN + "Dynamic_Icon_Currency_03", (0, 16), (60, 60)),
            txt("text_RewardValue", (0, -30), (130, 36), 28, NIGHT_TEXT),
            img("obj_Reward2X_Tag", "Common_Bg_Textx2", (60, 44), (56, 34), active=False)]),
        img("obj_Complete", "Fx_Ring", (0, 0), (480, 180), active=False),
        img("obj_GuideEff", "Fx_Spark", (150, -4), (170, 130), active=False),
    ]
    fields = {"type": "Item_MergeMission", "list_Icons": [f"{at}/Needs/Need_{i}" for i in range(2)],
              "img_RewardIcon": f"{at}/btn_Mission/img_RewardIcon", "text_RewardValue": f"{at}/btn_Mission/text_RewardValue",
              "btn_Mission": f"{at}/btn_Mission", "obj_Complete": f"{at}/obj_Complete", "obj_GuideEff": f"{at}/obj_GuideEff",
              "obj_Reward2X_Tag": f"{at}/btn_Mission/obj_Reward2X_Tag", "obj_RewardBG": f"{at}/btn_Mission/obj_RewardBG",
              "obj_RewardBG_2X": f"{at}/btn_Mission/obj_RewardBG_2X", "obj_SpecialBG": f"{at}/obj_SpecialBG",
              "text_Timer": None}
    if event:
        children.append(txt("text_Timer", (0, 70), (300, 36), 26, "#F5B942"))
        fields["text_Timer"] = f"{at}/text_Timer"
    return node(name, rect(pos, (480, 170), anchor=(0.5, 1)),
                [fields, image("Common_Frame_Toast", color="#FFFFFFE8", sliced=True)], children, active=False)


def gauge(at, pos, anchor=(0.5, 1), button=True):
    rewards = f"{at}/slider_Gauge/Rewards"
    comp = {"type": "MergeReward_Gauge", "img_Icon": f"{at}/img_Icon", "slider_Gauge": f"{at}/slider_Gauge",
            "text_Level": f"{at}/img_Icon/text_Level", "parent_ItemRewards": rewards,
            "item_LastReward": f"{at}/LastReward", "list_ItemRewards": [f"{rewards}/Reward_0"],
            "img_GaugeGuide": f"{at}/slider_Gauge/img_GaugeGuide", "text_NeedExp": f"{at}/text_NeedExp"}
    comp["btn_Gauge"] = at if button else None

    def reward(name, x):
        r_at = f"{rewards}/{name}" if name != "LastReward" else f"{at}/LastReward"
        return node(name, rect((x, 0), (64, 64), anchor=(0, 0.5)), [
            {"type": "Item_MergeReward", "img_Icon": f"{r_at}/img_Icon", "obj_Check": f"{r_at}/obj_Check"}], [
            img("img_Icon", MRG + "Merge_Item_1", (0, 0), (60, 60)),
            img("obj_Check", MRG + "Merge_Check", (20, -20), (34, 34), active=False)], active=False)

    comps = [comp, image("Common_Frame_Toast", color="#FFFFFFE8", raycast=button, sliced=True)]
    if button:
        comps.append({"type": "Button"})
    return node(at.split('/')[-1], rect(pos, (520, 90), anchor=anchor), comps, [
        node("slider_Gauge", rect((20, 0), (400, 30)), [
            {"type": "Slider", "fillRect": f"{at}/slider_Gauge/Fill Area/Fill", "interactable": False, "minValue": 0,
             "maxValue": 1, "value": 0}], [
            node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
            node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Yellow", sliced=True)])]),
            node("img_GaugeGuide", stretch(), [dict(image("Common_Progress_Fill_Green", color="#FFFFFF80"),
                                                    fields={"type": 3, "fillMethod": 0, "fillAmount": 1})], active=False),
            node("Rewards", stretch(), None, [reward("Reward_0", 0)])]),
        reward("LastReward", 480),
        img("img_Icon", MRG + "Merge_Badge", (-235, 0), (84, 84), children=[
            txt("text_Level", (0, 0), (84, 84), 30, NIGHT_TEXT)]),
        txt("text_NeedExp", (20, -34), (300, 28), 22, INK),
    ])


def bottom_bar():
    at = "Body/HUDMergeBottom"
    tabs = []
    for i, (name, key, icon) in enumerate(TABS):
        t_at = f"{at}/Tabs/{name}"
        tabs.append(node(name, rect((-432 + i * 216, 0), (200, 170)), [
            {"type": "TapButton", "toggle": t_at, "obj_Normal": f"{t_at}/obj_Normal",
             "img_NormalIcon": f"{t_at}/obj_Normal/img_NormalIcon", "text_Normal": f"{t_at}/obj_Normal/text_Normal",
             "obj_Check": f"{t_at}/obj_Check", "img_CheckIcon": None, "text_Check": None, "obj_Lock": f"{t_at}/obj_Lock", "text_Lock": f"{t_at}/obj_Lock/text_Lock",
             "obj_Reddot": f"{t_at}/obj_Reddot"},
            image("Common_Tab_Off", raycast=True, sliced=True), {"type": "Toggle", "isOn": False},
            {"type": "Animator", "controller": "UIToggle"}], [
            node("obj_Normal", stretch(), None, [
                img("img_NormalIcon", icon, (0, 18), (100, 100)),
                node("text_Normal", rect((0, -58), (196, 40)),
                     [text("", 28, NIGHT_TEXT, 4, True), {"type": "LocalizeString", "keyLocalize": key}])]),
            img("obj_Check", "Common_Tab_On", (0, 0), (200, 170), active=False, sliced=True),
            img("obj_Lock", "Common_Icon_Lock", (0, 20), (70, 70), active=False, children=[
                txt("text_Lock", (0, -70), (196, 70), 24, NIGHT_TEXT)]),
            reddot("obj_Reddot", (80, 70))]))
    infos = []
    for i in range(3):
        infos.append(node(f"Info_{i}", rect((i * 110, 0), (100, 60)), [
            {"type": "IconTextInfo", "img_Icon": f"{at}/SelectInfo/obj_Select_Icons/Info_{i}/img_Icon",
             "text_Value": f"{at}/SelectInfo/obj_Select_Icons/Info_{i}/text_Value"}], [
            img("img_Icon", DYN + "Dynamic_Icon_Feed", (-28, 0), (50, 50)),
            txt("text_Value", (22, 0), (60, 40), 24, INK)], active=False))
    sel = f"{at}/SelectInfo"
    select = node("SelectInfo", rect((0, 150), (1040, 120)), [image("Common_Frame_Panel", sliced=True)], [
        # Pinned at their left edge, so widening them for a bare item grows them to the right.
        node("text_Select_Level", rect((-490, 22), (240, 44), pivot=(0, 0.5)), [text("", 32, INK, 3, True)]),
        node("text_Select_Name", rect((-490, -24), (240, 40), pivot=(0, 0.5)), [text("", 22, INK, 3, True)]),
        node("obj_Select_Icons", rect((0, 0), (330, 60)), None, infos, active=False),
        node("obj_Select_Time", rect((40, 0), (360, 60)), None, [
            bar("slider_Select_Time", (0, -14), (340, 20), "Common_Progress_Fill_Yellow"),
            txt("text_Select_TimeValue", (0, 16), (340, 32), 24, INK)], active=False),
        node("obj_BubbleInfo", rect((250, 0), (420, 100)), None, [
            btn("btn_Bubble_NeedleItem", "Common_Btn_Blue", (-140, 0), (120, 90), [
                img("Icon", MRG + "Merge_Item_11100", (0, 0), (70, 70))], active=False),
            btn("btn_Bubble_Ads", "Common_Btn_Green", (0, 0), (120, 90), [
                img("Icon", "Common_Icon_Goods_Ads", (0, 0), (60, 60))], active=False),
            btn("btn_Bubble_GemBuy", "Common_Btn_Yellow", (140, 0), (120, 90), [
                img("Icon", "Common_Icon_Goods_Gem", (-30, 0), (44, 44)),
                txt("text_BubbleGem_Price", (20, 0), (70, 40), 28, INK)])], active=False),
        btn("btn_SelectInfo", "Common_Btn_Blue", (460, 0), (90, 90), [
            img("obj_Select_InfoIcon", "Common_Icon_SNiperInfo01", (0, 0), (60, 60))], active=False),
    ])
    comp = {"type": "HUDMergeBottom", "list_TapButtons": [f"{at}/Tabs/{n}" for n, _, _ in TABS],
            "btn_Close": f"{at}/btn_Close", "obj_BestiaryReddot": f"{at}/Tabs/Tab_Bestiary/obj_Reddot",
            "obj_SelectInfo": sel, "btn_SelectInfo": f"{sel}/btn_SelectInfo",
            "text_Select_Level": f"{sel}/text_Select_Level", "text_Select_Name": f"{sel}/text_Select_Name",
            "obj_Select_Icons": f"{sel}/obj_Select_Icons", "obj_Select_Time": f"{sel}/obj_Select_Time",
            "obj_Select_InfoIcon": f"{sel}/btn_SelectInfo/obj_Select_InfoIcon",
            "slider_Select_Time": f"{sel}/obj_Select_Time/slider_Select_Time",
            "text_Select_TimeValue": f"{sel}/obj_Select_Time/text_Select_TimeValue",
            "list_Select_IconInfos": [f"{sel}/obj_Select_Icons/Info_{i}" for i in range(3)],
            "obj_BubbleInfo": f"{sel}/obj_BubbleInfo",
            "btn_Bubble_NeedleItem": f"{sel}/obj_BubbleInfo/btn_Bubble_NeedleItem",
            "btn_Bubble_GemBuy": f"{sel}/obj_BubbleInfo/btn_Bubble_GemBuy",
            "btn_Bubble_Ads": f"{sel}/obj_BubbleInfo/btn_Bubble_Ads",
            "text_BubbleGem_Price": f"{sel}/obj_BubbleInfo/btn_Bubble_GemBuy/text_BubbleGem_Price"}
    return node("HUDMergeBottom", rect((0, 110), (1080, 420), anchor=(0.5, 0)), [
        comp, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100}, {"type": "GraphicRaycaster"}], [
        select,
        node("Tabs", rect((0, 0), (1080, 170)), [image(HUD + "HUD_Bg_Top", sliced=True)], tabs),
        btn("btn_Close", "Common_Btn_Red", (-70, 320), (110, 110), [
            img("Icon", "Common_Icon_Close", (0, 0), (64, 64))], anchor=(1, 0.5)),
    ])


def hud_merge():
    goods_nodes = []
    for i, cid in enumerate(HUD_GOODS):
        goods_nodes.append(goods(f"HudGoods_{cid}", cid, (0, 0), size=(200, 70), scope=1, small=True))
    fields = {"type": "HudMerge", "uiType": 0, "btn_Close": None, "isCache": True,
              "tr_HudGoods": "Body/tr_HudGoods",
              "list_HudGoods": [f"Body/tr_HudGoods/HudGoods_{c}" for c in HUD_GOODS],
              "mergeReward_Gauge": "Body/MergeReward_Gauge", "hudMergeBottom": "Body/HUDMergeBottom",
              "item_Mission": "Body/item_Mission", "item_Mission_Event": "Body/item_Mission_Event",
              "text_ManagerKeyValue": "Body/btn_ManagerBox/text_ManagerKeyValue",
              "img_ManagerKey_Gauge": "Body/btn_ManagerBox/img_ManagerKey_Gauge",
              "obj_ManagerKeyEff": "Body/btn_ManagerBox/obj_ManagerKeyEff",
              "obj_ManagerKey_GuideEff": "Body/btn_ManagerBox/obj_ManagerKey_GuideEff",
              "obj_Reward": "Body/obj_Reward", "btm_Reward": "Body/obj_Reward/btm_Reward",
              "img_Reward_Icon": "Body/obj_Reward/btm_Reward/img_Reward_Icon",
              "obj_Reward_Count": "Body/obj_Reward/btm_Reward/obj_Reward_Count",
              "text_Reward_Count": "Body/obj_Reward/btm_Reward/obj_Reward_Count/text_Reward_Count",
              "obj_ItemReward": "Body/obj_ItemReward", "btm_ItemReward": "Body/obj_ItemReward/btm_ItemReward",
              "img_ItemReward_Icon": "Body/obj_ItemReward/btm_ItemReward/img_ItemReward_Icon",
              "obj_ItemReward_Count": "Body/obj_ItemReward/btm_ItemReward/obj_ItemReward_Count",
              "text_ItemReward_Count": "Body/obj_ItemReward/btm_ItemReward/obj_ItemReward_Count/text_ItemReward_Count",
              "btn_Option": "Body/btn_Option", "btn_ToCamp": "Body/btn_ToCamp",
              "btn_ManagerBox": "Body/btn_ManagerBox", "btn_Inventory_Purchase": "Body/btn_Inventory_Purchase",
              "btn_ItemShop": "Body/btn_ItemShop",
              "obj_TutorialGuide": "Body/obj_TutorialGuide",
              "obj_TutorialGuide_Circle": "Body/obj_TutorialGuide/obj_TutorialGuide_Circle",
              "img_TutorialGuide_DragItem": "Body/obj_TutorialGuide/img_TutorialGuide_DragItem",
              # Shortcuts to the screens the bar's tabs open too; the package buttons stay on the idle HUD.
              "btn_SpawnerShop": "Body/btn_SpawnerShop", "btn_Bestiary": "Body/btn_Bestiary",
              "btn_Trade": "Body/btn_Trade", "btn_Quest": "Body/btn_Quest",
              "obj_BestiaryReddot": None, "anim_TutorialGuide": None, "hudPackageGroup": None}
    return {
        "name": "HudMerge", "layer": 5, "transform": rect(anchor=(0, 0), anchor_max=(1, 1)),
        "components": [fields,
                       # Its own canvas: the board reads a press on these buttons as a press on the HUD.
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 10}, {"type": "GraphicRaycaster"}],
        "children": [node("Body", stretch(), None, [
            node("tr_HudGoods", rect((0, -60), (1060, 80), anchor=(0.5, 1)), [
                {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": 4, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 goods_nodes),
            gauge("Body/MergeReward_Gauge", (0, -170)),
            mission_panel("item_Mission", (0, -330)),
            mission_panel("item_Mission_Event", (0, -510), event=True),
            hud_box("obj_Reward", (90, -300), "Reward"),
            hud_box("obj_ItemReward", (90, -450), "ItemReward"),
            btn("btn_ManagerBox", HUD + "HUD_Btn_Round", (-90, -290), (130, 130), [
                img("Icon", HUD + "Hud_Manager", (0, 10), (90, 90)),
                node("img_ManagerKey_Gauge", rect((0, -52), (110, 16)),
                     [dict(image("Common_Progress_Fill_Green"), fields={"type": 3, "fillMethod": 0, "fillAmount": 0})]),
                txt("text_ManagerKeyValue", (40, 40), (70, 40), 26, NIGHT_TEXT),
                img("obj_ManagerKeyEff", "Fx_Star", (0, 0), (150, 150), active=False),
                img("obj_ManagerKey_GuideEff", "Fx_Ring", (0, 0), (160, 160), active=False)],
                active=False, anchor=(1, 1)),
            btn("btn_Inventory_Purchase", HUD + "HUD_Btn_Round", (-90, -450), (130, 130), [
                img("Icon", HUD + "Hud_Inventory_Purchase", (0, 0), (90, 90))], active=False, anchor=(1, 1)),
            btn("btn_ItemShop", HUD + "HUD_Btn_Round", (-90, -600), (130, 130), [
                img("Icon", HUD + "Hud_Shop", (0, 0), (90, 90))], active=False, anchor=(1, 1)),
            btn("btn_Bestiary", HUD + "HUD_Btn_Round", (90, -600), (130, 130), [
                img("Icon", MRG + "Merge_Unlock_2", (0, 0), (90, 90))], anchor=(0, 1)),
            btn("btn_Quest", HUD + "HUD_Btn_Round", (90, -750), (130, 130), [
                img("Icon", HUD + "HUD_Icon_Task", (0, 0), (90, 90))], anchor=(0, 1)),
            btn("btn_SpawnerShop", HUD + "HUD_Btn_Round", (-90, -750), (130, 130), [
                img("Icon", MRG + "Merge_Item_1", (0, 0), (90, 90))], anchor=(1, 1)),
            btn("btn_Trade", HUD + "HUD_Btn_Round", (-90, -900), (130, 130), [
                img("Icon", DYN + "Dynamic_Icon_Currency_07", (0, 0), (90, 90))], anchor=(1, 1)),
            btn("btn_Option", HUD + "HUD_Btn_Round", (90, -150), (110, 110), [
                img("Icon", HUD + "HUD_Icon_Settings", (0, 0), (70, 70))], anchor=(0, 1)),
            # Back to the camp, at the top right under the counters.
            btn("btn_ToCamp", HUD + "HUD_Btn_Round", (-90, -150), (110, 110), [
                img("Icon", HUD + "HUD_Icon_Navi", (0, 0), (70, 70))], anchor=(1, 1)),
            bottom_bar(),
            node("obj_TutorialGuide", rect((0, 0), (120, 120)), None, [
                img("obj_TutorialGuide_Circle", "Fx_Ring", (0, 0), (120, 120)),
                img("img_TutorialGuide_DragItem", MRG + "Merge_Item_100", (0, 0), (100, 100), active=False),
                img("Hand", HUD + "HUD_Icon_Hand", (30, -40), (90, 90))], active=False),
        ])],
    }


def level_reward_popup():
    rows = []
    for i in range(4):
        r_at = f"Panel/Rows/Row_{i}"
        rows.append(node(f"Row_{i}", rect((0, 120 - i * 110), (620, 100)), [
            {"type": "Item_MergeLevelReward", "text_Name": f"{r_at}/text_Name", "text_Desc": f"{r_at}/text_Desc",
             "img_Icon": f"{r_at}/img_Icon"}, image("Common_Frame_Panel", sliced=True)], [
            img("img_Icon", MRG + "Merge_Item_1", (-250, 0), (84, 84)),
            txt("text_Name", (60, 22), (480, 40), 30, INK, align=3),
            txt("text_Desc", (60, -22), (480, 36), 24, INK, align=3, bold=False)], active=False))
    return {
        "name": "PopupMergeReward", "layer": 5, "transform": stretch(),
        "components": [{"type": "PopupMergeReward", "uiType": 2, "btn_Close": "Panel/btn_Close",
                        "text_Title": "Panel/text_Title", "mergeReward_Gauge": "Panel/MergeReward_Gauge",
                        "list_ItemReward": [f"Panel/Rows/Row_{i}" for i in range(4)], "btn_OK": "Panel/btn_OK",
                        "text_btnOK": "Panel/btn_OK/text_btnOK"},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000}, {"type": "GraphicRaycaster"},
                       {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node("Panel", rect((0, 0), (760, 900)), [image("Common_Frame_Popup", raycast=True, sliced=True)],
                 ui.clear_of_close((760, 900), [
                txt("text_Title", (0, 390), (600, 60), 44, INK),
                gauge("Panel/MergeReward_Gauge", (0, 290), anchor=(0.5, 0.5), button=False),
                node("Rows", stretch(), None, rows),
                btn("btn_OK", "Common_Btn_Green", (0, -370), (300, 110), [txt("text_btnOK", (0, 0), (280, 90), 40, INK)]),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))])),
        ],
    }


def multiply_popup():
    def option(name, obj, sprite, x, icon, value, mult, price=None, active=True):
        at = f"Panel/{obj}/{name}"
        kids = [img("Icon", icon, (0, 30), (70, 70)), txt(value.split('/')[-1], (0, -20), (200, 40), 34, INK),
                txt(mult.split('/')[-1], (60, 50), (90, 40), 30, "#C0392B")]
        if price:
            kids.append(node("Price", rect((0, -60), (200, 40)), None, [
                img("Gem", "Common_Icon_Goods_Gem", (-40, 0), (36, 36)),
                txt(price.split('/')[-1], (20, 0), (110, 40), 28, INK)]))
        return node(obj, rect((x, -40), (240, 220)), None, [
            btn(name, sprite, (0, 0), (230, 210), kids)], active=active)

    p = "Panel"
    fields = {"type": "PopupMergeMultiplyReward", "uiType": 2, "btn_Close": f"{p}/btn_Close",
              "text_Original_Value": f"{p}/text_Original_Value",
              "btn_Ads": f"{p}/obj_Reward_Ads/btn_Ads", "obj_Reward_Ads": f"{p}/obj_Reward_Ads",
              "text_Ads_Value": f"{p}/obj_Reward_Ads/btn_Ads/text_Ads_Value",
              "text_Ads_Multiple": f"{p}/obj_Reward_Ads/btn_Ads/text_Ads_Multiple",
              "btn_Reward_x3": f"{p}/obj_Reward_x3/btn_Reward_x3", "obj_Reward_x3": f"{p}/obj_Reward_x3",
              "text_Reward_x3": f"{p}/obj_Reward_x3/btn_Reward_x3/text_Reward_x3",
              "text_Reward_x3_Value": f"{p}/obj_Reward_x3/btn_Reward_x3/text_Reward_x3_Value",
              "text_Reward_x3_Price": f"{p}/obj_Reward_x3/btn_Reward_x3/Price/text_Reward_x3_Price",
              "btn_Reward_x5": f"{p}/obj_Reward_x5/btn_Reward_x5", "obj_Reward_x5": f"{p}/obj_Reward_x5",
              "text_Reward_x5": f"{p}/obj_Reward_x5/btn_Reward_x5/text_Reward_x5",
              "text_Reward_x5_Value": f"{p}/obj_Reward_x5/btn_Reward_x5/text_Reward_x5_Value",
              "text_Reward_x5_Price": f"{p}/obj_Reward_x5/btn_Reward_x5/Price/text_Reward_x5_Price"}
    return {
        "name": "PopupMergeMultiplyReward", "layer": 5, "transform": stretch(),
        "components": [fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (800, 640)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Title", "str_merge_multiply_title", (0, 250), (700, 60), 44),
                lab("Desc", "str_merge_multiply_desc", (0, 190), (700, 44), 30),
                txt("text_Original_Value", (0, 130), (700, 50), 34, INK),
                option("btn_Ads", "obj_Reward_Ads", "Common_Btn_Green", -130, "Common_Icon_Goods_Ads",
                       "x/text_Ads_Value", "x/text_Ads_Multiple"),
                option("btn_Reward_x5", "obj_Reward_x5", "Common_Btn_Blue", -130, DYN + "Dynamic_Icon_Currency_03",
                       "x/text_Reward_x5_Value", "x/text_Reward_x5", "x/text_Reward_x5_Price", active=False),
                option("btn_Reward_x3", "obj_Reward_x3", "Common_Btn_Yellow", 130, DYN + "Dynamic_Icon_Currency_03",
                       "x/text_Reward_x3_Value", "x/text_Reward_x3", "x/text_Reward_x3_Price"),
                node("btn_Close", rect((0, -250), (300, 90)), [
                    image("Common_Btn_Red", raycast=True, sliced=True), {"type": "Button"}, {"type": "ButtonScale"},
                    {"type": "CanvasGroup", "alpha": 0}], [
                    lab("Text", "str_close", (0, 0), (280, 80), 36)], active=False)]),
        ],
    }


def spawner_charge_popup():
    p = "Panel"

    def option(obj, name, sprite, x, icon, value, price=None, active=True, extra=None):
        kids = [img("Icon", icon, (0, 30), (70, 70)), txt(value, (0, -20), (200, 40), 34, INK)]
        if price:
            kids.append(node("Price", rect((0, -62), (200, 40)), None, [
                img("PriceIcon", price[1], (-40, 0), (36, 36)), txt(price[0], (20, 0), (110, 40), 28, INK)]))
        return node(obj, rect((x, -60), (230, 230)), None, [btn(name, sprite, (0, 0), (220, 220), kids, extra=extra)],
                    active=active)

    fields = {"type": "PopupMergeSpawnerCharge", "uiType": 2, "btn_Close": f"{p}/btn_Close",
              "img_Icon": f"{p}/img_Icon", "text_Count": f"{p}/img_Icon/text_Count",
              "btn_MoveToChapel": f"{p}/obj_Guide/btn_MoveToChapel",
              "btn_Charge_Meat": f"{p}/obj_Charge_Meat/btn_Charge_Meat",
              "text_Charge_Meat_Value": f"{p}/obj_Charge_Meat/btn_Charge_Meat/text_Charge_Meat_Value",
              "text_Charge_Meat_Price": f"{p}/obj_Charge_Meat/btn_Charge_Meat/Price/text_Charge_Meat_Price",
              "obj_Charge_Ads": f"{p}/obj_Charge_Ads", "btn_Charge_Ads": f"{p}/obj_Charge_Ads/btn_Charge_Ads",
              "text_Charge_Ads_Value": f"{p}/obj_Charge_Ads/btn_Charge_Ads/text_Charge_Ads_Value",
              "obj_Charge_Gem": f"{p}/obj_Charge_Gem", "btn_Charge_Gem": f"{p}/obj_Charge_Gem/btn_Charge_Gem",
              "text_Charge_Gem_Value": f"{p}/obj_Charge_Gem/btn_Charge_Gem/text_Charge_Gem_Value",
              "text_Charge_Gem_Price": f"{p}/obj_Charge_Gem/btn_Charge_Gem/Price/text_Charge_Gem_Price",
              "obj_Guide": f"{p}/obj_Guide", "itemBannerPackage_Gem": None}
    return {
        "name": "PopupMergeSpawnerCharge", "layer": 5, "transform": stretch(),
        "components": [fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (820, 700)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Title", "str_merge_charge_title", (0, 290), (700, 60), 44),
                img("img_Icon", MRG + "Merge_Item_1", (0, 170), (130, 130), children=[
                    txt("text_Count", (0, -80), (200, 40), 30, INK)]),
                option("obj_Charge_Meat", "btn_Charge_Meat", "Common_Btn_Green", -260, DYN + "Dynamic_Icon_Currency_06",
                       "text_Charge_Meat_Value", ("text_Charge_Meat_Price", DYN + "Dynamic_Icon_Currency_06")),
                option("obj_Charge_Ads", "btn_Charge_Ads", "Common_Btn_Blue", 0, "Common_Icon_Goods_Ads",
                       "text_Charge_Ads_Value", active=False),
                option("obj_Charge_Gem", "btn_Charge_Gem", "Common_Btn_Yellow", 260, "Common_Icon_Goods_Gem",
                       "text_Charge_Gem_Value", ("text_Charge_Gem_Price", "Common_Icon_Goods_Gem"), active=False),
                node("obj_Guide", rect((0, -250), (700, 90)), None, [
                    lab("Text", "str_merge_charge_guide", (-110, 0), (460, 80), 26),
                    btn("btn_MoveToChapel", "Common_Btn_Green", (240, 0), (200, 80), [
                        lab("Text", "str_merge_charge_go", (0, 0), (190, 70), 28)])], active=False),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def spawner_row(at):
    """One spawner-shop row: the nest, what it makes, and the buy button, the quest panel or the lock."""
    pips = f"{at}/obj_Quest/Pips"
    fields = {"type": "Item_SpawnerShop", "img_Icon": f"{at}/img_Icon", "text_Name": f"{at}/text_Name",
              "btn_Info": f"{at}/btn_Info", "btn_Buy": f"{at}/obj_Active/btn_Buy",
              "img_BuyPriceIcon": f"{at}/obj_Active/btn_Buy/img_BuyPriceIcon",
              "text_BuyPrice": f"{at}/obj_Active/btn_Buy/text_BuyPrice", "obj_Active": f"{at}/obj_Active",
              "img_MergeItem_1": f"{at}/Preview_1/img_MergeItem_1",
              "img_MergeItem_2": f"{at}/Preview_2/img_MergeItem_2", "obj_Quest": f"{at}/obj_Quest",
              "btn_QuestMove": f"{at}/obj_Quest/btn_QuestMove", "text_Quest": f"{at}/obj_Quest/btn_QuestMove/text_Quest",
              "list_QuestGauge": [f"{pips}/Pip_0"], "obj_Lock": f"{at}/obj_Lock"}

    def preview(i, x):
        return img(f"Preview_{i}", MRG + "Merge_ItemBG", (x, -10), (90, 90), children=[
            img(f"img_MergeItem_{i}", MRG + "Merge_Item_100", (0, 0), (76, 76))], active=False)

    return node("Row_0", rect((0, 0), (1000, 190)), [
        fields, image("Common_Frame_Panel", sliced=True),
        {"type": "LayoutElement", "fields": {"preferredWidth": 1000, "preferredHeight": 190}}], [
        img("IconBG", MRG + "Merge_ItemBG", (-400, 0), (150, 150)),
        img("img_Icon", MRG + "Merge_Item_1", (-400, 0), (130, 130)),
        txt("text_Name", (-140, 52), (340, 50), 34, INK, align=3),
        btn("btn_Info", "Common_Icon_Alarm_Notice", (-340, 60), (50, 50)),
        preview(1, -250 + 170),
        preview(2, -250 + 270),
        node("obj_Active", rect((330, 0), (300, 150)), None, [
            btn("btn_Buy", "Common_Btn_Green", (0, 0), (260, 110), [
                img("img_BuyPriceIcon", DYN + "Dynamic_Icon_Currency_07", (-70, 0), (60, 60)),
                txt("text_BuyPrice", (30, 0), (150, 60), 38, NIGHT_TEXT)])], active=False),
        node("obj_Quest", rect((330, 0), (300, 170)), None, [
            lab("Label", "str_merge_spawner_shop_quest", (0, 56), (300, 50), 22, INK),
            node("Pips", rect((0, 10), (280, 30)), [
                {"type": "HorizontalLayoutGroup", "spacing": 6, "childAlignment": 4, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
                img("Pip_0", "Common_Progress_Bg", (0, 0), (40, 24), sliced=True, children=[
                    node("Fill", stretch(), [image("Common_Progress_Fill_Yellow", sliced=True)], active=False)])]),
            btn("btn_QuestMove", "Common_Btn_Blue", (0, -46), (220, 64), [
                txt("text_Quest", (0, 0), (200, 56), 30, NIGHT_TEXT)])], active=False),
        node("obj_Lock", rect((330, 0), (300, 150)), [image("Common_Frame_Toast", color="#00000060", sliced=True)], [
            img("Lock", "Common_Icon_Lock", (0, 24), (64, 64)),
            lab("Label", "str_merge_spawner_shop_locked", (0, -40), (290, 50), 24, NIGHT_TEXT)], active=False),
    ])


def page_trade_row(i, at):
    """One trade offer in the merge page: the reward, its price in gems, and the sold-out cover."""
    fields = {"type": "Item_CurrencyTrade", "img_Icon": f"{at}/img_Icon",
              "btn_Purchase": f"{at}/obj_Active/btn_Purchase", "btn_Info": f"{at}/btn_Info",
              "text_Value": f"{at}/text_Value", "img_PriceIcon": f"{at}/obj_Active/btn_Purchase/img_PriceIcon",
              "text_Price": f"{at}/obj_Active/btn_Purchase/text_Price", "obj_Active": f"{at}/obj_Active",
              "obj_SoldOut": f"{at}/obj_SoldOut"}
    x = -330 + (i % 3) * 330
    y = 170 - (i // 3) * 330
    return node(f"Row_{i}", rect((x, y), (310, 310)), [fields, image("Common_Frame_Panel", sliced=True)], [
        img("img_Icon", DYN + "Dynamic_Icon_Currency_07", (0, 50), (130, 130)),
        txt("text_Value", (0, -36), (280, 50), 36, INK),
        btn("btn_Info", "Common_Icon_Alarm_Notice", (110, 110), (56, 56), active=False),
        node("obj_Active", rect((0, -100), (260, 90)), None, [
            btn("btn_Purchase", "Common_Btn_Green", (0, 0), (240, 84), [
                img("img_PriceIcon", "Common_Icon_Goods_Gem", (-60, 0), (50, 50)),
                txt("text_Price", (24, 0), (140, 60), 34, NIGHT_TEXT)])]),
        node("obj_SoldOut", rect((0, -100), (240, 84)), [image("Common_Frame_Toast", sliced=True)], [
            lab("Label", "str_shop_sold_out", (0, 0), (230, 70), 22, NIGHT_TEXT)], active=False),
    ], active=False)


def page_scroll(at, children, spacing=20):
    """A vertical list filling its content, with its rows laid out top down."""
    content = f"{at}/Viewport/Content"
    return node("scroll", stretch(), [
        image(color="#00000000", raycast=True),
        {"type": "ScrollRect", "content": content, "viewport": f"{at}/Viewport", "horizontal": False,
         "vertical": True}], [
        node("Viewport", stretch(), [image(color="#FFFFFF01", raycast=True), {"type": "RectMask2D"}], [
            node("Content", rect((0, 0), (0, 0), anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1)), [
                {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": 1, "childControlWidth": False,
                 "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False,
                 "padding": {"left": 0, "right": 0, "top": 16, "bottom": 40}},
                {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}], children)])])


def page_merge_tap():
    body = "Panel/Body"
    pkg, spw, trd = f"{body}/Page_Package", f"{body}/Page_Spawner", f"{body}/Page_Trade"
    pkg_content = f"{pkg}/scroll/Viewport/Content"
    spw_content = f"{spw}/scroll/Viewport/Content"
    package = node("Page_Package", stretch(), [
        {"type": "MergeContents_Package", "scroll": f"{pkg}/scroll", "obj_SoldOut": f"{pkg}/obj_SoldOut",
         "btn_NoAdsPackage": f"{pkg_content}/btn_NoAdsPackage",
         "obj_NoAds_Before": f"{pkg_content}/btn_NoAdsPackage/obj_NoAds_Before",
         "obj_NoAds_After": f"{pkg_content}/btn_NoAdsPackage/obj_NoAds_After"}], [
        page_scroll(f"{pkg}/scroll", [
            node("btn_NoAdsPackage", rect((0, 0), (1000, 200)), [
                image("Common_Frame_Panel", raycast=True, sliced=True), {"type": "Button"},
                {"type": "LayoutElement", "fields": {"preferredWidth": 1000, "preferredHeight": 200}}], [
                img("Icon", "Common_Icon_Goods_NoAds", (-380, 0), (130, 130)),
                lab("obj_NoAds_Before", "str_shop_no_ads", (60, 0), (700, 80), 44),
                lab("obj_NoAds_After", "str_shop_no_ads_active", (60, 0), (700, 80), 44)], active=False)], 24),
        lab("obj_SoldOut", "str_shop_sold_out", (0, 0), (900, 100), 48, NIGHT_TEXT)], active=False)
    guide = node("obj_TutorialGuide", rect((0, 0), (120, 120)), None, [
        img("Ring", "Fx_Ring", (0, 0), (150, 150)),
        img("Hand", HUD + "HUD_Icon_Hand", (30, -40), (90, 90))], active=False)
    spawner = node("Page_Spawner", stretch(), [
        {"type": "MergeContents_Spawner", "scroll": f"{spw}/scroll", "rt_Layout": spw_content,
         "parent_Item": spw_content, "obj_TutorialGuide": f"{spw}/obj_TutorialGuide",
         "list_ItemSpawnerShops": [f"{spw_content}/Row_0"]}], [
        page_scroll(f"{spw}/scroll", [spawner_row(f"{spw_content}/Row_0")]), guide], active=False)
    trade = node("Page_Trade", stretch(), [
        {"type": "MergeContents_Trade", "text_TradeTime": f"{trd}/text_TradeTime",
         "list_Items": [f"{trd}/Rows/Row_{i}" for i in range(6)]}], [
        txt("text_TradeTime", (0, 400), (900, 56), 34, INK),
        node("Rows", rect((0, -40), (1000, 700)), None, [page_trade_row(i, f"{trd}/Rows/Row_{i}") for i in range(6)]),
    ], active=False)
    tabs = [("Tab_Package", "str_shop_tab_package", HUD + "Hud_Shop"),
            ("Tab_Spawner", "str_merge_tab_spawner", MRG + "Merge_Item_1"),
            ("Tab_Trade", "str_merge_tab_trade", DYN + "Dynamic_Icon_Currency_07")]

    def tab(i, name, key, icon):
        return node(name, rect((-330 + 330 * i, 0), (310, 110)), [
            image("Common_Tab_Off", raycast=True, sliced=True),
            {"type": "Toggle", "graphic": f"Panel/Tabs/{name}/On", "group": "Panel/Tabs"},
            {"type": "Animator", "controller": "UIToggle"}], [
            img("On", "Common_Tab_On", (0, 0), (310, 110), sliced=True),
            img("Icon", icon, (-100, 4), (76, 76)),
            lab("Label", key, (40, 4), (210, 90), 32, INK)])

    return {
        "name": "PageMergeTap", "layer": 5, "transform": stretch(),
        # Opened like a popup, so the bar's close button and the back key take it down with the others.
        "components": [{"type": "PageMergeTap", "uiType": 2, "btn_Close": None,
                        "list_Toggle": [f"Panel/Tabs/{n}" for n, _, _ in tabs],
                        "list_Page": [pkg, spw, trd]},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 100}, {"type": "GraphicRaycaster"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            # Above the merge bar, which the page lifts over itself.
            node("Panel", rect((0, 60), (0, -800), anchor=(0, 0), anchor_max=(1, 1)),
                 [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                node("Tabs", rect((0, -80), (1000, 110), anchor=(0.5, 1)), [{"type": "ToggleGroup"}],
                     [tab(i, n, k, icon) for i, (n, k, icon) in enumerate(tabs)]),
                node("Body", rect((0, -70), (-40, -220), anchor=(0, 0), anchor_max=(1, 1)), None,
                     [package, spawner, trade])]),
        ],
    }


def quest_popup():
    p = "Panel"
    row_at = f"{p}/obj_ListItem/Rows/Row_0"
    row = node("Row_0", rect((0, 0), (760, 150)), [
        {"type": "Item_MergeQuest", "img_Icon": f"{row_at}/img_Icon", "text_Desc": f"{row_at}/text_Desc",
         "slider_Value": f"{row_at}/slider_Value", "text_Value": f"{row_at}/slider_Value/text_Value",
         "obj_Reward": f"{row_at}/obj_Reward", "img_RewardIcon": f"{row_at}/obj_Reward/img_RewardIcon",
         "text_RewardValue": f"{row_at}/obj_Reward/text_RewardValue", "obj_Claim": f"{row_at}/obj_Claim",
         "btn_Claim": f"{row_at}/obj_Claim/btn_Claim", "img_ClaimIcon": f"{row_at}/obj_Claim/btn_Claim/img_ClaimIcon",
         "text_ClaimValue": f"{row_at}/obj_Claim/btn_Claim/text_ClaimValue", "obj_Clear": f"{row_at}/obj_Clear"},
        image("Common_Frame_Panel", sliced=True),
        {"type": "LayoutElement", "fields": {"preferredWidth": 760, "preferredHeight": 150}}], [
        img("IconBG", MRG + "Merge_ItemBG", (-300, 0), (120, 120)),
        img("img_Icon", DYN + "Dynamic_Icon_Quest01", (-300, 0), (100, 100)),
        txt("text_Desc", (-30, 34), (400, 60), 28, INK, align=3),
        node("slider_Value", rect((-30, -30), (400, 34)), [
            {"type": "Slider", "fillRect": f"{row_at}/slider_Value/Fill Area/Fill", "interactable": False,
             "minValue": 0, "maxValue": 1, "value": 0}], [
            node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
            node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Green",
                                                                                sliced=True)])]),
            txt("text_Value", (0, 0), (400, 34), 24, NIGHT_TEXT)]),
        node("obj_Reward", rect((280, 0), (160, 120)), None, [
            img("img_RewardIcon", "Common_Icon_Goods_Gem", (0, 14), (70, 70)),
            txt("text_RewardValue", (0, -40), (160, 40), 28, INK)]),
        node("obj_Claim", rect((280, 0), (180, 120)), None, [
            btn("btn_Claim", "Common_Btn_Green", (0, 0), (170, 110), [
                img("img_ClaimIcon", "Common_Icon_Goods_Gem", (-40, 10), (56, 56)),
                txt("text_ClaimValue", (30, 10), (100, 40), 28, NIGHT_TEXT),
                lab("Label", "str_merge_quest_claim", (0, -32), (160, 36), 24, NIGHT_TEXT)])], active=False),
        img("obj_Clear", MRG + "Merge_Check", (280, 0), (90, 90), active=False),
    ])
    pips = f"{p}/obj_Gauges"
    fields = {"type": "PopupMergeQuest", "uiType": 2, "btn_Close": f"{p}/btn_Close",
              "text_Title": f"{p}/obj_Title/text_Title", "text_SpawnerName": f"{p}/obj_Title/text_SpawnerName",
              "img_SpawnerIcon": f"{p}/obj_Title/img_SpawnerIcon", "btn_Info": f"{p}/obj_Title/btn_Info",
              "obj_AllClear": f"{p}/obj_AllClear", "obj_ListItem": f"{p}/obj_ListItem", "obj_Title": f"{p}/obj_Title",
              "obj_Gauges": pips, "list_MissionGauge": [f"{pips}/Pip_0"], "list_Quests": [row_at]}
    return {
        "name": "PopupMergeQuest", "layer": 5, "transform": stretch(),
        "components": [fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 200), (860, 1160)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Head", "str_merge_tab_quest", (0, 520), (700, 60), 44),
                node("obj_Title", rect((0, 380), (800, 180)), [image("Common_Frame_Inner", sliced=True)], [
                    txt("text_Title", (0, 60), (760, 50), 36, INK),
                    img("SpawnerBG", MRG + "Merge_ItemBG", (-280, -20), (120, 120)),
                    img("img_SpawnerIcon", MRG + "Merge_Item_10", (-280, -20), (104, 104)),
                    lab("Unlock", "str_merge_quest_unlock", (40, 0), (440, 40), 24, INK),
                    txt("text_SpawnerName", (40, -44), (440, 44), 32, INK),
                    btn("btn_Info", "Common_Icon_Alarm_Notice", (330, -20), (64, 64))]),
                node("obj_Gauges", rect((0, 262), (700, 36)), [
                    {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4, "childControlWidth": False,
                     "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}], [
                    img("Pip_0", "Common_Progress_Bg", (0, 0), (90, 30), sliced=True, children=[
                        node("Mark", stretch(), [image("Common_Progress_Fill_Yellow", sliced=True)],
                             active=False)])]),
                node("obj_ListItem", rect((0, -170), (800, 780)), None, [
                    node("Rows", stretch(), [
                        {"type": "VerticalLayoutGroup", "spacing": 14, "childAlignment": 1,
                         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
                         "childForceExpandHeight": False, "padding": {"left": 0, "right": 0, "top": 10,
                                                                      "bottom": 10}}], [row])]),
                node("obj_AllClear", rect((0, 0), (760, 300)), None, [
                    img("Check", MRG + "Merge_Check", (0, 60), (160, 160)),
                    lab("Label", "str_merge_quest_all_clear", (0, -90), (740, 70), 44)], active=False),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def mission_info_popup():
    p = "Panel"
    fields = {"type": "PopupMergeMissionInfo", "uiType": 2, "btn_Close": f"{p}/btn_Close",
              "img_Icon": f"{p}/img_Icon", "text_Name": f"{p}/text_Name",
              "text_Value": f"{p}/slider_Value/text_Value", "text_Reward": f"{p}/Reward/text_Reward",
              "slider_Value": f"{p}/slider_Value", "btn_Info": f"{p}/btn_Info"}
    return {
        "name": "PopupMergeMissionInfo", "layer": 5, "transform": stretch(),
        "components": [fields, {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (760, 640)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Title", "str_merge_mission_info_title", (0, 250), (600, 60), 44),
                img("IconBG", MRG + "Merge_ItemBG", (0, 110), (180, 180)),
                img("img_Icon", MRG + "Merge_Item_100", (0, 110), (160, 160)),
                btn("btn_Info", "Common_Icon_Alarm_Notice", (110, 180), (64, 64)),
                txt("text_Name", (0, -20), (680, 56), 36, INK),
                lab("Feed", "str_merge_mission_info_feed", (0, -76), (680, 44), 28, INK),
                node("slider_Value", rect((0, -136), (520, 44)), [
                    {"type": "Slider", "fillRect": f"{p}/slider_Value/Fill Area/Fill", "interactable": False,
                     "minValue": 0, "maxValue": 1, "value": 0}], [
                    node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
                    node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Green",
                                                                                        sliced=True)])]),
                    txt("text_Value", (0, 0), (520, 44), 30, NIGHT_TEXT)]),
                node("Reward", rect((0, -230), (400, 80)), [image("Common_Frame_Inner", sliced=True)], [
                    img("Icon", DYN + "Dynamic_Icon_Currency_03", (-110, 0), (64, 64)),
                    txt("text_Reward", (40, 0), (240, 60), 38, INK)]),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def mission_detail_popup():
    p = "Panel"
    return {
        "name": "PopupMergeMissionDetail", "layer": 5, "transform": stretch(),
        "components": [{"type": "PopupMergeMissionDetail", "uiType": 2, "btn_Close": "Dim",
                        "img_Icon": f"{p}/img_Icon", "text_Desc": f"{p}/text_Desc"},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#00000040", raycast=True), {"type": "Button"}]),
            node(p, rect((0, 0), (640, 200)), [image("Common_Frame_Toast", raycast=True, sliced=True)], [
                img("img_Icon", MRG + "Merge_Item_1", (-230, 0), (130, 130)),
                txt("text_Desc", (70, 0), (440, 160), 30, NIGHT_TEXT, align=3)]),
        ],
    }


def item_shop_popup():
    p = "Panel"
    row_at = f"{p}/Rows/Row_0"
    row = node("Row_0", rect((0, 0), (240, 330)), [
        {"type": "Item_MergeItemShop", "text_Name": f"{row_at}/text_Name", "img_Icon": f"{row_at}/img_Icon",
         "text_Value": f"{row_at}/text_Value", "img_PriceIcon": f"{row_at}/btn_Buy/img_PriceIcon",
         "text_Price": f"{row_at}/btn_Buy/text_Price", "text_RemainCount": f"{row_at}/text_RemainCount",
         "obj_SoldOut": f"{row_at}/obj_SoldOut", "btn_Info": f"{row_at}/btn_Info", "btn_Buy": f"{row_at}/btn_Buy"},
        image("Common_Frame_Panel", sliced=True)], [
        txt("text_Name", (0, 134), (230, 44), 24, INK),
        img("IconBG", MRG + "Merge_ItemBG", (0, 40), (140, 140)),
        img("img_Icon", MRG + "Merge_Item_10401", (0, 40), (120, 120)),
        # On the icon's corner, below the name: a long name runs clear above it.
        btn("btn_Info", "Common_Icon_Alarm_Notice", (90, 86), (48, 48), active=False),
        txt("text_Value", (60, -20), (100, 36), 26, INK),
        txt("text_RemainCount", (0, -58), (200, 32), 22, INK, active=False),
        btn("btn_Buy", "Common_Btn_Green", (0, -118), (210, 76), [
            img("img_PriceIcon", "Common_Icon_Goods_Gem", (-50, 0), (44, 44)),
            txt("text_Price", (20, 0), (110, 50), 30, NIGHT_TEXT)]),
        node("obj_SoldOut", rect((0, -118), (210, 76)), [image("Common_Frame_Toast", sliced=True)], [
            lab("Label", "str_shop_sold_out", (0, 0), (200, 66), 18, NIGHT_TEXT)], active=False),
    ])
    return {
        "name": "PopupMergeItemShop", "layer": 5, "transform": stretch(),
        "components": [{"type": "PopupMergeItemShop", "uiType": 2, "btn_Close": f"{p}/btn_Close",
                        "text_RemainTime": f"{p}/text_RemainTime", "list_Items": [row_at]},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (860, 760)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Title", "str_merge_item_shop_title", (0, 320), (700, 60), 44),
                txt("text_RemainTime", (0, 262), (700, 44), 28, INK),
                node("Rows", rect((0, -70), (780, 560)), [
                    {"type": "GridLayoutGroup", "cellSize": {"x": 240, "y": 330}, "spacing": {"x": 20, "y": 20},
                     "childAlignment": 1}], [row]),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def storage_popup():
    p = "Panel"
    slot_at = f"{p}/Slots/Slot_0"
    slot = node("Slot_0", rect((0, 0), (160, 160)), [
        {"type": "Item_MergeInventory", "btn_Inven": slot_at, "obj_Item": f"{slot_at}/obj_Item",
         "img_ItemIcon": f"{slot_at}/obj_Item/img_ItemIcon", "img_ItemCheck": f"{slot_at}/obj_Item/img_ItemCheck",
         "text_ItemLevel": f"{slot_at}/obj_Item/text_ItemLevel", "obj_Purchase": f"{slot_at}/obj_Purchase",
         "text_PurchasePrice": f"{slot_at}/obj_Purchase/text_PurchasePrice", "obj_Lock": f"{slot_at}/obj_Lock"},
        image(MRG + "Merge_ItemBG", raycast=True), {"type": "Button"}, {"type": "ButtonScale"}], [
        node("obj_Item", stretch(), None, [
            img("img_ItemIcon", MRG + "Merge_Item_100", (0, 6), (130, 130)),
            img("img_ItemCheck", MRG + "Merge_Check", (52, 52), (44, 44), active=False),
            txt("text_ItemLevel", (0, -60), (150, 36), 26, INK)], active=False),
        node("obj_Purchase", stretch(), [image("Common_Btn_Yellow", sliced=True)], [
            img("Plus", "Common_Icon_Plus", (0, 24), (64, 64)),
            img("Gem", "Common_Icon_Goods_Gem", (-34, -44), (40, 40)),
            txt("text_PurchasePrice", (20, -44), (90, 40), 28, INK)], active=False),
        node("obj_Lock", stretch(), [image("Common_Frame_Toast", color="#00000070", sliced=True)], [
            img("Lock", "Common_Icon_Lock", (0, 0), (70, 70))], active=False),
    ])
    return {
        "name": "PopupAdditionalBox", "layer": 5, "transform": stretch(),
        "components": [{"type": "PopupAdditionalBox", "uiType": 2, "btn_Close": f"{p}/btn_Close",
                        "list_InvenItems": [slot_at]},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (820, 860)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Title", "str_merge_storage_title", (0, 370), (700, 60), 44),
                lab("Desc", "str_merge_storage_desc", (0, 310), (740, 44), 26),
                node("Slots", rect((0, -50), (700, 520)), [
                    {"type": "GridLayoutGroup", "cellSize": {"x": 160, "y": 160}, "spacing": {"x": 16, "y": 16},
                     "childAlignment": 1}], [slot]),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def storage_offer_popup():
    p = "Panel"
    return {
        "name": "PopupAdditionalBox_Purchase", "layer": 5, "transform": stretch(),
        "components": [{"type": "PopupAdditionalBox_Purchase", "uiType": 2, "btn_Close": f"{p}/btn_Close",
                        "btn_Purchase": f"{p}/btn_Purchase", "text_Price": f"{p}/btn_Purchase/text_Price"},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (760, 700)), [image("Common_Frame_Popup", raycast=True, sliced=True)], [
                lab("Title", "str_merge_storage_title", (0, 290), (600, 60), 44),
                img("Glow", MRG + "Merge_Glow", (0, 90), (300, 300)),
                img("Box", MRG + "Merge_Item_1000001", (0, 90), (230, 230)),
                lab("Desc", "str_merge_storage_offer", (0, -100), (680, 80), 28),
                btn("btn_Purchase", "Common_Btn_Green", (0, -240), (320, 110), [
                    txt("text_Price", (0, 0), (300, 90), 40, NIGHT_TEXT)]),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))]),
        ],
    }


def spawn_time_popup():
    p = "Panel"
    buy = f"{p}/btn_Purchase"
    return {
        "name": "PopupMergeSpawnTimeInfo", "layer": 5, "transform": stretch(),
        "components": [{"type": "PopupMergeSpawnTimeInfo", "uiType": 2, "btn_Close": f"{p}/btn_Close",
                        "img_Icon": f"{p}/img_Icon", "slider_Time": f"{p}/slider_Time",
                        "text_Time": f"{p}/slider_Time/text_Time", "btn_Purchase": buy,
                        "text_PurchasePrice": f"{buy}/text_PurchasePrice"},
                       {"type": "Canvas", "overrideSorting": True, "sortingOrder": 1000},
                       {"type": "GraphicRaycaster"}, {"type": "Animator", "controller": "UIPopup"}],
        "children": [
            node("Dim", stretch(), [image(color="#000000A6", raycast=True)]),
            node(p, rect((0, 0), (720, 600)), [image("Common_Frame_Popup", raycast=True, sliced=True)],
                 ui.clear_of_close((720, 600), [
                lab("Title", "str_merge_spawn_time_title", (0, 230), (600, 60), 40),
                img("IconBG", MRG + "Merge_ItemBG", (0, 90), (180, 180)),
                img("img_Icon", MRG + "Merge_Item_20", (0, 90), (160, 160)),
                node("slider_Time", rect((0, -50), (520, 44)), [
                    {"type": "Slider", "fillRect": f"{p}/slider_Time/Fill Area/Fill", "interactable": False,
                     "minValue": 0, "maxValue": 1, "value": 0}], [
                    node("Background", stretch(), [image("Common_Progress_Bg", sliced=True)]),
                    node("Fill Area", stretch(), None, [node("Fill", stretch(), [image("Common_Progress_Fill_Yellow",
                                                                                        sliced=True)])]),
                    txt("text_Time", (0, 0), (520, 44), 30, NIGHT_TEXT)]),
                btn("btn_Purchase", "Common_Btn_Green", (0, -180), (320, 110), [
                    lab("Label", "str_merge_spawn_time_now", (0, 22), (300, 44), 28, NIGHT_TEXT),
                    img("Gem", "Common_Icon_Goods_Gem", (-40, -22), (44, 44)),
                    txt("text_PurchasePrice", (30, -22), (120, 44), 32, NIGHT_TEXT, extra=[
                        {"type": "ButtonTextColor", "btn_Target": buy, "key_ActiveColor": "TextColor_White",
                         "key_DisableColor": "TextColor_White"}])]),
                btn("btn_Close", "Common_Icon_Close", (-40, -40), (96, 96), anchor=(1, 1))])),
        ],
    }


def tab_controller():
    return {"name": "MergeTab", "layers": [{"name": "Base", "states": [
        {"name": "Normal", "length": 0.1, "loop": False}, {"name": "Selected", "length": 0.1, "loop": False}],
        "defaultState": "Normal"}], "parameters": []}


# Where the tutorials point on the merge HUD: the reward box, the mission, the manager key and the item shop.
HUD_TUTORIAL_TARGETS = [("Body/obj_Reward/btm_Reward", 1), ("Body/item_Mission/btn_Mission", 3),
                        ("Body/btn_ManagerBox", 15), ("Body/btn_ItemShop", 20)]


def tutorial_target(template, path, ident):
    """Publishes the object at path (from the template's root) as a tutorial step's target."""
    obj = template
    for name in path.split("/"):
        obj = next(c for c in obj.get("children", []) if c["name"] == name)
    obj.setdefault("components", []).append({"type": "TutorialRegister", "index": ident})
    return template


def hud_with_targets():
    hud = hud_merge()
    for path, ident in HUD_TUTORIAL_TARGETS:
        tutorial_target(hud, path, ident)
    return hud


def write_texts():
    TEXTS.update(item_short_texts())
    own_rows('Localize.csv', text_rows(TEXTS, LANG_ORDER))


def write(path, data):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    files.write_json(full, data, indent=1)


def main():
    write(os.path.join('UI', 'HUD', 'HudMerge.json'), resolve(hud_with_targets()))
    write(os.path.join('UI', 'Page', 'PageMergeTap.json'), page_merge_tap())
    write(os.path.join('UI', 'Popup', 'PopupMergeQuest.json'), quest_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeSpawnTimeInfo.json'), spawn_time_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeItemShop.json'), item_shop_popup())
    write(os.path.join('UI', 'Popup', 'PopupAdditionalBox.json'), storage_popup())
    write(os.path.join('UI', 'Popup', 'PopupAdditionalBox_Purchase.json'), storage_offer_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeMissionInfo.json'), mission_info_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeMissionDetail.json'), mission_detail_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeReward.json'), level_reward_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeMultiplyReward.json'), multiply_popup())
    write(os.path.join('UI', 'Popup', 'PopupMergeSpawnerCharge.json'), spawner_charge_popup())
    write_texts()


if __name__ == '__main__':
    main()
