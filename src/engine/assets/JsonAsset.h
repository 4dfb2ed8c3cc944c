#pragma once

#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace eng {

// A parsed JSON file held by the asset service (settings, raw documents, templates).
class JsonAsset : public Object {
public:
    JsonAsset(std::string name, nlohmann::json json) : Object(std::move(name)), json_(std::move(json)) {}
    const nlohmann::json& json() const { return json_; }

private:
    nlohmann::json json_;
};

} // namespace eng
