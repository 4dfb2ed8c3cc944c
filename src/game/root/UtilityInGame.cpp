/*
 * Fills in quest text templates and sends reward icons flying over the running game's screen.
 * PlayGoodsEffect settles the grant and both ends of the path, then hands over to GoodsGetEffect,
 * which loads a fly-in template asynchronously; when the load ends, the callback puts the object
 * under the UI root and starts it through its flight interface. PlayLevelEffect takes the same
 * load path without a grant. Nothing is kept between calls, so what a flight needs travels inside
 * its callback.
 */
#include "game/root/UtilityInGame.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/IRewardFlight.h"
#include "game/root/Root.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameMode.h"

#include <utility>

namespace {

// Quest values above this are written in letter notation (VsUtility::CalculateMoneyToString), the others in
// plain digits.
constexpr int kShortQuestValueAbove = 10000;
// An end position this close to zero means "not given": the reward's HUD icon is used.
constexpr float kUnsetEndPosSqr = 1e-10f;
// The canvas order of a fly-in asked for with underOrder.
constexpr int kTopSortingOrder = 9999;

// Replaces from left to right and resumes after the inserted text, so a replacement that itself
// contains the token isn't expanded again. from must not be empty: an empty token matches at each
// position and the loop wouldn't end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Needs a living root, unlike Adopt, which runs later and checks for one. The type number is cast
// unchecked, so it must be a valid RewardType value.
void Grant(int rewardType, int rewardIdx, const eng::BigInteger& value) {
    Root().UserData().SetReward(static_cast<ConfigEnums::RewardType>(rewardType), rewardIdx, value, false);
}

// Puts a loaded fly-in under the UI root, keeping the template's own layout.
eng::GameObject* Adopt(eng::GameObject* instance) {
    // Called when the load ends, which may be after the root is gone: the fly-in then stays where it is.
    GameRoot* root = GameRoot::Instance();
    // A null instance is a failed load and is passed through; callers test the result for that
    // alone, since a missing root still returns the object.
    if (instance == nullptr || root == nullptr) {
        return instance;
    }
    // Without a UI root the object keeps the parent it was loaded with, and its flight is still
    // started.
    if (eng::Transform* uiRoot = root->UISystem().UIRootT()) {
        instance->transform()->SetParent(uiRoot, false);
    }
    return instance;
}

} // namespace

std::string UtilityInGame::GetChangePromiseString(std::string_view text, int quest_object_idx,
                                                  const eng::BigInteger& quest_object_value) {
    std::string out(text);
    // The closing brace is part of the token, so this doesn't touch "{quest_object_idx_origin}"
    // and the order of the two replacements doesn't matter.
    ReplaceAll(out, "{quest_object_idx}", "");
    ReplaceAll(out, "{quest_object_idx_origin}", std::to_string(quest_object_idx));
    // The limit itself stays in digits: 10000 is written out, 10001 goes to letter notation.
    ReplaceAll(out, "{quest_value}",
               quest_object_value > kShortQuestValueAbove ? VsUtility::CalculateMoneyToString(quest_object_value)
                                                          : quest_object_value.ToString());
    return out;
}

void UtilityInGame::PlayGoodsEffect(eng::Vector3 startPos, int rewardType, int rewardIdx, const eng::BigInteger& value,
                                    bool isCenterStart, std::function<void()> OnEnd, float delay,
                                    const std::string& viewText, bool ispopup, bool reward, bool underOrder,
                                    eng::Vector3 endPos, bool isActiveCount) {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    // OnEnd isn't called on this path, so nothing the player is owed may depend on it.
    if (mode == nullptr) {
        // Nothing to fly over, but the player still gets what was earned.
        if (reward) {
            Grant(rewardType, rewardIdx, value);
        }
        return;
    }
    // Compares the squared length, so the limit is a distance of about 0.00001: an offset of
    // 0.000005 gives 2.5e-11 and counts as not given. The lookup answers zero for rewards other
    // than currency, and that zero is then passed on as the end.
    if (endPos.SqrMagnitude() < kUnsetEndPosSqr) {
        endPos = root.GetRewardEndPos(rewardType, rewardIdx, ispopup);
    }
    // Granted before the flight, so a fly-in that never loads loses nothing.
    if (reward) {
        Grant(rewardType, rewardIdx, value);
    }
    eng::Vector3 start = startPos;
    if (isCenterStart) {
        // The sizes are cast before halving, so a 1125 by 2000 screen gives (562.5, 1000, 0). With
        // no main camera the start is the zero vector, not the caller's startPos.
        const eng::Camera* camera = mode->MainCamera();
        // The centre of the screen.
        start = camera != nullptr ? eng::Vector3{static_cast<float>(camera->pixelWidth()) / 2.f,
                                                 static_cast<float>(camera->pixelHeight()) / 2.f, 0.f}
                                  : eng::Vector3{};
    }
    // The start doubles as the middle point, which the goods fly-in alone receives. The grant is
    // already done; reward goes along just as a flag for that fly-in.
    GoodsGetEffect(start, start, endPos, rewardType, rewardIdx, value, std::move(OnEnd), delay, viewText, reward,
                   underOrder, "Show", isActiveCount);
}

