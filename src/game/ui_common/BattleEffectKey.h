#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <string_view>
#include <vector>

namespace eng {
class TrailRenderer;
}

// The battle and sniper effects, each a template address served from a pool of its own.
enum class BattleEffectKey : int {
    Hit = 0,
    CriticalHit = 1,
    MachineGun = 2,
    Rifle = 3,
    Bazooka = 4,
    BazookaHit = 5,
    Bomb = 6,
    SnipeBullet = 7,
    SnipeBullet2 = 8,
    SnipeHit = 9,
    SniperShot = 10,
    SniperHeadShot = 11,
    SniperBomb = 12,
    SniperSpark = 13,
};

inline constexpr int kBattleEffectKeyCount = 14;

// The template address of each key, in key order.
inline constexpr std::array<std::string_view, kBattleEffectKeyCount> kBattleEffectPaths = {
    "Effect/HitEffect",   "Effect/CriticalHitEffect", "Effect/Fx_MachineGun",
    "Effect/Fx_Rifle",    "Effect/Fx_Bazooka",        "Effect/Fx_Hit",
    "Effect/Fx_Bomb",     "Effect/Fx_SnipeBullet",    "Effect/Fx_SnipeBullet_2",
    "Effect/Fx_SnipeHit", "Effect/Fx_Shot",           "Effect/Fx_HeadShot",
    "Effect/SniperBomb",  "Effect/Fx_Spark",
};

// The trails of a projectile instance and the width each had when the record was built (its first
// flight), so every later flight starts from the same widths.
struct BattleEffectTrail {
    std::vector<eng::Ref<eng::TrailRenderer>> trails;
    std::vector<float> widths;
};
