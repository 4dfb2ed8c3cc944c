#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class MergeContents;

namespace eng {
class Toggle;
}

// The page the merge bar's tabs open: the merge packages, the spawner shop and the currency trade. Packages
// and trade wait for the shop to open; a page asked for before that shows the spawner shop.
class PageMergeTap : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageMergeTap"};

    enum class E_MERGE_PAGE : int { PACKAGE = 0, SPAWNER = 1, TRADE = 2 };

    PageMergeTap() = default;
    PageMergeTap(const PageMergeTap& other)
        : UIBase(other), list_Toggle(other.list_Toggle), list_Page(other.list_Page) {}

    std::vector<eng::Ref<eng::Toggle>> list_Toggle;
    std::vector<eng::Ref<MergeContents>> list_Page;

    void SetOpenPage(E_MERGE_PAGE page);
    void RedrawPage();
    void CheckUnlockContents();
    void SetSpawnerShopTutorialGuide(bool show, int shopTableIdx);
    void OnClick_Toggle(int pageId);
    E_MERGE_PAGE CurPage() const { return curPage; }
    MergeContents* Page(E_MERGE_PAGE page) const;
    bool IsToggleShown(E_MERGE_PAGE page) const;

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void PlayToggle(std::size_t i, const char* state);

    E_MERGE_PAGE curPage = E_MERGE_PAGE::SPAWNER;
};
