#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class ScrollRect;
class Slider;
class Text;
} // namespace eng

class Item_Manager;

// The collection of every manager: owned cards first (by grade, then index), the recruit button that spends a
// Key on one box, the box's level and progress, the odds and the legend exchange.
class PageManager : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageManager", false, false};
    // The tutorial target of the recruit button.
    static constexpr int kGachaTutorialIdent = 10;

    PageManager() = default;
    PageManager(const PageManager& other);
    ~PageManager() override;

    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<Item_Manager>> list_Items;
    eng::Ref<eng::Button> btn_ManagerGacha;
    eng::Ref<eng::Text> text_ManagerGachaPrice;
    eng::Ref<eng::Button> btn_ManagerGachaInfo;
    eng::Ref<eng::Text> text_ManagerGachaLevel;
    eng::Ref<eng::Slider> slider_ManagerGachaLevel;
    eng::Ref<eng::Button> btn_Exchange;
    eng::CompositeDisposable compositeDisposable;

    // Redraws every card in place, without reordering.
    void RedrawItem();
    void OnClick_ManagerGacha();
    void OnClick_ManagerGachaInfo();
    void OnClick_Exchange();
    void OnClick_Close();

    // The cards shown, in list order.
    std::vector<Item_Manager*> ShownItems() const;
    // The display order: owned first, then grade from high to low, then index.
    static std::vector<int> SortedManagers();

    void OnCreate() override;
    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void SetList();
    void RedrawBoxLevel();
    void RedrawExchangeButton();
};
