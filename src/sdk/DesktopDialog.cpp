/*
 * Builds the plain parts of a dialog out of engine UI objects. MakeFrame comes first and returns
 * the root and the panel; Label and MakeButton then hang their objects on the parent they are
 * given, normally that panel. Placing goes through Place, which pins an object to one anchor
 * point. Nothing is kept here between calls, so the caller holds the frame and ends the dialog
 * through its root.
 */
#include "sdk/DesktopDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sdk::desktop_dialog {

// The cover is created before the panel, both as children of the root, so the panel comes later in
// sibling order and lies over the cover.
Frame MakeFrame(const std::string& name, int sortingOrder, eng::Vector2 panelSize) {
    Frame frame;
    frame.root = eng::RectTransform::CreateObject(name);
    auto* canvas = frame.root->AddComponent<eng::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = frame.root->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.f, 1920.f};
    scaler->matchWidthOrHeight = 0.5f;
    frame.root->AddComponent<eng::GraphicRaycaster>();
    eng::GameObject* dim = eng::RectTransform::CreateObject("Dim", frame.root->transform());
    auto* dimRect = dim->GetComponent<eng::RectTransform>();
    // Anchors in opposite corners with no extra size stretch the cover over the whole root,
    // whatever the screen's shape.
    dimRect->SetAnchorMin({0, 0});
    dimRect->SetAnchorMax({1, 1});
    dimRect->SetSizeDelta({0, 0});
    dim->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.6f);
    frame.panel = eng::RectTransform::CreateObject("Panel", frame.root->transform());
    Place(frame.panel, {0.5f, 0.5f}, panelSize);
    frame.panel->AddComponent<eng::Image>()->color = eng::Color(0.16f, 0.18f, 0.24f, 1);
    return frame;
}

// Both anchors get the same point, so the size is absolute and does not stretch with the parent.
// The object must already have a RectTransform, since the result is used without a check.
eng::RectTransform* Place(eng::GameObject* object, eng::Vector2 anchor, eng::Vector2 size) {
    auto* rect = object->GetComponent<eng::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

eng::Text* Label(eng::GameObject* parent, const std::string& text, int size, eng::Vector2 anchor, eng::Vector2 box,
                 eng::Color colour) {
    eng::GameObject* object = eng::RectTransform::CreateObject("Text", parent->transform());
    Place(object, anchor, box);
    auto* label = object->AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->alignment = eng::TextAlignment::MiddleCenter;
    label->color = colour;
    // The text takes no touches, so one that lands on a button's caption still reaches the button
    // below it.
    label->raycastTarget = false;
    return label;
}

eng::Button* MakeButton(eng::GameObject* parent, const std::string& name, eng::Vector2 anchor, eng::Vector2 size,
                        eng::Color colour, const std::string& text, int fontSize, eng::Color textColour) {
    eng::GameObject* object = eng::RectTransform::CreateObject(name, parent->transform());
    Place(object, anchor, size);
    auto* image = object->AddComponent<eng::Image>();
    image->color = colour;
    auto* button = object->AddComponent<eng::Button>();
    button->targetGraphic = image;
    // The caption's box is 10 units smaller each way: a 200 by 60 button gets a 190 by 50 label.
    Label(object, text, fontSize, {0.5f, 0.5f}, {size.x - 10.f, size.y - 10.f}, textColour);
    return button;
}

} // namespace sdk::desktop_dialog
