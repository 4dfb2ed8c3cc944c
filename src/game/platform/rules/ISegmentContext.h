#pragma once

#include "engine/base/DateTime.h"

#include <string>

// What the segment request needs from the game.
class ISegmentContext {
public:
    virtual ~ISegmentContext() = default;
    virtual std::string BundleId() = 0;
    // The attribution service's device id.
    virtual std::string Uuid() = 0;
    virtual std::string CountryCode() = 0;
    virtual int InappCount() = 0;
    virtual int AdsCount() = 0;
    // The zero date when never recorded.
    virtual eng::DateTime FirstLoginTime() = 0;
    virtual void ApplyServerConfig(const std::string& json) = 0;
};
