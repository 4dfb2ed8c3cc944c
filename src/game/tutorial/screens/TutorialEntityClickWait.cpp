/*
 * Turns a tutorial target into a hole in viewport fractions and a tap rectangle in screen pixels,
 * then stretches the mask and the click object over that hole by their anchors. The two tap steps
 * watch the pointer in Update and finish when a release lands inside the rectangle, after which
 * they pass the press on to the target themselves. The general tap step looks for a missing target
 * again on later frames and gives up after a time limit, while the facility step ends at once when
 * something it needs is absent. The focus step waits for no tap: it places the hole once, or again
 * on each frame when it has to follow. StartEntity must run first, since Update does nothing
 * before it.
 */
#include "game/tutorial/screens/TutorialEntityClickWait.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialCamera.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/ui_common/ClickCallback.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameFloatingUI.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaskShrinkSeconds = 0.4f;

// The same hole in two units: min and max are fractions of the screen and serve as anchors, while
// screen is in pixels and serves the tap test. For a UI target, screen is taken before the corner
// offsets are applied.
struct Hole {
    eng::Vector2 min;
    eng::Vector2 max;
    eng::Rect screen;
};

eng::Vector2 Clamp01(eng::Vector2 v) {
    return {std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)};
}

// A hole over a UI element: its screen rectangle scaled about its centre by factor, widened by pad pixels,
// the corners shifted by the offsets, in viewport units.
bool UiHole(const eng::RectTransform* rect, eng::Vector2 factor, eng::Vector2 pad, eng::Vector2 offMin,
            eng::Vector2 offMax, Hole& out) {
    eng::Rect r;
    const eng::Vector2 screen = tutorialsteps::ScreenSize();
    // On failure the hole is cleared, so a caller that still places something with it gets a
    // zero-sized rectangle at the lower-left corner instead of stale numbers.
    if (!tutorialsteps::ScreenRectOf(rect, r) || screen.x <= 0.f || screen.y <= 0.f) {
        out = {};
        return false;
    }
    const eng::Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // The pad is the total extra size over both sides, hence its half here. A 200 pixel wide
    // rectangle with factor 1.5 and pad 20 gives 150 + 10 = 160 on either side, a hole 320 pixels
    // wide. The absolute value keeps the half size positive for a negative factor or width.
    const eng::Vector2 h{std::abs(factor.x * r.width) * 0.5f + pad.x * 0.5f,
                         std::abs(factor.y * r.height) * 0.5f + pad.y * 0.5f};
    out.screen = eng::Rect(c.x - h.x, c.y - h.y, 2.f * h.x, 2.f * h.y);
    out.min = {(c.x - h.x + offMin.x) / screen.x, (c.y - h.y + offMin.y) / screen.y};
    out.max = {(c.x + h.x + offMax.x) / screen.x, (c.y + h.y + offMax.y) / screen.y};
    return true;
}

// A hole over a world object's 2D box collider through the running mode's camera.
bool WorldHole(const eng::GameObject* obj, eng::Vector2 factor, Hole& out) {
    InGameMode* mode = tutorialsteps::CurrentMode();
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    const auto* box = obj->GetComponent<eng::BoxCollider2D>();
    const eng::Vector2 screen = tutorialsteps::ScreenSize();
    // Unlike UiHole, a failure leaves the output untouched, so callers must clear it or not read
    // it. The object itself is not tested: it must not be null.
    if (camera == nullptr || box == nullptr || screen.x <= 0.f || screen.y <= 0.f) {
        return false;
    }
    const eng::Vector3 pos = obj->transform()->Position();
    const eng::Vector3 lossy = obj->transform()->LossyScale();
    // Half the collider's size in its local units, enlarged by the factor. A box 2 wide with
    // factor 1.5 gives 1.5, so with scale 1, no offset and the object at x = 10 the hole runs from
    // 8.5 to 11.5 in the world.
    const eng::Vector2 half{factor.x * box->size.x * 0.5f, factor.y * box->size.y * 0.5f};
    const eng::Vector3 ll{pos.x + (box->offset.x - half.x) * std::abs(lossy.x),
                          pos.y + (box->offset.y - half.y) * lossy.y, pos.z};
    const eng::Vector3 ur{pos.x + (box->offset.x + half.x) * std::abs(lossy.x),
                          pos.y + (box->offset.y + half.y) * lossy.y, pos.z};
    const eng::Vector3 a = camera->WorldToViewportPoint(ll);
    const eng::Vector3 b = camera->WorldToViewportPoint(ur);
    // The projected corners can come out swapped, for instance under a negative vertical scale,
    // and anchors need the smaller value in min.
    out.min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    out.max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    out.screen = eng::Rect(out.min.x * screen.x, out.min.y * screen.y, (out.max.x - out.min.x) * screen.x,
                           (out.max.y - out.min.y) * screen.y);
    return true;
}

