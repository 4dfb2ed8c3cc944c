/*
 * Switches between the merge pages with a row of tabs, where a tab and its page share one index.
 * SetOpenPage prepares every page, updates which tabs are shown, settles on a page and draws it. A
 * tab click only changes curPage and calls RedrawPage, so it does not prepare the pages again.
 */
#include "game/merge/screens/PageMergeTap.h"

#include "engine/anim/Animator.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/merge/screens/MergeContents.h"
#include "game/merge/screens/MergeContents_Spawner.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/ContentsOpenSystem.h"

void PageMergeTap::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("list_Toggle", list_Toggle);
    f.Field("list_Page", list_Page);
}

void PageMergeTap::OnCreate() {
    UIBase::OnCreate();
    for (std::size_t i = 0; i < list_Toggle.size(); ++i) {
        if (eng::Toggle* toggle = list_Toggle[i].Get()) {
            // Copied per tab, so each listener keeps its own index. Turning a tab off also raises
            // the event, hence the check for on.
            const int page = static_cast<int>(i);
            toggle->onValueChanged.AddListener(eng::BindToLife(*this, [this, page](bool on) {
                if (on) {
                    OnClick_Toggle(page);
                }
            }));
        }
    }
}

void PageMergeTap::OnShowBefore() {
    UIBase::OnShowBefore();
    PlayToggle(static_cast<std::size_t>(curPage), "Selected");
}

// An index outside the list gives null; a negative value turns into a huge unsigned one and fails
// the same bounds check.
MergeContents* PageMergeTap::Page(E_MERGE_PAGE page) const {
    const auto i = static_cast<std::size_t>(page);
    return i < list_Page.size() ? list_Page[i].Get() : nullptr;
}

bool PageMergeTap::IsToggleShown(E_MERGE_PAGE page) const {
    const auto i = static_cast<std::size_t>(page);
    // Asks for the tab's own active flag, so the answer does not depend on whether a parent is
    // active.
    return i < list_Toggle.size() && list_Toggle[i].Get() != nullptr && list_Toggle[i]->gameObject()->activeSelf();
}

void PageMergeTap::PlayToggle(std::size_t i, const char* state) {
    if (i >= list_Toggle.size() || list_Toggle[i].Get() == nullptr) {
        return;
    }
    if (eng::Animator* animator = list_Toggle[i]->gameObject()->GetComponent<eng::Animator>()) {
        // A tab whose animator lacks the state is left as it is.
        if (animator->HasState(0, state)) {
            animator->Play(state);
        }
    }
}

void PageMergeTap::SetOpenPage(E_MERGE_PAGE page) {
    curPage = page;
    for (const eng::Ref<MergeContents>& content : list_Page) {
        if (MergeContents* c = content.Get()) {
            c->InitContents();
        }
    }
    // Must come before the check below, which reads the tabs' active flags. If TRADE is asked for
    // while the shop is closed, its tab is hidden here and curPage falls back to SPAWNER, whose
    // tab this call does not touch.
    CheckUnlockContents();
    if (!IsToggleShown(curPage)) {
        curPage = E_MERGE_PAGE::SPAWNER;
    }
    RedrawPage();
}

void PageMergeTap::CheckUnlockContents() {
    GameRoot& root = Root();
    const bool shop = root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP);
    for (const E_MERGE_PAGE page : {E_MERGE_PAGE::PACKAGE, E_MERGE_PAGE::TRADE}) {
        const auto i = static_cast<std::size_t>(page);
        if (i < list_Toggle.size()) {
            ShopViews::SetActive(list_Toggle[i].Get(), shop);
        }
    }
}

// Hides every page before showing the current one, so two are not left visible together. The
// current page is activated before its contents are redrawn.
void PageMergeTap::RedrawPage() {
    for (const eng::Ref<MergeContents>& content : list_Page) {
        ShopViews::SetActive(content.Get(), false);
    }
    for (std::size_t i = 0; i < list_Toggle.size(); ++i) {
        PlayToggle(i, "Normal");
        if (eng::Toggle* toggle = list_Toggle[i].Get()) {
            // Set without notifying; otherwise the change would run the tab listeners and come
            // back into OnClick_Toggle.
            toggle->SetIsOnWithoutNotify(i == static_cast<std::size_t>(curPage));
        }
    }
    if (MergeContents* content = Page(curPage)) {
        ShopViews::SetActive(content, true);
        content->RedrawContents();
    }
    // Played after the loop, because the loop puts every tab to Normal, the current one included.
    PlayToggle(static_cast<std::size_t>(curPage), "Selected");
}

void PageMergeTap::SetSpawnerShopTutorialGuide(bool show, int shopTableIdx) {
    if (auto* spawner = dynamic_cast<MergeContents_Spawner*>(Page(E_MERGE_PAGE::SPAWNER))) {
        spawner->SetupTutorialGuide(show, shopTableIdx);
    }
}

void PageMergeTap::OnClick_Toggle(int pageId) {
    // Rejects ids outside PACKAGE to TRADE, since the cast below would accept any number, and
    // ignores a click on the page already open.
    if (pageId < 0 || pageId > static_cast<int>(E_MERGE_PAGE::TRADE) || pageId == static_cast<int>(curPage)) {
        return;
    }
    curPage = static_cast<E_MERGE_PAGE>(pageId);
    RedrawPage();
}
