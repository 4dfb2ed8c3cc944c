/*
 * Shows a dim, tap-catching cover and lifts one package button and a finger above it by canvas
 * sorting order. Awake builds the cover and leaves it hidden; Show takes a button as target, and
 * Hide undoes that. Hide runs from the button's own click, from OnDisable, from LateUpdate when
 * the button goes inactive, and at the start of each Show, so at most one button is lifted at a
 * time.
 */
#include "game/seasonal/screens/SeasonalPackageGuide.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"

void SeasonalPackageGuide::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("rt_Finger", rt_Finger);
}

void SeasonalPackageGuide::Awake() {
    // Past the screen's edges on every side, so no tap gets round the cover on any screen shape.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(transform())) {
        // The anchors stretch the cover over its parent and the offsets push every side out by 500
        // units, so a parent 1080 wide gets a cover 2080 wide.
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        rect->SetOffsetMin({-kMargin, -kMargin});
        rect->SetOffsetMax({kMargin, kMargin});
    }
    canvas_Block = SetCanvas(gameObject(), SORTING_ORDER);
    if (GetComponent<eng::GraphicRaycaster>() == nullptr) {
        gameObject()->AddComponent<eng::GraphicRaycaster>();
    }
    eng::Image* block = GetComponent<eng::Image>();
    if (block == nullptr) {
        block = gameObject()->AddComponent<eng::Image>();
    }
    block->color = COLOR_DIM;
    // The image must be a raycast target: it is what catches the taps that miss the button.
    block->raycastTarget = true;
    img_Block = block;
    SetBlock(false);
}

eng::Canvas* SeasonalPackageGuide::SetCanvas(eng::GameObject* object, int sortingOrder) {
    if (object == nullptr) {
        return nullptr;
    }
    eng::Canvas* canvas = object->GetComponent<eng::Canvas>();
    if (canvas == nullptr) {
        canvas = object->AddComponent<eng::Canvas>();
    }
    // Without its own sorting the object would be drawn in its parent canvas's order and
    // sortingOrder would have no effect.
    canvas->overrideSorting = true;
    // The top layer when the project defines one; the order alone lifts it over every screen otherwise.
    if (eng::SortingLayer::GetLayerValueFromName("Top") >= 0) {
        canvas->sortingLayerName = "Top";
    }
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

void SeasonalPackageGuide::SetBlock(bool isShow) {
    if (eng::Image* block = img_Block.Get()) {
        block->SetEnabled(isShow);
    }
    if (eng::Canvas* canvas = canvas_Block.Get()) {
        canvas->SetEnabled(isShow);
    }
    if (eng::RectTransform* finger = rt_Finger.Get()) {
        finger->gameObject()->SetActive(isShow);
    }
}

void SeasonalPackageGuide::Show(HUD_ItemPackage_Seasonal* button) {
    if (button == nullptr) {
        return;
    }
    // Releases the previous target while its references are still held; setting the new one first
    // would leave the old button lifted with its listener attached.
    Hide();
    target = button;
    // The cover sits at 30000, the button at 30001 and the finger at 30002. The button needs its
    // own raycaster too, as a nested canvas takes taps through the raycaster on it.
    targetCanvas = SetCanvas(button->gameObject(), SORTING_ORDER + 1);
    eng::GraphicRaycaster* raycaster = button->GetComponent<eng::GraphicRaycaster>();
    if (raycaster == nullptr) {
        raycaster = button->gameObject()->AddComponent<eng::GraphicRaycaster>();
    }
    raycaster->SetEnabled(true);
    targetRaycaster = raycaster;
    if (eng::Button* press = button->Btn()) {
        // The listener holds a reference and checks it, so a click that comes after the guide is
        // gone does nothing.
        eng::Ref<SeasonalPackageGuide> self(this);
        hideListener = press->onClick.AddListener([self] {
            if (SeasonalPackageGuide* guide = self.Get()) {
                guide->Hide();
            }
        });
    }
    SetBlock(true);
    SetCanvas(gameObject(), SORTING_ORDER);
    if (eng::RectTransform* finger = rt_Finger.Get()) {
        SetCanvas(finger->gameObject(), SORTING_ORDER + 2);
    }
}

void SeasonalPackageGuide::Hide() {
    if (HUD_ItemPackage_Seasonal* button = target.Get()) {
        // Zero means no listener was added, as when the button had no Btn to press.
        if (eng::Button* press = button->Btn(); press != nullptr && hideListener != 0) {
            press->onClick.RemoveListener(hideListener);
        }
        // The canvas stays on the button and only stops sorting by itself; a later Show finds it
        // and uses it again.
        if (eng::Canvas* canvas = targetCanvas.Get()) {
            canvas->overrideSorting = false;
        }
    }
    hideListener = 0;
    target = nullptr;
    targetCanvas = nullptr;
    targetRaycaster = nullptr;
    SetBlock(false);
}

void SeasonalPackageGuide::OnDisable() {
    Hide();
}

void SeasonalPackageGuide::LateUpdate() {
    HUD_ItemPackage_Seasonal* button = target.Get();
    if (button == nullptr) {
        return;
    }
    if (!button->gameObject()->activeInHierarchy()) {
        Hide();
        return;
    }
    if (eng::RectTransform* finger = rt_Finger.Get()) {
        // Moved every frame after the ordinary updates, so the finger stays on a button that
        // scrolls or animates.
        finger->SetPosition(button->transform()->Position());
    }
}
