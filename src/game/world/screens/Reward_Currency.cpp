/*
 * Runs one reward flight: an icon group appears at a start point, travels to an end point, reports
 * its arrival and later removes its object. Set and SetLevel choose and dress the group, store the
 * end callback and pass the motion to Fly. Fly builds one sequence that holds the delay, the
 * flight, the arrival, a pause and the call to Remove, while separate tweens draw the scattered
 * icons together. RunEndAction empties OnEndAction as it runs it, so arrival and OnDestroy can
 * both call it and the caller is told once.
 */
#include "game/world/screens/Reward_Currency.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/world/stage/PanelHelpers.h"

#include <charconv>
#include <string>
#include <utility>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// A gem icon is a child whose name is a whole number.
bool IsNumbered(const std::string& name) {
    int value = 0;
    const char* end = name.data() + name.size();
    const auto [at, error] = std::from_chars(name.data(), end, value);
    // The entire name must parse: "12" passes, while "12a", an empty name or a number too large
    // for an int does not.
    return !name.empty() && error == std::errc() && at == end;
}

// Keeps the flight in the canvas plane.
void PlaceFlat(eng::Transform* t, eng::Vector3 world) {
    // The world position goes first, because it also sets the local depth that is then reset to 0.
    t->SetPosition(world);
    eng::Vector3 local = t->LocalPosition();
    local.z = 0.f;
    t->SetLocalPosition(local);
}

void PlayParticles(eng::GameObject* group) {
    if (auto* particles = group != nullptr ? group->GetComponentInChildren<eng::ParticleSystem>() : nullptr) {
        particles->Play();
    }
}

} // namespace

void Reward_Currency::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("GemItem", GemItem);
    f.Field("MoneyItem", MoneyItem);
    f.Field("ExpItem", ExpItem);
    f.Field("RewardCount", RewardCount);
}

void Reward_Currency::Set(int currencyID, const eng::BigInteger& count, eng::Vector3 worldStartPos,
                          eng::Vector3 worldEndPos, std::function<void()> OnEnd, float delay, bool isActiveCount) {
    OnEndAction = std::move(OnEnd);
    if (eng::Text* text = RewardCount.Get()) {
        text->SetText(VsUtility::CalculateMoneyToStringKMBT(count, true));
        panel::SetActive(text->gameObject(), isActiveCount);
    }
    // All groups start hidden; the chosen one is switched on by Fly's first callback, after the
    // delay.
    panel::SetActive(GemItem, false);
    panel::SetActive(MoneyItem, false);
    panel::SetActive(ExpItem, false);
    const bool gems = currencyID == static_cast<int>(CurrencyID::Cash);
    eng::GameObject* group = gems ? GemItem.Get() : MoneyItem.Get();
    if (group == nullptr) {
        return;
    }
    if (!gems) {
        // The money group serves every currency but gems, dressed in that currency's icon.
        if (eng::Sprite* icon = ProjectUtility::GetCurrencyIcon(currencyID)) {
            for (eng::Transform* child : panel::ChildrenOf(group->transform())) {
                if (auto* image = child->gameObject()->GetComponent<eng::Image>()) {
                    image->SetSprite(icon);
                }
            }
        }
    }
    PlaceFlat(group->transform(), worldStartPos);
    if (eng::Text* text = RewardCount.Get()) {
        PlaceFlat(text->transform(), worldStartPos);
    }
    if (gems) {
        // A count of 2 shows one gem and a count of 3 shows them all. The index below counts every
        // child, numbered or not, and children without a number keep their state.
        const bool many = count > eng::BigInteger(2);
        int index = 0;
        for (eng::Transform* child : panel::ChildrenOf(group->transform())) {
            if (IsNumbered(child->gameObject()->Name())) {
                panel::SetActive(child->gameObject(), index == 0 || many);
            }
            ++index;
        }
    }
    const auto currency = static_cast<CurrencyID>(currencyID);
    // The callback captures the currency alone, not this object, and runs on landing just before
    // the end action.
    Fly(group, worldStartPos, worldEndPos, delay, [currency] {
        GameRoot& root = Root();
        root.HudSystem().SubscribeHud(currency, false);
    });
}

void Reward_Currency::SetLevel(eng::Vector3 worldStartPos, eng::Vector3 worldEndPos, std::function<void()> OnEnd,
                               float delay) {
    OnEndAction = std::move(OnEnd);
    if (eng::Text* text = RewardCount.Get()) {
        text->SetText("");
        panel::SetActive(text->gameObject(), false);
    }
    panel::SetActive(GemItem, false);
    panel::SetActive(MoneyItem, false);
    eng::GameObject* group = ExpItem.Get();
    if (group == nullptr) {
        return;
    }
    // Shown at once, unlike the groups in Set, which wait for the delay. Only the particles start
    // later.
    panel::SetActive(group, true);
    PlaceFlat(group->transform(), worldStartPos);
    Fly(group, worldStartPos, worldEndPos, delay, {});
}

