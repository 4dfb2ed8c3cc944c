/*
 * Lists the managers as cards and opens recruit boxes for a Key. OnCreate makes the connections
 * that last as long as the page, while OnShowBefore renews the Key subscription and redraws the
 * list, the box level and the exchange button for each showing. SetList sorts and refills the
 * cards; RedrawItem, run on a manager change, refreshes them where they stand. An opening checks
 * first, then pays, draws, reports and adds box experience, and redraws last so that the new state
 * is on screen.
 */
#include "game/managers/screens/PageManager.h"

#include "engine//core/GameObject.h"
#include "engine/core/BindToLife.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PopupLegendManagerExchange.h"
#include "game/managers/screens/PopupManagerRecruitInfo.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/PopupGuideCurrency.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"

#include <algorithm>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

} // namespace

// Copies the widget references; a new serialised widget belongs both here and in Serialize.
PageManager::PageManager(const PageManager& other)
    : UIBase(other), scroll(other.scroll), list_Items(other.list_Items), btn_ManagerGacha(other.btn_ManagerGacha),
      text_ManagerGachaPrice(other.text_ManagerGachaPrice), btn_ManagerGachaInfo(other.btn_ManagerGachaInfo),
      text_ManagerGachaLevel(other.text_ManagerGachaLevel), slider_ManagerGachaLevel(other.slider_ManagerGachaLevel),
      btn_Exchange(other.btn_Exchange) {}

PageManager::~PageManager() = default;

void PageManager::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("list_Items", list_Items);
    f.Field("btn_ManagerGacha", btn_ManagerGacha);
    f.Field("text_ManagerGachaPrice", text_ManagerGachaPrice);
    f.Field("btn_ManagerGachaInfo", btn_ManagerGachaInfo);
    f.Field("text_ManagerGachaLevel", text_ManagerGachaLevel);
    f.Field("slider_ManagerGachaLevel", slider_ManagerGachaLevel);
    f.Field("btn_Exchange", btn_Exchange);
}

void PageManager::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_ManagerGacha, *this, [this] { OnClick_ManagerGacha(); });
    ManagerViews::Bind(btn_ManagerGachaInfo, *this, [this] { OnClick_ManagerGachaInfo(); });
    ManagerViews::Bind(btn_Exchange, *this, [this] { OnClick_Exchange(); });
    ManagerViews::Bind(btn_Close, *this, [this] { OnClick_Close(); });
    GameRoot& root = Root();
    // Tied to the page in two ways: BindToLife guards the call, and AddTo ends the subscription
    // with the page.
    root.ManagerSystem()
        .ManagersChanged.Subscribe(eng::BindToLife(*this, [this](const eng::Unit&) { RedrawItem(); }))
        .AddTo(this);
    if (eng::Button* gacha = btn_ManagerGacha.Get()) {
        // A TutorialRegister the button already has is reused, so the ident goes to that one
        // rather than to a second component.
        TutorialRegister* target = gacha->GetComponent<TutorialRegister>();
        if (target == nullptr) {
            target = gacha->gameObject()->AddComponent<TutorialRegister>();
        }
        target->AddData(kGachaTutorialIdent);
    }
}

void PageManager::OnDestroy() {
    compositeDisposable.Clear();
    UIBase::OnDestroy();
}

void PageManager::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    // The page can be shown many times, and without this each showing would add one more Key
    // subscription.
    compositeDisposable.Clear();
    if (root.UserData().CurMode != nullptr) {
        root.UserData().CurMode->StageData.SubscribeCurrency(
            CurrencyID::Key,
            [label = text_ManagerGachaPrice](const eng::BigInteger& amount) {
                ManagerViews::SetText(label, VsUtility::CalculateMoneyToStringKMBT(amount, true));
            },
            compositeDisposable, false);
    }
    SetList();
    RedrawBoxLevel();
    RedrawExchangeButton();
    if (ManagerSystem* managers = ManagerViews::Managers()) {
        // After the drawing: the cards of this showing keep their new marks.
        managers->SetAllManagerNewHide();
    }
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::ManagerKey, -1);
}

std::vector<int> PageManager::SortedManagers() {
    std::vector<int> order;
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* table = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    ManagerSystem* managers = ManagerViews::Managers();
    if (table == nullptr || managers == nullptr) {
        return order;
    }
    struct Key {
        int idx;
        int grade;
        bool owned;
    };
    std::vector<Key> keys;
    keys.reserve(table->RowCount());
    for (const Manager_InfoData& info : table->mDataList) {
        // A level above 0 counts as owned. It is read once per row here, so the sort compares
        // plain values that can't change midway.
        keys.push_back({info._idx, info._grade, managers->GetLevel(info._idx) > 0});
    }
    // Owned managers come first, then higher grades, then lower indices. With 7 owned at grade 1,
    // 2 not owned at grade 3 and 5 owned at grade 3, the order is 5, 7, 2.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.owned != b.owned) {
            return a.owned;
        }
        if (a.grade != b.grade) {
            return a.grade > b.grade;
        }
        return a.idx < b.idx;
    });
    order.reserve(keys.size());
    for (const Key& k : keys) {
        order.push_back(k.idx);
    }
    return order;
}

