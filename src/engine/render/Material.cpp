/*
 * Stores a material's float and colour properties as two small name-value lists searched from the
 * front. Setters overwrite an existing entry or append a new one, so a name occurs at most once
 * per list, though it may be in both.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cctype>

namespace eng {
namespace {

template <class T>
T* FindProperty(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    for (auto& [key, value] : list) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// Shares the search above by casting const away; the list is not modified, and the result is const
// again. The pointer lasts only until the list next grows.
template <class T>
const T* FindProperty(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return FindProperty(const_cast<std::vector<std::pair<std::string, T>>&>(list), name);
}

} // namespace

void Material::SetFloat(std::string_view property, float value) {
    if (float* f = FindProperty(floats_, property)) {
        *f = value;
    } else {
        floats_.emplace_back(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    const float* f = FindProperty(floats_, property);
    return f != nullptr ? *f : 0.f;
}

void Material::SetColor(std::string_view property, Color value) {
    if (Color* c = FindProperty(colors_, property)) {
        *c = value;
    } else {
        colors_.emplace_back(std::string(property), value);
    }
}

Color Material::GetColor(std::string_view property) const {
    const Color* c = FindProperty(colors_, property);
    return c != nullptr ? *c : Color::White();
}

bool Material::HasProperty(std::string_view property) const {
    return FindProperty(floats_, property) != nullptr || FindProperty(colors_, property) != nullptr;
}

bool Material::IsGrayscale() const {
    std::string lower = shader_;
    // Lowercases a copy, so shader() keeps its spelling. Taking unsigned char matters because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("gray") != std::string::npos || lower.find("grey") != std::string::npos;
}

} // namespace eng
