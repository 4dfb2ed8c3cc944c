#pragma once

#include "engine/core/Object.h"

#include <string>
#include <utility>

namespace eng {

// A text file held by the asset service (design tables as CSV, plain text).
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace eng