// With anchors at min and max and zero offsets, the rectangle fills exactly that fraction of its
// parent. It therefore matches the screen hole when the parent spans the screen. An object without
// a RectTransform is left alone.
void PlaceOn(eng::GameObject* obj, eng::Vector2 min, eng::Vector2 max) {
    auto* rect = obj != nullptr ? dynamic_cast<eng::RectTransform*>(obj->transform()) : nullptr;
    if (rect == nullptr) {
        return;
    }
    rect->SetAnchors(min, max);
    // Zeroing the offsets also undoes the shift SetTarget adds to the click object, so repeated
    // placements do not add up.
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
}

void ShowMaskAt(eng::RectTransform* mask, eng::Vector2 min, eng::Vector2 max) {
    if (mask == nullptr) {
        return;
    }
    mask->gameObject()->SetActive(true);
    // A shrink still running on this mask would go on writing its own anchors over the ones set
    // next. ShowMask tags its tween with the mask so that this call finds it.
    eng::DOKill(mask);
    PlaceOn(mask->gameObject(), min, max);
}

// How far a span from lo to hi must move to lie within 0..size; centred when it is longer than the screen.
float Inward(float lo, float hi, float size) {
    // On a screen 1000 long, a span of -30..170 moves by 30, 900..1050 moves by -50, and -50..1250
    // is too long and moves by -100, which leaves 100 sticking out at both ends.
    if (hi - lo >= size) {
        return size * 0.5f - (lo + hi) * 0.5f;
    }
    if (lo < 0.f) {
        return -lo;
    }
    return hi > size ? size - hi : 0.f;
}

// A hint placed over its target can reach past the screen's edge (a button in a corner): moved in whole.
void KeepOnScreen(eng::RectTransform* rect) {
    eng::Rect r;
    const eng::Vector2 screen = tutorialsteps::ScreenSize();
    // An empty rectangle is left where it is, because its width and height are divisors below.
    if (!tutorialsteps::ScreenRectOf(rect, r) || r.width <= 0.f || r.height <= 0.f) {
        return;
    }
    const float dx = Inward(r.x, r.x + r.width, screen.x);
    const float dy = Inward(r.y, r.y + r.height, screen.y);
    if (dx == 0.f && dy == 0.f) {
        return;
    }
    // Screen pixels to the hint's own units.
    const eng::Rect local = rect->rect();
    const eng::Vector2 at = rect->anchoredPosition();
    // A hint 200 units wide that covers 400 pixels needs 15 units to move by 30 pixels.
    rect->SetAnchoredPosition({at.x + dx * local.width / r.width, at.y + dy * local.height / r.height});
}

