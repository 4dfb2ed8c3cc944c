#pragma once

#include "game/platform/rules/ISegmentContext.h"

// The segment request's sources in the running game: the settings, the attribution service, the player data,
// and the shop for the answer.
class SegmentContext final : public ISegmentContext {
public:
    std::string BundleId() override;
    std::string Uuid() override;
    std::string CountryCode() override;
    int InappCount() override;
    int AdsCount() override;
    eng::DateTime FirstLoginTime() override;
    void ApplyServerConfig(const std::string& json) override;
};