void Reward_Currency::Fly(eng::GameObject* group, eng::Vector3 from, eng::Vector3 to, float delay,
                          std::function<void()> onArrive) {
    // Stops gather tweens left from an earlier flight, which would go on pulling the icons, and
    // puts every icon back at the centre.
    for (eng::Transform* child : panel::ChildrenOf(group->transform())) {
        eng::DOKill(child);
        child->SetLocalPosition({0.f, 0.f, 0.f});
    }
    PlayedSeq.Kill();
    // The callbacks hold references instead of raw pointers and look them up at each step, since
    // the object or its group may be gone by then.
    eng::Ref<Reward_Currency> self(this);
    eng::Ref<eng::GameObject> target(group);
    eng::SequenceHandle seq = eng::DOTween::Sequence();
    seq.AppendInterval(delay);
    seq.AppendCallback([target] {
        panel::SetActive(target.Get(), true);
        PlayParticles(target.Get());
    });
    // The tween runs a plain 0 to 1 and the setter turns it into a point on the line: at 0.5 the
    // group is halfway. The easing starts slowly and speeds up towards the end.
    seq.Append(eng::DOTween::To([target]() -> float { return 0.f; },
                                [target, from, to](float t) {
                                    if (eng::GameObject* g = target.Get()) {
                                        PlaceFlat(g->transform(), from + (to - from) * t);
                                    }
                                },
                                1.f, kFlightSeconds)
                   .SetEase(eng::Ease::InExpo));
    seq.AppendCallback([self, onArrive = std::move(onArrive)] {
        if (onArrive) {
            onArrive();
        }
        panel::PlaySound("effect_get_reward");
        if (Reward_Currency* flight = self.Get()) {
            flight->RunEndAction();
        }
    });
    // With a delay of 0.5 the group lands at 2.1 seconds and is hidden at 5.6, and the object goes
    // at about 6.6.
    seq.AppendInterval(kLingerSeconds);
    seq.AppendCallback([self, target] {
        panel::SetActive(target.Get(), false);
        if (Reward_Currency* flight = self.Get()) {
            // Cleared before Remove, so that OnDestroy finds no active sequence.
            flight->PlayedSeq = {};
            flight->Remove();
        }
    });
    seq.SetLink(gameObject());
    PlayedSeq = seq;
    // The cloud opens at once and gathers at the group's centre as the group lands.
    const std::vector<eng::Transform*> children = panel::ChildrenOf(group->transform());
    // The bound leaves the last child at the centre, and i + 1 also copes with a group that has no
    // children.
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
        eng::Transform* child = children[i];
        child->SetLocalPosition(
            {eng::Random::Range(-kScatter, kScatter), eng::Random::Range(-kScatter, kScatter), 0.f});
        // The wait of 1 second and the 0.6 of gathering add up to the 1.6 of the flight, so a
        // change to one of these constants must keep that sum.
        eng::DOLocalMove(child, {0.f, 0.f, 0.f}, kGatherSeconds)
            .SetDelay(delay + kScatterDelay)
            .SetEase(eng::Ease::InQuart)
            .SetLink(child->gameObject());
    }
}

void Reward_Currency::RunEndAction() {
    // Moved out and cleared before the call, so an action that starts another flight on this
    // object does not have its new callback wiped.
    std::function<void()> action = std::move(OnEndAction);
    OnEndAction = nullptr;
    if (action) {
        action();
    }
}

void Reward_Currency::Remove() {
    GameRoot& root = Root();
    eng::Ref<Reward_Currency> self(this);
    countDown_ = root.TimeSystem()
                     .CreateCountDownObservable(kRemoveAfterSeconds)
                     .Subscribe(eng::Observer<float>{
                         {}, [self] {
                             Reward_Currency* flight = self.Get();
                             if (flight == nullptr) {
                                 return;
                             }
                             flight->countDown_.Dispose();
                             eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
                             // The asset service gets the first chance to take the instance back;
                             // plain destruction follows if there is no service or it declines.
                             if (assets == nullptr || !assets->ReleaseInstance(flight->gameObject())) {
                                 Destroy(flight->gameObject());
                             }
                         }});
}

void Reward_Currency::OnDestroy() {
    countDown_.Dispose();
    if (PlayedSeq.IsActive()) {
        // Gone before it landed: the caller still hears the end, once.
        PlayedSeq.Kill();
        PlayedSeq = {};
        RunEndAction();
    }
}