// A world panel's words (its name, its description) belong with the button the hole is on: the hint keeps clear
// of them as it does of the hole.
eng::Rect WithPanelWords(const eng::GameObject* target, const eng::Rect& hole) {
    const InGameFloatingUI* panel = target != nullptr ? target->GetComponentInParent<InGameFloatingUI>() : nullptr;
    if (panel == nullptr) {
        return hole;
    }
    float xMin = hole.x, yMin = hole.y, xMax = hole.x + hole.width, yMax = hole.y + hole.height;
    for (eng::Text* words : panel->GetComponentsInChildren<eng::Text>()) {
        eng::Rect r;
        // Empty texts are passed over, as their rectangles would widen the area with nothing to
        // read in it.
        if (words->text().empty() || !tutorialsteps::ScreenRectOf(words->rectTransform(), r)) {
            continue;
        }
        xMin = std::min(xMin, r.x);
        yMin = std::min(yMin, r.y);
        xMax = std::max(xMax, r.x + r.width);
        yMax = std::max(yMax, r.y + r.height);
    }
    return eng::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The hint reads beside the hole, never over it: `gap` units above it, or below it for a negative gap,
// on the other side when that side has no room on the screen.
void ClearOfHole(eng::RectTransform* rect, const eng::Rect& hole, float gap) {
    eng::Rect r;
    const eng::Vector2 screen = tutorialsteps::ScreenSize();
    if (!tutorialsteps::ScreenRectOf(rect, r) || r.width <= 0.f || r.height <= 0.f || hole.height <= 0.f) {
        return;
    }
    const eng::Rect local = rect->rect();
    // Screen pixels per unit of the hint, used to turn the gap into pixels and the final move back
    // into units.
    const float unit = local.height > 0.f ? r.height / local.height : 1.f;
    const float space = std::abs(gap) * unit;
    // Both values are moves, not positions. With a hole from 400 to 500, a hint from 430 to 490
    // and 20 pixels of space, above is 90 and puts the hint's lower edge at 520, while below is
    // -110 and puts its upper edge at 380.
    const float above = hole.y + hole.height + space - r.y;
    const float below = hole.y - space - (r.y + r.height);
    const bool roomAbove = r.y + above + r.height <= screen.y;
    const bool roomBelow = r.y + below >= 0.f;
    const bool wantAbove = gap >= 0.f;
    // The side asked for loses only when it has no room and the other side has. If neither has
    // room it is kept, and KeepOnScreen, which SetTarget calls afterwards, may then pull the hint
    // back over the hole.
    const float dy = wantAbove ? (roomAbove || !roomBelow ? above : below) : (roomBelow || !roomAbove ? below : above);
    const eng::Vector2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({at.x, at.y + dy / unit});
}

} // namespace

eng::Rect tutorialsteps::RectTransformToScreenSpace(const eng::RectTransform* rect) {
    if (rect == nullptr) {
        return {};
    }
    // The world position is used without a camera, so the result is in pixels where the canvas's
    // world units are pixels. Rotation is ignored. At x = 500 with width 200, scale 2 and pivot
    // 0.5 the size is 400 and the left edge 300.
    const eng::Vector3 pos = rect->Position();
    const eng::Vector3 lossy = rect->LossyScale();
    const eng::Rect r = rect->rect();
    const eng::Vector2 size{r.width * lossy.x, r.height * lossy.y};
    const eng::Vector2 pivot = rect->pivot();
    return eng::Rect(pos.x - size.x * pivot.x, pos.y - size.y * pivot.y, size.x, size.y);
}

// ---- ClickWait

void TutorialEntityClickWait::Serialize(eng::Fields& f) {
    // The tap area and the started, clicked and waiting state are left out: StartEntity and
    // SetTarget work them out afresh.
    TutorialEntity::Serialize(f);
    f.Field("mask", mask);
    f.Field("isMaskAni", isMaskAni);
    f.Field("maskTrans", maskTrans);
    f.Field("id", id);
    f.Field("target", target);
    f.Field("clickobj", clickobj);
    f.Field("clickObjAddPos", clickObjAddPos);
    f.Field("targetIdx", targetIdx);
    f.Field("targetSubIdx", targetSubIdx);
    f.Field("paddingValue", paddingValue);
    f.Field("paddingAddYValue", paddingAddYValue);
    f.Field("ClickableOffsetMin", ClickableOffsetMin);
    f.Field("ClickableOffsetMax", ClickableOffsetMax);
    f.Field("textContext", textContext);
    f.Field("rectText", rectText);
    f.Field("textKey", textKey);
    f.Field("textYAddPos", textYAddPos);
    f.Field("isIgnoreClick", isIgnoreClick);
    f.Field("checkUI", checkUI);
}

