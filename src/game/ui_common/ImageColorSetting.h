#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <typeinfo>

// Colours a sprite renderer, a UI image or a renderer's own material with a named image colour of the
// settings.
class ImageColorSetting : public eng::Behaviour {
public:
    enum class ImageType : int { Unknown = 0, SpriteRenderer = 1, Image = 2, Renderer = 3 };

    ImageColorSetting() = default;
    // The material instance belongs to the original's renderer.
    ImageColorSetting(const ImageColorSetting& other)
        : eng::Behaviour(other), currentImageType(other.currentImageType), keyColor(other.keyColor) {}
    ~ImageColorSetting() override;

    ImageType currentImageType = ImageType::Unknown;
    std::string keyColor;

    void UpdateColor();
    void SetImageColor(eng::Color color);
    // Whether the own object has a component of that kind (sprite renderer, image or renderer), colouring it
    // when it does.
    bool TrySetColorTo(const std::type_info& type, eng::Color color);

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;

private:
    // The renderer's own copy of its material, made on first use so the shared one stays untouched.
    std::unique_ptr<eng::Material> materialInstance_;
};
