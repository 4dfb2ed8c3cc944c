#!/usr/bin/env python3
"""Writes the shop's data: Shop_Info.csv, Trade_Info.csv and Piggy_Bank.csv in full, the store catalogue
(settings/StoreCatalogue.json), and puts the shop's Define settings and texts in place in Define.csv and
Localize.csv (rows are replaced by key; other rows are left alone). Run from anywhere; writes under assets/."""
import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import cells, read_rows, upsert, write_rows  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
LANGS = ['ko', 'en', 'ja', 'es', 'ru', 'vi']

SHOP_HEADER = ['_index', '_type', '_product_id', '_place', '_reward_type', '_reward_index', '_reward_value',
               '_reward_type_daily', '_reward_index_daily', '_reward_value_daily', '_price_type', '_price', '_name',
               '_desc', '_prefab', '_subscribe_time', '_bonus', '_daily_limit', '_weekly_limit', '_time',
               '_show_efficiency', '_show_discount']

ADS, FREE, GEM, INAPP = -1, 0, 1, 2
CURRENCY, MERGE_ITEM, MANAGER, SKIP_TIME, SEASONAL_SKIP, SEASONAL_BOX = 1, 2, 4, 5, 9, 19
CASH, CONTRACT, EMERALD, RUBY, LUCKY, KEY, TICKET, SEASONAL_COIN, LEGEND_PIECE = 1, 3, 7, 8, 15, 16, 23, 30, 31
DAY = 86400
CARD = 'UI/Item/ItemShopPackage'


def row(index, name, desc='', type_=0, product='', place=(), rewards=(), daily=(), price_type=INAPP, price=0,
        prefab='', subscribe=0, bonus=0, daily_limit=-1, weekly=-1, time=0, efficiency=0, discount=0):
    return {
        '_index': index, '_type': type_, '_product_id': product, '_place': cells(place),
        '_reward_type': cells(r[0] for r in rewards), '_reward_index': cells(r[1] for r in rewards),
        '_reward_value': cells(r[2] for r in rewards),
        '_reward_type_daily': cells(r[0] for r in daily), '_reward_index_daily': cells(r[1] for r in daily),
        '_reward_value_daily': cells(r[2] for r in daily),
        '_price_type': price_type, '_price': price, '_name': name, '_desc': desc, '_prefab': prefab,
        '_subscribe_time': subscribe, '_bonus': bonus, '_daily_limit': daily_limit, '_weekly_limit': weekly,
        '_time': time, '_show_efficiency': efficiency, '_show_discount': discount,
    }


# (index, gems, dollars, first-purchase bonus percent)
GEMS = [(1, 80, 0.99, 0), (2, 500, 4.99, 0), (3, 1200, 9.99, 0), (4, 2500, 19.99, 10), (5, 6500, 49.99, 20),
        (6, 14000, 99.99, 30)]
# (index, seconds, price type, gem price, daily limit)
TIMES = [(10, 60, FREE, 0, -1), (11, 120, ADS, 0, 5), (12, 3600, GEM, 30, -1), (14, 7200, GEM, 55, -1),
         (15, 14400, GEM, 100, -1), (16, 28800, GEM, 180, -1), (17, 86400, GEM, 450, -1)]
GOODS = [(20, KEY, 1, 100), (21, KEY, 5, 450), (30, LUCKY, 10, 50), (31, LUCKY, 30, 140), (32, LUCKY, 60, 260),
         (33, LUCKY, 150, 600), (50, TICKET, 1, 40), (51, TICKET, 5, 180), (52, TICKET, 10, 330)]
SEASONAL = [(60, SEASONAL_BOX, 1, 1, ADS, 0), (61, SEASONAL_BOX, 1, 1, GEM, 100), (62, SEASONAL_BOX, 1, 5, GEM, 450),
            (63, SEASONAL_BOX, 1, 10, GEM, 850), (70, SEASONAL_SKIP, 0, 3600, GEM, 40),
            (71, SEASONAL_SKIP, 0, 14400, GEM, 140), (72, SEASONAL_SKIP, 0, 28800, GEM, 260),
            (80, CURRENCY, SEASONAL_COIN, 50, GEM, 50), (81, CURRENCY, SEASONAL_COIN, 150, GEM, 140),
            (82, CURRENCY, SEASONAL_COIN, 400, GEM, 350)]

