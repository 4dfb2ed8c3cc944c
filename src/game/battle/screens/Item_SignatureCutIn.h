#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"

#include <string>

namespace eng {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// The banner that sweeps in before a signature skill: the caster's portrait, name and the skill's name on a band
// in the owning legend's colour. An enemy's banner comes from the other side, without a name.
class Item_SignatureCutIn : public eng::Behaviour {
public:
    static constexpr float kLength = 1.05f;

    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::Image> img_Dim;
    eng::Ref<eng::GameObject> obj_Contents;
    eng::Ref<eng::GameObject> obj_Band;
    eng::Ref<eng::Image> img_Band;
    eng::Ref<eng::Image> img_Shine;
    eng::Ref<eng::Image> img_Portrait;
    eng::Ref<eng::GameObject> obj_Texts;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_SkillName;

    Item_SignatureCutIn() = default;
    Item_SignatureCutIn(const Item_SignatureCutIn& other);

    // The caster and skill from the tables; the sequence is returned so the caller can wait for it.
    eng::SequenceHandle Show(int charIdx, int skillIdx, bool isEnemy);
    // Texts and picture given directly (the skill preview).
    eng::SequenceHandle Show(const std::string& charName, const std::string& skillName, eng::Sprite* portrait,
                             int legendManagerIdx, bool isEnemy);
    void Hide();
    bool IsPlaying() const { return seq.IsActive(); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    eng::SequenceHandle Play(bool isEnemy);
    void Remember();

    bool remembered = false;
    eng::Vector2 bandPos{};
    eng::Vector2 portraitPos{};
    eng::Vector2 textsPos{};
    eng::Vector2 shinePos{};
    eng::Color bandColor{};
    float dimAlpha = 0.f;
    float shineAlpha = 0.f;
    eng::SequenceHandle seq;
};
