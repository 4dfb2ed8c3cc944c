/*
 * Builds the list of screens with the means to open, find and close each one, filled where needed
 * with long texts and large amounts so that their layouts meet a demanding case. Screen<T> wraps
 * the UI system's calls for one type, and Screens() hands it fill callbacks that run when the
 * screen is opened. Those callbacks pick their rows through helpers that read the loaded tables
 * and the language on show at that moment, not when the list is built. A few entries also carry a
 * check that returns an empty string when the fill took effect and a description of the gap
 * otherwise.
 */
#include "screens/TextFitScreens.h"

#include "game/ads/screens/PopupAdSupply.h"
#include "game/ads/screens/PopupAdsBuff.h"
#include "game/ads/screens/PopupTimeSkip.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/screens/PopupBattleSweep.h"
#include "game/data/MissionData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PageGacha.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupLegendManagerExchange.h"
#include "game/managers/screens/PopupLegendManagerPackage.h"
#include "game/managers/screens/PopupManagerBoxInfo.h"
#include "game/managers/screens/PopupManagerGradeUp.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/managers/screens/PopupManagerRecruitInfo.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/managers/screens/PopupSkillLevelUp.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "game/merge/screens/PopupMergeCurrencyTrade.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/merge/screens/PopupMergeItemGuide.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeMissionDetail.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupMergeMultiplyReward.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"
#include "game/merge/screens/PopupMergeSpawnerAlert.h"
#include "game/merge/screens/PopupMergeSpawnerCharge.h"
#include "game/merge/screens/PopupSpawnerShop.h"
#include "game/platform/screens/PageCrossPromotion.h"
#include "game/platform/screens/PopupOption.h"
#include "game/platform/screens/PopupReview.h"
#include "game/platform/screens/PopupSaveLoad.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PageGacha_Seasonal.h"
#include "game/seasonal/screens/PageSeasonalPackage.h"
#include "game/seasonal/screens/PageSeasonalPackageBest.h"
#include "game/seasonal/screens/PageSeasonalPackageDouble.h"
#include "game/seasonal/screens/PageSeasonalTap.h"
#include "game/seasonal/screens/PopupCharacterAdsSupply.h"
#include "game/seasonal/screens/PopupSeasonalAdSupply.h"
#include "game/seasonal/screens/PopupSeasonalAuto.h"
#include "game/seasonal/screens/PopupSeasonalBoxInfo.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"
#include "game/seasonal/screens/PopupSeasonalModify.h"
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/PagePiggyBankInfo.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupGuideCurrency.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/shop/screens/PopupTimeInfo.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PageSniperReward.h"
#include "game/sniper/screens/PageSniperRewardGet.h"
#include "game/sniper/screens/PopupPassPurchase.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/screens/PopupSniperRecharge.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/ui_common/LocalizeString.h"
#include "game/ui_common/PopupMessage.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/ui_common/PopupUpdate.h"
#include "game/ui_common/PopupUpdateReward.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "game/world/screens/PopupFollowerRecharge.h"
#include "game/world/screens/PopupNewChapter.h"
#include "game/world/screens/PopupOfflineNotice.h"
#include "game/world/screens/PopupOfflineRewards.h"

