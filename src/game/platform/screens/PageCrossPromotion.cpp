/*
 * Clones one scroll list and one toggle per tab, sorts the table's other games into those lists,
 * and pays a reward once an opened game is found installed or counts as a pre-registration. Set
 * builds a single time but selects a tab on each call; the toggles then drive ChangeTab, which
 * shows one list and hides the rest. Rewards already taken are kept in the user data's RecordCount
 * under the game's campaign name, so they are still known when the page is built anew.
 */
#include "game/platform/screens/PageCrossPromotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Toggle.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/AppInstaller.h"
#include "game/platform/screens/CrossPromotionComponent.h"
#include "game/platform/screens/CrossPromotionTabText.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

#include <algorithm>

namespace {

using CPTab = PageCrossPromotion::CPTab;

// The order must follow the enum's values 0, 1, 2: Build fills list_toggle in this order, and
// SelectTab uses CurTab itself as the index into it.
constexpr CPTab kTabs[] = {CPTab::Tycoon, CPTab::Casual, CPTab::Quillon};

// The game is the Android build on every device it runs on ("aos" to the services).
constexpr bool kIsAndroid = true;
constexpr bool kIsIPhone = false;

// Genres other than 0 and 1 all land in the last tab, so a row with genre 7 is listed under
// Quillon and is not lost.
CPTab TabOfGenre(int genre) {
    return genre == 0 ? CPTab::Tycoon : genre == 1 ? CPTab::Casual : CPTab::Quillon;
}

// The tab template carries two labels, one under each background, and a template without that
// child or label is simply left alone. The tab goes over as its number, which
// CrossPromotionTabText uses to pick the name.
void SetLabel(eng::GameObject* toggle, const char* child, CPTab tab, bool normal) {
    eng::Transform* at = toggle->transform()->Find(child);
    CrossPromotionTabText* label =
        at != nullptr ? at->gameObject()->GetComponentInChildren<CrossPromotionTabText>(true) : nullptr;
    if (label != nullptr) {
        label->Set(static_cast<int>(tab), normal);
    }
}

} // namespace

const char* PageCrossPromotion::TabName(CPTab tab) {
    switch (tab) {
    case CPTab::Tycoon:
        return "Tycoon";
    case CPTab::Casual:
        return "Casual";
    case CPTab::Quillon:
        return "Quillon";
    default:
        return "Max";
    }
}

void PageCrossPromotion::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("instItme", instItme);
    f.Field("spriteAtlas", spriteAtlas);
    f.Field("originTabItem", originTabItem);
    f.Field("originScrollView", originScrollView);
}

void PageCrossPromotion::Set(APP_IDX ownAppIdx, std::function<void()> onReward, eng::Sprite* /*rewardIcon*/) {
    appMyIdx = ownAppIdx;
    // The flag goes up before Build runs, so the lists, the items and the reward callback stay
    // those of the first call. Later calls change only appMyIdx and the selection.
    if (!bCreateSlot) {
        bCreateSlot = true;
        Build(std::move(onReward));
    }
    SelectTab();
}

