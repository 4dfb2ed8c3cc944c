/*
 * Switches between the shop's tabs, with curPage as the one state that decides what shows. Toggle
 * events, OnClick_Toggle and SetOpenPage change it and then run RedrawPage, which shows the
 * matching panel and brings the toggles in line. SetOpenPage also initialises the panels and
 * chooses which tabs are visible. SetFocus comes after it, as it acts only on the current page.
 */
#include "game/shop/screens/PageShop.h"

#include "engine//anim/Animator.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shop/screens/ShopContents.h"
#include "game/shop/screens/ShopViews.h"

void PageShop::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("list_Toggle", list_Toggle);
    f.Field("list_Page", list_Page);
}

void PageShop::OnCreate() {
    UIBase::OnCreate();
    for (std::size_t i = 0; i < list_Toggle.size(); ++i) {
        if (eng::Toggle* toggle = list_Toggle[i].Get()) {
            const int page = static_cast<int>(i);
            toggle->onValueChanged.AddListener(eng::BindToLife(*this, [this, page](bool on) {
                // The tab being switched off also raises this event; only the one switched on
                // counts, and only if it isn't current already.
                if (on && page != static_cast<int>(curPage)) {
                    curPage = static_cast<E_SHOP_PAGE>(page);
                    RedrawPage();
                }
            }));
        }
    }
}

void PageShop::OnShowBefore() {
    UIBase::OnShowBefore();
    // Replays the animation only; the panels stay as the last RedrawPage left them.
    PlayToggle(static_cast<std::size_t>(curPage), "Selected");
}

ShopContents* PageShop::Page(E_SHOP_PAGE page) const {
    const auto i = static_cast<std::size_t>(page);
    return i < list_Page.size() ? list_Page[i].Get() : nullptr;
}

bool PageShop::IsTabShown(E_SHOP_PAGE page) const {
    const auto i = static_cast<std::size_t>(page);
    return i < list_Toggle.size() && list_Toggle[i].Get() != nullptr && list_Toggle[i]->gameObject()->activeSelf();
}

void PageShop::PlayToggle(std::size_t i, const char* state) {
    if (i >= list_Toggle.size() || list_Toggle[i].Get() == nullptr) {
        return;
    }
    if (eng::Animator* animator = list_Toggle[i]->gameObject()->GetComponent<eng::Animator>()) {
        // An animator without the state is left as it is.
        if (animator->HasState(0, state)) {
            animator->Play(state);
        }
    }
}

void PageShop::SetOpenPage(E_SHOP_PAGE page, bool isMergePlace, bool isGemOnly) {
    curPage = page;
    // Every panel is initialised before IsSoldOut is asked and before the redraw.
    for (const eng::Ref<ShopContents>& panel : list_Page) {
        if (ShopContents* p = panel.Get()) {
            p->InitContents();
        }
    }
    // A sold-out package page gives way to gems. A missing panel doesn't count as sold out.
    if (curPage == E_SHOP_PAGE::PACKAGE) {
        if (ShopContents* packages = Page(E_SHOP_PAGE::PACKAGE); packages != nullptr && packages->IsSoldOut()) {
            curPage = E_SHOP_PAGE::GEM;
        }
    }
    if (isGemOnly) {
        curPage = E_SHOP_PAGE::GEM;
    }
    auto showTab = [this](E_SHOP_PAGE tab, bool shown) {
        const auto i = static_cast<std::size_t>(tab);
        if (i < list_Toggle.size()) {
            ShopViews::SetActive(list_Toggle[i].Get(), shown);
        }
    };
    // In the merge place only TRADE remains, but curPage isn't moved there, so the caller must
    // pass TRADE itself. A gem-only opening outside it leaves just GEM.
    showTab(E_SHOP_PAGE::GEM, !isMergePlace);
    showTab(E_SHOP_PAGE::TIMES, !isMergePlace && !isGemOnly);
    showTab(E_SHOP_PAGE::PACKAGE, !isMergePlace && !isGemOnly);
    showTab(E_SHOP_PAGE::TRADE, !isGemOnly);
    RedrawPage();
}

void PageShop::RedrawPage() {
    for (const eng::Ref<ShopContents>& panel : list_Page) {
        ShopViews::SetActive(panel.Get(), false);
    }
    for (std::size_t i = 0; i < list_Toggle.size(); ++i) {
        PlayToggle(i, "Normal");
        if (eng::Toggle* toggle = list_Toggle[i].Get()) {
            // Set silently, so lining up the tabs raises no onValueChanged events.
            toggle->SetIsOnWithoutNotify(i == static_cast<std::size_t>(curPage));
        }
    }
    if (ShopContents* panel = Page(curPage)) {
        ShopViews::SetActive(panel, true);
        panel->RedrawContents();
    }
    PlayToggle(static_cast<std::size_t>(curPage), "Selected");
}

void PageShop::SetFocus(E_SHOP_FOCUS focus) {
    // GEM belongs to the gem page and the other focuses to TIMES: FEDORA does nothing unless TIMES
    // is current.
    const E_SHOP_PAGE target = focus == E_SHOP_FOCUS::GEM ? E_SHOP_PAGE::GEM : E_SHOP_PAGE::TIMES;
    if (focus < E_SHOP_FOCUS::GEM || focus > E_SHOP_FOCUS::LUCKY_COIN || curPage != target) {
        return;
    }
    if (ShopContents* panel = Page(target)) {
        panel->SetFocus(static_cast<int>(focus));
    }
}

void PageShop::OnClick_Toggle(int pageId) {
    // The range is checked before the cast, so only 0 to 3 can become curPage.
    if (pageId >= 0 && pageId <= static_cast<int>(E_SHOP_PAGE::TRADE) && pageId != static_cast<int>(curPage)) {
        curPage = static_cast<E_SHOP_PAGE>(pageId);
        RedrawPage();
    }
}
