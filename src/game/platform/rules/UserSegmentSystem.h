#pragma once

#include "engine/routine/Routine.h"
#include "game/platform/rules/ConversionInfo.h"
#include "game/platform/rules/ISegmentContext.h"
#include "game/root/GameSystem.h"

#include <memory>
#include <optional>
#include <string>

// Once per run tells the ad-configuration service who the player is and applies the segment's interstitial
// caps to the shop. It sends once the save is loaded and the install's conversion data is known (or 30 s
// after the load without it); the answer is cached in the stored preferences for the next start.
class UserSegmentSystem : public GameSystem {
public:
    static constexpr double CONVERSION_WAIT_SEC = 30.0;
    static constexpr double REQUEST_TIMEOUT_SEC = 2.0;
    static constexpr const char* SegmentKey = "server_segment";
    static constexpr const char* ConfigCacheKey = "server_config_cache";
    static constexpr const char* kPath = "/get-config";
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
    static constexpr int kMaxSegment = 1000;

    // Not one of InitGameSystem's: start-up calls the Init below once the systems have initialised.
    using GameSystem::Init;
    void Init(std::unique_ptr<ISegmentContext> context);
    void UserDataLoadDone();
    void SetConversion(const ConversionInfo* info);
    void SetCountryCode(const std::string& code) { _countryCode = code; }
    int Segment() const;
    static std::string GetCachedConfigJson();

    // The request body as sent.
    std::string BuildRequestJson();
    // An answer text: stored and applied when it passes, else the cache applies. True when it passed.
    bool HandleResponse(const std::string& text);

    bool IsInitialised() const { return ctx != nullptr; }
    bool IsUserDataLoaded() const { return loadDone; }
    bool IsSent() const { return sendTriggered; }

private:
    void CheckTriggerSend();
    void SendData();
    void ApplyCache();
    void CancelWait();

    std::unique_ptr<ISegmentContext> ctx;
    std::optional<eng::RoutineHandle> timeoutDisposable;
    bool loadDone = false;
    bool conversionReady = false;
    bool sendTriggered = false;
    std::optional<ConversionInfo> conversion;
    std::string _countryCode;
};