void PageCrossPromotion::Build(std::function<void()> onReward) {
    onReward_ = std::move(onReward);
    list_tap_object.clear();
    list_toggle.clear();
    listItem.clear();
    eng::GameObject* scrollOrigin = originScrollView.Get();
    eng::GameObject* tabOrigin = originTabItem.Get();
    // All three templates are needed. If one is missing, list_toggle stays empty and the index
    // test in SelectTab then finds nothing to switch on.
    if (scrollOrigin == nullptr || tabOrigin == nullptr || instItme.Get() == nullptr) {
        return;
    }
    // Everything beside a template is removed, so only the clones made below are seen. The two
    // templates therefore need different parents: under a shared one, the first pass would destroy
    // the second template.
    for (eng::GameObject* origin : {scrollOrigin, tabOrigin}) {
        origin->SetActive(false);
        eng::Transform* parent = origin->transform()->Parent();
        // Counting down keeps the remaining indices right even if a child leaves the parent at
        // once. Without a parent the count starts at -1 and the loop does not run.
        for (int i = parent != nullptr ? parent->ChildCount() - 1 : -1; i >= 0; --i) {
            eng::GameObject* child = parent->GetChild(i)->gameObject();
            if (child != origin) {
                eng::Object::Destroy(child);
            }
        }
    }
    for (CPTab tab : kTabs) {
        eng::GameObject* list = eng::GameObject::Instantiate(scrollOrigin, scrollOrigin->transform()->Parent());
        list->SetName(std::string("list_") + TabName(tab));
        list->SetActive(true);
        list_tap_object[tab] = list;

        eng::GameObject* toggleObject = eng::GameObject::Instantiate(tabOrigin, tabOrigin->transform()->Parent());
        toggleObject->SetName(std::string("toggle_") + TabName(tab));
        toggleObject->SetActive(true);
        SetLabel(toggleObject, "Normal_Bg", tab, true);
        SetLabel(toggleObject, "Check_Bg", tab, false);
        // An entry is added even when the clone has no Toggle, because position i in list_toggle
        // has to stand for kTabs[i].
        list_toggle.emplace_back(toggleObject->GetComponent<eng::Toggle>());
    }
    for (size_t i = 0; i < list_toggle.size(); ++i) {
        const CPTab tab = kTabs[i];
        if (eng::Toggle* toggle = list_toggle[i].Get()) {
            // The toggle is switched off before it gets its listener, so the set-up changes no
            // tab.
            toggle->SetIsOnWithoutNotify(false);
            toggle->onValueChanged.AddListener(eng::BindToLife(*this, [this, tab](bool on) {
                // Only the toggle that goes on has work to do: ChangeTab updates all the tabs,
                // including the one that was just left.
                if (on) {
                    ChangeTab(tab, true);
                }
            }));
        }
        ChangeTab(tab, false);
    }

    const Tables* tables = Tables::Instance();
    const Table<CrossPromotionInfoData>* games =
        tables != nullptr ? tables->GetTable<CrossPromotionInfoData>() : nullptr;
    const CrossPromotionInfoData* own = games != nullptr ? games->GetData(static_cast<int>(appMyIdx)) : nullptr;
    GameRoot& root = Root();
    // The links need the campaign name of this game's own row as their channel, so without that
    // row the tabs stay but no items are made.
    if (own == nullptr) {
        return;
    }
    const std::string channel = own->_campaign_name;
    std::vector<const CrossPromotionInfoData*> rows;
    for (const CrossPromotionInfoData& row : games->mDataList) {
        rows.push_back(&row);
    }
    // Pointers are sorted, not the table itself, and rows with the same _order keep their table
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->_order < b->_order; });
    for (const CrossPromotionInfoData* row : rows) {
        // The game never advertises itself. An _active of 0 hides a row, 2 keeps it for Android
        // and 3 for iPhone; with the constants above, a 2 is listed and a 3 is skipped, while
        // other values such as 1 pass.
        if (row == own || row->_active == 0 || (row->_active == 2 && !kIsAndroid) ||
            (row->_active == 3 && !kIsIPhone)) {
            continue;
        }
        eng::GameObject* list = list_tap_object[TabOfGenre(row->_genre)].Get();
        eng::Transform* content = list != nullptr ? list->transform()->Find("ScrollView/Viewport/Content") : nullptr;
        eng::GameObject* itemObject = eng::GameObject::Instantiate(instItme.Get(), content);
        itemObject->SetActive(true);
        CrossPromotionComponent* item = itemObject->GetComponent<CrossPromotionComponent>();
        if (item == nullptr) {
            continue;
        }
        listItem.emplace_back(item);
        const int* taken = root.UserData().RecordCount.Find(row->_campaign_name);
        // True means the reward was already taken: a missing record or a count of 0 gives false.
        const bool reward = taken != nullptr && *taken > 0;
        const int idx = row->_idx;
        const std::string campaign = row->_campaign_name;
        const std::string name = row->_name;
        eng::Ref<CrossPromotionComponent> target(item);
        item->Set(idx, spriteAtlas.Get(), reward, channel, name,
                  eng::BindToLife(*this, [this, idx, campaign, channel, name, target] {
                      const Table<CrossPromotionInfoData>* table =
                          Tables::Instance()->GetTable<CrossPromotionInfoData>();
                      const CrossPromotionInfoData* game = table != nullptr ? table->GetData(idx) : nullptr;
                      // An empty package id never counts as installed, so such a game can pay only
                      // through _pre_register == 1. A game that fails both tests leaves the
                      // callback in place for a later return.
                      if (game == nullptr ||
                          !((!game->_package_id.empty() && AppInstaller::IsAppInstalled(game->_package_id)) ||
                            game->_pre_register == 1)) {
                          return;
                      }
                      if (onReward_) {
                          onReward_();
                      }
                      if (UserDataSystem& data = Root().UserData(); !data.RecordCount.Contains(campaign)) {
                          data.RecordCount[campaign] = 1;
                      }
                      // The item is reached through its Ref, since it may be gone by now. It is
                      // set again as taken, this time without a callback.
                      if (CrossPromotionComponent* again = target.Get()) {
                          again->Set(idx, spriteAtlas.Get(), true, channel, name, nullptr);
                      }
                  }));
    }
}

void PageCrossPromotion::SelectTab() {
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<CrossPromotionInfoData>* games =
        tables != nullptr ? tables->GetTable<CrossPromotionInfoData>() : nullptr;
    if (games == nullptr || games->GetData(static_cast<int>(appMyIdx)) == nullptr) {
        return; // without its own row the page stays empty and selects nothing
    }
    // Both levels are bound to the page, because it can go away before the first frame end or
    // between the two.
    root.WaitEndFrameCallback(eng::BindToLife(*this, [this] {
        Root().WaitEndFrameCallback(eng::BindToLife(*this, [this] {
            // All toggles go off silently first, so that SetIsOn below is a real change from off
            // to on, which the listener from Build answers with ChangeTab.
            for (const eng::Ref<eng::Toggle>& toggle : list_toggle) {
                if (toggle) {
                    toggle->SetIsOnWithoutNotify(false);
                }
            }
            const size_t index = static_cast<size_t>(CurTab);
            // CPTab::Max is 3 and so fails this test with three toggles; the size test also covers
            // a page whose templates were missing.
            if (index < list_toggle.size() && list_toggle[index]) {
                list_toggle[index]->SetIsOn(true);
            }
        }));
    }));
}

// Goes through every tab and not just the given one. ChangeTab(Casual, true) hides list 0, shows
// list 1 and hides list 2, while any call with on == false hides all three, which is how Build
// starts.
void PageCrossPromotion::ChangeTab(CPTab tab, bool on) {
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        const bool shown = kTabs[i] == tab && on;
        // The map's operator[] adds an empty Ref for a tab that was never built, so the null test
        // is what protects the call below.
        if (eng::GameObject* list = list_tap_object[kTabs[i]].Get()) {
            list->SetActive(shown);
        }
        if (i < list_toggle.size() && list_toggle[i]) {
            if (eng::Animator* animator = list_toggle[i]->GetComponent<eng::Animator>()) {
                animator->Play(shown ? "Selected" : "Normal", -1, 0.f);
            }
            // The selected look lies over the normal one: only the chosen tab shows it.
            if (eng::Transform* check = list_toggle[i]->transform()->Find("Check_Bg")) {
                check->gameObject()->SetActive(shown);
            }
        }
    }
}
