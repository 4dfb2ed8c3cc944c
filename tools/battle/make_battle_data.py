#!/usr/bin/env python3
"""Writes the stage battle tables (assets/tables/Stage_Info.csv, Enemy_Info.csv, Manager_Ability.csv), registers
them in assets/settings/Tables.json and puts the battle settings and texts in place in Define.csv and Localize.csv
(rows are replaced by key; other rows are left alone).

The stage curve: stage s fields enemies of attack 8 x 1.055^(s-1) and hit points 60 x 1.055^(s-1); stage 1 has one
enemy (manager 1 at level 1, attack 20 and 120 hit points, beats it in three turns), stages 2-5 two, 6-10 three,
and from chapter 2 on five. Every tenth stage puts the chapter's boss (index 200 + chapter) in the middle slot with
three times the hit points and half again the attack. Every stage pays LuckyCoin; boss stages (the chapter ends)
also pay BossCoin, gems, a Key and two cards of a manager.

Run it from the repository root after changing the data below: python3 tools/battle/make_battle_data.py
"""

import os
import sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
from common import files  # noqa: E402
from common.tables import cells, read_rows, upsert, write_rows  # noqa: E402


STAGES = 60
ENEMIES = 24
BOSSES = 6
RIFLE, MACHINE_GUN, BAZOOKA = 1, 2, 3
CURRENCY, MANAGER = 1, 4
GEM, LUCKY_COIN, KEY, BOSS_COIN = 1, 15, 16, 17

# Skills a third of the enemies carry (non-signature rows of Manager_Skill_Info), and the bosses'.
ENEMY_SKILLS = [2, 4, 6, 7, 9, 1, 10, 5]
# The first three bosses also carry a signature skill (its effect in assets/Effect/Signature_{n}.json).
BOSS_SKILLS = {201: [4, 1, 105], 202: [6, 2, 106], 203: [7, 4, 107], 204: [9, 5], 205: [1, 4, 6], 206: [2, 7, 4]}

# Weapon type: critical and evasion chance in percent.
ABILITY = {RIFLE: (10, 5), MACHINE_GUN: (5, 10), BAZOOKA: (15, 0)}

DEFINES = [
    ('combat_ad_reward_value', 2, 1),
    ('combat_sweep_free_count', 0, 1),
    ('combat_sweep_gem_value', 10, 1),
    ('combat_sweep_gem_multiple_value', 2, 1),
    ('combat_sweep_ad_recycle', 28800, 1),
    ('combat_subscribe_package_benefit_stat', 15, 1),
]

LANGS = ('ko', 'en', 'ja', 'es', 'ru', 'vi')
TEXTS = {
    'str_street_battle_2': ('스테이지 {0}', 'Stage {0}', 'ステージ {0}', 'Etapa {0}', 'Этап {0}', 'Màn {0}'),
    'str_combat_round': ('라운드 {0}', 'Round {0}', 'ラウンド {0}', 'Ronda {0}', 'Раунд {0}', 'Hiệp {0}'),
    'str_manager_equipped': ('전투에 나갈 매니저를 배치하세요', 'Put a manager in the line-up first',
                             'まずマネージャーを編成してください', 'Primero coloca un mánager en la formación',
                             'Сначала поставьте менеджера в строй', 'Hãy xếp một quản lý vào đội hình trước'),
    'str_battle_start': ('전투 시작', 'Fight', '戦闘開始', 'Luchar', 'В бой', 'Chiến đấu'),
    'str_battle_enemies': ('적', 'Enemies', '敵', 'Enemigos', 'Враги', 'Kẻ địch'),
    'str_battle_rewards': ('보상', 'Rewards', '報酬', 'Recompensas', 'Награды', 'Phần thưởng'),
    'str_battle_sweep': ('소탕', 'Sweep', '掃討', 'Barrido', 'Зачистка', 'Càn quét'),
    'str_battle_boss': ('보스', 'Boss', 'ボス', 'Jefe', 'Босс', 'Trùm'),
    'str_battle_sweep_desc': ('지난 스테이지의 보상을 다시 받습니다 (보석 제외)',
                              "Collect the last cleared stage's rewards again (gems excluded)",
                              '前回クリアしたステージの報酬をもう一度受け取ります（ジェムを除く）',
                              'Recibe de nuevo las recompensas de la última etapa superada (sin gemas)',
                              'Снова получите награды последнего пройденного этапа (без самоцветов)',
                              'Nhận lại phần thưởng của màn vừa vượt qua (trừ đá quý)'),
    'str_battle_skip': ('건너뛰기', 'Skip', 'スキップ', 'Saltar', 'Пропуск', 'Bỏ qua'),
    'str_battle_subscribe': ('전투 패스', 'Battle pass', 'バトルパス', 'Pase de combate', 'Боевой пропуск', 'Thẻ chiến đấu'),
    'str_battle_speed_tooltip': ('전투 패스로 2배 속도 전투', 'Fight at double speed with the battle pass',
                                 'バトルパスで2倍速バトル', 'Lucha a doble velocidad con el pase de combate',
                                 'Бой на двойной скорости с боевым пропуском', 'Đánh nhanh gấp đôi với thẻ chiến đấu'),
    'str_battle_skip_tooltip': ('전투 패스로 전투를 바로 끝내기', 'Finish battles at once with the battle pass',
                                'バトルパスでバトルをすぐ終える', 'Termina los combates al instante con el pase de combate',
                                'Мгновенно завершайте бои с боевым пропуском', 'Kết thúc trận ngay với thẻ chiến đấu'),
    'str_battle_win': ('승리!', 'Victory!', '勝利！', '¡Victoria!', 'Победа!', 'Chiến thắng!'),
    'str_battle_lose': ('패배', 'Defeat', '敗北', 'Derrota', 'Поражение', 'Thất bại'),
    'str_battle_lose_advice': ('매니저를 키우거나 배치를 바꿔 다시 도전하세요', 'Train your managers or change the line-up, then try again',
                               'マネージャーを育てるか編成を変えて再挑戦しよう', 'Mejora a tus mánagers o cambia la formación y vuelve a intentarlo',
                               'Улучшите менеджеров или измените строй и попробуйте снова',
                               'Nâng cấp quản lý hoặc đổi đội hình rồi thử lại'),
    'str_battle_go_manager': ('매니저', 'Managers', 'マネージャー', 'Mánagers', 'Менеджеры', 'Quản lý'),
    'str_battle_go_merge': ('강화', 'Grow', '強化', 'Mejorar', 'Усилить', 'Tăng cường'),
    'str_battle_retry': ('다시 도전', 'Try again', '再挑戦', 'Reintentar', 'Ещё раз', 'Thử lại'),
    'str_reward_multiple': ('보상 {0}', 'Rewards {0}', '報酬{0}', 'Recompensas {0}', 'Награды {0}', 'Phần thưởng {0}'),
}


