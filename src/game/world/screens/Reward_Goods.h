#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/routine/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "game/root/IRewardFlight.h"

#include <functional>
#include <string>

namespace eng {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace eng

// One goods icon (with its count and, when given, a title) flown in two legs: to a middle point, a pause,
// then to its HUD slot. A variant flies an icon named by its sprite; another curves toward its end with a
// scale pulse. The object removes itself a second after arrival.
class Reward_Goods : public eng::Behaviour, public IRewardGoodsFlight {
public:
    // The extra pause of a flight with a title.
    static constexpr float kTitleSeconds = 1.5f;
    static constexpr float kRemoveAfterSeconds = 1.f;

    // ---- template fields
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> Bg;
    eng::Ref<eng::Image> Frame;
    eng::Ref<eng::Animator> animator;
    float firstMoveTime = 0.5f;
    float secondMoveTime = 1.5f;
    float firstEffectTime = 0.7f;
    eng::Vector3 iconIdleScale{1.f, 1.f, 1.f};
    eng::Ref<eng::Text> itemCnt;
    eng::Ref<eng::GameObject> hitEffect;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::GameObject> ClothEffect;

    // The running flight.
    eng::SequenceHandle sequence;

    Reward_Goods() = default;
    // A copy is a fresh flight with the template's settings.
    Reward_Goods(const Reward_Goods& other)
        : eng::Behaviour(other), icon(other.icon), Bg(other.Bg), Frame(other.Frame), animator(other.animator),
          firstMoveTime(other.firstMoveTime), secondMoveTime(other.secondMoveTime),
          firstEffectTime(other.firstEffectTime), iconIdleScale(other.iconIdleScale), itemCnt(other.itemCnt),
          hitEffect(other.hitEffect), titleText(other.titleText), ClothEffect(other.ClothEffect) {}

    void Set(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos, int goodsType,
             int goodsIdx, const eng::BigInteger& goodsCnt, std::function<void()> OnEnd, float delay,
             const std::string& viewText, bool isreward, const std::string& aniName) override;
    // The same flight for an icon named by its sprite (HUD atlas, else the dynamic, else the common one).
    void SetPlayIcon(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos,
                     const std::string& Icon, std::function<void()> OnEnd, float delay, const std::string& Ani,
                     float firsttime);
    // A curved flight with a scale pulse: the two axes move with different eases.
    void SetCurveMove(eng::Vector3 worldStartPos, eng::Vector3 worldEndPos, int goodsType, int goodsIdx,
                      int goodsRegion, std::function<void()> OnEnd, float delay);

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    eng::Routine ShowAtEndOfFrame();
    void TwoLegs(eng::Vector3 middle, eng::Vector3 end, float delay, float firstLeg, float titlePause,
                 std::function<void()> OnEnd);
    void Arrive(std::function<void()> OnEnd, bool curved);
    void Remove();

    eng::Disposable countDown_;
};