# Packages: index -> (product id, dollars, store kind, places, rewards, daily, subscribe seconds, discount, prefab)
NC, SUB, CON = 'non_consumable', 'subscription', 'consumable'
PACKAGES = [
    (100, 'pellorin_100_offline', 4.99, NC, (1,), [(CURRENCY, CASH, 300)], [], 0, 50, CARD),
    (101, 'pellorin_101_currency2x', 9.99, NC, (1,), [(CURRENCY, CASH, 500)], [], 0, 60, CARD),
    (102, 'pellorin_102_merge_currency2x', 9.99, NC, (1, 2), [(CURRENCY, CASH, 500)], [], 0, 60, CARD),
    (103, 'pellorin_103_chapel_speed', 7.99, NC, (1,), [(CURRENCY, CASH, 400)], [], 0, 50, CARD),
    (104, 'pellorin_104_follower_recharge', 2.99, NC, (1,), [(CURRENCY, CASH, 150)], [], 0, 40, CARD),
    (105, 'pellorin_105_follower_add', 4.99, NC, (1,), [(CURRENCY, CASH, 250)], [], 0, 50, CARD),
    (106, 'pellorin_106_starter_1', 0.99, NC, (1,), [(CURRENCY, CASH, 200), (CURRENCY, KEY, 2)], [], 0, 80, CARD),
    (107, 'pellorin_107_starter_2', 4.99, NC, (1,), [(CURRENCY, CASH, 800), (CURRENCY, KEY, 5)], [], 0, 75, CARD),
    (108, 'pellorin_108_merge_tile5x', 4.99, NC, (2,), [(CURRENCY, EMERALD, 100)], [], 0, 50, CARD),
    (109, 'pellorin_109_ruby_emerald', 2.99, NC, (2,), [(CURRENCY, EMERALD, 200), (CURRENCY, RUBY, 50)], [], 0, 60, CARD),
    (110, 'pellorin_110_ad_vip', 4.99, SUB, (1,), [(CURRENCY, TICKET, 10)], [(CURRENCY, TICKET, 3)], 30 * DAY, 0, CARD),
    (111, 'pellorin_111_combat_vip', 4.99, SUB, (1,), [(CURRENCY, CASH, 300)], [(CURRENCY, CASH, 50)], 30 * DAY, 0, CARD),
    (116, 'pellorin_116_merge_inventory', 2.99, NC, (2,), [], [], 0, 50, CARD),
    (117, 'pellorin_117_battle_manager', 9.99, NC, (1,), [(MANAGER, 14, 1), (CURRENCY, CASH, 300)], [], 0, 70, CARD),
    (118, 'pellorin_118_spawner', 4.99, NC, (2,), [(MERGE_ITEM, 2, 1), (CURRENCY, EMERALD, 100)], [], 0, 60, CARD),
    (119, 'pellorin_119_epic_manager', 14.99, NC, (1,), [(MANAGER, 16, 1), (CURRENCY, CASH, 500)], [], 0, 70, CARD),
    (120, 'pellorin_120_sniper_premium', 9.99, NC, (), [], [], 0, 0, ''),
    (121, 'pellorin_121_sniper_vip', 19.99, NC, (), [], [], 0, 0, ''),
    (122, 'pellorin_122_starter_new_1', 1.99, NC, (1,), [(CURRENCY, CASH, 300), (CURRENCY, KEY, 3)], [], 0, 80, CARD),
    (123, 'pellorin_123_starter_new_2', 4.99, NC, (1,), [(CURRENCY, CASH, 900), (CURRENCY, KEY, 6)], [], 0, 80, CARD),
    (124, 'pellorin_124_ad_free_7', 2.99, CON, (1,), [(CURRENCY, CASH, 100)], [], 7 * DAY, 0, CARD),
    (125, 'pellorin_125_ad_free', 9.99, NC, (1,), [(CURRENCY, CASH, 500)], [], -1, 0, CARD),
    (151, 'pellorin_151_legend_manager', 19.99, NC, (), [(CURRENCY, CASH, 500), (MANAGER, 14, 1), (CURRENCY, KEY, 5),
                                                         (CURRENCY, LEGEND_PIECE, 30)], [], 0, 50, ''),
    (152, 'pellorin_152_interstitial_free', 3.99, NC, (1,), [], [], 0, 0, CARD),
]