#include "engine/base/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace textfit {
namespace {

// fill gives the screen what the game gives it when it opens it (offers, a list), so that its cards show.
// missing names what the screen would lack had fill not run.
template <class T>
ScreenEntry Screen(std::function<void(T*)> fill = {}, std::function<std::string(UIBase&)> missing = {}) {
    // The order (path, open, find, close, missing check) has to match the members of ScreenEntry.
    // fill is captured by copy, so the entry can be opened again and again after this function has
    // returned. An entry made without a missing check holds an empty std::function, and calling
    // that throws, so test it before the call.
    return {UISystem::GetUIPath<T>(), [fill](UISystem& ui) { ui.OpenUI<T>(fill); },
            [](UISystem& ui) -> UIBase* { return ui.GetUI<T>(); }, [](UISystem& ui) { ui.CloseUI<T>(); },
            std::move(missing)};
}

// Reads the language on show at the time of the call, so a kept result goes stale when the
// language changes.
std::string Local(std::string_view key) {
    return ProjectUtility::GetLocal(key);
}

// Of the texts a screen is given by its callers, the one that needs the most room in the language on show.
std::string LongestLocal(std::initializer_list<std::string_view> keys) {
    // Room is judged by size(), which counts bytes and measures no font, so the result is an
    // estimate of the widest text. On a tie the earlier key wins, and with no keys or only empty
    // texts the result is an empty string.
    std::string longest;
    for (std::string_view key : keys) {
        if (std::string text = Local(key); text.size() > longest.size()) {
            longest = std::move(text);
        }
    }
    return longest;
}

// The row of T whose texts are longest in the language on show: rows share one layout, and the widest
// is the one that has to fit.
// keep, when given, leaves out rows the screen is never opened with.
template <class T>
const T* LongestRow(std::initializer_list<const std::string T::*> texts,
                    const std::function<bool(const T&)>& keep = {}) {
    // Callers must test the result: it is null when the tables are not created, when T has no
    // table and when no row passes keep. Otherwise it points into the table's own list, so it
    // holds only while that list stays as it is.
    const Tables* tables = Tables::Instance();
    const Table<T>* table = tables != nullptr ? tables->GetTable<T>() : nullptr;
    const T* longest = nullptr;
    if (table == nullptr) {
        return longest;
    }
    size_t most = 0;
    for (const T& row : table->mDataList) {
        // An empty keep lets every row through; it is tested first because calling an empty
        // std::function throws.
        if (keep && !keep(row)) {
            continue;
        }
        // The listed texts are added up for each row. A name of 10 bytes with a description of 50
        // scores 60 and beats a name of 20 with a description of 30, which scores 50, although the
        // second name is the longer one.
        size_t length = 0;
        for (const std::string T::*text : texts) {
            length += Local(row.*text).size();
        }
        // The null test takes the first kept row even when its texts are empty and its length is
        // 0. After that only a strictly longer row replaces it, so table order settles ties.
        if (longest == nullptr || length > most) {
            longest = &row;
            most = length;
        }
    }
    return longest;
}

const Manager_InfoData* LongestManager() {
    // The manager popups' fills and the check in ShowsManagerName each call this anew. They agree
    // on the manager only because the same columns are weighed in the same language, so a popup
    // given another choice of row needs its own expected name. Nothing is cached: each call scans
    // the table.
    return LongestRow<Manager_InfoData>({&Manager_InfoData::_name, &Manager_InfoData::_comment});
}
const Manager_Skill_InfoData* LongestSkill() {
    return LongestRow<Manager_Skill_InfoData>({&Manager_Skill_InfoData::_name, &Manager_Skill_InfoData::_desc});
}
const Merge_Item_InfoData* LongestMergeItem() {
    // No filter here, so the item may be one that no spawner makes. That suits the popups given it
    // below, but not PopupMergeGuide, which uses LongestSpawnedItem.
    return LongestRow<Merge_Item_InfoData>({&Merge_Item_InfoData::_name, &Merge_Item_InfoData::_desc});
}
// The mission guide shows where an item comes from, so only items some spawner makes.
const Merge_Item_InfoData* LongestSpawnedItem() {
    return LongestRow<Merge_Item_InfoData>({&Merge_Item_InfoData::_name, &Merge_Item_InfoData::_desc},
                                           [](const Merge_Item_InfoData& item) {
                                               // Asks a lookup of PopupMergeGuide itself, the popup
                                               // this item is picked for; a null answer drops the
                                               // item. It runs once for each row of the item table.
                                               return PopupMergeGuide::GetMinLevelSpawnerInfo(item._index) != nullptr;
                                           });
}

// Fails unless the object of that name shows what the game puts there, the sign that the fill ran.
std::function<std::string(UIBase&)> Shows(std::string object, std::function<std::string()> expected) {
    // Both arguments are captured by copy because the returned check is stored in the entry and
    // runs long after this call.
    return [object, expected](UIBase& screen) -> std::string {
        // Worked out when the check runs, not when the list is built, so it follows the language
        // on show. The language must not change between the fill and the check, or a correct
        // screen would be reported.
        const std::string want = expected();
        for (const eng::Text* text : screen.gameObject()->GetComponentsInChildren<eng::Text>()) {
            if (text->gameObject()->Name() != object) {
                continue;
            }
            // The first text whose object has the name decides, since both paths from here return;
            // later objects of the same name are not looked at. The text has to be active as well
            // as equal, because a hidden one may hold the right string. A message that quotes the
            // same string twice therefore means that the text was not active.
            if (!text->isActiveAndEnabled() || text->text() != want) {
                return object + " shows \"" + text->text() + "\" instead of \"" + want + "\"";
            }
            return {};
        }
        return "has no " + object;
    };
}

std::function<std::string(UIBase&)> ShowsManagerName() {
    // When there is no manager row, the popup's fill sets nothing and the expected text is empty.
    return Shows("text_Name", [] {
        const Manager_InfoData* manager = LongestManager();
        return manager != nullptr ? Local(manager->_name) : std::string();
    });
}

template <class T>
const T* FirstRow() {
    const Tables* tables = Tables::Instance();
    const Table<T>* table = tables != nullptr ? tables->GetTable<T>() : nullptr;
    // Null stands for no tables, no table of T or a table without rows. Emptiness is tested before
    // front(), which is undefined on an empty list.
    return table != nullptr && !table->mDataList.empty() ? &table->mDataList.front() : nullptr;
}

// The merge level that hands out the most rewards: the reward popup's fullest row.
const std::vector<Merge_LevelData> kNoLevels;

const Merge_LevelData* RichestMergeLevel() {
    const Tables* tables = Tables::Instance();
    const Table<Merge_LevelData>* table = tables != nullptr ? tables->GetTable<Merge_LevelData>() : nullptr;
    const Merge_LevelData* richest = nullptr;
    // kNoLevels gives the loop an empty list of the same type when there is no table. Both sides
    // of the conditional are then lasting objects, so the loop walks the table's own rows and not
    // a copy, and the address taken below stays good after the loop.
    for (const Merge_LevelData& row : table != nullptr ? table->mDataList : kNoLevels) {
        // Only the number of reward types counts, not the amounts. Of rows with 2, 4 and 4 types
        // the second is kept, because an equal count does not replace it.
        if (richest == nullptr || row._reward_type.size() > richest->_reward_type.size()) {
            richest = &row;
        }
    }
    return richest;
}

// Amounts as wide as a mid-game count gets, so that counters show their longest form.
const eng::BigInteger kLargeAmount(int64_t{123456789});
// Has nine digits like kLargeAmount but another value, so the toast that is given both gets two
// different counts of the same length.
const eng::BigInteger kLargerAmount(int64_t{987654321});

// The longest of the messages the game's callers put in the message popup.
std::string MessageText() {
    // Used both by the message popup's fill and by its check, so the text shown and the text
    // expected come from the same choice. A message added here reaches both.
    return LongestLocal({"str_backend_post_invalidpost", "str_platform_relogin", "str_backend_login_failed"});
}

// Offline time as the popups show it at its widest: hours, minutes and seconds all two digits.
constexpr int kLongAway = 12 * 3600 + 34 * 60 + 56;

// The offer a new chapter makes: both packages, opened as chapter three begins (their contents open with it;
// before that their cards keep hidden), and back to the sample's chapter after.
ScreenEntry ChapterPackageOffer() {
    // Being static, it can be used in the open lambda without a capture, even after this function
    // has returned.
    static constexpr int kOfferChapter = 3;
    // Holds the player's chapter while the offer is up: open writes it and close reads it. The two
    // lambdas outlive this function and are copied along with the entry, so they need one shared
    // value; an int captured by copy would leave close with its own 0. Because it starts at 0,
    // close must run only after an open, or it would set the chapter to 0.
    auto before = std::make_shared<int>(0);
    ScreenEntry entry = Screen<PopupPackage>([](PopupPackage* popup) {
        popup->SetPackages({static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_CURRENCY_2X),
                            static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X)},
                           InAppPurchaseLocation::popup);
    });
    // Looks the property up on each call instead of keeping a reference, since the current mode
    // may be another one by the time the entry is used. The return type is spelled out because a
    // plain lambda would return by value, not the game's own property. No pointer on the way is
    // tested, so the game root and its current mode must exist whenever the entry is opened or
    // closed.
    auto chapter = []() -> eng::ReactiveProperty<int>& {
        return GameRoot::Instance()->UserData().CurMode->StageData.Missiondata.Chapter;
    };
    // The capture copies the plain open made by Screen before the assignment replaces it, so the
    // new lambda calls that one and not itself. Close is wrapped the same way.
    entry.open = [open = entry.open, before, chapter](UISystem& ui) {
        *before = chapter().Value();
        // Comes after the old chapter is saved and before the popup opens, so the popup finds its
        // contents already unlocked. A player in chapter 1 leaves 1 in before while the property
        // reads 3. Opening twice without a close in between would save 3 as the old chapter and
        // lose the 1.
        chapter().SetValue(kOfferChapter);
        open(ui);
    };
    entry.close = [close = entry.close, before, chapter](UISystem& ui) {
        // The popup goes first, so it is never up with the chapter already back at a value that
        // may hide its cards.
        close(ui);
        chapter().SetValue(*before);
    };
    // Replaces the empty check left by Screen, which was given only a fill. The cast below is not
    // checked at run time, so the screen passed in must be the PopupPackage this entry opened.
    entry.missing = [](UIBase& screen) -> std::string {
        size_t shown = 0;
        for (const ItemShopPackage* card : static_cast<PopupPackage&>(screen).Cards()) {
            // Counts a card only if it and all its parents are active; a card that exists but
            // keeps hidden because its contents are locked adds nothing.
            shown += card->gameObject()->activeInHierarchy() ? 1 : 0;
        }
        // The 2 matches the two packages given to SetPackages above, so change them together. With
        // one card hidden the result is "shows 1 of its 2 offer cards"; more than two shown cards
        // are reported as well.
        return shown == 2 ? std::string() : "shows " + std::to_string(shown) + " of its 2 offer cards";
    };
    return entry;
}

} // namespace

