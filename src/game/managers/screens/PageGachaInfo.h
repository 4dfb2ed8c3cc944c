#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/data/OrderedMap.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <set>
#include <utility>
#include <vector>

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
} // namespace eng

class Item_Manager;

// The result of a recruit, a legend craft or a manager reward: one step per manager (an intro, an extra
// reveal for a newly owned legend, then its detail card), ending on a summary of every card gained. The
// music is lowered while it shows.
class PageGachaInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageGachaInfo", false, false};
    // The music's volume under the page.
    static constexpr float kMusicVolume = 0.08f;

    enum class E_VIEW_STATE : int { INTRO = 0, LEGEND_FIRST = 1, DETAIL = 2, SUMMARY = 3 };

    PageGachaInfo() = default;
    PageGachaInfo(const PageGachaInfo& other);

    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Button> btn_Intro_Tap;
    eng::Ref<eng::Button> btn_Intro_Skip;
    eng::Ref<eng::Image> img_Intro_Character;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Grade;
    eng::Ref<eng::Image> img_Character;
    eng::Ref<eng::Image> img_Character_Shadow;
    eng::Ref<eng::GameObject> obj_NewTag;
    std::vector<eng::Ref<eng::Image>> list_StatIcons;
    std::vector<eng::Ref<eng::Text>> list_StatValues;
    eng::Ref<eng::Text> text_Comment;
    std::vector<eng::Ref<Item_Manager>> list_ResultItems;
    eng::Ref<eng::ScrollRect> scroll_Result;
    eng::Ref<eng::Button> btn_Continue;
    eng::Ref<eng::Button> btn_Complete;
    eng::Ref<eng::Button> btn_Skip;

    void StartGachaFlow(const OrderedMap<int, int>& allResults, const std::set<int>& newlyAcquiredManagers);
    void ActiveSkipBtn(bool isActive);

    void OnClick_IntroTap();
    void OnClick_Continue();
    void OnClick_Skip();

    E_VIEW_STATE ViewState() const { return _viewState; }
    int CurrentManagerIdx() const { return _currentManagerIdx; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    const std::vector<std::pair<int, int>>& OrderedResults() const { return _orderedResults; }
    // The summary's cards shown, in order.
    std::vector<Item_Manager*> ShownResultItems() const;

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideAfter() override;
    void Hide() override;

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    void ShowNextManagerIntro();
    void ShowIntro();
    void ShowLegendFirst();
    void ShowManagerDetail();
    void ShowGachaSummary();
    void RedrawSkipButtons();
    void PlayState(const char* state);

    E_VIEW_STATE _viewState = E_VIEW_STATE::DETAIL;
    int _currentStepIndex = -1;
    int _currentManagerIdx = -1;
    OrderedMap<int, int> _flowAllResults;
    std::set<int> _newlyAcquiredManagers;
    std::vector<std::pair<int, int>> _orderedResults;
    float _backUpBGMVolume = 1.f;
    bool _isSkipAble = true;
};
