/*
 * Resolves where a currency's counter sits on screen and starts the reward effects that travel
 * there. Both effects share CounterPos but treat a missing counter differently: FlyCurrencyIcons
 * starts nothing and returns 0, while ShowRewardText still shows the reward at its starting point.
 */
#include "game/sniper/screens/SniperRewardFx.h"

#include "engine/core/GameObject.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/ui_common/EffectSystem.h"
#include "game/world/screens/HudGoods.h"

#include <algorithm>
#include <string>

std::optional<eng::Vector3> SniperRewardFx::CounterPos(const eng::GameObject* screen, CurrencyID currency) {
    if (screen != nullptr) {
        for (const HudGoods* goods : screen->GetComponentsInChildren<HudGoods>()) {
            // The scope has to match as well as the currency, since a counter of the same currency
            // may belong to another scope. The first match wins.
            if (goods->currencyID == currency && goods->hudScope == E_HudGoodsScope::Sniper) {
                return goods->GetIconPos();
            }
        }
    }
    GameRoot& root = Root();
    IHud* hud = root.HudSystem().GetHud(currency, E_HudGoodsScope::Sniper);
    if (hud == nullptr) {
        return std::nullopt;
    }
    return hud->GetIconPos();
}

int SniperRewardFx::FlyCurrencyIcons(const eng::GameObject* screen, CurrencyID currency, int amount,
                                     eng::Vector3 from) {
    GameRoot& root = Root();
    const std::optional<eng::Vector3> to = CounterPos(screen, currency);
    // An amount of 12 gives 5 icons and 3 gives 3; zero or a negative amount passes through min
    // unchanged and is turned away by the count check below.
    const int count = std::min(amount, kMaxIcons);
    if (!to || count <= 0) {
        return 0;
    }
    root.EffectSystem().StartMoveCustomIcon(ProjectUtility::GetCurrencyIcon(currency), from, *to, count, kIconScale,
                                            true);
    return count;
}

void SniperRewardFx::ShowRewardText(const eng::GameObject* screen, int type, int index, int value, eng::Vector3 from) {
    if (type == static_cast<int>(ConfigEnums::RewardType::Currency)) {
        // The index is a currency id only for this reward type; for other types it goes to
        // GetRewardIcon together with the type.
        const auto currency = static_cast<CurrencyID>(index);
        const eng::Vector3 to = CounterPos(screen, currency).value_or(from);
        ProjectUtility::ShowCurrencyEffectUIAni(currency, eng::BigInteger(value), from, to, kIconScale, 0.f);
        return;
    }
    // The start is passed as the destination too, because a reward that is not a currency has no
    // counter to travel to.
    ProjectUtility::ShowCurrencyEffectUIAni(ProjectUtility::GetRewardIcon(type, index), std::to_string(value), from,
                                            from, kIconScale, 0.f);
}