# Piggy bank: level -> (min, max, level reward entries, shop row, dollars)
PIGGY = [(1, 60, 200, [], 90, 1.99), (2, 100, 350, [], 91, 2.99), (3, 150, 500, [(CURRENCY, CASH, 50)], 92, 3.99),
         (4, 200, 700, [], 93, 4.99), (5, 300, 1000, [(CURRENCY, CASH, 100), (CURRENCY, KEY, 2)], 94, 6.99),
         (6, 400, 1400, [], 95, 8.99), (7, 500, 2000, [(CURRENCY, CASH, 200), (CURRENCY, LUCKY, 20)], 96, 9.99),
         (8, 700, 3000, [], 97, 14.99)]

# Trade stock: (index, merge level from which it is stocked, reward type, index, value, gems)
TRADE = [(1, 1, CURRENCY, EMERALD, 20, 10), (2, 1, MERGE_ITEM, 100, 2, 5), (3, 2, CURRENCY, RUBY, 5, 15),
         (4, 2, MERGE_ITEM, 101, 2, 10), (5, 3, CURRENCY, EMERALD, 50, 25), (6, 3, MERGE_ITEM, 102, 1, 15),
         (7, 4, CURRENCY, CONTRACT, 10, 20), (8, 5, CURRENCY, RUBY, 15, 40), (9, 5, MERGE_ITEM, 200, 1, 30),
         (10, 6, MERGE_ITEM, 201, 1, 45), (11, 7, CURRENCY, EMERALD, 120, 60), (12, 8, MERGE_ITEM, 202, 1, 80)]

DEFINES = [
    ('shop_ad_gem_1', 10), ('shop_ad_gem_2', 20), ('shop_ad_gem_3', 30),
    ('shop_free_1m_reward_recycle', 4 * 3600), ('trade_recycle', 6 * 3600), ('shop_ad_gem_reward_recycle', 12 * 3600),
    ('package_subscribe_add_time', 3),
    ('Interstitial_ad_chapter_clear_count', 3), ('Interstitial_ad_chapter_clear_apply_chapter', 3),
    ('Interstitial_ad_merge_exit_count', 3), ('Interstitial_ad_merge_exit_apply_lv', 5),
    ('Interstitial_ad_sniper_win_count', 3), ('Interstitial_ad_sniper_win_apply_stage', 5),
    ('Interstitial_ad_cooltime', 180),
    ('piggy_bank_gem_used_01', 5), ('piggy_bank_gem_used_02', 10), ('piggy_bank_gem_used_03', 10),
    ('piggy_bank_gem_used_04', 5), ('piggy_bank_gem_used_05', 5), ('piggy_bank_gem_used_06', 2),
]