void TutorialEntityClickWait::StartEntity() {
    TutorialEntity::StartEntity();
    isClicked = false;
    isStarted = true;
    missingFor_ = 0.f;
    // The result can be ignored here, because Update tries again for as long as no area is set.
    SetTarget();
}

// Runs from StartEntity and then once a frame from Update until it yields an area, so it has to
// bear being repeated.
bool TutorialEntityClickWait::SetTarget() {
    // The old area and mask go first, so an attempt that fails leaves neither a tappable area nor
    // a dimmed screen behind.
    hasArea_ = false;
    if (maskTrans.Get() != nullptr) {
        maskTrans->gameObject()->SetActive(false);
    }
    // An identifier takes precedence over the stored target and is looked up on each attempt. With
    // None the stored reference is used as it is.
    if (id != TutorialIdent::None) {
        GameRoot& root = Root();
        eng::GameObject* found = root.TutorialSystem().FindTarget(id, targetIdx, targetSubIdx);
        if (found == nullptr) {
            return false;
        }
        target = found;
    }
    eng::GameObject* t = target.Get();
    // With nothing to point at, a tap anywhere on the screen completes the step. The mask is shown
    // as it was laid out, the hint is not touched, and Click later finds no target to press.
    if (t == nullptr) {
        const eng::Vector2 screen = tutorialsteps::ScreenSize();
        ClickAble = eng::Rect(0.f, 0.f, screen.x, screen.y);
        if (maskTrans.Get() != nullptr) {
            maskTrans->gameObject()->SetActive(true);
        }
        hasArea_ = true;
        return true;
    }
    t->SetActive(true);
    // The extra value adds to the vertical factor, not to a pixel size: 1.5 with 0.5 added makes
    // the hole twice the target's height.
    const eng::Vector2 factor{paddingValue.x, paddingValue.y + paddingAddYValue};
    Hole hole;
    bool placed = false;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(t->transform())) {
        // A UI target gets its area only together with a click object. Without one hasArea_ stays
        // false, and Update keeps counting towards giving up.
        if (clickobj.Get() != nullptr) {
            if (UiHole(rect, factor, {0.f, 0.f}, ClickableOffsetMin, ClickableOffsetMax, hole)) {
                ClickAble = hole.screen;
                hasArea_ = true;
            } else {
                hole = {};
            }
            PlaceOn(clickobj.Get(), hole.min, hole.max);
            placed = true;
        }
    } else if (WorldHole(t, factor, hole)) {
        PlaceOn(clickobj.Get(), hole.min, hole.max);
        ClickAble = hole.screen;
        hasArea_ = true;
        placed = true;
    }
    eng::Vector3 anchorAt{};
    if (placed && clickobj.Get() != nullptr) {
        // Read before the shift below, so the hint is placed from the hole itself and not from the
        // displaced finger.
        anchorAt = clickobj->transform()->Position();
        if (auto* rect = dynamic_cast<eng::RectTransform*>(clickobj->transform())) {
            // Moving both offsets by the same amount shifts the click object without resizing it.
            rect->SetOffsetMin(rect->offsetMin() + clickObjAddPos);
            rect->SetOffsetMax(rect->offsetMax() + clickObjAddPos);
        }
    }
    if (placed && mask) {
        ApplyMask(hole.min, hole.max);
    }
    if (textContext.Get() != nullptr) {
        textContext->SetText(ProjectUtility::GetLocal(textKey));
        if (eng::RectTransform* r = rectText.Get()) {
            // A zero position stands for no click object placed, and then the hint starts from its
            // own layout position.
            if (anchorAt.x != 0.f || anchorAt.y != 0.f) {
                r->SetPosition(anchorAt);
            }
            // The sign of textYAddPos picks the side: 20 asks for 20 units above the hole, -20 for
            // 20 units below it.
            if (hasArea_ && !checkUI) {
                ClearOfHole(r, WithPanelWords(t, ClickAble), textYAddPos);
            } else {
                // The hint sits above the point, clear of the finger.
                const eng::Vector2 at = r->anchoredPosition();
                r->SetAnchoredPosition({at.x, at.y + r->rect().height + textYAddPos});
            }
            // Has to come last, since the moves above may have pushed the hint past an edge.
            KeepOnScreen(r);
        }
    }
    return hasArea_;
}

