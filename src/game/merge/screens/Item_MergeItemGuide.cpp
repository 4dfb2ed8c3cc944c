/*
 * Gives the guide's demo small operations on one cell: set its parts, move it, punch its icon or
 * count, and stop all of that. Moves animate the cell's own rect, while punches animate the scale
 * of the icon or count, so a cell can move and punch at once. Whatever starts a tween first kills
 * the one on the same target, and the resting scale is always 1. KillTween and IsTweening cover
 * the same three targets, so a new kind of tween has to be added to both.
 */
#include "game/merge/screens/Item_MergeItemGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

namespace {
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.f;

void PunchScale(eng::Transform* target) {
    if (target == nullptr) {
        return;
    }
    eng::DOKill(target);
    target->SetLocalScale({1.f, 1.f, 1.f});
    eng::DOPunchScale(target, {Item_MergeItemGuide::kPunch, Item_MergeItemGuide::kPunch, 0.f},
                      Item_MergeItemGuide::kPunchTime, kPunchVibrato, kPunchElasticity)
        .SetLink(target->gameObject());
}
} // namespace

void Item_MergeItemGuide::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("rect", rect);
    f.Field("img_Icon", img_Icon);
    f.Field("img_Bubble", img_Bubble);
    f.Field("obj_UseFx", obj_UseFx);
    f.Field("obj_Count", obj_Count);
    f.Field("text_Count", text_Count);
    f.Field("obj_Finger", obj_Finger);
}

// The finger is left as it was; callers switch it through SetFinger.
void Item_MergeItemGuide::SetItem(eng::Sprite* icon) {
    ShopViews::SetSprite(img_Icon, icon);
    if (eng::Image* image = img_Icon.Get()) {
        image->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    SetIcon(true);
    SetBubble(false);
    SetCountActive(false);
    SetUseFx(false);
    Show();
}

void Item_MergeItemGuide::SetIcon(bool active) {
    ShopViews::SetActive(img_Icon, active);
}

void Item_MergeItemGuide::SetBubble(bool active) {
    ShopViews::SetActive(img_Bubble, active);
}

void Item_MergeItemGuide::SetCountActive(bool active) {
    // A punch stopped midway leaves the count at an odd scale, so it is put back to 1 whenever it
    // is switched.
    if (eng::GameObject* count = obj_Count.Get()) {
        count->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    ShopViews::SetActive(obj_Count.Get(), active);
}

void Item_MergeItemGuide::SetUseFx(bool active) {
    ShopViews::SetActive(obj_UseFx.Get(), active);
}

void Item_MergeItemGuide::Show() {
    gameObject()->SetActive(true);
}

void Item_MergeItemGuide::SetEmpty() {
    SetBubble(false);
    SetCountActive(false);
    SetUseFx(false);
    gameObject()->SetActive(false);
}

void Item_MergeItemGuide::PlayUseFx() {
    // The flash plays on being switched on, so off and on again restarts it.
    SetUseFx(false);
    SetUseFx(true);
}

void Item_MergeItemGuide::SetFinger(bool active) {
    ShopViews::SetActive(obj_Finger.Get(), active);
}

void Item_MergeItemGuide::SetCount(int count) {
    SetCountText(std::to_string(count));
}

// Also switches the count on, so it has to follow SetItem, which hides it.
void Item_MergeItemGuide::SetCountText(const std::string& value) {
    ShopViews::SetText(text_Count, value);
    ShopViews::SetActive(obj_Count.Get(), true);
}

// Does not stop a move in progress, which would write its own position on its next update; call
// KillTween first in that case.
void Item_MergeItemGuide::SetPosition(float x, float y) {
    if (eng::RectTransform* r = Rect()) {
        r->SetAnchoredPosition({x, y});
    }
}

void Item_MergeItemGuide::PlayMove(float x, float y, float time, eng::Ease ease) {
    eng::RectTransform* r = Rect();
    if (r == nullptr) {
        return;
    }
    // Two moves on one rect would both write its position each frame, so the earlier one is
    // dropped where it stands and the new one starts from there.
    eng::DOKill(r);
    eng::DOAnchorPos(r, {x, y}, time).SetEase(ease).SetLink(gameObject());
}

void Item_MergeItemGuide::PlayIconPunch() {
    PunchScale(img_Icon.Get() != nullptr ? img_Icon->transform() : nullptr);
}

void Item_MergeItemGuide::PlayCountPunch() {
    PunchScale(obj_Count.Get() != nullptr ? obj_Count->transform() : nullptr);
}

// Scales go back to 1, but the cell stays wherever its move had reached; SetPosition puts it
// elsewhere.
void Item_MergeItemGuide::KillTween() {
    if (eng::RectTransform* r = Rect()) {
        eng::DOKill(r);
    }
    if (eng::Image* icon = img_Icon.Get()) {
        eng::DOKill(icon->transform());
        icon->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    if (eng::GameObject* count = obj_Count.Get()) {
        eng::DOKill(count->transform());
        count->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
}

// Falls back to the cell's own transform when no rect is wired. The cast gives null if that is not
// a RectTransform, and callers check for it.
eng::RectTransform* Item_MergeItemGuide::Rect() const {
    if (eng::RectTransform* r = rect.Get()) {
        return r;
    }
    return dynamic_cast<eng::RectTransform*>(transform());
}

eng::Vector2 Item_MergeItemGuide::Position() const {
    const eng::RectTransform* r = Rect();
    return r != nullptr ? r->anchoredPosition() : eng::Vector2{};
}

// Tweens are looked up by target, so the rect, the icon and the count are each asked.
bool Item_MergeItemGuide::IsTweening() const {
    const eng::RectTransform* r = Rect();
    return (r != nullptr && eng::DOTween::IsTweening(r)) ||
           (img_Icon.Get() != nullptr && eng::DOTween::IsTweening(img_Icon->transform())) ||
           (obj_Count.Get() != nullptr && eng::DOTween::IsTweening(obj_Count->transform()));
}