T = {  # key -> ko, en, ja, es, ru, vi
    'str_iap_recommend_restore_title': ['구매 복원', 'Restore purchases', '購入の復元', 'Restaurar compras',
                                        'Восстановить покупки', 'Khôi phục giao dịch'],
    'str_iap_recommend_restore_desc': ['이미 구매한 상품입니다. 설정에서 구매 복원을 눌러 주세요.',
                                       'You already own this. Tap Restore purchases in the options.',
                                       '購入済みの商品です。設定の「購入の復元」を押してください。',
                                       'Ya lo tienes. Pulsa Restaurar compras en las opciones.',
                                       'Это уже ваше. Нажмите «Восстановить покупки» в настройках.',
                                       'Bạn đã sở hữu món này. Hãy nhấn Khôi phục giao dịch trong cài đặt.'],
    'str_store_dialog_title': ['결제 확인', 'Confirm purchase', '購入の確認', 'Confirmar compra',
                               'Подтверждение покупки', 'Xác nhận mua'],
    'str_store_dialog_desc': ['{0}을(를) {1}에 구매할까요?', 'Buy {0} for {1}?', '{0}を{1}で購入しますか？',
                              '¿Comprar {0} por {1}?', 'Купить {0} за {1}?', 'Mua {0} với giá {1}?'],
    'str_store_pay': ['결제', 'Pay', '支払う', 'Pagar', 'Оплатить', 'Thanh toán'],
    'str_store_decline': ['거절', 'Decline', '拒否', 'Rechazar', 'Отклонить', 'Từ chối'],
    'str_store_cancel': ['취소', 'Cancel', 'キャンセル', 'Cancelar', 'Отмена', 'Hủy'],
    'str_popup_subscribe_title': ['구독 패키지', 'Subscriptions', 'サブスクリプション', 'Suscripciones', 'Подписки',
                                  'Gói đăng ký'],
    'str_subscribe_day': ['{0} 동안', 'For {0}', '{0}間', 'Durante {0}', 'На {0}', 'Trong {0}'],
    'str_subscribe_day_add': ['{0} 동안으로 연장', 'Extend to {0}', '{0}に延長', 'Ampliar a {0}', 'Продлить до {0}',
                              'Gia hạn thành {0}'],
    'str_subscribe_at_once': ['즉시 지급', 'At once', '即時獲得', 'Al instante', 'Сразу', 'Nhận ngay'],
    'str_subscribe_every_day': ['매일 지급', 'Every day', '毎日獲得', 'Cada día', 'Каждый день', 'Mỗi ngày'],
    'str_daily_reward_claim': ['받기', 'Claim', '受け取る', 'Recoger', 'Забрать', 'Nhận'],
    'str_shop_remaining_effect_time': ['남은 시간 {0}', '{0} left', '残り{0}', 'Quedan {0}', 'Осталось {0}',
                                       'Còn {0}'],
    'str_permanence': ['영구', 'Forever', '永久', 'Para siempre', 'Навсегда', 'Vĩnh viễn'],
    # The skip-time info when no building would earn anything in that time.
    'str_shop_time_info_empty': ['아직 가동 중인 건물이 없어요. 건물을 열면 시간만큼 벌어요.',
                                 'No building is running yet. Open one and skipped time earns its income.',
                                 'まだ稼働中の建物がありません。建物を開くとスキップした時間分稼げます。',
                                 'Aún no funciona ningún edificio. Abre uno y el tiempo saltado dará ingresos.',
                                 'Пока не работает ни одно здание. Откройте его, и пропуск времени принесёт доход.',
                                 'Chưa có công trình nào hoạt động. Mở một công trình để thời gian bỏ qua sinh lợi.'],
    # The need-more-currency popup: "{0}" is a prefix left empty, "{1}" the currency's name.
    'str_need_common_title': ['{0}{1} 부족', 'Not enough {0}{1}', '{0}{1}が足りません', 'Te falta {0}{1}',
                              'Не хватает: {0}{1}', 'Không đủ {0}{1}'],
    'str_need_common_desc': ['이렇게 얻을 수 있어요', 'Where to get more', '入手方法', 'Cómo conseguir más',
                             'Где получить ещё', 'Cách kiếm thêm'],
    # A shortcut: "{0}" is the place, "{1}" the currency.
    'str_need_common_shortcut': ['{0}에서 {1} 얻기', 'Get {1} at the {0}', '{0}で{1}を入手', 'Consigue {1} en {0}',
                                 '{1}: в «{0}»', 'Nhận {1} tại {0}'],
    'str_need_common_go': ['이동', 'Go', '移動', 'Ir', 'Перейти', 'Đi'],
    # The goods tab's section of rows 20 and 21, which sell the recruit Key.
    'str_shop_section_fedora': ['열쇠', 'Keys', '鍵', 'Llaves', 'Ключи', 'Chìa khóa'],
}

