#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/tween/SequenceHandle.h"
#include "game/root/IRewardFlight.h"

#include <functional>

namespace eng {
class GameObject;
class Text;
} // namespace eng

// A reward's cloud of currency icons flying from where it was earned to the currency's HUD label: gems
// (one icon for one or two gems, all for more), the money group for every other currency (with that
// currency's icon), or the experience icon. On arrival the currency's labels follow their value again, so
// the number changes as the icons land. The object removes itself a few seconds later. Destroyed before it
// landed, it still runs its end callback once.
class Reward_Currency : public eng::Behaviour, public IRewardCurrencyFlight {
public:
    // The flight's timing.
    static constexpr float kFlightSeconds = 1.6f;
    static constexpr float kScatterDelay = 1.f;
    static constexpr float kGatherSeconds = 0.6f;
    static constexpr float kScatter = 50.f;
    static constexpr float kLingerSeconds = 3.5f;
    static constexpr float kRemoveAfterSeconds = 1.f;

    // ---- template fields
    eng::Ref<eng::GameObject> GemItem;
    eng::Ref<eng::GameObject> MoneyItem;
    eng::Ref<eng::GameObject> ExpItem;
    eng::Ref<eng::Text> RewardCount;

    // The running flight; none once it reached its last step.
    eng::SequenceHandle PlayedSeq;
    std::function<void()> OnEndAction;

    Reward_Currency() = default;
    // A copy is a fresh flight: the template's groups, nothing flying.
    Reward_Currency(const Reward_Currency& other)
        : eng::Behaviour(other), GemItem(other.GemItem), MoneyItem(other.MoneyItem), ExpItem(other.ExpItem),
          RewardCount(other.RewardCount) {}

    void Set(int currencyID, const eng::BigInteger& count, eng::Vector3 worldStartPos, eng::Vector3 worldEndPos,
             std::function<void()> OnEnd, float delay, bool isActiveCount) override;
    void SetLevel(eng::Vector3 worldStartPos, eng::Vector3 worldEndPos, std::function<void()> OnEnd,
                  float delay) override;

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void Fly(eng::GameObject* group, eng::Vector3 from, eng::Vector3 to, float delay, std::function<void()> onArrive);
    void RunEndAction();
    void Remove();

    eng::Disposable countDown_;
};
