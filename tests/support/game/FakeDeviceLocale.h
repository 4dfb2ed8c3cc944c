/*
 * Hands the game a locale code held in one string, given at construction and replaced by Set, with
 * no check of its form.
 */
#pragma once

#include "sdk/DeviceLocale.h"

#include <string>
#include <utility>

namespace gametest {

// The device language a test chooses.
class FakeDeviceLocale final : public sdk::DeviceLocale {
public:
    explicit FakeDeviceLocale(std::string code) : code_(std::move(code)) {}

    std::string GetLocaleCode() override { return code_; }
    void Set(std::string code) { code_ = std::move(code); }

private:
    std::string code_;
};

} // namespace gametest