void TutorialEntityClickWait::ApplyMask(eng::Vector2 min, eng::Vector2 max) {
    tutorialsteps::ShowMask(maskTrans.Get(), min, max, isMaskAni);
}

void tutorialsteps::ShowMask(eng::RectTransform* m, eng::Vector2 min, eng::Vector2 max, bool animate) {
    if (m == nullptr) {
        return;
    }
    // Sets the final place, activates the mask and stops an older shrink. The animated case then
    // moves the anchors back out to the start.
    ShowMaskAt(m, min, max);
    if (!animate) {
        return;
    }
    const eng::Vector2 size{max.x - min.x, max.y - min.y};
    const eng::Vector2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    // The full size on either side of the centre doubles the hole: 0.4..0.6 starts as 0.3..0.7. A
    // hole at 0.8..1 would start as 0.7..1.1 and is cut to 0.7..1.
    const eng::Vector2 fromMin = Clamp01({c.x - size.x, c.y - size.y});
    const eng::Vector2 fromMax = Clamp01({c.x + size.x, c.y + size.y});
    m->SetAnchors(fromMin, fromMax);
    // The tween can outlast the mask, so it holds a reference that it tests on each step instead
    // of a bare pointer.
    eng::Ref<eng::RectTransform> ref(m);
    eng::DOTween::To(
        [ref, fromMin, fromMax, min, max](float t) {
            if (eng::RectTransform* r = ref.Get()) {
                r->SetAnchors({fromMin.x + (min.x - fromMin.x) * t, fromMin.y + (min.y - fromMin.y) * t},
                              {fromMax.x + (max.x - fromMax.x) * t, fromMax.y + (max.y - fromMax.y) * t});
            }
        },
        0.f, 1.f, kMaskShrinkSeconds)
        .SetEase(eng::Ease::OutQuad)
        .SetTarget(m);
}

void TutorialEntityClickWait::Update() {
    if (!isStarted || Complete()) {
        return;
    }
    if (!hasArea_) {
        // The target's screen may still be on its way: look again each frame, but not for ever.
        missingFor_ += eng::Time::DeltaTime();
        // The search comes before the time check, so a target that turns up on the very last frame
        // still counts. Taps are read from the following frame on.
        if (!SetTarget() && missingFor_ >= kMissingTargetSeconds) {
            eng::Log::Warning("[Tutorial] the target of a tap step never appeared; the tutorial ends");
            GiveUp();
        }
        return;
    }
    // The press is remembered wherever it began; the place of the release decides. A release
    // outside the area leaves the step waiting.
    if (tutorialsteps::PressedThisFrame()) {
        isClicked = true;
    }
    if (!isClicked || !tutorialsteps::ReleasedThisFrame()) {
        return;
    }
    eng::Vector2 at = tutorialsteps::PointerPosition();
    if (checkUI) {
        auto* own = dynamic_cast<eng::RectTransform*>(transform());
        eng::Vector2 local;
        if (own == nullptr || !eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, at, nullptr, local)) {
            return;
        }
        at = local;
    }
    if (tutorialsteps::Contains(ClickAble, at)) {
        Click();
    }
}

