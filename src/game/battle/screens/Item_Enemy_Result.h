#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One enemy of a finished battle: portrait (grey when beaten), attack, the hit points left, the death mark.
class Item_Enemy_Result : public eng::Behaviour {
public:
    Item_Enemy_Result() = default;
    Item_Enemy_Result(const Item_Enemy_Result& other) = default;

    eng::Ref<eng::GameObject> obj_BossTag;
    eng::Ref<eng::Image> img_CharIcon;
    eng::Ref<eng::Text> text_Power;
    eng::Ref<eng::Slider> slider_HP;
    eng::Ref<eng::GameObject> obj_DieEff;

    // The share of hit points left, in hundredths; an empty bar for a maximum that is not above 0.
    static float HpRatio(const eng::BigInteger& hp, const eng::BigInteger& maxHp);

    void SetInfo(int enemyIdx, const eng::BigInteger& atk, const eng::BigInteger& hp, const eng::BigInteger& maxHp,
                 bool isDie);
    void ShowDieEff(bool isShow);
    bool IsDieEffShown() const;

    void Serialize(eng::Fields& f) override;
};