def enemy_count(stage):
    if stage == 1:
        return 1
    if stage <= 5:
        return 2
    if stage <= 10:
        return 3
    return 5


def stage_row(stage):
    chapter = (stage - 1) // 10 + 1
    boss = stage % 10 == 0
    count = enemy_count(stage)
    growth = 1.055 ** (stage - 1)
    idx, hp, atk = [], [], []
    for i in range(count):
        idx.append((stage * 3 + i * 5) % ENEMIES + 1)
        hp.append(int(60 * growth))
        atk.append(int(8 * growth))
    if boss:
        mid = count // 2
        idx[mid] = 200 + chapter
        hp[mid] *= 3
        atk[mid] = atk[mid] * 3 // 2
    rewards = [(CURRENCY, LUCKY_COIN, 20 + 6 * stage)]
    if boss:
        rewards += [(CURRENCY, BOSS_COIN, chapter), (CURRENCY, GEM, 30 + 10 * chapter), (CURRENCY, KEY, 1),
                    (MANAGER, (chapter - 1) % 16 + 1, 2)]
    return [stage, cells(idx), cells(hp), cells(atk), cells(r[0] for r in rewards), cells(r[1] for r in rewards),
            cells(r[2] for r in rewards)]


def main():
    stages = [['_idx', '_enemy_idx', '_enemy_hp', '_enemy_atk', '_stage_reward_type', '_stage_reward_idx',
               '_stage_reward_value']]
    stages += [stage_row(s) for s in range(1, STAGES + 1)]
    write_rows('Stage_Info.csv', stages)

    enemies = [['_idx', '_grade', '_type', '_skill', '_prefab']]
    for i in range(1, ENEMIES + 1):
        skills = [ENEMY_SKILLS[(i // 3 - 1) % len(ENEMY_SKILLS)]] if i % 3 == 0 else []
        enemies.append([i, 1, (i - 1) % 3 + 1, cells(skills), f'Enemy_{i}'])
    for b in range(201, 201 + BOSSES):
        enemies.append([b, 2, (b - 201) % 3 + 1, cells(BOSS_SKILLS[b]), f'Enemy_{b}'])
    write_rows('Enemy_Info.csv', enemies)

    ability = [['_type', '_critical_chance', '_evasion_chance']]
    ability += [[t, c, e] for t, (c, e) in ABILITY.items()]
    write_rows('Manager_Ability.csv', ability)

    upsert('Define.csv', [[k, v, r] for k, v, r in DEFINES])
    header = read_rows('Localize.csv')[0]
    order = [LANGS.index(col[1:]) for col in header[1:]]
    upsert('Localize.csv', [[key, *(texts[i] for i in order)] for key, texts in TEXTS.items()])

    files.register_tables(['Stage_Info', 'Enemy_Info', 'Manager_Ability'])


if __name__ == '__main__':
    main()
