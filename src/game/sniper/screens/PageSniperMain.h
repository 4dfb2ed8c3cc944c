/*
 * Declares the lobby page's widgets, its tab state and its lifecycle hooks. The tab in curPage and
 * the one in openPage are separate fields, and SetOpenPage touches only the second. Widgets are
 * held through eng::Ref and their classes are just forward declared here, so a source file that
 * uses them needs their own headers.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_Stage;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace eng

// The sniper lobby over the current stage: chapter and stage track, the chapter background, the entry
// tickets with their charge timer, Enter, the ticket recharge and the tabs.
class PageSniperMain : public UIBase, public ILocalizeRefresh {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSniperMain"};
    // The values run from 0 without gaps, so a tab cast to int fits as an index into a three-entry
    // list; keep this when tabs change.
    enum class E_SNIPER_LOBBY : int { MAIN = 0, WEAPON = 1, UPGRADE = 2 };
    static constexpr int kTutorialOpen = 11;
    static constexpr int kTutorialPlay = 12;
    static constexpr int kTutorialUpgrade = 13;
    static constexpr int kEnterTarget = 25;
    static constexpr int kWeaponTabTarget = 27;

    // The declared copy constructor suppresses the implicit default one, so it is asked for by
    // name.
    PageSniperMain() = default;
    PageSniperMain(const PageSniperMain& other);
    ~PageSniperMain() override;

    eng::Ref<eng::Text> text_Chapter;
    eng::Ref<eng::Text> text_ChapterName;
    eng::Ref<eng::Button> btn_Back;
    eng::Ref<eng::Button> btn_Pass;
    eng::Ref<eng::GameObject> obj_Main;
    eng::Ref<eng::GameObject> contents_Weapon;
    eng::Ref<eng::GameObject> contents_PointUpgrade;
    std::vector<eng::Ref<eng::Toggle>> list_Toggles;
    eng::Ref<eng::Button> btn_Enter;
    eng::Ref<eng::Button> btn_TicketCharge;
    eng::Ref<eng::Text> text_EnterTicket;
    eng::Ref<eng::Text> text_TicketCharge;
    eng::Ref<eng::GameObject> obj_Ticket_ChargeTime;
    eng::Ref<eng::Text> text_Ticket_ChargeTime;
    eng::Ref<eng::Image> img_Stage;
    eng::Ref<eng::Slider> slider_Stage;
    eng::Ref<eng::Image> img_StageBossIcon;
    std::vector<eng::Ref<Item_Stage>> list_Stages;

    E_SNIPER_LOBBY curPage = E_SNIPER_LOBBY::MAIN;
    E_SNIPER_LOBBY openPage = E_SNIPER_LOBBY::MAIN;
    // Starts at -1, so a fresh page has no chapter on record as loaded, not even chapter 0.
    int loadedBgChapter = -1;

    void RedrawStages();
    void RedrawTicket();
    void SetPage(E_SNIPER_LOBBY page);
    // Only stores the tab: nothing is redrawn here and curPage keeps its value.
    void SetOpenPage(E_SNIPER_LOBBY page) { openPage = page; }
    void LoadChapterBg(int chapter);
    void RefreshText() override;
    void OnClick_Enter();
    void OnClick_Back();

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void CheckTutorial();
    void ReleaseBg();

    eng::CompositeDisposable compositeDisposable;
    // The background in use and the load on its way; only the newest load may set the picture.
    uint64_t bgLoad = 0;
    bool tutorialWait = false;
};
