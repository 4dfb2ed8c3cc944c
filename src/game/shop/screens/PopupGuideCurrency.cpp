/*
 * Tells the player which currency is short and leads to a place that gives it. SetInfo stores the
 * currency, fills the texts and decides which shortcuts show; the two click handlers later branch
 * on the stored currency, so SetInfo has to run before a click can lead anywhere specific. The
 * first shortcut goes to a facility, or to the shop for cash, and the second to the shop. The
 * first-time hint depends on a record in the user data, which SetInfo reads and OnClick_Go writes.
 */
#include "game/shop/screens/PopupGuideCurrency.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/PageShop.h"
#include "game/world/rules/FacilitySystem.h"

namespace {

using CID = ConfigEnums::CurrencyID;
constexpr int kCreatures = static_cast<int>(FacilitySystem::FacilityType::Creatures);
constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);

// An unset reference is skipped, so a layout lacking one of these parts still works.
void SetShown(const eng::Ref<eng::GameObject>& object, bool isShow) {
    if (eng::GameObject* o = object.Get()) {
        o->SetActive(isShow);
    }
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(value);
    }
}

// The place fills the first placeholder and the currency the second; the localized string relies
// on that order.
std::string Shortcut(const std::string& place, const std::string& currency) {
    return ProjectUtility::GetLocalFormat("str_need_common_shortcut", place, currency);
}

} // namespace

void PopupGuideCurrency::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("img_ShortcutIcon", img_ShortcutIcon);
    f.Field("text_Title", text_Title);
    f.Field("text_Desc", text_Desc);
    f.Field("obj_MoveInfo", obj_MoveInfo);
    f.Field("obj_Guide", obj_Guide);
    f.Field("text_Desc2", text_Desc2);
    f.Field("btn_Go", btn_Go);
    f.Field("obj_Guide2", obj_Guide2);
    f.Field("text_Guide2_Desc", text_Guide2_Desc);
    f.Field("btn_Go2", btn_Go2);
}

// The listeners are added once and read _currencyID at the click, so a later SetInfo needs no new
// binding.
void PopupGuideCurrency::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* go = btn_Go.Get()) {
        go->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Go(); }));
    }
    if (eng::Button* go2 = btn_Go2.Get()) {
        go2->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Go2(); }));
    }
}

void PopupGuideCurrency::SetInfo(CurrencyID currencyID) {
    _currencyID = currencyID;
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetCurrencyIcon(currencyID));
    }
    // The cases below mostly switch parts on, so all three start hidden. Otherwise BossCoin shown
    // after LuckyCoin would keep the second shortcut.
    SetShown(obj_Guide, false);
    SetShown(obj_Guide2, false);
    SetShown(obj_MoveInfo, false);
    const std::string name = ProjectUtility::GetCurrencyName(currencyID);
    SetText(text_Title, ProjectUtility::GetLocalFormat("str_need_common_title", std::string(), name));
    const std::string shop = ProjectUtility::GetLocal("str_shop");
    auto shortcutIcon = [this](int facility) {
        if (eng::Image* icon = img_ShortcutIcon.Get()) {
            icon->SetSprite(ProjectUtility::GetFacilityIcon(facility));
        }
    };
    GameRoot& root = Root();
    switch (currencyID) {
    case CID::Contract:
    case CID::Key:
        SetText(text_Desc2, Shortcut(ProjectUtility::GetFacilityName(kCreatures), name));
        SetText(text_Guide2_Desc, Shortcut(shop, name));
        SetShown(obj_MoveInfo, true);
        // Contract shares the creatures shortcut with Key, but only Key is offered the shop as
        // well.
        SetShown(obj_Guide2, currencyID == CID::Key);
        shortcutIcon(kCreatures);
        // The hint shows while the record is zero or less; OnClick_Go sets it to 1.
        SetShown(obj_Guide, root.UserData().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_Contract_Guide) <= 0);
        break;
    case CID::LuckyCoin:
        SetShown(obj_MoveInfo, true);
        SetShown(obj_Guide2, true);
        SetText(text_Desc2, Shortcut(ProjectUtility::GetFacilityName(kDungeon), name));
        SetText(text_Guide2_Desc, Shortcut(shop, name));
        shortcutIcon(kDungeon);
        break;
    case CID::BossCoin:
        SetShown(obj_MoveInfo, true);
        SetText(text_Desc2, Shortcut(ProjectUtility::GetFacilityName(kDungeon), name));
        shortcutIcon(kDungeon);
        break;
    // Other currencies get the icon and title with no shortcut block.
    default:
        break;
    }
}

