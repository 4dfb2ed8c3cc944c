/*
 * Applies a configured colour to a component on the same object. UpdateColor looks up keyColor in
 * Config, SetImageColor chooses the component type from currentImageType, and TrySetColorTo writes
 * the colour. Start does this once; later changes need another call.
 */
#include "game/ui_common/ImageColorSetting.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/Config.h"

ImageColorSetting::~ImageColorSetting() = default;

void ImageColorSetting::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("currentImageType", currentImageType);
    f.Field("keyColor", keyColor);
}

void ImageColorSetting::Start() {
    UpdateColor();
}

void ImageColorSetting::UpdateColor() {
    // An empty key or a Config that does not exist yet leaves the present colour alone.
    if (keyColor.empty() || !Config::IsCreate()) {
        return;
    }
    SetImageColor(Config::Instance()->GetImageColor(keyColor));
}

// The result of TrySetColorTo is ignored, so a missing component simply means no change.
void ImageColorSetting::SetImageColor(eng::Color color) {
    switch (currentImageType) {
    case ImageType::SpriteRenderer:
        TrySetColorTo(typeid(eng::SpriteRenderer), color);
        break;
    case ImageType::Image:
        TrySetColorTo(typeid(eng::Image), color);
        break;
    case ImageType::Renderer:
        TrySetColorTo(typeid(eng::WorldRenderer), color);
        break;
    case ImageType::Unknown:
        break;
    }
}

bool ImageColorSetting::TrySetColorTo(const std::type_info& type, eng::Color color) {
    if (type == typeid(eng::SpriteRenderer)) {
        auto* sprite = GetComponent<eng::SpriteRenderer>();
        if (sprite != nullptr) {
            sprite->color = color;
        }
        return sprite != nullptr;
    }
    if (type == typeid(eng::Image)) {
        auto* image = GetComponent<eng::Image>();
        if (image != nullptr) {
            image->color = color;
        }
        return image != nullptr;
    }
    if (type == typeid(eng::WorldRenderer)) {
        auto* renderer = GetComponent<eng::WorldRenderer>();
        if (renderer == nullptr) {
            return false;
        }
        // The copy is reused while the renderer still uses it. If another material has been
        // assigned since, a new copy is taken from that one.
        if (materialInstance_ == nullptr || renderer->material() != materialInstance_.get()) {
            const eng::Material* shared = renderer->material();
            materialInstance_ = shared != nullptr ? std::make_unique<eng::Material>(*shared)
                                                  : std::make_unique<eng::Material>(Name() + " (Instance)");
            // The renderer gets a raw pointer while materialInstance_ keeps ownership, so the copy
            // must live as long as the renderer uses it.
            renderer->SetMaterial(materialInstance_.get());
        }
        materialInstance_->SetColor("_Color", color);
        return true;
    }
    return false;
}
