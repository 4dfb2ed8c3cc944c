#pragma once

#include "sdk/AdNetwork.h"

#include <optional>

// The two kinds of ad the load queue knows.
enum class AdType { Rewarded = 0, Interstitial = 1 };

// The outcome of one queued load.
class AdLoadSchedulerResult {
public:
    AdLoadSchedulerResult() = default;
    static AdLoadSchedulerResult Success(AdType adType, std::optional<sdk::AdInfo> adInfo) {
        return AdLoadSchedulerResult(true, adType, std::move(adInfo), 0);
    }
    static AdLoadSchedulerResult Failure(AdType adType, int errorCode) {
        return AdLoadSchedulerResult(false, adType, std::nullopt, errorCode);
    }

    bool IsSuccess() const { return isSuccess_; }
    ::AdType AdType() const { return adType_; }
    // The loaded ad's info; none when the ad was loaded already or the load failed.
    const std::optional<sdk::AdInfo>& AdInfo() const { return adInfo_; }
    int ErrorCode() const { return errorCode_; }

private:
    AdLoadSchedulerResult(bool ok, ::AdType type, std::optional<sdk::AdInfo> info, int code)
        : isSuccess_(ok), adType_(type), adInfo_(std::move(info)), errorCode_(code) {}
    bool isSuccess_ = false;
    ::AdType adType_ = ::AdType::Rewarded;
    std::optional<sdk::AdInfo> adInfo_;
    int errorCode_ = 0;
};
