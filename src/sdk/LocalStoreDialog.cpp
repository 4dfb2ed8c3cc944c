#include "sdk/LocalStoreDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace sdk {

namespace {

std::string Fill(std::string text, const std::string& product, const std::string& price) {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", product}, {"{1}", price}}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

eng::RectTransform* Place(eng::GameObject* object, eng::Vector2 anchor, eng::Vector2 size) {
    auto* rect = object->GetComponent<eng::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

eng::Text* Label(eng::GameObject* parent, const std::string& text, int size, eng::Vector2 anchor, eng::Vector2 box) {
    eng::GameObject* object = eng::RectTransform::CreateObject("Text", parent->transform());
    Place(object, anchor, box);
    auto* label = object->AddComponent<eng::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->alignment = eng::TextAlignment::MiddleCenter;
    label->color = eng::Color(1, 1, 1, 1);
    label->raycastTarget = false;
    return label;
}

} // namespace

LocalStore::Dialog LocalStoreDialog::Make(TextSource texts) {
    return [texts](const StoreProduct& product, std::function<void(LocalStore::Answer)> answer) {
        const Texts t = texts ? texts() : Texts{};
        eng::GameObject* root = eng::RectTransform::CreateObject("LocalStoreDialog");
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
        Place(panel, {0.5f, 0.5f}, {860, 560});
        panel->AddComponent<eng::Image>()->color = eng::Color(0.16f, 0.18f, 0.24f, 1);
        Label(panel, t.title, 52, {0.5f, 0.82f}, {800, 90});
        Label(panel, Fill(t.desc, product.id, product.localizedPriceString), 40, {0.5f, 0.55f}, {800, 160});

        auto shared = std::make_shared<std::function<void(LocalStore::Answer)>>(std::move(answer));
        const eng::Ref<eng::GameObject> life(root);
        const auto button = [&](const char* name, const std::string& text, float x, eng::Color colour,
                                LocalStore::Answer a) {
            eng::GameObject* object = eng::RectTransform::CreateObject(name, panel->transform());
            Place(object, {x, 0.17f}, {250, 110});
            auto* image = object->AddComponent<eng::Image>();
            image->color = colour;
            auto* b = object->AddComponent<eng::Button>();
            b->targetGraphic = image;
            Label(object, text, 40, {0.5f, 0.5f}, {240, 100});
            b->onClick.AddListener([shared, life, a] {
                if (eng::GameObject* dialog = life.Get()) {
                    eng::Object::Destroy(dialog);
                }
                if (*shared) {
                    auto done = std::move(*shared);
                    *shared = nullptr;
                    done(a);
                }
            });
        };
        button("btn_Pay", t.pay, 0.2f, eng::Color(0.20f, 0.62f, 0.32f, 1), LocalStore::Answer::Pay);
        button("btn_Decline", t.decline, 0.5f, eng::Color(0.62f, 0.24f, 0.22f, 1), LocalStore::Answer::Decline);
        button("btn_Cancel", t.cancel, 0.8f, eng::Color(0.36f, 0.38f, 0.44f, 1), LocalStore::Answer::Cancel);
    };
}

} // namespace sdk