void PopupGuideCurrency::OnClick_Go() {
    // Hidden first, so the popup is out of the way before another screen or mode opens.
    Hide();
    GameRoot& root = Root();
    switch (_currencyID) {
    case CID::Cash:
        ProjectUtility::CostGoToShop(CID::Cash, false, false);
        return;
    case CID::Contract:
    case CID::Key: {
        const bool isKey = _currencyID == CID::Key;
        if (root.FacilitySystem().IsOpenFacility(kCreatures)) {
            BattleSystem& battles = root.BattleSystem();
            // A running battle is closed and its scene left before merge mode is entered.
            if (battles.IsBattleScene) {
                root.UISystem().CloseUI<PopupBattle>();
                battles.SetBattleScene(false);
            }
            root.UISystem().ClosePopupAll();
            root.MergeSystem().SetMergeMode(true, true, false);
            auto highlight = [isKey](HudMerge* hud) {
                if (isKey) {
                    hud->ShowManagerKeyGuideEff(true);
                } else {
                    hud->ShowMissionGuideEff(true);
                }
            };
            // The same lambda is handed to GetUI and run here on a HUD it returns at once, so both
            // routes ask for the same highlight: manager key for Key, mission for Contract.
            if (HudMerge* hud = root.UISystem().GetUI<HudMerge>(highlight)) {
                highlight(hud);
            }
        } else {
            root.UISystem().ClosePopupAll();
            // With the facility still closed there is no merge mode to enter, so the focus goes to
            // the facility instead.
            ProjectUtility::SetFacilityFocus(kCreatures);
        }
        // Written on both branches and for Key too, so the hint is gone after the first use of
        // this shortcut.
        root.UserData().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_Contract_Guide, 1);
        return;
    }
    case CID::LuckyCoin:
    case CID::BossCoin: {
        root.UISystem().ClosePopupAll();
        BattleSystem& battles = root.BattleSystem();
        // During a battle the shortcut only closes the popups; neither focus nor entry popup
        // follows.
        if (battles.IsBattleScene) {
            return;
        }
        const bool open = root.FacilitySystem().IsOpenFacility(kDungeon);
        // The dungeon gets the focus whether open or not; the entry popup needs it open.
        ProjectUtility::SetFacilityFocus(kDungeon, battles.BattleOutCameraSize);
        if (open) {
            root.UISystem().OpenUI<PopupBattleEntry>();
        }
        return;
    }
    default:
        return;
    }
}

void PopupGuideCurrency::OnClick_Go2() {
    Hide();
    GameRoot& root = Root();
    if (_currencyID == CID::LuckyCoin || _currencyID == CID::Key) {
        const auto focus =
            _currencyID == CID::LuckyCoin ? PageShop::E_SHOP_FOCUS::LUCKY_COIN : PageShop::E_SHOP_FOCUS::FEDORA;
        root.UISystem().OpenUI<PageShop>([focus](PageShop* shop) {
            // The order matters: SetFocus does nothing unless TIMES is already the current page,
            // and SetOpenPage makes it so.
            shop->SetOpenPage(PageShop::E_SHOP_PAGE::TIMES, false, false);
            shop->SetFocus(focus);
        });
        return;
    }
    // For the remaining currencies the second button falls back to the cash route.
    ProjectUtility::CostGoToShop(CID::Cash, false, false);
}
