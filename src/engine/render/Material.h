#pragma once

#include "engine/base/Color.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// A shared drawing style: a shader name ("Sprites/Default", "UI/Grayscale", ...) and named float and
// colour properties. Backends know only a few shaders; a grey one is honoured by every renderer.
class Material : public Object {
public:
    explicit Material(std::string name = "Material", std::string shader = "Sprites/Default")
        : Object(std::move(name)), shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(std::string_view property, float value);
    // 0 when the property is not set.
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    // White when the property is not set.
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The main tint ("_Color"), white by default; renderers multiply their colour by it.
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    // Whether the shader draws in grey (its name says "gray"/"grey", any case).
    bool IsGrayscale() const;

private:
    std::string shader_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
};

} // namespace eng