NAMES = {  # row -> ko, en, ja, es, ru, vi of its name
    10: ['무료 1분', 'Free 1 minute', '無料1分', '1 minuto gratis', 'Бесплатная минута', '1 phút miễn phí'],
    11: ['광고 2분', '2 minutes for an ad', '広告で2分', '2 minutos por anuncio', '2 минуты за рекламу', '2 phút qua quảng cáo'],
    12: ['1시간 건너뛰기', 'Skip 1 hour', '1時間スキップ', 'Saltar 1 hora', 'Пропуск 1 часа', 'Bỏ qua 1 giờ'],
    14: ['2시간 건너뛰기', 'Skip 2 hours', '2時間スキップ', 'Saltar 2 horas', 'Пропуск 2 часов', 'Bỏ qua 2 giờ'],
    15: ['4시간 건너뛰기', 'Skip 4 hours', '4時間スキップ', 'Saltar 4 horas', 'Пропуск 4 часов', 'Bỏ qua 4 giờ'],
    16: ['8시간 건너뛰기', 'Skip 8 hours', '8時間スキップ', 'Saltar 8 horas', 'Пропуск 8 часов', 'Bỏ qua 8 giờ'],
    17: ['24시간 건너뛰기', 'Skip 24 hours', '24時間スキップ', 'Saltar 24 horas', 'Пропуск 24 часов', 'Bỏ qua 24 giờ'],
    20: ['열쇠 1개', '1 Key', '鍵1個', '1 llave', '1 ключ', '1 chìa khóa'],
    21: ['열쇠 5개', '5 Keys', '鍵5個', '5 llaves', '5 ключей', '5 chìa khóa'],
    30: ['행운 코인 10개', '10 Lucky coins', 'ラッキーコイン10枚', '10 monedas de la suerte', '10 счастливых монет', '10 xu may mắn'],
    31: ['행운 코인 30개', '30 Lucky coins', 'ラッキーコイン30枚', '30 monedas de la suerte', '30 счастливых монет', '30 xu may mắn'],
    32: ['행운 코인 60개', '60 Lucky coins', 'ラッキーコイン60枚', '60 monedas de la suerte', '60 счастливых монет', '60 xu may mắn'],
    33: ['행운 코인 150개', '150 Lucky coins', 'ラッキーコイン150枚', '150 monedas de la suerte', '150 счастливых монет', '150 xu may mắn'],
    50: ['광고 티켓 1장', '1 Ad ticket', '広告チケット1枚', '1 vale de anuncio', '1 рекламный билет', '1 vé quảng cáo'],
    51: ['광고 티켓 5장', '5 Ad tickets', '広告チケット5枚', '5 vales de anuncio', '5 рекламных билетов', '5 vé quảng cáo'],
    52: ['광고 티켓 10장', '10 Ad tickets', '広告チケット10枚', '10 vales de anuncio', '10 рекламных билетов', '10 vé quảng cáo'],
    60: ['무료 시즌 상자', 'Free season box', '無料シーズンボックス', 'Caja de temporada gratis', 'Бесплатный сезонный ящик', 'Hộp mùa miễn phí'],
    61: ['시즌 상자', 'Season box', 'シーズンボックス', 'Caja de temporada', 'Сезонный ящик', 'Hộp mùa'],
    62: ['시즌 상자 5개', '5 Season boxes', 'シーズンボックス5個', '5 cajas de temporada', '5 сезонных ящиков', '5 hộp mùa'],
    63: ['시즌 상자 10개', '10 Season boxes', 'シーズンボックス10個', '10 cajas de temporada', '10 сезонных ящиков', '10 hộp mùa'],
    70: ['시즌 1시간', 'Season 1 hour', 'シーズン1時間', 'Temporada 1 hora', 'Сезон: 1 час', 'Mùa 1 giờ'],
    71: ['시즌 4시간', 'Season 4 hours', 'シーズン4時間', 'Temporada 4 horas', 'Сезон: 4 часа', 'Mùa 4 giờ'],
    72: ['시즌 8시간', 'Season 8 hours', 'シーズン8時間', 'Temporada 8 horas', 'Сезон: 8 часов', 'Mùa 8 giờ'],
    80: ['시즌 코인 50개', '50 Season coins', 'シーズンコイン50枚', '50 monedas de temporada', '50 сезонных монет', '50 xu mùa'],
    81: ['시즌 코인 150개', '150 Season coins', 'シーズンコイン150枚', '150 monedas de temporada', '150 сезонных монет', '150 xu mùa'],
    82: ['시즌 코인 400개', '400 Season coins', 'シーズンコイン400枚', '400 monedas de temporada', '400 сезонных монет', '400 xu mùa'],
    103: ['예배당 속도 2배', 'Double chapel speed', '礼拝堂スピード2倍', 'Capilla al doble de velocidad', 'Часовня вдвое быстрее', 'Nhà nguyện nhanh gấp đôi'],
    104: ['신도 충전', 'Follower refill', '信者チャージ', 'Recarga de seguidores', 'Пополнение последователей', 'Nạp tín đồ'],
    105: ['신도 +1', 'Follower +1', '信者+1', 'Seguidor +1', 'Последователь +1', 'Tín đồ +1'],
    106: ['스타터 패키지', 'Starter pack', 'スターターパック', 'Lote inicial', 'Стартовый набор', 'Gói khởi đầu'],
    107: ['스타터 패키지 2', 'Starter pack 2', 'スターターパック2', 'Lote inicial 2', 'Стартовый набор 2', 'Gói khởi đầu 2'],
    108: ['머지 타일 5열', 'Merge board fifth column', 'マージ5列目', 'Quinta columna de fusión', 'Пятый столбец слияния', 'Cột ghép thứ năm'],
    109: ['루비와 에메랄드', 'Rubies and emeralds', 'ルビーとエメラルド', 'Rubíes y esmeraldas', 'Рубины и изумруды', 'Hồng ngọc và lục bảo'],
    110: ['광고 VIP', 'Ad VIP', '広告VIP', 'VIP de anuncios', 'Рекламный VIP', 'VIP quảng cáo'],
    111: ['전투 VIP', 'Battle VIP', 'バトルVIP', 'VIP de combate', 'Боевой VIP', 'VIP chiến đấu'],
    116: ['머지 보관함', 'Merge storage', 'マージ倉庫', 'Almacén de fusión', 'Хранилище слияния', 'Kho ghép'],
    117: ['전투 매니저 패키지', 'Battle manager pack', 'バトルマネージャーパック', 'Lote de encargado de combate', 'Набор боевого управляющего', 'Gói quản lý chiến đấu'],
    118: ['생성기 패키지', 'Spawner pack', 'ジェネレーターパック', 'Lote de generador', 'Набор генератора', 'Gói máy tạo'],
    119: ['에픽 매니저 패키지', 'Epic manager pack', 'エピックマネージャーパック', 'Lote de encargado épico', 'Набор эпического управляющего', 'Gói quản lý sử thi'],
    120: ['스나이퍼 프리미엄 패스', 'Sniper premium pass', 'スナイパープレミアムパス', 'Pase prémium de francotirador', 'Премиум-пропуск снайпера', 'Vé cao cấp bắn tỉa'],
    121: ['스나이퍼 VIP 패스', 'Sniper VIP pass', 'スナイパーVIPパス', 'Pase VIP de francotirador', 'VIP-пропуск снайпера', 'Vé VIP bắn tỉa'],
    122: ['새 출발 패키지', 'New start pack', 'ニュースタートパック', 'Lote de nuevo comienzo', 'Набор нового старта', 'Gói khởi đầu mới'],
    123: ['새 출발 패키지 2', 'New start pack 2', 'ニュースタートパック2', 'Lote de nuevo comienzo 2', 'Набор нового старта 2', 'Gói khởi đầu mới 2'],
    124: ['광고 제거 7일', 'No ads, 7 days', '広告除去7日', 'Sin anuncios 7 días', 'Без рекламы 7 дней', 'Không quảng cáo 7 ngày'],
    125: ['광고 제거', 'No ads forever', '広告除去', 'Sin anuncios para siempre', 'Без рекламы навсегда', 'Không quảng cáo vĩnh viễn'],
    152: ['전면 광고 제거', 'No interstitial ads', 'インタースティシャル広告除去', 'Sin anuncios intersticiales', 'Без межстраничной рекламы', 'Không quảng cáo xen kẽ'],
}
DESCS = {  # package -> ko, en, ja, es, ru, vi of what it does
    103: ['예배당이 두 배 빠르게 신도를 모읍니다.', 'The chapel gathers followers twice as fast.',
          '礼拝堂が2倍の速さで信者を集めます。', 'La capilla reúne seguidores el doble de rápido.',
          'Часовня собирает последователей вдвое быстрее.', 'Nhà nguyện thu hút tín đồ nhanh gấp đôi.'],
    104: ['신도가 모두 떨어지면 즉시 가득 채워 줍니다.', 'Refills your followers at once whenever they run out.',
          '信者がいなくなったらすぐに満タンにします。', 'Rellena tus seguidores en cuanto se acaben.',
          'Сразу пополняет последователей, когда они заканчиваются.', 'Nạp đầy tín đồ ngay khi hết.'],
    105: ['신도 최대 수가 1 늘어납니다.', 'One more follower at a time.', '信者の最大数が1増えます。',
          'Un seguidor más a la vez.', 'На одного последователя больше.', 'Thêm một tín đồ cùng lúc.'],
    106: ['보석과 열쇠로 시작을 든든하게.', 'Gems and keys for a strong start.', '宝石と鍵で力強いスタートを。',
          'Gemas y llaves para empezar con fuerza.', 'Самоцветы и ключи для сильного старта.',
          'Đá quý và chìa khóa cho khởi đầu vững chắc.'],
    107: ['더 많은 보석과 열쇠가 든 두 번째 스타터.', 'The second starter, with more gems and keys.',
          '宝石と鍵がさらに多い2つ目のスターター。', 'El segundo lote inicial, con más gemas y llaves.',
          'Второй стартовый набор: больше самоцветов и ключей.', 'Gói khởi đầu thứ hai, nhiều đá quý và chìa khóa hơn.'],
    108: ['머지 보드에 다섯 번째 열이 열립니다.', 'Opens a fifth column on the merge board.',
          'マージボードに5列目が開きます。', 'Abre una quinta columna en el tablero de fusión.',
          'Открывает пятый столбец на поле слияния.', 'Mở cột thứ năm trên bảng ghép.'],
    109: ['에메랄드와 루비 한 묶음.', 'A bundle of emeralds and rubies.', 'エメラルドとルビーのセット。',
          'Un lote de esmeraldas y rubíes.', 'Набор изумрудов и рубинов.', 'Một gói lục bảo và hồng ngọc.'],
    110: ['광고 티켓을 받고, 구독 기간 동안 매일 더 받습니다.', 'Ad tickets now and more every day while it runs.',
          '広告チケットを今すぐ、期間中は毎日さらに獲得。', 'Vales de anuncio ahora y más cada día mientras dure.',
          'Рекламные билеты сразу и каждый день, пока действует.', 'Nhận vé quảng cáo ngay và thêm mỗi ngày khi còn hiệu lực.'],
    111: ['전투가 빨라지고, 구독 기간 동안 매일 보석을 받습니다.', 'Faster battles and gems every day while it runs.',
          'バトルが速くなり、期間中は毎日宝石を獲得。', 'Combates más rápidos y gemas cada día mientras dure.',
          'Быстрые бои и самоцветы каждый день, пока действует.', 'Trận đấu nhanh hơn và đá quý mỗi ngày khi còn hiệu lực.'],
    116: ['머지 보관함 칸이 늘어납니다.', 'More room in the merge storage.', 'マージ倉庫の枠が増えます。',
          'Más espacio en el almacén de fusión.', 'Больше места в хранилище слияния.', 'Thêm chỗ trong kho ghép.'],
    117: ['전투에 강한 매니저와 보석.', 'A manager built for battle, and gems.', 'バトルに強いマネージャーと宝石。',
          'Un encargado hecho para el combate, y gemas.', 'Управляющий для боёв и самоцветы.',
          'Một người quản lý giỏi chiến đấu, kèm đá quý.'],
    118: ['새 생성기와 에메랄드.', 'A new spawner and emeralds.', '新しいジェネレーターとエメラルド。',
          'Un generador nuevo y esmeraldas.', 'Новый генератор и изумруды.', 'Một máy tạo mới và lục bảo.'],
    119: ['에픽 매니저와 보석.', 'An epic manager and gems.', 'エピックマネージャーと宝石。',
          'Un encargado épico y gemas.', 'Эпический управляющий и самоцветы.', 'Một người quản lý sử thi và đá quý.'],
    120: ['스나이퍼 패스의 프리미엄 보상이 열립니다.', "Unlocks the sniper pass's premium rewards.",
          'スナイパーパスのプレミアム報酬が開きます。', 'Desbloquea las recompensas prémium del pase de francotirador.',
          'Открывает премиум-награды пропуска снайпера.', 'Mở phần thưởng cao cấp của vé bắn tỉa.'],
    121: ['스나이퍼 패스의 VIP 보상이 열립니다.', "Unlocks the sniper pass's VIP rewards.",
          'スナイパーパスのVIP報酬が開きます。', 'Desbloquea las recompensas VIP del pase de francotirador.',
          'Открывает VIP-награды пропуска снайпера.', 'Mở phần thưởng VIP của vé bắn tỉa.'],
    122: ['새로 시작하는 분을 위한 보석과 열쇠.', 'Gems and keys for a fresh start.', '新しく始める方へ宝石と鍵を。',
          'Gemas y llaves para un nuevo comienzo.', 'Самоцветы и ключи для нового старта.',
          'Đá quý và chìa khóa cho khởi đầu mới.'],
    123: ['새 출발을 위한 더 큰 묶음.', 'A bigger bundle for a fresh start.', 'ニュースタート向けの大きなセット。',
          'Un lote mayor para un nuevo comienzo.', 'Большой набор для нового старта.', 'Gói lớn hơn cho khởi đầu mới.'],
    124: ['7일 동안 광고 없이 보상을 받습니다.', 'Rewards without ads for 7 days.', '7日間、広告なしで報酬を獲得。',
          'Recompensas sin anuncios durante 7 días.', 'Награды без рекламы 7 дней.', 'Nhận thưởng không cần quảng cáo trong 7 ngày.'],
    125: ['영원히 광고 없이 보상을 받습니다.', 'Rewards without ads, for good.', 'ずっと広告なしで報酬を獲得。',
          'Recompensas sin anuncios para siempre.', 'Награды без рекламы навсегда.', 'Nhận thưởng không cần quảng cáo mãi mãi.'],
    152: ['화면 사이에 나오는 전면 광고가 사라집니다.', 'No more full-screen ads between screens.',
          '画面の間の全画面広告がなくなります。', 'Se acabaron los anuncios a pantalla completa entre pantallas.',
          'Больше никакой полноэкранной рекламы между экранами.', 'Không còn quảng cáo toàn màn hình giữa các màn.'],
}
PIGGY_NAME = ['돼지 저금통 {0}단계', 'Piggy bank level {0}', '貯金箱レベル{0}', 'Hucha nivel {0}', 'Копилка, уровень {0}',
              'Heo đất cấp {0}']


