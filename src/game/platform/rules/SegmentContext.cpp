#include "game/platform/rules/SegmentContext.h"

#include "game/data/UserDataSystem.h"
#include "game/platform/rules/PlatformSettings.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/rules/ShopSystem.h"
#include "sdk/Attribution.h"
#include "sdk/PlatformServices.h"

std::string SegmentContext::BundleId() {
    return PlatformSettings::Load().bundleId;
}

std::string SegmentContext::Uuid() {
    return sdk::PlatformServices::InstallAttribution().DeviceId();
}

std::string SegmentContext::CountryCode() {
    return ProjectUtility::GetDeviceCountryCode();
}

// The segment rules read these from start-up on and in tools, with or without a root: no root reads as a
// new player.
int SegmentContext::InappCount() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().GetRecordCount(ConfigEnums::RecordCountKeys::BuyInAppCountTotal) : 0;
}

int SegmentContext::AdsCount() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().GetRecordCount(ConfigEnums::RecordCountKeys::AdWatchCount) : 0;
}

eng::DateTime SegmentContext::FirstLoginTime() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().FirstLoginTime : eng::DateTime::MinValue();
}

void SegmentContext::ApplyServerConfig(const std::string& json) {
    // The server config may come back once the root is gone.
    if (GameRoot* root = GameRoot::Instance()) {
        root->ShopSystem().ApplyServerConfig(json);
    }
}