void PageManager::SetList() {
    // The list keeps its clones, so a shorter drawing would leave old cards showing if they were
    // not hidden first.
    for (const eng::Ref<Item_Manager>& item : list_Items) {
        ManagerViews::SetActive(item, false);
    }
    eng::ScrollRect* view = scroll.Get();
    eng::Transform* content = view != nullptr && view->content ? view->content.Get() : nullptr;
    size_t i = 0;
    for (int idx : SortedManagers()) {
        Item_Manager* card = ManagerViews::ListItem(list_Items, i, content);
        if (card == nullptr) {
            break;
        }
        card->SetInfo(ManagerViews::Info(idx), Item_Manager::E_PLACE::MANAGER, false);
        ++i;
    }
    // Runs after the loop, when item 0 holds the first manager in sorted order.
    if (Item_Manager* first = list_Items.empty() ? nullptr : list_Items.front().Get()) {
        first->AddTutorialRegister();
    }
}

void PageManager::RedrawItem() {
    // The order is kept, so a manager that has just become owned moves up only when SetList runs.
    for (const eng::Ref<Item_Manager>& item : list_Items) {
        if (Item_Manager* card = item.Get()) {
            card->RedrawInfo();
        }
    }
}

std::vector<Item_Manager*> PageManager::ShownItems() const {
    std::vector<Item_Manager*> shown;
    for (const eng::Ref<Item_Manager>& item : list_Items) {
        if (Item_Manager* card = item.Get(); card != nullptr && card->gameObject()->activeSelf()) {
            shown.push_back(card);
        }
    }
    return shown;
}

void PageManager::RedrawBoxLevel() {
    ManagerSystem* managers = ManagerViews::Managers();
    if (managers == nullptr) {
        return;
    }
    const int level = managers->GetManagerBoxLevel();
    ManagerViews::SetText(text_ManagerGachaLevel, ManagerViews::LevelText(level));
    if (eng::Slider* slider = slider_ManagerGachaLevel.Get()) {
        slider->SetValue(ManagerViews::BoxFill(level, managers->GetManagerBoxExp()));
    }
}

void PageManager::RedrawExchangeButton() {
    ManagerSystem* managers = ManagerViews::Managers();
    // An empty craft list hides the button, as there would be nothing to exchange for.
    ManagerViews::SetActive(btn_Exchange, managers != nullptr && !managers->GetLegendManagerCraftList().empty());
}

void PageManager::OnClick_ManagerGacha() {
    GameRoot& root = Root();
    ManagerSystem* managers = ManagerViews::Managers();
    if (managers == nullptr) {
        return;
    }
    // One opening costs 1 Key, the same amount taken below; change both together.
    if (ManagerViews::Held(static_cast<int>(CurrencyID::Key)) < eng::BigInteger(1)) {
        // Without a Key the guide says where Keys come from; nothing is paid or opened.
        root.UISystem().OpenUI<PopupGuideCurrency>([](PopupGuideCurrency* popup) { popup->SetInfo(CurrencyID::Key); });
        return;
    }
    // A box level without its odds would take the Key and open nothing.
    if (managers->GetManagerBoxInfo() == nullptr) {
        return;
    }
    // A reward of -1 takes the Key. It comes after the checks, so no early return costs anything.
    root.UserData().SetReward(CurrencyID::Key, eng::BigInteger(-1), true);
    managers->StartManagerGacha(1);
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    // The level is read before AddManagerBoxExp, so if this opening's experience lifts the box
    // from 3 to 4, the event reports 3.
    args.emplace_back("box_lv", managers->GetManagerBoxLevel());
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_manager_recruit", args);
    managers->AddManagerBoxExp(1);
    // A full refill rather than RedrawItem, since a newly owned manager moves into the first group
    // of the order.
    SetList();
    RedrawBoxLevel();
}

void PageManager::OnClick_ManagerGachaInfo() {
    if (UISystem* ui = ManagerViews::UI()) {
        ui->OpenUI<PopupManagerRecruitInfo>();
    }
}

void PageManager::OnClick_Exchange() {
    UISystem* ui = ManagerViews::UI();
    if (ui == nullptr) {
        return;
    }
    // The page may be gone when the callback runs, so it holds a reference and looks the page up
    // then. Both parts are redrawn because an exchange can change who is owned and what can still
    // be crafted.
    eng::Ref<PageManager> self(this);
    ui->OpenUI<PopupLegendManagerExchange>({}, [self] {
        if (PageManager* page = self.Get()) {
            page->SetList();
            page->RedrawExchangeButton();
        }
    });
}

void PageManager::OnClick_Close() {
    GameRoot& root = Root();
    // This guard covers the close button during the manager tutorial; a direct call to Hide is not
    // held back by it.
    if (root.TutorialSystem().IsActive(ManagerSystem::kManagerTutorial)) {
        return;
    }
    Hide();
}
