#!/usr/bin/env python3
"""Writes the manager tables (assets/tables/Manager_Info.csv, Manager_Upgrade.csv, Manager_Recruit_Info.csv,
Manager_Skill_Info.csv) and puts the managers' shop row, task rewards, settings and texts in place in
Shop_Info.csv, Task_Info.csv, Define.csv and Localize.csv (rows are replaced by key; other rows are left alone).

Run it from the repository root after changing the data below: python3 tools/managers/make_manager_data.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common.tables import cells, read_rows, upsert, write_rows  # noqa: E402


RARE, EPIC, LEGEND, MYSTIC = 1, 2, 3, 4
RIFLE, MACHINE_GUN, BAZOOKA = 1, 2, 3

# Per grade: the top level (rows 1 to top in Manager_Upgrade), the promotion hurdles, what each promotion step
# costs in cards and LuckyCoin, the percent one step adds to income, attack and HP, and the level steps of the
# three skill slots.
GRADES = {
    RARE: dict(top=12, hurdles=[3, 5, 7, 9], cards=[2, 4, 6, 8], coins=[50, 120, 250, 500], stat=[5, 8, 8],
               steps=[[1, 4, 8, 10, 12], [2, 6, 9, 11, 12], [3, 5, 7, 9, 11]], coin0=20, coin_step=15, bonus0=10, bonus_step=5,
               hp0=120, atk0=20),
    EPIC: dict(top=12, hurdles=[3, 5, 7, 9, 11], cards=[2, 3, 5, 7, 10], coins=[80, 200, 400, 800, 1500],
               stat=[8, 10, 10], steps=[[1, 4, 8, 10, 12], [2, 6, 9, 11, 12], [3, 5, 7, 9, 11]], coin0=30, coin_step=25, bonus0=20,
               bonus_step=8, hp0=180, atk0=30),
    LEGEND: dict(top=14, hurdles=[3, 5, 8, 11, 13], cards=[1, 2, 3, 4, 5], coins=[150, 300, 600, 1200, 2400],
                 stat=[12, 15, 15], steps=[[1, 5, 9, 11, 13], [2, 6, 10, 12, 14], [4, 8, 10, 12, 14]], coin0=50, coin_step=40, bonus0=40,
                 bonus_step=12, hp0=260, atk0=45),
    MYSTIC: dict(top=12, hurdles=[3, 5, 7, 9], cards=[1, 2, 3, 4], coins=[200, 400, 800, 1600], stat=[15, 20, 20],
                 steps=[[1, 4, 8, 10, 12], [2, 6, 9, 11, 12], [3, 5, 7, 9, 11]], coin0=60, coin_step=50, bonus0=50, bonus_step=15,
                 hp0=320, atk0=55),
}

# idx: (grade, weapon, facility, skills). Facilities of chapters 1 to 6: 3 Sawmill, 6 Quarry, 7 Laboratory,
# 8 Library, 10 Lucky Slot, 11 Gunsmith, 12 Blast Furnace. Managers 1 (RARE) and 11 (EPIC) serve the Sawmill and
# 2 (RARE) and 12 (EPIC) the Quarry, both open before the Laboratory unlocks the managers; the manager tutorial
# gives managers 1 and 2. Legends carry their signature skill in the third slot.
MANAGERS = {
    1: (RARE, RIFLE, 3, [1, 4, 7]),
    2: (RARE, MACHINE_GUN, 6, [2, 5, 3]),
    3: (EPIC, BAZOOKA, 7, [4, 6, 9]),
    4: (EPIC, RIFLE, 8, [1, 7, 8]),
    5: (LEGEND, MACHINE_GUN, 11, [4, 9, 101]),
    6: (LEGEND, BAZOOKA, 12, [6, 8, 102]),
    7: (RARE, BAZOOKA, 7, [3, 4, 10]),
    8: (RARE, RIFLE, 8, [5, 1, 9]),
    9: (RARE, MACHINE_GUN, 10, [7, 2, 3]),
    10: (RARE, RIFLE, 11, [4, 10, 1]),
    11: (EPIC, MACHINE_GUN, 3, [2, 8, 5]),
    12: (EPIC, BAZOOKA, 6, [9, 3, 6]),
    13: (EPIC, RIFLE, 10, [10, 7, 4]),
    14: (LEGEND, RIFLE, 3, [7, 1, 103]),
    15: (LEGEND, BAZOOKA, 6, [5, 3, 104]),
    16: (MYSTIC, MACHINE_GUN, 8, [8, 9, 10]),
}
# Legends whose later promotions are paid with legend pieces (card type 2) instead of their own cards: the
# step's card need is then a piece count.
PIECE_STEPS = {5: ([1, 2, 1, 2, 2], [1, 10, 2, 15, 20]), 15: ([1, 1, 2, 1, 2], [1, 2, 12, 4, 25])}
# A mystic's card type 2 is still its own cards.
MYSTIC_TYPES = [2, 2, 2, 2]

# Skills. Types (Config E_SKILL_TYPE): 1 damage reduce, 2 stun, 3 damage, 4 poison, 5 weaken, 6 heal, 7 crit
# rate, 8 crit damage, 9 attack up, 10 evasion, 11 revive, 12 execute. Cast (E_SKILL_CAST_TYPE): 1 battle start,
# 2 on attack, 3 on hit, 4 on own death, 5 on HP below. Targets (E_SKILL_TARGET_TYPE): 1 nearest enemy, 2 all
# enemies, 3 self, 4 side allies, 5 all allies, 6 a dead ally. Per level: turns (-1 the whole battle), percent
# (chance or threshold), value.
# idx: (signature, type, type2, cast, target, target2, turns, turns2, percent, value, value2, icon, sound).
# Every skill has five levels, one per entry of its owner's level steps.
SKILLS = {
    1: (0, 1, 0, 1, 3, 0, [2, 3, 3, 4, 4], [], [100] * 5, [15, 20, 25, 30, 35], [], 2, ''),
    2: (0, 2, 0, 2, 1, 0, [1, 1, 2, 2, 2], [], [15, 20, 25, 30, 35], [0] * 5, [], 5, ''),
    3: (0, 6, 0, 5, 3, 0, [-1] * 5, [], [40, 40, 50, 50, 60], [10, 15, 20, 25, 30], [], 3, ''),
    4: (0, 3, 0, 2, 1, 0, [-1] * 5, [], [20, 25, 30, 35, 40], [150, 175, 200, 225, 250], [], 1, ''),
    5: (0, 4, 0, 2, 1, 0, [2, 3, 3, 4, 4], [], [25, 30, 35, 40, 45], [5, 7, 10, 12, 15], [], 6, ''),
    6: (0, 5, 0, 1, 2, 0, [2, 2, 3, 3, 4], [], [100] * 5, [10, 15, 20, 25, 30], [], 7, ''),
    7: (0, 7, 0, 1, 5, 0, [2, 3, 3, 4, 4], [], [100] * 5, [10, 15, 20, 25, 30], [], 8, ''),
    8: (0, 8, 0, 3, 3, 0, [2, 2, 3, 3, 4], [], [30, 35, 40, 45, 50], [20, 30, 40, 50, 60], [], 4, ''),
    9: (0, 9, 0, 1, 4, 0, [2, 3, 3, 4, 4], [], [100] * 5, [10, 15, 20, 25, 30], [], 9, ''),
    10: (0, 10, 0, 3, 3, 0, [1, 2, 2, 3, 3], [], [30, 35, 40, 45, 50], [15, 20, 25, 30, 35], [], 10, ''),
    11: (0, 1, 0, 1, 5, 0, [1, 2, 2, 3, 3], [], [100] * 5, [5, 8, 10, 12, 15], [], 2, ''),
    12: (0, 3, 0, 3, 1, 0, [-1] * 5, [], [20, 25, 30, 35, 40], [100, 120, 140, 160, 180], [], 1, ''),
    13: (0, 8, 0, 1, 5, 0, [1, 2, 2, 3, 3], [], [100] * 5, [10, 15, 20, 25, 30], [], 4, ''),
    101: (1, 11, 9, 4, 6, 5, [-1] * 5, [2, 3, 3, 4, 4], [100] * 5, [30, 40, 50, 60, 70], [10, 15, 20, 25, 30], 11,
          'male_laugh'),
    # Signature skills fire only on their owner's fall (4) or below an HP threshold (5); a threshold of 100 fires
    # in the first turn.
    102: (1, 3, 12, 5, 1, 1, [-1] * 5, [-1] * 5, [50, 50, 60, 60, 70], [300, 350, 400, 450, 500], [20, 25, 30, 35, 40],
          12, 'sniper_tnt_explosion'),
    103: (1, 3, 2, 5, 2, 2, [-1] * 5, [1, 1, 2, 2, 2], [100] * 5, [120, 140, 160, 180, 200], [0] * 5, 13,
          'sniper_gun_shoot'),
    104: (1, 6, 1, 5, 5, 5, [-1] * 5, [2, 2, 3, 3, 4], [30, 30, 40, 40, 50], [20, 25, 30, 35, 40], [15, 20, 25, 30, 35],
          14, 'hostage_soldato'),
    # The bosses' signature skills (tools/battle/make_battle_data.py gives them out); enemies fight at level 1.
    105: (1, 3, 0, 5, 2, 0, [-1] * 5, [], [50] * 5, [120] * 5, [], 12, 'sniper_enemy_gun_shoot'),
    106: (1, 3, 5, 5, 1, 1, [-1] * 5, [2] * 5, [50] * 5, [180] * 5, [15] * 5, 13, 'sniper_enemy_gun_shoot'),
    107: (1, 3, 0, 5, 1, 0, [-1] * 5, [], [40] * 5, [220] * 5, [], 11, 'sniper_tnt_explosion'),
}
SKILL_LEVELS = 5
# The sound a signature skill's effect plays at its moments (shots, hits, strikes); the cut-in plays the
# skill's own sound above.
SIGNATURE_FX_SOUNDS = {101: 'whoosh', 102: 'sniper_tnt_explosion', 103: 'sniper_gun_shoot', 104: 'boost_active',
                       105: 'sniper_enemy_gun_shoot', 106: 'sniper_gun_shoot', 107: 'sniper_tnt_explosion'}

# Box level: (box opens to the next level, RARE percent, EPIC percent on top, cards per box).
RECRUIT = {
    1: (3, 85, 15, 3),
    2: (5, 80, 20, 3),
    3: (8, 75, 25, 4),
    4: (12, 70, 30, 4),
    5: (16, 65, 35, 5),
    6: (20, 60, 40, 5),
    7: (25, 55, 45, 6),
    8: (30, 50, 50, 6),
    9: (40, 45, 55, 7),
    10: (50, 40, 60, 8),
}

DEFINES = [
    ('manager_card_gem_cost', 10, 1),
    ('manager_luckycoin_gem_cost', 30, 1),
    ('legend_manager_craft_shard', 60, 1),
]

KEY, PIECE, GEM = 16, 31, 1
# Task rewards after the Laboratory opens the managers: Keys first, then the legend pieces of one craft.
TASK_REWARDS = {11: (KEY, 2), 16: (PIECE, 10), 22: (KEY, 1), 29: (PIECE, 15), 33: (PIECE, 20), 39: (PIECE, 15)}

# The legend manager package: manager 14, gems, Keys and pieces.
LEGEND_PACKAGE = (151, 'pellorin.package.legendmanager', [(1, GEM, 500), (4, 14, 1), (1, KEY, 5), (1, PIECE, 30)],
                  50)

LANGS = ('ko', 'en', 'ja', 'es', 'ru', 'vi')

NAMES = {
    1: ('비토', 'Vito', 'ヴィート', 'Vito', 'Вито', 'Vito'),
    2: ('로사', 'Rosa', 'ローザ', 'Rosa', 'Роза', 'Rosa'),
    3: ('마르코', 'Marco', 'マルコ', 'Marco', 'Марко', 'Marco'),
    4: ('루치아', 'Lucia', 'ルチア', 'Lucía', 'Лючия', 'Lucia'),
    5: ('살', 'Sal', 'サル', 'Sal', 'Сал', 'Sal'),
    6: ('돈 브루노', 'Don Bruno', 'ドン・ブルーノ', 'Don Bruno', 'Дон Бруно', 'Don Bruno'),
    7: ('토니', 'Tony', 'トニー', 'Toni', 'Тони', 'Tony'),
    8: ('지나', 'Gina', 'ジーナ', 'Gina', 'Джина', 'Gina'),
    9: ('리코', 'Rico', 'リコ', 'Rico', 'Рико', 'Rico'),
    10: ('파올로', 'Paolo', 'パオロ', 'Paolo', 'Паоло', 'Paolo'),
    11: ('엔초', 'Enzo', 'エンツォ', 'Enzo', 'Энцо', 'Enzo'),
    12: ('카를라', 'Carla', 'カルラ', 'Carla', 'Карла', 'Carla'),
    13: ('니노', 'Nino', 'ニーノ', 'Nino', 'Нино', 'Nino'),
    14: ('마담 벨라', 'Madame Bella', 'マダム・ベラ', 'Madame Bella', 'Мадам Белла', 'Madame Bella'),
    15: ('대부 루카', 'Godfather Luca', 'ゴッドファーザー・ルカ', 'Padrino Luca', 'Крёстный Лука', 'Bố già Luca'),
    16: ('그림자', 'The Shadow', 'シャドウ', 'La Sombra', 'Тень', 'Bóng Ma'),
}

COMMENTS = {
    1: ('톱밥 냄새를 좋아하는 성실한 일꾼.', 'A steady hand who likes the smell of sawdust.',
        'おがくずの匂いが好きな働き者。', 'Un trabajador constante al que le gusta el olor a serrín.',
        'Надёжный работяга, которому нравится запах опилок.', 'Người làm việc chăm chỉ thích mùi mùn cưa.'),
    2: ('돌 하나하나의 값을 아는 사람.', 'She knows what every stone is worth.', '石ひとつひとつの値打ちを知っている。',
        'Sabe lo que vale cada piedra.', 'Она знает цену каждому камню.', 'Cô ấy biết giá trị của từng viên đá.'),
    3: ('플라스크보다 폭약을 더 좋아한다.', 'Prefers explosives to flasks.', 'フラスコより爆薬が好き。',
        'Prefiere los explosivos a los matraces.', 'Взрывчатку любит больше, чем колбы.',
        'Thích thuốc nổ hơn bình thí nghiệm.'),
    4: ('모든 장부를 외우고 있다.', 'Knows every ledger by heart.', 'すべての帳簿を暗記している。',
        'Se sabe de memoria todos los libros de cuentas.', 'Помнит наизусть каждую бухгалтерскую книгу.',
        'Thuộc lòng mọi cuốn sổ sách.'),
    5: ('총을 다루는 솜씨는 이 도시에서 최고다.', 'The best hands with a gun in this town.',
        'この街で一番の銃の使い手。', 'Las mejores manos con un arma de la ciudad.', 'Лучше всех в городе управляется с оружием.',
        'Tay súng giỏi nhất thành phố.'),
    6: ('모두가 그의 이름 앞에서 목소리를 낮춘다.', 'Everyone lowers their voice at his name.',
        '誰もが彼の名に声をひそめる。', 'Todos bajan la voz al oír su nombre.', 'При его имени все понижают голос.',
        'Ai cũng hạ giọng khi nghe tên ông.'),
    7: ('실험이 조금 시끄러울 뿐이다.', 'His experiments are only a little loud.', '実験が少しうるさいだけ。',
        'Sus experimentos solo son un poco ruidosos.', 'Его опыты лишь немного шумные.',
        'Thí nghiệm của anh chỉ hơi ồn một chút.'),
    8: ('책 속의 숫자를 절대 잊지 않는다.', 'Never forgets a number in a book.', '本の数字を決して忘れない。',
        'Nunca olvida una cifra de un libro.', 'Никогда не забывает ни одной цифры из книги.',
        'Không bao giờ quên một con số trong sách.'),
    9: ('행운은 준비된 사람에게 온다고 믿는다.', 'Believes luck comes to the prepared.', '運は備えた者に来ると信じている。',
        'Cree que la suerte llega a quien está preparado.', 'Верит, что удача приходит к подготовленным.',
        'Tin rằng may mắn đến với người có chuẩn bị.'),
    10: ('총열을 닦는 소리에 마음이 편해진다.', 'The sound of a cleaned barrel calms him.', '銃身を磨く音で落ち着く。',
         'El sonido de un cañón limpio lo calma.', 'Звук чистки ствола его успокаивает.',
         'Tiếng lau nòng súng làm anh bình tâm.'),
    11: ('나무든 사람이든 한 번에 벤다.', 'Cuts wood and deals in one stroke.', '木も取引も一刀で片付ける。',
         'Corta madera y tratos de un solo golpe.', 'Рубит дрова и сделки одним ударом.',
         'Chặt gỗ và chốt giao dịch chỉ một nhát.'),
    12: ('채석장의 소음 속에서도 계산을 놓치지 않는다.', 'Never loses count in the noise of the quarry.',
         '採石場の騒音の中でも計算を間違えない。', 'Nunca pierde la cuenta en el ruido de la cantera.',
         'Не сбивается со счёта даже в шуме каменоломни.', 'Không bao giờ tính sai giữa tiếng ồn mỏ đá.'),
    13: ('슬롯머신의 속마음을 읽는다.', 'Reads the mind of a slot machine.', 'スロットマシンの心を読む。',
         'Lee la mente de una tragaperras.', 'Читает мысли игровых автоматов.', 'Đọc được suy nghĩ của máy đánh bạc.'),
    14: ('그녀의 미소 뒤에는 언제나 계획이 있다.', 'Behind her smile there is always a plan.', '彼女の微笑みの裏には必ず計画がある。',
         'Detrás de su sonrisa siempre hay un plan.', 'За её улыбкой всегда стоит план.',
         'Sau nụ cười của bà luôn có một kế hoạch.'),
    15: ('이 도시의 모든 길은 그에게로 이어진다.', 'Every road in this town leads to him.', 'この街のすべての道は彼に通じる。',
         'Todos los caminos de la ciudad llevan a él.', 'Все дороги этого города ведут к нему.',
         'Mọi con đường trong thành phố đều dẫn tới ông.'),
    16: ('아무도 그의 얼굴을 본 적이 없다.', 'No one has ever seen his face.', '誰も彼の顔を見たことがない。',
         'Nadie ha visto nunca su cara.', 'Никто никогда не видел его лица.', 'Chưa ai từng thấy mặt hắn.'),
}

SKILL_TEXTS = {
    # name, long description, short description; {0} turns, {1} percent, {2} value.
    1: (('방어', 'Guard', 'ガード', 'Defensa', 'Защита', 'Phòng thủ'),
        ('전투 시작 시 {0}턴 동안 받는 피해 {2}% 감소', 'At the start of battle takes {2}% less damage for {0} turns.',
         '戦闘開始時、{0}ターンの間受けるダメージ{2}%減少', 'Al empezar el combate recibe un {2}% menos de daño durante {0} turnos.',
         'В начале боя получает на {2}% меньше урона {0} ход.', 'Đầu trận giảm {2}% sát thương nhận vào trong {0} lượt.'),
        ('피해 -{2}%', 'Damage -{2}%', '被ダメージ-{2}%', 'Daño -{2}%', 'Урон -{2}%', 'Sát thương -{2}%')),
    2: (('기절', 'Stun', 'スタン', 'Aturdir', 'Оглушение', 'Choáng'),
        ('공격 시 {1}% 확률로 가장 가까운 적을 {0}턴 동안 기절', 'Attacks have a {1}% chance to stun the nearest enemy for {0} turns.',
         '攻撃時{1}%の確率で最も近い敵を{0}ターンスタン', 'Sus ataques tienen un {1}% de aturdir al enemigo más cercano {0} turnos.',
         'Атаки с шансом {1}% оглушают ближайшего врага на {0} ход.', 'Đòn đánh có {1}% cơ hội làm choáng kẻ địch gần nhất {0} lượt.'),
        ('기절 {1}%', 'Stun {1}%', 'スタン{1}%', 'Aturdir {1}%', 'Оглушение {1}%', 'Choáng {1}%')),
    3: (('치유', 'Heal', '回復', 'Curar', 'Лечение', 'Hồi máu'),
        ('체력이 {1}% 아래로 떨어지면 체력 {2}% 회복', 'Heals {2}% HP when HP falls below {1}%.',
         'HPが{1}%を下回るとHPを{2}%回復', 'Cura un {2}% de PS cuando bajan del {1}%.',
         'Восстанавливает {2}% ОЗ, когда их меньше {1}%.', 'Hồi {2}% máu khi máu dưới {1}%.'),
        ('회복 {2}%', 'Heal {2}%', '回復{2}%', 'Cura {2}%', 'Лечение {2}%', 'Hồi {2}%')),
    4: (('강타', 'Strike', '強打', 'Golpe', 'Удар', 'Đòn mạnh'),
        ('공격 시 {1}% 확률로 {2}% 피해', 'Attacks have a {1}% chance to deal {2}% damage.',
         '攻撃時{1}%の確率で{2}%のダメージ', 'Sus ataques tienen un {1}% de causar un {2}% de daño.',
         'Атаки с шансом {1}% наносят {2}% урона.', 'Đòn đánh có {1}% cơ hội gây {2}% sát thương.'),
        ('피해 {2}%', 'Damage {2}%', 'ダメージ{2}%', 'Daño {2}%', 'Урон {2}%', 'Sát thương {2}%')),
    5: (('중독', 'Poison', '毒', 'Veneno', 'Яд', 'Độc'),
        ('공격 시 {1}% 확률로 {0}턴 동안 매 턴 체력 {2}% 감소', 'Attacks have a {1}% chance to drain {2}% HP a turn for {0} turns.',
         '攻撃時{1}%の確率で{0}ターンの間毎ターンHP{2}%減少', 'Sus ataques tienen un {1}% de quitar un {2}% de PS por turno durante {0} turnos.',
         'Атаки с шансом {1}% отнимают {2}% ОЗ за ход в течение {0} ходов.', 'Đòn đánh có {1}% cơ hội rút {2}% máu mỗi lượt trong {0} lượt.'),
        ('중독 {2}%', 'Poison {2}%', '毒{2}%', 'Veneno {2}%', 'Яд {2}%', 'Độc {2}%')),
    6: (('약화', 'Weaken', '弱体化', 'Debilitar', 'Ослабление', 'Suy yếu'),
        ('전투 시작 시 {0}턴 동안 모든 적의 공격력 {2}% 감소', 'At the start of battle lowers every enemy\'s attack by {2}% for {0} turns.',
         '戦闘開始時、{0}ターンの間すべての敵の攻撃力{2}%減少', 'Al empezar el combate reduce un {2}% el ataque enemigo durante {0} turnos.',
         'В начале боя снижает атаку всех врагов на {2}% на {0} ход.', 'Đầu trận giảm {2}% tấn công của mọi kẻ địch trong {0} lượt.'),
        ('공격력 -{2}%', 'Attack -{2}%', '攻撃力-{2}%', 'Ataque -{2}%', 'Атака -{2}%', 'Tấn công -{2}%')),
    7: (('집중', 'Focus', '集中', 'Concentración', 'Концентрация', 'Tập trung'),
        ('전투 시작 시 {0}턴 동안 아군 전체 치명타 확률 {2}% 증가', 'At the start of battle raises every ally\'s critical chance by {2}% for {0} turns.',
         '戦闘開始時、{0}ターンの間味方全員のクリティカル率{2}%上昇', 'Al empezar el combate sube un {2}% la probabilidad crítica aliada durante {0} turnos.',
         'В начале боя повышает шанс крита союзников на {2}% на {0} ход.', 'Đầu trận tăng {2}% tỉ lệ chí mạng của đồng đội trong {0} lượt.'),
        ('치명타 +{2}%', 'Critical +{2}%', 'クリティカル+{2}%', 'Crítico +{2}%', 'Крит +{2}%', 'Chí mạng +{2}%')),
    8: (('격노', 'Fury', '激怒', 'Furia', 'Ярость', 'Cuồng nộ'),
        ('피격 시 {1}% 확률로 {0}턴 동안 치명타 피해 {2}% 증가', 'When hit, has a {1}% chance to raise critical damage by {2}% for {0} turns.',
         '被弾時{1}%の確率で{0}ターンの間クリティカルダメージ{2}%上昇', 'Al recibir un golpe tiene un {1}% de subir un {2}% el daño crítico durante {0} turnos.',
         'При попадании с шансом {1}% повышает критический урон на {2}% на {0} ход.', 'Khi bị đánh có {1}% cơ hội tăng {2}% sát thương chí mạng trong {0} lượt.'),
        ('치명 피해 +{2}%', 'Crit damage +{2}%', 'クリダメ+{2}%', 'Daño crítico +{2}%', 'Крит. урон +{2}%', 'ST chí mạng +{2}%')),
    9: (('고무', 'Rally', '鼓舞', 'Arenga', 'Воодушевление', 'Cổ vũ'),
        ('전투 시작 시 {0}턴 동안 양옆 아군의 공격력 {2}% 증가', 'At the start of battle raises the side allies\' attack by {2}% for {0} turns.',
         '戦闘開始時、{0}ターンの間両隣の味方の攻撃力{2}%上昇', 'Al empezar el combate sube un {2}% el ataque de los aliados de al lado durante {0} turnos.',
         'В начале боя повышает атаку соседей на {2}% на {0} ход.', 'Đầu trận tăng {2}% tấn công của đồng đội hai bên trong {0} lượt.'),
        ('공격력 +{2}%', 'Attack +{2}%', '攻撃力+{2}%', 'Ataque +{2}%', 'Атака +{2}%', 'Tấn công +{2}%')),
    10: (('회피', 'Evade', '回避', 'Esquivar', 'Уклонение', 'Né tránh'),
         ('피격 시 {1}% 확률로 {0}턴 동안 회피율 {2}% 증가', 'When hit, has a {1}% chance to raise evasion by {2}% for {0} turns.',
          '被弾時{1}%の確率で{0}ターンの間回避率{2}%上昇', 'Al recibir un golpe tiene un {1}% de subir un {2}% la evasión durante {0} turnos.',
          'При попадании с шансом {1}% повышает уклонение на {2}% на {0} ход.', 'Khi bị đánh có {1}% cơ hội tăng {2}% né tránh trong {0} lượt.'),
         ('회피 +{2}%', 'Evasion +{2}%', '回避+{2}%', 'Evasión +{2}%', 'Уклонение +{2}%', 'Né +{2}%')),
    11: (('방벽', 'Bulwark', '防壁', 'Baluarte', 'Бастион', 'Thành lũy'),
         ('전투 시작 시 {0}턴 동안 아군 전체가 받는 피해 {2}% 감소', 'At the start of battle every ally takes {2}% less damage for {0} turns.',
          '戦闘開始時、{0}ターンの間味方全員の受けるダメージ{2}%減少', 'Al empezar el combate todos los aliados reciben un {2}% menos de daño durante {0} turnos.',
          'В начале боя все союзники получают на {2}% меньше урона {0} ход.', 'Đầu trận cả đội giảm {2}% sát thương nhận vào trong {0} lượt.'),
         ('아군 피해 -{2}%', 'Team damage -{2}%', '味方被ダメ-{2}%', 'Daño aliado -{2}%', 'Урон отряду -{2}%', 'ST đội -{2}%')),
    12: (('반격', 'Counter', '反撃', 'Contraataque', 'Контрудар', 'Phản đòn'),
         ('피격 시 {1}% 확률로 가장 가까운 적에게 {2}% 피해', 'When hit, has a {1}% chance to deal {2}% damage to the nearest enemy.',
          '被弾時{1}%の確率で最も近い敵に{2}%のダメージ', 'Al recibir un golpe tiene un {1}% de causar un {2}% de daño al enemigo más cercano.',
          'При попадании с шансом {1}% наносит ближайшему врагу {2}% урона.', 'Khi bị đánh có {1}% cơ hội gây {2}% sát thương lên kẻ địch gần nhất.'),
         ('반격 {2}%', 'Counter {2}%', '反撃{2}%', 'Contra {2}%', 'Контрудар {2}%', 'Phản {2}%')),
    13: (('함성', 'War Cry', '雄叫び', 'Grito de guerra', 'Боевой клич', 'Hò reo'),
         ('전투 시작 시 {0}턴 동안 아군 전체 치명타 피해 {2}% 증가', 'At the start of battle raises every ally\'s critical damage by {2}% for {0} turns.',
          '戦闘開始時、{0}ターンの間味方全員のクリティカルダメージ{2}%上昇', 'Al empezar el combate sube un {2}% el daño crítico aliado durante {0} turnos.',
          'В начале боя повышает крит. урон союзников на {2}% на {0} ход.', 'Đầu trận tăng {2}% sát thương chí mạng của đồng đội trong {0} lượt.'),
         ('아군 치명 피해 +{2}%', 'Team crit damage +{2}%', '味方クリダメ+{2}%', 'Crítico aliado +{2}%', 'Крит. отряда +{2}%', 'ST chí mạng đội +{2}%')),
    101: (('마지막 총성', 'Last Shot', 'ラストショット', 'Último disparo', 'Последний выстрел', 'Phát súng cuối'),
          ('쓰러지면 아군 하나를 체력 {2}%로 부활시키고 모든 아군 공격력을 증가', 'When he falls, revives an ally with {2}% HP and rallies every ally.',
           '倒れると味方ひとりをHP{2}%で復活させ、味方全員の攻撃力を上げる', 'Al caer revive a un aliado con un {2}% de PS y anima a todos los aliados.',
           'Падая, воскрешает союзника с {2}% ОЗ и воодушевляет всех союзников.', 'Khi gục, hồi sinh một đồng đội với {2}% máu và cổ vũ cả đội.'),
          ('부활 {2}%', 'Revive {2}%', '復活{2}%', 'Revivir {2}%', 'Воскрешение {2}%', 'Hồi sinh {2}%')),
    102: (('최후통첩', 'Ultimatum', '最後通告', 'Ultimátum', 'Ультиматум', 'Tối hậu thư'),
          ('체력이 {1}% 아래로 떨어지면 가장 가까운 적에게 {2}% 피해를 주고 약해진 적을 처형',
           'When HP falls below {1}%, blasts the nearest enemy for {2}% damage and executes it when weakened.',
           'HPが{1}%を下回ると最も近い敵に{2}%のダメージを与え、弱った敵を処刑する',
           'Cuando los PS bajan del {1}%, golpea al enemigo más cercano con un {2}% de daño y lo ejecuta si está débil.',
           'Когда ОЗ ниже {1}%, бьёт ближайшего врага на {2}% урона и казнит ослабленного.',
           'Khi máu dưới {1}%, nổ vào kẻ địch gần nhất gây {2}% sát thương và kết liễu nếu nó yếu.'),
          ('처형 {2}%', 'Execute {2}%', '処刑{2}%', 'Ejecutar {2}%', 'Казнь {2}%', 'Kết liễu {2}%')),
    103: (('장미 폭풍', 'Rose Storm', 'ローズストーム', 'Tormenta de rosas', 'Буря роз', 'Bão hoa hồng'),
          ('전투 시작 시 모든 적에게 {2}% 피해를 주고 기절시킨다', 'At the start of battle deals {2}% damage to every enemy and stuns them.',
           '戦闘開始時すべての敵に{2}%のダメージを与えスタンさせる', 'Al empezar el combate causa un {2}% de daño a todos los enemigos y los aturde.',
           'В начале боя наносит всем врагам {2}% урона и оглушает их.', 'Đầu trận gây {2}% sát thương lên mọi kẻ địch và làm choáng.'),
          ('전체 피해 {2}%', 'Area damage {2}%', '全体ダメージ{2}%', 'Daño en área {2}%', 'Урон по всем {2}%', 'ST diện rộng {2}%')),
    104: (('가족의 보호', 'Family Shield', 'ファミリーの盾', 'Escudo familiar', 'Щит семьи', 'Lá chắn gia đình'),
          ('체력이 {1}% 아래로 떨어지면 모든 아군 체력 {2}% 회복과 피해 감소', 'When HP falls below {1}%, heals every ally {2}% HP and shields them.',
           'HPが{1}%を下回ると味方全員のHPを{2}%回復し、被ダメージを減らす', 'Cuando los PS bajan del {1}%, cura un {2}% a todos los aliados y los protege.',
           'Когда ОЗ ниже {1}%, лечит всех союзников на {2}% и защищает их.', 'Khi máu dưới {1}%, hồi {2}% máu cho cả đội và che chắn họ.'),
          ('전체 회복 {2}%', 'Team heal {2}%', '全体回復{2}%', 'Cura en equipo {2}%', 'Лечение всех {2}%', 'Hồi cả đội {2}%')),
    105: (('탄막', 'Bullet Storm', '弾幕', 'Lluvia de balas', 'Шквал пуль', 'Mưa đạn'),
          ('체력이 {1}% 아래로 떨어지면 부채꼴로 총알을 퍼부어 모든 적에게 {2}% 피해',
           'When HP falls below {1}%, sprays a fan of bullets that deals {2}% damage to every enemy.',
           'HPが{1}%を下回ると扇状に弾をばらまき、すべての敵に{2}%のダメージ',
           'Cuando los PS bajan del {1}%, dispara un abanico de balas que causa un {2}% de daño a todos los enemigos.',
           'Когда ОЗ ниже {1}%, выпускает веер пуль, нанося всем врагам {2}% урона.',
           'Khi máu dưới {1}%, bắn tỏa hình quạt gây {2}% sát thương lên mọi kẻ địch.'),
          ('전체 피해 {2}%', 'Area damage {2}%', '全体ダメージ{2}%', 'Daño en área {2}%', 'Урон по всем {2}%', 'ST diện rộng {2}%')),
    106: (('삼연사', 'Triple Tap', '三連射', 'Triple disparo', 'Тройной выстрел', 'Ba phát liền'),
          ('체력이 {1}% 아래로 떨어지면 가장 가까운 적을 세 번 쏘아 {2}% 피해를 주고 약화',
           'When HP falls below {1}%, shoots the nearest enemy three times for {2}% damage and weakens it.',
           'HPが{1}%を下回ると最も近い敵を3回撃ち{2}%のダメージを与えて弱らせる',
           'Cuando los PS bajan del {1}%, dispara tres veces al enemigo más cercano con un {2}% de daño y lo debilita.',
           'Когда ОЗ ниже {1}%, трижды стреляет в ближайшего врага на {2}% урона и ослабляет его.',
           'Khi máu dưới {1}%, bắn kẻ địch gần nhất ba lần gây {2}% sát thương và làm suy yếu.'),
          ('3연사 {2}%', 'Triple {2}%', '三連{2}%', 'Triple {2}%', 'Тройной {2}%', 'Ba phát {2}%')),
    107: (('그림자 습격', 'Shadow Raid', 'シャドウレイド', 'Asalto sombrío', 'Теневой налёт', 'Đột kích bóng tối'),
          ('체력이 {1}% 아래로 떨어지면 가장 가까운 적에게 순식간에 달려들어 {2}% 피해',
           'When HP falls below {1}%, dashes at the nearest enemy in a blur and deals {2}% damage.',
           'HPが{1}%を下回ると最も近い敵に一瞬で斬り込み{2}%のダメージ',
           'Cuando los PS bajan del {1}%, se lanza en un destello contra el enemigo más cercano y causa un {2}% de daño.',
           'Когда ОЗ ниже {1}%, молниеносно бросается на ближайшего врага и наносит {2}% урона.',
           'Khi máu dưới {1}%, lao vút tới kẻ địch gần nhất gây {2}% sát thương.'),
          ('습격 {2}%', 'Raid {2}%', '襲撃{2}%', 'Asalto {2}%', 'Налёт {2}%', 'Đột kích {2}%')),
}

TEXTS = {
    'str_manager_popup_desc_2': ('{0}에서 일합니다', 'Works at the {0}', '{0}で働きます', 'Trabaja en: {0}', 'Работает: {0}',
                                 'Làm việc tại {0}'),
    'str_manager_skill_try_toast': ('던전을 지으면 시험 전투를 할 수 있습니다.', 'Build the Dungeon to try managers in battle.',
                                    'ダンジョンを建てると試し戦闘ができます。', 'Construye la Mazmorra para probar encargados en combate.',
                                    'Постройте подземелье, чтобы испытать управляющих в бою.',
                                    'Xây Hầm ngục để thử quản lý trong trận đấu.'),
    'str_manager_upgrade_toast_desc': ('행운 코인이 부족합니다. 던전을 지으면 보석으로 채울 수 있습니다.',
                                       'Not enough Lucky Coins. Once the Dungeon is built, gems can make up the rest.',
                                       'ラッキーコインが足りません。ダンジョンを建てるとジェムで補えます。',
                                       'No tienes suficientes monedas de la suerte. Con la Mazmorra construida, las gemas cubren el resto.',
                                       'Не хватает счастливых монет. Когда построено подземелье, остальное можно доплатить самоцветами.',
                                       'Không đủ Xu may mắn. Khi đã xây Hầm ngục, có thể bù bằng đá quý.'),
    'str_capo_lv': ('매니저 Lv.{0} 필요', 'Needs manager Lv.{0}', 'マネージャーLv.{0}が必要', 'Requiere encargado Nv.{0}',
                    'Нужен ур. управляющего {0}', 'Cần quản lý Lv.{0}'),
    'str_legend_manager_shortage_toast': ('전설 매니저의 카드나 조각은 보석으로 살 수 없습니다.',
                                          'A legend\'s cards and shards cannot be bought with gems.',
                                          'レジェンドのカードと欠片はジェムで買えません。',
                                          'Las cartas y fragmentos de una leyenda no se compran con gemas.',
                                          'Карты и осколки легенды нельзя купить за самоцветы.',
                                          'Không thể mua thẻ và mảnh huyền thoại bằng đá quý.'),
    'str_advancement': ('승급', 'Promotion', '昇格', 'Ascenso', 'Повышение', 'Thăng cấp'),
    'str_level_up': ('레벨업', 'Level up', 'レベルアップ', 'Subir nivel', 'Улучшить', 'Lên cấp'),
    'str_facility_locked': ('{0}이(가) 아직 지어지지 않았습니다.', 'The {0} is not built yet.', '{0}はまだ建っていません。',
                            '{0} aún no está construido.', '{0}: ещё не построено.', '{0} chưa được xây.'),
    'str_piece_exchange_desc': ('{0}\n전설 조각을 모아 전설 매니저를 영입하세요. 조각은 임무와 시즌 이벤트에서 얻습니다.',
                                '{0}\nCollect legend shards from tasks and seasonal events to recruit a legend.',
                                '{0}\nタスクやシーズンイベントでレジェンドの欠片を集めて、レジェンドを迎えましょう。',
                                '{0}\nReúne fragmentos en tareas y eventos de temporada para reclutar una leyenda.',
                                '{0}\nСобирайте осколки в заданиях и сезонных событиях, чтобы нанять легенду.',
                                '{0}\nThu thập mảnh từ nhiệm vụ và sự kiện mùa để chiêu mộ huyền thoại.'),
    'str_manager_title': ('매니저', 'Managers', 'マネージャー', 'Encargados', 'Управляющие', 'Quản lý'),
    'str_manager_recruit': ('영입', 'Recruit', 'スカウト', 'Reclutar', 'Нанять', 'Chiêu mộ'),
    'str_manager_recruit_info': ('확률', 'Odds', '確率', 'Probabilidades', 'Шансы', 'Tỉ lệ'),
    'str_manager_box_level': ('영입 상자', 'Recruit box', 'スカウトボックス', 'Caja de reclutas', 'Ящик найма', 'Hộp chiêu mộ'),
    'str_manager_exchange': ('교환', 'Exchange', '交換', 'Canjear', 'Обмен', 'Đổi'),
    'str_manager_exchange_title': ('전설 매니저 교환', 'Legend exchange', 'レジェンド交換', 'Canje de leyendas', 'Обмен на легенду',
                                   'Đổi huyền thoại'),
    'str_manager_recruit_info_title': ('영입 확률', 'Recruit odds', 'スカウト確率', 'Probabilidades de reclutamiento',
                                       'Шансы найма', 'Tỉ lệ chiêu mộ'),
    'str_manager_hire': ('배치', 'Assign', '配置', 'Asignar', 'Назначить', 'Bố trí'),
    'str_manager_hired': ('배치됨', 'Assigned', '配置中', 'Asignado', 'Назначен', 'Đã bố trí'),
    'str_manager_new': ('NEW', 'NEW', 'NEW', 'NUEVO', 'НОВЫЙ', 'MỚI'),
    'str_manager_max': ('최대', 'MAX', '最大', 'MÁX', 'МАКС', 'TỐI ĐA'),
    'str_manager_try': ('시험 전투', 'Try', '試す', 'Probar', 'Испытать', 'Thử'),
    'str_manager_skills': ('스킬', 'Skills', 'スキル', 'Habilidades', 'Навыки', 'Kỹ năng'),
    'str_manager_skill_lock': ('던전을 지으면 스킬이 전투에서 쓰입니다', 'Skills fight once the Dungeon is built',
                               'ダンジョンを建てるとスキルが戦闘で使われます', 'Las habilidades combaten cuando la Mazmorra esté construida',
                               'Навыки сражаются, когда построено подземелье', 'Kỹ năng sẽ chiến đấu khi xây Hầm ngục'),
    'str_manager_income': ('수입', 'Income', '収入', 'Ingresos', 'Доход', 'Thu nhập'),
    'str_manager_attack': ('공격력', 'Attack', '攻撃力', 'Ataque', 'Атака', 'Tấn công'),
    'str_manager_hp': ('체력', 'HP', 'HP', 'PS', 'ОЗ', 'Máu'),
    'str_manager_max_level': ('최대 레벨', 'Max level', '最大レベル', 'Nivel máximo', 'Макс. уровень', 'Cấp tối đa'),
    'str_manager_cost': ('비용', 'Cost', 'コスト', 'Coste', 'Цена', 'Chi phí'),
    'str_manager_continue': ('계속', 'Continue', '次へ', 'Continuar', 'Далее', 'Tiếp tục'),
    'str_manager_complete': ('완료', 'Done', '完了', 'Listo', 'Готово', 'Xong'),
    'str_manager_skip': ('건너뛰기', 'Skip', 'スキップ', 'Saltar', 'Пропустить', 'Bỏ qua'),
    'str_manager_tap': ('터치하여 공개', 'Tap to reveal', 'タップして公開', 'Toca para descubrir', 'Нажмите, чтобы открыть',
                        'Chạm để mở'),
    'str_manager_result_title': ('영입 결과', 'Recruits', 'スカウト結果', 'Reclutas', 'Нанятые', 'Kết quả chiêu mộ'),
    'str_manager_legend_arrives': ('전설이 도착했습니다!', 'A legend arrives!', 'レジェンド登場!', '¡Llega una leyenda!',
                                   'Прибыла легенда!', 'Một huyền thoại xuất hiện!'),
    'str_manager_skill_levelup_title': ('스킬 레벨 업!', 'Skill level up!', 'スキルレベルアップ!', '¡Habilidad mejorada!',
                                        'Навык улучшен!', 'Kỹ năng lên cấp!'),
    'str_manager_matching_title': ('매니저 배치', 'Assign a manager', 'マネージャー配置', 'Asignar encargado', 'Назначить управляющего',
                                   'Bố trí quản lý'),
    'str_manager_unequip': ('해제', 'Remove', '解除', 'Retirar', 'Снять', 'Gỡ bỏ'),
    'str_manager_empty_slot': ('배치된 매니저가 없습니다', 'No manager works here', 'マネージャーが配置されていません',
                               'Aquí no trabaja ningún encargado', 'Здесь не работает управляющий', 'Chưa có quản lý làm việc ở đây'),
    'str_manager_no_list': ('여기서 일할 수 있는 매니저가 없습니다', 'No manager of yours can work here',
                            'ここで働けるマネージャーがいません', 'Ninguno de tus encargados puede trabajar aquí',
                            'Никто из ваших управляющих не может здесь работать', 'Không có quản lý nào làm được ở đây'),
    'str_manager_get_more': ('매니저 얻기', 'Get managers', 'マネージャーを得る', 'Conseguir encargados', 'Найти управляющих',
                             'Tìm quản lý'),
    'str_manager_gradeup_title': ('승급', 'Promote', '昇格', 'Ascender', 'Повысить', 'Thăng cấp'),
    'str_manager_upgrade_buy': ('구매', 'Buy', '購入', 'Comprar', 'Купить', 'Mua'),
    'str_manager_lacking': ('부족한 만큼 보석으로 채웁니다', 'Make up the rest with gems', '足りない分をジェムで補います',
                            'Completa lo que falta con gemas', 'Доплатить недостающее самоцветами', 'Bù phần thiếu bằng đá quý'),
    'str_manager_package_title': ('전설 매니저 패키지', 'Legend manager pack', 'レジェンドマネージャーパック',
                                  'Lote de encargado legendario', 'Набор легендарного управляющего', 'Gói quản lý huyền thoại'),
    'str_manager_purchase': ('구매', 'Buy', '購入', 'Comprar', 'Купить', 'Mua'),
    'str_manager_sale': ('할인', 'Sale', 'セール', 'Oferta', 'Скидка', 'Giảm giá'),
    'str_manager_grade_rare': ('레어', 'Rare', 'レア', 'Raro', 'Редкий', 'Hiếm'),
    'str_manager_grade_epic': ('에픽', 'Epic', 'エピック', 'Épico', 'Эпический', 'Sử thi'),
    'str_manager_grade_legend': ('레전드', 'Legend', 'レジェンド', 'Leyenda', 'Легенда', 'Huyền thoại'),
    'str_manager_grade_mystic': ('미스틱', 'Mystic', 'ミスティック', 'Místico', 'Мистический', 'Thần bí'),
    'str_manager_box_progress': ('상자 레벨', 'Box level', 'ボックスレベル', 'Nivel de la caja', 'Уровень ящика', 'Cấp hộp'),
    'str_shop_package_name_151': ('전설 매니저 패키지', 'Legend manager pack', 'レジェンドマネージャーパック',
                                  'Lote de encargado legendario', 'Набор легендарного управляющего', 'Gói quản lý huyền thoại'),
    'str_shop_package_desc_151': ('전설 매니저와 영입 열쇠, 전설 조각', 'A legend manager, recruit Keys and legend shards',
                                  'レジェンドマネージャーとスカウトの鍵、レジェンドの欠片',
                                  'Un encargado legendario, llaves de reclutamiento y fragmentos',
                                  'Легендарный управляющий, ключи найма и осколки', 'Một quản lý huyền thoại, chìa khóa và mảnh'),
}


def localized(key, texts):
    assert len(texts) == len(LANGS), key
    return [key, *texts]


def main():
    info = [['_idx', '_name', '_comment', '_grade', '_type', '_facility_matching', '_promote_hurdle_level',
             '_promote_stat_up', '_promote_need_card_type', '_promote_need_card_value', '_promote_need_coin_value',
             '_max_promote', '_skill', '_skill_1_level_step', '_skill_2_level_step', '_skill_3_level_step']]
    for idx, (grade, weapon, facility, skills) in MANAGERS.items():
        g = GRADES[grade]
        hurdles = g['hurdles']
        types, cards = [1] * len(hurdles), g['cards']
        if idx in PIECE_STEPS:
            types, cards = PIECE_STEPS[idx]
        elif grade == MYSTIC:
            types = MYSTIC_TYPES
        assert len(types) == len(cards) == len(g['coins']) == len(hurdles), idx
        # Each slot reaches every skill level by the grade's top level.
        for steps in g['steps']:
            assert len(steps) == SKILL_LEVELS and steps == sorted(steps) and steps[-1] <= g['top'], (idx, steps)
        info.append([idx, f'str_manager_name_{idx}', f'str_manager_comment_{idx}', grade, weapon, facility,
                     cells(hurdles), cells(g['stat']), cells(types), cells(cards), cells(g['coins']),
                     len(hurdles) + 1, cells(skills), *(cells(s) for s in g['steps'])])
    write_rows('Manager_Info.csv', info)

    upgrade = [['_grade', '_level', '_hp', '_atk', '_levelup_need_card_value', '_levelup_need_cigarette_value',
                '_currency_mutiple_value']]
    for grade, g in GRADES.items():
        for level in range(1, g['top'] + 1):
            coin = 0 if level == g['top'] else g['coin0'] + g['coin_step'] * (level - 1)
            hp = g['hp0'] + g['hp0'] * 15 * (level - 1) // 100
            atk = g['atk0'] + g['atk0'] * 15 * (level - 1) // 100
            upgrade.append([grade, level, hp, atk, level, coin, g['bonus0'] + g['bonus_step'] * (level - 1)])
    write_rows('Manager_Upgrade.csv', upgrade)

    recruit = [['_level', '_levelup_count', '_rare_percent', '_epic_percent', '_recruit_capo_value']]
    for level, row in RECRUIT.items():
        recruit.append([level, *row])
    write_rows('Manager_Recruit_Info.csv', recruit)

    skills = [['_idx', '_signature_bool', '_skill_type', '_skill_type_2', '_atk_type', '_target_type', '_target_type_2',
               '_skill_max_lv', '_apply_time', '_apply_time_2', '_percent', '_value', '_value_2', '_name', '_desc',
               '_desc_short', '_icon', '_sound', '_sound_signiture']]
    for idx, s in SKILLS.items():
        sig, t1, t2, cast, target, target2, turns, turns2, percent, value, value2, icon, sound = s
        for values in (turns, percent, value) + ((turns2,) if turns2 else ()) + ((value2,) if value2 else ()):
            assert len(values) == SKILL_LEVELS, idx
        skills.append([idx, sig, t1, t2, cast, target, target2, len(value), cells(turns), cells(turns2),
                       cells(percent), cells(value), cells(value2), f'str_skill_name_{idx}', f'str_skill_desc_{idx}',
                       f'str_skill_desc_short_{idx}', f'Dynamic_Icon_Skill_{icon:02d}',
                       SIGNATURE_FX_SOUNDS.get(idx, ''), sound])
    write_rows('Manager_Skill_Info.csv', skills)

    upsert('Define.csv', [[k, str(v), str(r)] for k, v, r in DEFINES])

    tasks = read_rows('Task_Info.csv')
    header = tasks[0]
    at_idx, at_reward = header.index('_reward_idx'), header.index('_reward_value')
    for row in tasks[1:]:
        if int(row[0]) in TASK_REWARDS:
            currency, amount = TASK_REWARDS[int(row[0])]
            row[at_idx], row[at_reward] = str(currency), str(amount)
    write_rows('Task_Info.csv', tasks)

    # The legend package's shop row is written by tools/shop/make_shop_data.py.

    texts = []
    for idx in MANAGERS:
        texts.append(localized(f'str_manager_name_{idx}', NAMES[idx]))
        texts.append(localized(f'str_manager_comment_{idx}', COMMENTS[idx]))
    for idx, (name, desc, short) in SKILL_TEXTS.items():
        assert idx in SKILLS, idx
        texts.append(localized(f'str_skill_name_{idx}', name))
        texts.append(localized(f'str_skill_desc_{idx}', desc))
        texts.append(localized(f'str_skill_desc_short_{idx}', short))
    for key, value in TEXTS.items():
        texts.append(localized(key, value))
    upsert('Localize.csv', texts)


if __name__ == '__main__':
    main()