void TutorialEntityClickWait::Click() {
    if (maskTrans.Get() != nullptr) {
        maskTrans->gameObject()->SetActive(false);
    }
    // The step is ended before the target is pressed, so whatever the press sets off finds this
    // step already finished. The target is tested after this call because the reference may have
    // emptied by then.
    Done();
    if (!isIgnoreClick && target.Get() != nullptr) {
        PressTarget();
    }
}

void TutorialEntityClickWait::PressTarget() {
    eng::GameObject* t = target.Get();
    eng::PointerEventData pointer(eng::EventSystem::current());
    // Click has made sure that the target exists. The first kind of control found takes the press
    // and the rest are skipped, so one tap acts once. With a button, a ButtonPressed on the target
    // stands in for onClick instead of adding to it.
    if (auto* button = t->GetComponentInParent<eng::Button>()) {
        if (auto* pressed = t->GetComponent<ButtonPressed>()) {
            pressed->OnPointerUp(pointer);
        } else {
            button->onClick.Invoke();
        }
        return;
    }
    if (auto* toggle = t->GetComponent<eng::Toggle>()) {
        toggle->OnPointerClick(pointer);
        return;
    }
    if (auto* callback = t->GetComponentInChildren<ClickCallback>(true)) {
        callback->TutorialClick();
        return;
    }
    if (auto* pressed = t->GetComponent<ButtonPressed>()) {
        pressed->OnPointerUp(pointer);
    }
}

void TutorialEntityClickWait::GiveUp() {
    // An enclosing map ends the scenario through its skip handler; without a map the tutorial
    // system is told directly.
    if (TutorialMap* map = GetComponentInParent<TutorialMap>(true)) {
        map->OnClickSkip();
        return;
    }
    Root().TutorialSystem().EndTuto();
}

// ---- Focus

void TutorialEntityFocus::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("maskTrans", maskTrans);
    f.Field("clickobj", clickobj);
    f.Field("id", id);
    f.Field("targetIdx", targetIdx);
    f.Field("targetSubIdx", targetSubIdx);
    f.Field("paddingValue", paddingValue);
    f.Field("Padding", Padding);
    f.Field("IsPadding", IsPadding);
}

bool TutorialEntityFocus::PlaceHole() {
    GameRoot& root = Root();
    // Looked up on each call, so a target that has been replaced by another object is picked up as
    // well. False means that the lookup failed; a target that cannot be measured gives an empty
    // hole and still true, so following goes on.
    eng::GameObject* t = root.TutorialSystem().FindTarget(id, targetIdx, targetSubIdx);
    if (t == nullptr) {
        return false;
    }
    t->SetActive(true);
    Hole hole;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(t->transform())) {
        if (!UiHole(rect, {paddingValue, paddingValue}, Padding, {0.f, 0.f}, {0.f, 0.f}, hole)) {
            hole = {};
        }
    } else if (!WorldHole(t, {paddingValue, paddingValue}, hole)) {
        hole = {};
    }
    ShowMaskAt(maskTrans.Get(), hole.min, hole.max);
    PlaceOn(clickobj.Get(), hole.min, hole.max);
    return true;
}

void TutorialEntityFocus::StartEntity() {
    TutorialEntity::StartEntity();
    started_ = true;
    // Without IsPadding one placement is enough and the step ends at once. The mask stays up,
    // since nothing in this class hides it.
    if (!PlaceHole() || !IsPadding) {
        Done();
    }
}

void TutorialEntityFocus::Update() {
    if (!started_ || Complete()) {
        return;
    }
    // Places the hole anew each frame, which keeps it on a target or camera that moves, until the
    // step is completed or the lookup fails.
    if (!IsPadding || !PlaceHole()) {
        Done();
    }
}

// ---- FacilityClickWait

void TutorialEntityFacilityClickWait::Serialize(eng::Fields& f) {
    TutorialEntity::Serialize(f);
    f.Field("target", target);
    f.Field("obj_Clickable", obj_Clickable);
    f.Field("maskTrans", maskTrans);
    f.Field("isMaskAni", isMaskAni);
}

