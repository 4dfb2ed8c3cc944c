#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/world/stage/Facility_Base.h"

#include <string>

namespace eng {
class RectTransform;
class Text;
} // namespace eng

// Dims the screen around a hole over a target, shows a finger or frame (the click object) and a hint, waits
// for a tap inside the hole and presses the target for the player. The click object lies over the hole and
// takes the tap itself, so the target is pressed once, by the step.
class TutorialEntityClickWait : public TutorialEntity {
public:
    // Without a target to point at for this long the scenario ends, as the skip button would end it.
    static constexpr float kMissingTargetSeconds = 10.f;

    TutorialEntityClickWait() = default;
    TutorialEntityClickWait(const TutorialEntityClickWait& other)
        : TutorialEntity(other), mask(other.mask), isMaskAni(other.isMaskAni), maskTrans(other.maskTrans), id(other.id),
          target(other.target), clickobj(other.clickobj), clickObjAddPos(other.clickObjAddPos),
          targetIdx(other.targetIdx), targetSubIdx(other.targetSubIdx), paddingValue(other.paddingValue),
          paddingAddYValue(other.paddingAddYValue), ClickableOffsetMin(other.ClickableOffsetMin),
          ClickableOffsetMax(other.ClickableOffsetMax), textContext(other.textContext), rectText(other.rectText),
          textKey(other.textKey), textYAddPos(other.textYAddPos), isIgnoreClick(other.isIgnoreClick),
          checkUI(other.checkUI) {}

    bool mask = false;
    bool isMaskAni = false;
    eng::Ref<eng::RectTransform> maskTrans;
    TutorialIdent id = TutorialIdent::None;
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::GameObject> clickobj;
    eng::Vector2 clickObjAddPos;
    int targetIdx = -1;
    int targetSubIdx = -1;
    eng::Vector2 paddingValue{1.5f, 1.5f};
    float paddingAddYValue = 0.f;
    eng::Vector2 ClickableOffsetMin;
    eng::Vector2 ClickableOffsetMax;
    eng::Ref<eng::Text> textContext;
    eng::Ref<eng::RectTransform> rectText;
    std::string textKey;
    float textYAddPos = 0.f;
    bool isIgnoreClick = false;
    bool checkUI = false;

    eng::Rect ClickAble;
    bool isClicked = false;
    bool isStarted = false;

    void StartEntity() override;
    // Places mask, click object, tap area and hint; true when a tap area was set.
    bool SetTarget();
    void ApplyMask(eng::Vector2 min, eng::Vector2 max);
    void Click();
    // The tap area as it stands; false while none is set.
    bool HasClickArea() const { return hasArea_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    void PressTarget();
    void GiveUp();
    bool hasArea_ = false;
    float missingFor_ = 0.f;
};

// Highlights a target without waiting for a tap; with IsPadding the hole follows it until a later step.
class TutorialEntityFocus : public TutorialEntity {
public:
    TutorialEntityFocus() = default;
    TutorialEntityFocus(const TutorialEntityFocus& other)
        : TutorialEntity(other), maskTrans(other.maskTrans), clickobj(other.clickobj), id(other.id),
          targetIdx(other.targetIdx), targetSubIdx(other.targetSubIdx), paddingValue(other.paddingValue),
          Padding(other.Padding), IsPadding(other.IsPadding) {}

    eng::Ref<eng::RectTransform> maskTrans;
    eng::Ref<eng::GameObject> clickobj;
    TutorialIdent id = TutorialIdent::None;
    int targetIdx = -1;
    int targetSubIdx = -1;
    float paddingValue = 1.5f;
    eng::Vector2 Padding;
    bool IsPadding = false;

    void StartEntity() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    // Recomputes the hole over the target; false when the target is gone.
    bool PlaceHole();
    bool started_ = false;
};

// Waits for a tap on a facility of the idle stage, then opens it as the player's tap would.
class TutorialEntityFacilityClickWait : public TutorialEntity {
public:
    TutorialEntityFacilityClickWait() = default;
    TutorialEntityFacilityClickWait(const TutorialEntityFacilityClickWait& other)
        : TutorialEntity(other), target(other.target), obj_Clickable(other.obj_Clickable), maskTrans(other.maskTrans),
          isMaskAni(other.isMaskAni) {}

    int target = -1;
    eng::Ref<eng::GameObject> obj_Clickable;
    // Optional: the dimmed mask's hole over the facility, shrinking onto it with isMaskAni.
    eng::Ref<eng::RectTransform> maskTrans;
    bool isMaskAni = false;
    eng::Ref<Facility_Base> facility;
    eng::Rect ClickAble;
    bool isClicked = false;

    void StartEntity() override;
    bool SetupClickArea(eng::GameObject* touchArea);
    void Click();
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    void OnDestroy() override { facility = nullptr; }

private:
    bool started_ = false;
};

namespace tutorialsteps {
// The screen rectangle of a canvas rectangle from its world pose: lower-left = position - size x scale x
// pivot, size = rectangle size x scale.
eng::Rect RectTransformToScreenSpace(const eng::RectTransform* rect);
// Shows a mask's hole on the viewport rectangle min..max; animated, it starts twice as large (kept on the
// screen) and shrinks onto it in 0.4 s.
void ShowMask(eng::RectTransform* mask, eng::Vector2 min, eng::Vector2 max, bool animate);
} // namespace tutorialsteps