const std::vector<ScreenEntry>& Screens() {
    // Built once, on the first call, and kept until the program ends. The row lookups wait inside
    // the lambdas, so a later open sees the tables and the language of that moment. An entry
    // without a fill passes an empty function to OpenUI.
    static const std::vector<ScreenEntry> screens{
        Screen<PageAdsPackage>([](PageAdsPackage* page) { page->SetInfo(InAppPurchaseLocation::hud, {}); }),
        Screen<PageCrossPromotion>(),
        Screen<PageGacha>(),
        Screen<PageGachaInfo>(),
        Screen<PageGacha_Seasonal>(),
        Screen<PageManager>(),
        Screen<PageMergeTap>(),
        Screen<PagePiggyBankInfo>(),
        Screen<PageSeasonalPackage>(),
        Screen<PageSeasonalPackageBest>(),
        Screen<PageSeasonalPackageDouble>(),
        Screen<PageSeasonalTap>(),
        Screen<PageShop>(),
        Screen<PageSniperMain>(),
        Screen<PageSniperPass>(),
        Screen<PageSniperReward>(),
        Screen<PageSniperRewardGet>(),
        Screen<PopupAdSupply>(
            [](PopupAdSupply* popup) { popup->SetInfo(ConfigEnums::CurrencyID::Gun, kLargeAmount, {}); }),
        Screen<PopupAdditionalBox>(),
        Screen<PopupAdditionalBox_Purchase>(),
        Screen<PopupAdsBuff>([](PopupAdsBuff* popup) { popup->SetInfo(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN); }),
        Screen<PopupBattle>(),
        Screen<PopupBattleEntry>(),
        Screen<PopupBattleResult>(),
        Screen<PopupBattleSweep>(),
        Screen<PopupCharacterAdsSupply>(),
        Screen<PopupContentsUnlock>(
            [](PopupContentsUnlock* popup) { popup->SetInfo(ConfigEnums::E_CONTENTS_OPEN::SEASONAL); }),
        Screen<PopupFollowerRecharge>(),
        Screen<PopupGuideCurrency>([](PopupGuideCurrency* popup) { popup->SetInfo(ConfigEnums::CurrencyID::Key); }),
        Screen<PopupLegendManagerExchange>(),
        Screen<PopupLegendManagerPackage>(),
        Screen<PopupManagerBoxInfo>(),
        Screen<PopupManagerGradeUp>([](PopupManagerGradeUp* popup) {
            // Without a manager row the popup still opens, only unfilled, instead of following a
            // null pointer. The other fills that look up a row guard it in the same way.
            if (const Manager_InfoData* manager = LongestManager()) {
                popup->SetInfo(manager->_idx);
            }
        }),
        Screen<PopupManagerInfo>(
            [](PopupManagerInfo* popup) {
                // Must use the same manager as ShowsManagerName below, which looks for that
                // manager's name in text_Name once the popup is up.
                if (const Manager_InfoData* manager = LongestManager()) {
                    popup->SetInfo(manager->_idx, true);
                }
            },
            ShowsManagerName()),
        Screen<PopupManagerMatching>([](PopupManagerMatching* popup) {
            // This popup is given the row's _facility_matching, where the other manager popups
            // take the row's _idx.
            if (const Manager_InfoData* manager = LongestManager()) {
                popup->SetInfo(manager->_facility_matching);
            }
        }),
        Screen<PopupManagerRecruitInfo>(),
        Screen<PopupManagerUpgrade>([](PopupManagerUpgrade* popup) {
            if (const Manager_InfoData* manager = LongestManager()) {
                popup->SetLevelUpInfo(manager->_idx);
            }
        }),
        Screen<PopupMergeBestiary>(),
        Screen<PopupMergeBubble>(),
        Screen<PopupMergeCurrencyTrade>(),
        Screen<PopupMergeGuide>([](PopupMergeGuide* popup) {
            // A shorter item that some spawner makes is taken here over a longer one that none
            // does.
            if (const Merge_Item_InfoData* item = LongestSpawnedItem()) {
                popup->SetInfo(item->_index);
            }
        }),
        Screen<PopupMergeGuideInfo>([](PopupMergeGuideInfo* popup) {
            if (const Merge_Item_InfoData* item = LongestMergeItem()) {
                popup->SetInfo(item->_index);
            }
        }),
        Screen<PopupMergeItemGuide>([](PopupMergeItemGuide* popup) {
            if (const Merge_Item_InfoData* item = LongestMergeItem()) {
                popup->SetInfo(item->_index);
            }
        }),
        Screen<PopupMergeItemShop>([](PopupMergeItemShop* popup) { popup->SetInfo(); }),
        Screen<PopupMergeMissionDetail>(),
        Screen<PopupMergeMissionInfo>(),
        Screen<PopupMergeMultiplyReward>([](PopupMergeMultiplyReward* popup) {
            // Takes the table's first mission, with no search for long texts.
            if (const Merge_MissionData* mission = FirstRow<Merge_MissionData>()) {
                popup->SetInfo(mission->_idx);
            }
        }),
        Screen<PopupMergeQuest>(),
        Screen<PopupMergeReward>([](PopupMergeReward* popup) {
            // Types, indices and level all come from the one row. If there are no level rows,
            // SetInfo is not called.
            if (const Merge_LevelData* level = RichestMergeLevel()) {
                popup->SetInfo(level->_reward_type, level->_reward_idx, level->_level, false);
            }
        }),
        Screen<PopupMergeSpawnTimeInfo>(),
        Screen<PopupMergeSpawnerAlert>(),
        Screen<PopupMergeSpawnerCharge>(),
        Screen<PopupMessage>(
            [](PopupMessage* popup) { popup->Show(Local("str_error_title"), MessageText(), {}, "str_confirm", true); },
            Shows("textMessage", MessageText)),
        Screen<PopupNewChapter>(),
        Screen<PopupOfflineNotice>([](PopupOfflineNotice* popup) { popup->SetInfo(kLongAway); }),
        Screen<PopupOfflineRewards>([](PopupOfflineRewards* popup) { popup->SetInfo(kLongAway, kLongAway); }),
        Screen<PopupOption>(),
        ChapterPackageOffer(),
        Screen<PopupPassPurchase>(),
        Screen<PopupPiggyBank>([](PopupPiggyBank* popup) { popup->SetPlace(InAppPurchaseLocation::hud); }),
        Screen<PopupPurchaseFeedback>([](PopupPurchaseFeedback* popup) {
            // The same package as the first of the two in ChapterPackageOffer, cast because the
            // enum does not turn into a plain int by itself.
            popup->SetInfo(static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_CURRENCY_2X), false);
        }),
        Screen<PopupReview>(),
        Screen<PopupSaveLoad>(),
        Screen<PopupSeasonalAdSupply>(),
        Screen<PopupSeasonalAuto>(),
        Screen<PopupSeasonalBoxInfo>([](PopupSeasonalBoxInfo* popup) {
            const Tables* tables = Tables::Instance();
            const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
            // Picks its row by a fixed key, not by text length. With no tables, no shop table or
            // no row under that key, the popup opens unfilled. SetInfo gets a pointer to the row
            // and not its key, so the shop table must stay loaded.
            if (const Shop_InfoData* box = shop != nullptr ? shop->GetData(SeasonalSystem::kShopFreeBox) : nullptr) {
                popup->SetInfo(box, {});
            }
        }),
        Screen<PopupSeasonalClose>([](PopupSeasonalClose* popup) { popup->SetInfo(); }),
        Screen<PopupSeasonalEntry>(),
        Screen<PopupSeasonalManager>(),
        Screen<PopupSeasonalManagerUpgrade>(),
        Screen<PopupSeasonalModify>(),
        Screen<PopupSeasonalModifyInfo>(),
        Screen<PopupSeasonalOffline>([](PopupSeasonalOffline* popup) { popup->SetInfo(kLongAway); }),
        Screen<PopupSeasonalReward>([](PopupSeasonalReward* popup) { popup->SetInfo(); }),
        Screen<PopupSimple>([](PopupSimple* popup) {
            // The texts are looked up inside the fill, so they come in the language on show when
            // the popup opens.
            popup->SetInfo(Local("str_sniper_exit_warning"), Local("str_exit"), Local("str_continue"), {}, {});
        }),
        Screen<PopupSkillLevelUp>([](PopupSkillLevelUp* popup) {
            // LongestSkill weighs name and description together, so this may not be the skill with
            // the longest name.
            if (const Manager_Skill_InfoData* skill = LongestSkill()) {
                popup->SetInfo(skill->_idx, 1);
            }
        }),
        Screen<PopupSniperEnter>(),
        Screen<PopupSniperRecharge>(),
        Screen<PopupSniperResult>(),
        Screen<PopupSpawnerShop>(),
        Screen<PopupSubscribePackage>([](PopupSubscribePackage* popup) {
            popup->SetInfo(PopupSubscribePackage::kAllPackages, InAppPurchaseLocation::hud);
        }),
        Screen<PopupTimeInfo>([](PopupTimeInfo* popup) { popup->SetInfo(10); }),
        Screen<PopupTimeSkip>(),
        Screen<PopupToastmessage>([](PopupToastmessage* toast) {
            toast->Show("", ProjectUtility::GetToastCostText(ConfigEnums::CurrencyID::Cash), -1, 0.f);
        }),
        Screen<PopupToastmessageCapo>([](PopupToastmessageCapo* toast) {
            toast->Show(ConfigEnums::CurrencyID::Gun, kLargeAmount, kLargerAmount, false);
        }),
        Screen<PopupUpdate>(),
        Screen<PopupUpdateReward>(),
        Screen<HudMerge>(),
        Screen<HudSeasonal>(),
        Screen<HudSniper>(),

    };
    // All callers share this one list and, with it, the chapter saved by the chapter offer, so
    // close that entry before it is opened again.
    return screens;
}

} // namespace textfit
