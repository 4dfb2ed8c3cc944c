/*
 * Lays out active children along one axis and passes the change on to a packer on the parent
 * object. Start caches the rect, watches each child's active state and only then allows packing. A
 * change seen by a watch calls the virtual UpdatePosition, where a derived class runs the base
 * version and then Pack with its own axis and sign.
 */
#include "game/ui_common/UIRePositionBase.h"

#include "engine/core/GameObject.h"
#include "game/ui_common/EveryValueChanged.h"

void UIRePositionBase::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("startPadding", startPadding);
    f.Field("spacing", spacing);
    f.Field("isReverse", isReverse);
    f.Field("isSetSize", isSetSize);
}

void UIRePositionBase::Start() {
    myRectTr = dynamic_cast<eng::RectTransform*>(transform());
    ReAddChildObserve();
    // Must be set before the call below, because the derived UpdatePosition overrides return at
    // once while it is false.
    isInit = true;
    UpdatePosition();
}

void UIRePositionBase::OnEnable() {
    if (isInit) {
        UpdatePosition();
    }
}

void UIRePositionBase::OnDisable() {
    disposable.Clear();
}

void UIRePositionBase::OnDestroy() {
    disposable.Dispose();
}

void UIRePositionBase::ReAddChildObserve() {
    disposable.Clear();
    eng::GameObject* go = gameObject();
    childCount = go->ChildCount();
    eng::Ref<UIRePositionBase> self(this);
    for (int i = 0; i < childCount; ++i) {
        // The getter holds a Ref and tests it before use, so a null child reads as hidden.
        eng::Ref<eng::GameObject> child(go->GetChild(i));
        disposable.Add(ObserveEveryValueChanged<bool>([child] { return child != nullptr && child->activeSelf(); },
                                                      [self](const bool&) {
                                                          if (UIRePositionBase* packer = self.Get()) {
                                                              packer->UpdatePosition();
                                                          }
                                                      },
                                                      false));
    }
}

void UIRePositionBase::UpdatePosition() {
    if (gameObject()->ChildCount() != childCount) {
        ReAddChildObserve();
    }
}

void UIRePositionBase::Pack(int axis, float sign) {
    eng::GameObject* go = gameObject();
    const int n = go->ChildCount();
    float sum = 0.f;
    const int first = isReverse ? n - 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int index = isReverse ? n - 1 - k : k;
        eng::GameObject* child = go->GetChild(index);
        auto* rect = child != nullptr ? dynamic_cast<eng::RectTransform*>(child->transform()) : nullptr;
        if (rect == nullptr || !child->activeSelf()) {
            continue;
        }
        const float length = axis == 0 ? rect->sizeDelta().x : rect->sizeDelta().y;
        const float pivot = axis == 0 ? rect->pivot().x : rect->pivot().y;
        // Distance from the child's leading edge to its pivot; packing towards negative
        // coordinates starts at the opposite edge, hence 1 - pivot. With padding 10, spacing 5,
        // pivots of 0.5 and lengths 100 and 50, sign +1 gives positions 60 and 140 and a sum of
        // 155; sign -1 gives -60 and -140.
        const float offset = sign > 0.f ? length * pivot : length * (1.f - pivot);
        float at = 0.f;
        // Only the child at the walk's first index goes without the leading spacing.
        if (index == first) {
            at = sign * (startPadding + offset);
            sum += length;
        } else {
            at = sign * (startPadding + sum + spacing + offset);
            sum += length + spacing;
        }
        eng::Vector2 position = rect->anchoredPosition();
        (axis == 0 ? position.x : position.y) = at;
        rect->SetAnchoredPosition(position);
    }
    if (isSetSize && myRectTr != nullptr) {
        eng::Vector2 size = myRectTr->sizeDelta();
        (axis == 0 ? size.x : size.y) = sum;
        myRectTr->SetSizeDelta(size);
    }
    eng::GameObject* parent = go->Parent();
    auto* outer = parent != nullptr ? parent->GetComponent<UIRePositionBase>() : nullptr;
    // Runs after this object's size is written, since the outer packer reads that size as the
    // length of one of its children.
    if (outer != nullptr && outer->enabled()) {
        outer->UpdatePosition();
    }
}