void TutorialEntityFacilityClickWait::StartEntity() {
    TutorialEntity::StartEntity();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Base* found = stage != nullptr ? stage->GetFacility(target) : nullptr;
    // The checks run from left to right, each guarding the next. A failure passes the step at
    // once, without the waiting and retrying of the general tap step.
    if (found == nullptr || found->baseLink.Get() == nullptr || !SetupClickArea(found->baseLink->obj_TouchArea.Get())) {
        Done();
        return;
    }
    facility = found;
    if (obj_Clickable.Get() != nullptr) {
        obj_Clickable->SetActive(true);
    }
    isClicked = false;
    started_ = true;
}

bool TutorialEntityFacilityClickWait::SetupClickArea(eng::GameObject* touchArea) {
    if (touchArea == nullptr) {
        return false;
    }
    const auto* box = touchArea->GetComponent<eng::BoxCollider2D>();
    InGameMode* mode = tutorialsteps::CurrentMode();
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    const eng::Vector2 screen = tutorialsteps::ScreenSize();
    if (box == nullptr || camera == nullptr) {
        return false;
    }
    // The bounds are in world space with scale and offset already applied, so no scaling is needed
    // here as it is in WorldHole.
    const eng::Bounds bounds = box->bounds();
    const eng::Vector3 a = camera->WorldToViewportPoint(bounds.center - bounds.extents);
    const eng::Vector3 b = camera->WorldToViewportPoint(bounds.center + bounds.extents);
    const eng::Vector2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
    const eng::Vector2 max{std::max(a.x, b.x), std::max(a.y, b.y)};
    if (obj_Clickable.Get() != nullptr) {
        // PlaceOn would silently skip such an object, leaving the visible frame apart from the tap
        // area, so the setup fails instead.
        if (dynamic_cast<eng::RectTransform*>(obj_Clickable->transform()) == nullptr) {
            return false;
        }
        PlaceOn(obj_Clickable.Get(), min, max);
    }
    // Viewport fractions to pixels: 0.4..0.6 on a screen 1000 wide becomes x = 400 and width 200.
    // Update does not measure again, so the area does not follow a camera that moves afterwards.
    ClickAble = eng::Rect(min.x * screen.x, min.y * screen.y, (max.x - min.x) * screen.x, (max.y - min.y) * screen.y);
    tutorialsteps::ShowMask(maskTrans.Get(), min, max, isMaskAni);
    return true;
}

void TutorialEntityFacilityClickWait::Update() {
    if (!started_ || Complete()) {
        return;
    }
    if (tutorialsteps::PressedThisFrame()) {
        isClicked = true;
    }
    // A release elsewhere changes nothing and the player can tap again.
    if (isClicked && tutorialsteps::ReleasedThisFrame() &&
        tutorialsteps::Contains(ClickAble, tutorialsteps::PointerPosition())) {
        Click();
    }
}

void TutorialEntityFacilityClickWait::Click() {
    if (obj_Clickable.Get() != nullptr) {
        obj_Clickable->SetActive(false);
    }
    if (maskTrans.Get() != nullptr) {
        maskTrans->gameObject()->SetActive(false);
    }
    Done();
    // As the player's tap on the building would: through its tap area (a locked facility opens its build
    // panel), else straight to the facility.
    Facility_Base* f = facility.Get();
    // The facility or its link may have gone since the step began, so the whole chain is tested
    // again.
    eng::GameObject* area = f != nullptr && f->baseLink.Get() != nullptr ? f->baseLink->obj_TouchArea.Get() : nullptr;
    if (ClickCallback* relay = area != nullptr ? area->GetComponent<ClickCallback>() : nullptr) {
        relay->TutorialClick();
    } else if (f != nullptr) {
        f->OnClick_Facility();
    }
    // The reference has served its purpose once the tap is handed on.
    facility = nullptr;
}
