#!/usr/bin/env python3
"""Writes the chapter missions, the content unlocks and the task missions (assets/tables/Chapter_Mission.csv,
ContentsOpen.csv, Task_Info.csv) and puts their Define settings, shop rows and texts in place in Define.csv,
Shop_Info.csv and Localize.csv (rows are replaced by key; other rows are left alone).

Run it from the repository root after changing the data below: python3 tools/world_ui/make_mission_data.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common.tables import read_rows, upsert, write_rows  # noqa: E402


# Currencies: 1 gems, 2 Cohesion (capped at 100), 4 Gun, 5 Catnip, 6 Meat, 9 Rum, 10 Pill, 11 Crates,
# 12 Barrels, 13 Cigars, 14 Perfume, 15 Lucky Coin, 18 Jewels, 19 Paintings, 20 Watches, 21 Cars, 22 Gold Bars,
# 24 Steak. Each chapter asks for what the facilities built by then make (Facility_Info's build chapter).
CHAPTER_MISSIONS = {
    1: [(4, 20), (4, 60), (2, 30), (4, 150), (4, 400)],
    2: [(4, 1000), (5, 200), (4, 3000), (9, 150), (5, 1500)],
    3: [(9, 2000), (6, 500), (1, 20), (10, 300), (5, 20000)],
    4: [(10, 4000), (15, 50), (9, 40000), (6, 15000), (15, 200), (4, 500000)],
    5: [(10, 80000), (15, 800), (5, 1000000), (9, 900000), (6, 400000), (15, 2500)],
    6: [(11, 5000), (12, 2000), (10, 2000000), (11, 60000), (12, 40000), (15, 8000)],
    7: [(13, 10000), (14, 5000), (18, 3000), (11, 2000000), (13, 300000), (14, 150000), (18, 100000)],
    8: [(19, 20000), (20, 10000), (21, 8000), (22, 5000), (24, 3000), (19, 1000000), (22, 500000)],
}

# Content (Config E_CONTENTS_OPEN): (open type, target, value). Types: 1 facility open (value = facility),
# 2 chapter, 3 merge level, 4 chapter mission (target = chapter, value = mission), 5 facility level (target =
# facility, value = level over all ranks), 6 battle stage, 7 merge mission.
CONTENTS = {
    1: (4, 1, 1),     # TASK_MISSION: the first chapter mission
    2: (5, 3, 15),    # ADS_BUFF_SPEED: the Sawmill at level 15, in its second rank
    3: (2, -1, 3),    # ADS_BUFF_GOODS
    4: (5, 6, 5),     # ADS_BUFF_WORKMAN
    5: (1, -1, 3),    # OFFLINE: the Sawmill built
    6: (2, -1, 3),    # REVIEW
    7: (2, -1, 2),    # SHOP
    8: (1, -1, 6),    # ADSSUPPLY_CURRENCY
    9: (1, -1, 5),    # ADSSUPPLY_CONTRACT
    10: (2, -1, 3),   # PACKAGE_CURRENCY_2X
    11: (2, -1, 3),   # PACKAGE_MERGE_CURRENCY_2X
    12: (5, 2, 5),    # PACKAGE_CHAPEL_SPEED_2X
    13: (2, -1, 2),   # PACKAGE_OFFLINE_4HOUR
    14: (1, -1, 7),   # MANAGER: the Laboratory built
    15: (2, -1, 2),   # PACKAGE_FOLLOWER_ADD
    16: (3, -1, 3),   # MERGE_INVENTORY
    17: (2, -1, 2),   # PACKAGE_STARTER_1
    18: (2, -1, 4),   # PACKAGE_STARTER_2
    19: (3, -1, 5),   # PACKAGE_MERGE_TILE_5X
    20: (2, -1, 3),   # PACKAGE_PIGGYBANK
    21: (7, -1, 5),   # PACKAGE_RUBY_EMERALD_PACK
    22: (2, -1, 4),   # PACKAGE_ADS_TICKET
    23: (6, -1, 5),   # PACKAGE_BATTLE
    24: (3, -1, 4),   # PACKAGE_SPAWNER
    25: (6, -1, 3),   # PACKAGE_BATTLE_MANAGER
    26: (7, -1, 3),   # MERGE_ITEM_SHOP
    27: (2, -1, 2),   # SNIPER: announced when chapter 2 begins
    28: (2, -1, 5),   # SNIPER_PASS
    29: (2, -1, 5),   # PACKAGE_EPIC_MANAGER
    30: (4, 2, 1),    # PACKAGE_STARTER_NEW_1: clears what is left of chapter 2
    31: (4, 3, 1),    # PACKAGE_STARTER_NEW_2: clears what is left of chapter 3
    32: (2, -1, 3),   # PACKAGE_AD_FREE
    33: (2, -1, 4),   # SEASONAL
    34: (6, -1, 10),  # PACKAGE_LEGEND_MANAGER
    35: (2, -1, 4),   # PACKAGE_INTERSTITIAL_FREE
}

# Task types (Config E_TASK_MISSION_TYPE) and their title keys; {0} is the target's name, {1} the amount.
TITLES = {
    1: 'str_task_merge_feed_give',
    2: 'str_task_facility_build',
    3: 'str_task_merge_feed_level_create',
    4: 'str_task_follower_to_currency',
    5: 'str_task_facility_add_believer',
    6: 'str_task_facility_upgrade',
    7: 'str_task_facility_rank',
    8: 'str_task_believer_count',
    9: 'str_task_follower_to_believer',
    10: 'str_task_chapter_clear',
}

GEM, COHESION, GUN, CATNIP, RUM, KEY, PIECE = 1, 2, 4, 5, 9, 16, 31

# (index, type, target, amount, reward currency, reward amount). The first-chapter set comes first in the
# table: its tasks are offered in table order.
TASKS = [
    (10000, 2, 2, 1, GEM, 5),
    (10001, 5, 2, 1, COHESION, 20),
    (10002, 2, 3, 1, GEM, 10),
    (10003, 5, 3, 2, GUN, 50),
    (10004, 6, 3, 3, COHESION, 30),
    (10005, 9, -1, 3, GEM, 15),
    (1, 2, 4, 1, GEM, 10),
    (2, 6, 3, 5, GUN, 300),
    (3, 1, -1, 5, COHESION, 20),
    (4, 2, 6, 1, GEM, 10),
    (5, 5, 6, 2, GUN, 500),
    (6, 3, 2, 3, COHESION, 30),
    (7, 8, -1, 8, GEM, 15),
    (8, 2, 7, 1, GEM, 10),
    (9, 6, 6, 5, CATNIP, 300),
    (10, 9, -1, 5, COHESION, 40),
    (11, 5, 7, 2, KEY, 2),
    (12, 1, -1, 15, GEM, 15),
    (13, 10, -1, 2, GEM, 30),
    (14, 2, 5, 1, GEM, 20),
    (15, 4, -1, 3, COHESION, 40),
    (16, 6, 7, 5, PIECE, 10),
    (17, 7, 3, 2, GEM, 30),
    (18, 2, 8, 1, GEM, 20),
    (19, 3, 3, 5, COHESION, 50),
    (20, 8, -1, 15, GUN, 20000),
    (21, 5, 8, 3, CATNIP, 5000),
    (22, 6, 8, 5, KEY, 1),
    (23, 4, -1, 10, COHESION, 50),
    (24, 10, -1, 3, GEM, 50),
    (25, 2, 10, 1, GEM, 25),
    (26, 6, 10, 5, KEY, 1),
    (27, 7, 6, 2, GEM, 40),
    (28, 1, -1, 40, COHESION, 50),
    (29, 9, -1, 20, PIECE, 15),
    (30, 5, 10, 3, GUN, 200000),
    (31, 6, 3, 15, GEM, 30),
    (32, 3, 4, 5, KEY, 1),
    (33, 8, -1, 25, PIECE, 20),
    (34, 10, -1, 4, GEM, 60),
    (35, 2, 9, 1, GEM, 40),
    (36, 2, 11, 1, GEM, 40),
    (37, 7, 7, 2, GEM, 50),
    (38, 6, 11, 5, COHESION, 50),
    (39, 4, -1, 30, PIECE, 15),
    (40, 10, -1, 6, GEM, 100),
]

DEFINES = [
    ('offline_reward_min_time', 300, 1),
    ('offline_reward_max_time', 14400, 1),
    ('offline_reward_multiple_1_value', 2, 1),
    ('offline_reward_multiple_2_value', 3, 1),
    ('offline_reward_multiple_1_gem_value', 30, 1),
    ('offline_reward_multiple_2_gem_value', 60, 1),
    ('offline_reward_correction_value', 20, 10),
    ('piggy_bank_gem_used_01', 5, 1),
    ('piggy_bank_gem_used_02', 10, 1),
    ('piggy_bank_gem_used_03', 10, 1),
    ('piggy_bank_gem_used_04', 5, 1),
]

# Shop rows: the offline package (four more hours of offline income) and the two 2x packages that follow
# chapter 2.
SHOP = {
    100: ('pellorin.package.offline', 'str_shop_package_name_100', 'str_shop_package_desc_100'),
    101: ('pellorin.package.currency2x', 'str_shop_package_name_101', 'str_shop_package_desc_101'),
    102: ('pellorin.package.mergecurrency2x', 'str_shop_package_name_102', 'str_shop_package_desc_102'),
}

# key: (ko, en, ja, es, ru, vi)
TEXTS = {
    'str_chapter': ('챕터 {0}', 'Chapter {0}', 'チャプター{0}', 'Capítulo {0}', 'Глава {0}', 'Chương {0}'),
    'str_chapter_unlock': ('챕터 {0} 시작!', 'Chapter {0} begins!', 'チャプター{0}開始！', '¡Empieza el capítulo {0}!',
                           'Начинается глава {0}!', 'Chương {0} bắt đầu!'),
    'str_new_chapter_unlock': ('새로 열린 것', 'Now open', '新たに解放', 'Ya disponible', 'Теперь открыто', 'Đã mở'),
    'str_ad_multiply_reward': ('보상 x{0}', 'Reward x{0}', '報酬x{0}', 'Recompensa x{0}', 'Награда x{0}',
                               'Phần thưởng x{0}'),
    'str_sniper': ('스나이퍼', 'Sniper', 'スナイパー', 'Francotirador', 'Снайпер', 'Bắn tỉa'),
    'str_contents_unlock_title': ('새 콘텐츠 오픈!', 'New content unlocked!', '新コンテンツ解放！',
                                  '¡Nuevo contenido desbloqueado!', 'Открыт новый контент!', 'Nội dung mới đã mở!'),
    'str_offline_title': ('오프라인 보상', 'Offline earnings', 'オフライン報酬', 'Ganancias sin conexión',
                          'Доход в офлайне', 'Thu nhập ngoại tuyến'),
    'str_offline_desc': ('자리를 비운 동안 신도들이 일했습니다.', 'Your believers kept working while you were away.',
                         '留守の間も信者たちが働いていました。', 'Tus creyentes siguieron trabajando mientras no estabas.',
                         'Пока вас не было, последователи продолжали работать.',
                         'Tín đồ của bạn vẫn làm việc khi bạn vắng mặt.'),
    'str_offline_claim': ('받기', 'Claim', '受け取る', 'Recoger', 'Забрать', 'Nhận'),
    'str_offline_package': ('+4시간 오프라인 보상', '+4 hours of offline earnings', 'オフライン報酬+4時間',
                            '+4 horas de ganancias sin conexión', '+4 часа дохода в офлайне',
                            '+4 giờ thu nhập ngoại tuyến'),
    'str_offline_notice_title': ('그냥 받을까요?', 'Claim without a bonus?', 'ボーナスなしで受け取りますか？',
                                 '¿Recoger sin bonificación?', 'Забрать без бонуса?', 'Nhận không có thưởng thêm?'),
    'str_offline_notice_desc': ('광고를 보면 보상이 더 커집니다.', 'Watch an ad to multiply your earnings.',
                                '広告を見ると報酬が増えます。', 'Mira un anuncio para multiplicar tus ganancias.',
                                'Посмотрите рекламу, чтобы умножить доход.',
                                'Xem quảng cáo để nhân thu nhập của bạn.'),
    'str_popup_review_title': ('게임이 마음에 드시나요?', 'Enjoying the game?', 'ゲームを楽しんでいますか？',
                               '¿Te gusta el juego?', 'Нравится игра?', 'Bạn thích trò chơi chứ?'),
    'str_popup_review_desc': ('평가를 남겨 주시면 큰 힘이 됩니다!', 'A rating would help us a lot!',
                              '評価をいただけると励みになります！', '¡Una valoración nos ayudaría mucho!',
                              'Оценка очень нам поможет!', 'Một lượt đánh giá sẽ giúp chúng tôi rất nhiều!'),
    'str_popup_package_title': ('특별 패키지', 'Special offer', 'スペシャルパック', 'Oferta especial',
                                'Особое предложение', 'Ưu đãi đặc biệt'),
    'str_shop_package_name_100': ('오프라인 +4시간', 'Offline +4 hours', 'オフライン+4時間', 'Sin conexión +4 horas',
                                  'Офлайн +4 часа', 'Ngoại tuyến +4 giờ'),
    'str_shop_package_desc_100': ('오프라인 보상 시간이 4시간 늘어납니다.', 'Offline earnings last 4 hours longer.',
                                  'オフライン報酬の時間が4時間延びます。',
                                  'Las ganancias sin conexión duran 4 horas más.',
                                  'Доход в офлайне копится на 4 часа дольше.',
                                  'Thu nhập ngoại tuyến kéo dài thêm 4 giờ.'),
    'str_shop_package_name_101': ('재화 2배', 'Double goods', '資源2倍', 'Doble producción', 'Двойные товары',
                                  'Gấp đôi hàng hóa'),
    'str_shop_package_desc_101': ('모든 시설의 생산량이 2배가 됩니다.', 'Every facility makes twice as much.',
                                  'すべての施設の生産量が2倍になります。', 'Todas las instalaciones producen el doble.',
                                  'Все постройки производят вдвое больше.',
                                  'Mọi cơ sở đều sản xuất gấp đôi.'),
    'str_shop_package_name_102': ('머지 재화 2배', 'Double merge goods', 'マージ資源2倍', 'Doble botín de fusión',
                                  'Двойная добыча слияния', 'Gấp đôi hàng ghép'),
    'str_shop_package_desc_102': ('머지 보드의 보상이 2배가 됩니다.', 'The merge board gives twice as much.',
                                  'マージボードの報酬が2倍になります。', 'El tablero de fusión da el doble.',
                                  'Поле слияния даёт вдвое больше.', 'Bảng ghép cho gấp đôi phần thưởng.'),
    'str_task_merge_feed_give': ('크리처에게 먹이 {1}번 주기', 'Feed the creatures {1} times',
                                 'クリーチャーに{1}回エサをあげる', 'Alimenta a las criaturas {1} veces',
                                 'Покормите существ {1} раз', 'Cho sinh vật ăn {1} lần'),
    'str_task_facility_build': ('{0} 건설하기', 'Build the {0}', '{0}を建設する', 'Construye: {0}',
                                'Постройте: {0}', 'Xây {0}'),
    'str_task_merge_feed_level_create': ('레벨 {0} 크리처 {1}마리 만들기', 'Create {1} level {0} creatures',
                                         'レベル{0}のクリーチャーを{1}体作る', 'Crea {1} criaturas de nivel {0}',
                                         'Создайте {1} существ уровня {0}', 'Tạo {1} sinh vật cấp {0}'),
    'str_task_follower_to_currency': ('제단에 추종자 {1}명 바치기', 'Offer {1} followers at the Altar',
                                      '祭壇に信奉者を{1}人捧げる', 'Ofrece {1} seguidores en el altar',
                                      'Принесите {1} последователей к алтарю', 'Dâng {1} người theo ở Bàn thờ'),
    'str_task_facility_add_believer': ('{0}에 신도 {1}명 배치하기', 'Assign {1} believers to the {0}',
                                       '{0}に信者を{1}人配置する', 'Asigna {1} creyentes a: {0}',
                                       'Назначьте {1} верующих: {0}', 'Giao {1} tín đồ cho {0}'),
    'str_task_facility_upgrade': ('{0} {1}번 업그레이드하기', 'Upgrade the {0} {1} times', '{0}を{1}回強化する',
                                  'Mejora {1} veces: {0}', 'Улучшите {1} раз: {0}', 'Nâng cấp {0} {1} lần'),
    'str_task_facility_rank': ('{0} {1}등급 달성하기', 'Raise the {0} to rank {1}', '{0}をランク{1}にする',
                               'Sube a rango {1}: {0}', 'Поднимите до ранга {1}: {0}', 'Nâng {0} lên hạng {1}'),
    'str_task_believer_count': ('신도 {1}명 모으기', 'Gather {1} believers', '信者を{1}人集める',
                                'Reúne {1} creyentes', 'Соберите {1} верующих', 'Tập hợp {1} tín đồ'),
    'str_task_follower_to_believer': ('성문에서 추종자 {1}명 입문시키기', 'Initiate {1} followers at the Gate',
                                      'ゲートで信奉者を{1}人入信させる', 'Inicia a {1} seguidores en la puerta',
                                      'Посвятите {1} последователей у врат', 'Kết nạp {1} người theo ở Cổng'),
    'str_task_chapter_clear': ('챕터 {1}개 완료하기', 'Complete {1} chapters', 'チャプターを{1}個クリアする',
                               'Completa {1} capítulos', 'Завершите {1} глав', 'Hoàn thành {1} chương'),
}


def main():
    missions = [['_chapter', '_idx', '_clear_need_currency_idx', '_clear_need_currency_value']]
    for chapter, list_ in CHAPTER_MISSIONS.items():
        for idx, (currency, value) in enumerate(list_, 1):
            missions.append([chapter, idx, currency, value])
    write_rows('Chapter_Mission.csv', missions)

    chapters = read_rows('Chapter_Info.csv')
    column = chapters[0].index('_mission_count')
    for row in chapters[1:]:
        row[column] = str(len(CHAPTER_MISSIONS[int(row[0])]))
    write_rows('Chapter_Info.csv', chapters)

    contents = [['_index', '_type', '_type_target', '_type_value']]
    for index in sorted(CONTENTS):
        contents.append([index, *CONTENTS[index]])
    write_rows('ContentsOpen.csv', contents)

    tasks = [['_index', '_mission_title', '_mission_type', '_mission_target', '_mission_value', '_reward_type',
              '_reward_idx', '_reward_value']]
    for index, kind, target, amount, currency, reward in TASKS:
        tasks.append([index, TITLES[kind], kind, target, amount, 1, currency, reward])
    write_rows('Task_Info.csv', tasks)

    upsert('Define.csv', [[k, str(v), str(r)] for k, v, r in DEFINES])

    # The shop rows are written by tools/shop/make_shop_data.py.

    upsert('Localize.csv', [[k, *v] for k, v in TEXTS.items()])


if __name__ == '__main__':
    main()
