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
    if (GameRoot* root = GameRoot::Instance()) {
        root->ShopSystem().ApplyServerConfig(json);
    }
}