def name_key(index):
    if index <= 6:
        return 'str_shop_gem_name_%d' % index
    if 90 <= index <= 97:
        return 'str_shop_piggy_name_%d' % index
    if index >= 100:
        return 'str_shop_package_name_%d' % index
    return 'str_shop_name_%d' % index


def main():
    shop = []
    catalogue = []
    for index, gems, dollars, bonus in GEMS:
        product = 'pellorin_gem_%d' % index
        shop.append(row(index, name_key(index), product=product, rewards=[(CURRENCY, CASH, gems)], bonus=bonus))
        catalogue.append({'id': product, 'kind': CON, 'price': dollars})
    for index, seconds, price_type, price, limit in TIMES:
        shop.append(row(index, name_key(index), rewards=[(SKIP_TIME, 0, seconds)], price_type=price_type, price=price,
                        daily_limit=limit, time=seconds))
    for index, currency, amount, price in GOODS:
        shop.append(row(index, name_key(index), rewards=[(CURRENCY, currency, amount)], price_type=GEM, price=price))
    for index, rtype, ridx, value, price_type, price in SEASONAL:
        shop.append(row(index, name_key(index), rewards=[(rtype, ridx, value)], price_type=price_type, price=price))
    for level, _, _, _, index, dollars in PIGGY:
        product = 'pellorin_piggy_%d' % level
        shop.append(row(index, name_key(index), product=product))
        catalogue.append({'id': product, 'kind': CON, 'price': dollars})
    for index, product, dollars, kind, place, rewards, daily, subscribe, discount, prefab in PACKAGES:
        shop.append(row(index, name_key(index), 'str_shop_package_desc_%d' % index, type_=1, product=product,
                        place=place, rewards=rewards, daily=daily, prefab=prefab, subscribe=subscribe,
                        discount=discount, efficiency=discount * 10 if discount else 0))
        catalogue.append({'id': product, 'kind': kind, 'price': dollars})
    shop.sort(key=lambda r: r['_index'])
    write_rows('Shop_Info.csv', [SHOP_HEADER] + [[str(r[h]) for h in SHOP_HEADER] for r in shop])

    write_rows('Trade_Info.csv', [['_index', '_unlock_merge_level', '_reward_type', '_reward_index', '_reward_value',
                                   '_gem']] + [[str(v) for v in t] for t in TRADE])
    piggy = [['_level', '_min_gem', '_max_gem', '_level_reward', '_reward_type', '_reward_index', '_reward_count',
              '_shop_index']]
    for level, low, high, rewards, index, _ in PIGGY:
        piggy.append([str(level), str(low), str(high), '1' if rewards else '0', cells(r[0] for r in rewards),
                      cells(r[1] for r in rewards), cells(r[2] for r in rewards), str(index)])
    write_rows('Piggy_Bank.csv', piggy)

    files.write_json(os.path.join(ROOT, 'settings', 'StoreCatalogue.json'),
                     {'products': sorted(catalogue, key=lambda c: c['id'])}, indent=2, ensure_ascii=False)

    upsert('Define.csv', [[k, str(v), '1'] for k, v in DEFINES])

    header = read_rows('Localize.csv')[0]
    order = [header.index('_' + lang) - 1 for lang in LANGS]

    def localized(key, texts):
        out = [''] * len(LANGS)
        for lang_i, column in enumerate(order):
            out[column] = texts[lang_i]
        return [key] + out

    texts = [localized(k, v) for k, v in T.items()]
    texts += [localized(name_key(i), v) for i, v in NAMES.items()]
    for level, _, _, _, index, _ in PIGGY:
        texts.append(localized(name_key(index), [t.format(level) for t in PIGGY_NAME]))
    for i, v in DESCS.items():
        texts.append(localized('str_shop_package_desc_%d' % i, v))
    upsert('Localize.csv', texts)


if __name__ == '__main__':
    main()
