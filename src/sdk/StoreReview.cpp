#include "sdk/StoreReview.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/DataFileLines.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

#include <memory>

namespace sdk {

namespace {

eng::RectTransform* Place(eng::GameObject* object, eng::Vector2 anchor, eng::Vector2 size) {
    auto* rect = object->GetComponent<eng::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

eng::Text* Label(eng::GameObject* parent, const std::string& text, int size, eng::Vector2 anchor, eng::Vector2 box,
                 eng::Color colour = eng::Color(1, 1, 1, 1)) {
    eng::GameObject* object = eng::RectTransform::CreateObject("Text", parent->transform());
    Place(object, anchor, box);
    auto* label = object->AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->alignment = eng::TextAlignment::MiddleCenter;
    label->color = colour;
    label->raycastTarget = false;
    return label;
}

} // namespace

void DesktopStoreReview::RequestReviewFlow(std::function<void(bool ok)> done) {
    if (done) {
        done(hasDialog_);
    }
}

void DesktopStoreReview::Record(int stars) {
    std::string error;
    const std::string line = "{\"utc\":\"" + PlatformServices::Clock().UtcNow().ToString("yyyy-MM-dd HH:mm:ss") +
                             "\",\"stars\":" + std::to_string(stars) + "}";
    if (!AppendDataFileLine(kFileName, line, error)) {
        eng::Log::Warning(std::string("[Review] can't keep the rating in ") + kFileName + " (" + error + ")");
    }
}

void DesktopStoreReview::LaunchReviewFlow(std::function<void(bool ok)> done) {
    if (!hasDialog_) {
        if (done) {
            done(false);
        }
        return;
    }
    const Texts t = texts_ ? texts_() : Texts{};
    eng::GameObject* root = eng::RectTransform::CreateObject("StoreReviewDialog");
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = root->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.f, 1920.f};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<eng::GraphicRaycaster>();
    // A dim cover that takes every touch, then the panel.
    eng::GameObject* dim = eng::RectTransform::CreateObject("Dim", root->transform());
    auto* dimRect = dim->GetComponent<eng::RectTransform>();
    dimRect->SetAnchorMin({0, 0});
    dimRect->SetAnchorMax({1, 1});
    dimRect->SetSizeDelta({0, 0});
    dim->AddComponent<eng::Image>()->color = eng::Color(0, 0, 0, 0.6f);
    eng::GameObject* panel = eng::RectTransform::CreateObject("Panel", root->transform());
    Place(panel, {0.5f, 0.5f}, {860, 600});
    panel->AddComponent<eng::Image>()->color = eng::Color(0.16f, 0.18f, 0.24f, 1);
    Label(panel, t.title, 52, {0.5f, 0.84f}, {800, 90});
    Label(panel, t.desc, 40, {0.5f, 0.66f}, {800, 90});

    // Whichever button is pressed first closes the dialog and answers; the store does not say what was chosen.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    const eng::Ref<eng::GameObject> life(root);
    const auto answer = [shared, life](int stars) {
        if (eng::GameObject* dialog = life.Get()) {
            eng::Object::Destroy(dialog);
        }
        if (*shared) {
            Record(stars);
            auto callback = std::move(*shared);
            *shared = nullptr;
            callback(true);
        }
    };
    for (int star = 1; star <= kStars; ++star) {
        eng::GameObject* object =
            eng::RectTransform::CreateObject("btn_Star" + std::to_string(star), panel->transform());
        Place(object, {0.14f + 0.18f * static_cast<float>(star - 1), 0.42f}, {130, 130});
        auto* image = object->AddComponent<eng::Image>();
        image->color = eng::Color(0.95f, 0.71f, 0.20f, 1);
        auto* button = object->AddComponent<eng::Button>();
        button->targetGraphic = image;
        Label(object, "\u2605", 84, {0.5f, 0.5f}, {120, 120}, eng::Color(0.16f, 0.13f, 0.21f, 1));
        button->onClick.AddListener([answer, star] { answer(star); });
    }
    eng::GameObject* later = eng::RectTransform::CreateObject("btn_Later", panel->transform());
    Place(later, {0.5f, 0.14f}, {320, 100});
    auto* image = later->AddComponent<eng::Image>();
    image->color = eng::Color(0.36f, 0.38f, 0.44f, 1);
    auto* button = later->AddComponent<eng::Button>();
    button->targetGraphic = image;
    Label(later, t.later, 40, {0.5f, 0.5f}, {300, 90});
    button->onClick.AddListener([answer] { answer(0); });
}

} // namespace sdk
