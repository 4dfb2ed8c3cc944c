// The in-battle popup's package offers: the holder's buttons, the two offers each shown once per save, and
// the battle subscription's popup behind the speed and skip tips.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Hud_ItemPacakge.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <memory>

namespace {

using RecordKeys = ConfigEnums::RecordKeys;

constexpr int kBattleSubscribe = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_BATTLE);
constexpr int kEpicManager = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_EPIC_MANAGER);
// A popup whose template fails to load answers nobody; after this long (real time: the battle is paused
// behind it) it counts as not opened.
constexpr float kOfferAnswerSeconds = 2.f;

bool ContentOpen(ConfigEnums::E_CONTENTS_OPEN content) {
    GameRoot& root = Root();
    return root.ContentsOpenSystem().IsContentsOpen(content);
}

// Marks the offer as shown; false when it was shown before (or there is no save to keep it in).
bool ExposeOnce(int packageIdx) {
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    if (data.GetRecordValue(RecordKeys::ShopPackage_Exposed, packageIdx) > 0) {
        return false;
    }
    data.SetRecordValue(RecordKeys::ShopPackage_Exposed, 1, packageIdx);
    return true;
}

} // namespace

void PopupBattle::CollectPackageItems() {
    packageItems.clear();
    if (eng::GameObject* holder = obj_Packages.Get()) {
        for (Hud_ItemPacakge* item : holder->GetComponentsInChildren<Hud_ItemPacakge>(true)) {
            packageItems.emplace_back(item);
        }
    }
}

void PopupBattle::RefreshPackages() {
    for (const eng::Ref<Hud_ItemPacakge>& item : packageItems) {
        if (Hud_ItemPacakge* i = item.Get()) {
            i->SetPacakge(i->PackageIdx());
        }
    }
}

bool PopupBattle::CheckOpenPackage_Battle() {
    if (!ContentOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_BATTLE) || !ExposeOnce(kBattleSubscribe) ||
        IsBattleSubscribeActive()) {
        return false;
    }
    Root().UISystem().OpenUI<PopupSubscribePackage>(
        [](PopupSubscribePackage* popup) { popup->SetInfo(kBattleSubscribe, InAppPurchaseLocation::popup); });
    return true;
}

bool PopupBattle::CheckOpenPackage_EpicManager() {
    if (!ContentOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_EPIC_MANAGER) || !ExposeOnce(kEpicManager) ||
        ProjectUtility::IsBuyInappCheck(kEpicManager)) {
        return false;
    }
    Root().UISystem().OpenUI<PopupPackage>(
        [](PopupPackage* popup) { popup->SetPackage(kEpicManager, InAppPurchaseLocation::popup); });
    return true;
}

void PopupBattle::CheckOpenPackage() {
    GameRoot& root = Root();
    // The offers wait until the player has left the battle's screens: never over the deck being chosen. The
    // battle popup may be gone by then: the checks need nothing of it.
    root.UISystem().OpenUIReady(kPackageOfferAction, [] {
        if (!CheckOpenPackage_Battle()) {
            CheckOpenPackage_EpicManager();
        }
    });
}

void PopupBattle::OpenSubscribeOffer(std::function<void(bool)> onOpened, std::function<void()> onClose) {
    GameRoot& root = Root();
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    const std::string path = UISystem::GetUIPath<PopupSubscribePackage>();
    if (assets == nullptr || assets->Catalogue().FindAddress(path) == nullptr) {
        eng::Log::Warning("[PopupBattle] the battle subscription offer (" + path + ") cannot open");
        if (onOpened) {
            onOpened(false);
        }
        return;
    }
    // Whichever comes first answers: the popup showing, or the wait for it running out.
    auto answered = std::make_shared<bool>(false);
    auto answer = [onOpened, answered](bool opened) {
        if (!*answered) {
            *answered = true;
            if (onOpened) {
                onOpened(opened);
            }
        }
    };
    root.UISystem().OpenUI<PopupSubscribePackage>(
        [answer](PopupSubscribePackage* popup) {
            popup->SetInfo(kBattleSubscribe, InAppPurchaseLocation::battle);
            answer(true);
        },
        std::move(onClose));
    eng::DOTween::DelayedCall(kOfferAnswerSeconds, [answer, answered] {
        if (!*answered) {
            eng::Log::Warning("[PopupBattle] the battle subscription offer did not open");
            answer(false);
        }
    });
}