void UtilityInGame::GoodsGetEffect(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos,
                                   int goodsType, int goodsIdx, const eng::BigInteger& goodsCnt,
                                   std::function<void()> OnEnd, float delay, const std::string& viewText, bool isreward,
                                   bool underOrder, std::string ani, bool isActiveCount) {
    // This returns without running OnEnd, as does a failed load below.
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    const bool currency = goodsType == static_cast<int>(ConfigEnums::RewardType::Currency);
    // The load may end after the caller has returned, so the callback owns copies: capturing by
    // value copies the objects behind the references goodsCnt and viewText too. It is mutable
    // because OnEnd is moved out of it into the flight, which makes it good for a single run.
    engine->Service<eng::AssetService>().InstantiateAsync(
        currency ? kRewardCurrencyPath : kRewardGoodsPath, nullptr,
        [=, OnEnd = std::move(OnEnd), ani = std::move(ani)](eng::GameObject* loaded) mutable {
            eng::GameObject* instance = Adopt(loaded);
            if (instance == nullptr) {
                return;
            }
            // The two templates carry different interfaces. A currency flight gets the amount and
            // isActiveCount but no middle point, title, reward flag or animation name; a goods
            // flight gets those and no isActiveCount.
            if (currency) {
                if (auto* flight = instance->GetComponent<IRewardCurrencyFlight>()) {
                    flight->Set(goodsIdx, goodsCnt, worldStartPos, worldEndPos, std::move(OnEnd), delay, isActiveCount);
                }
            } else if (auto* flight = instance->GetComponent<IRewardGoodsFlight>()) {
                flight->Set(worldStartPos, worldMiddlePos, worldEndPos, goodsType, goodsIdx, goodsCnt, std::move(OnEnd),
                            delay, viewText, isreward, ani);
            }
            // When underOrder is false the canvas keeps the order set in the template.
            if (underOrder) {
                if (auto* canvas = instance->GetComponent<eng::Canvas>()) {
                    canvas->sortingOrder = kTopSortingOrder;
                }
            }
        });
}

// Uses the currency template but starts it with SetLevel, which takes no currency index or amount,
// and with no delay. It grants nothing; as in GoodsGetEffect, OnEnd is passed to the flight and
// isn't called if the load fails.
void UtilityInGame::PlayLevelEffect(eng::Vector3 startPos, eng::Vector3 endPos, std::function<void()> OnEnd) {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    engine->Service<eng::AssetService>().InstantiateAsync(
        kRewardCurrencyPath, nullptr, [=, OnEnd = std::move(OnEnd)](eng::GameObject* loaded) mutable {
            eng::GameObject* instance = Adopt(loaded);
            if (instance == nullptr) {
                return;
            }
            if (auto* flight = instance->GetComponent<IRewardCurrencyFlight>()) {
                flight->SetLevel(startPos, endPos, std::move(OnEnd), 0.f);
            }
        });
}

// The root finds the HUD icon for the fly-ins here, beside the screens it reads.
eng::Vector3 GameRoot::GetRewardEndPos(int rewardType, int rewardIdx, bool /*ispopup*/) {
    ::HUDTotal* hud = UISystem().GetUI<::HUDTotal>();
    // Zero means there is no icon to fly to: either the reward isn't a currency or the HUD isn't
    // there.
    if (rewardType != static_cast<int>(ConfigEnums::RewardType::Currency) || hud == nullptr) {
        return {};
    }
    // For a currency reward, rewardIdx is the CurrencyID itself.
    return hud->GetHUDWorldPos(static_cast<ConfigEnums::CurrencyID>(rewardIdx));
}
