#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <cstdint>
#include <string>

namespace eng {
class Button;
class Text;
} // namespace eng

// The cloud save screen: the account line, sign-in (Google; Facebook once its SDK is up), sign-out, Save,
// Load and the cloud save's date. Every button is dead while a request runs.
class PopupSaveLoad : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSaveLoad"};

    eng::Ref<eng::Text> text_Account;
    eng::Ref<eng::Text> text_SaveDate;
    eng::Ref<eng::Button> btn_Google;
    eng::Ref<eng::Button> btn_Facebook;
    eng::Ref<eng::Button> btn_Logout;
    eng::Ref<eng::Button> btn_Save;
    eng::Ref<eng::Button> btn_Load;

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

    void OnClickGoogle();
    void OnClickFacebook();
    void OnClickLogout();
    // Saves at once, waits for the writer, then uploads.
    void OnClickSave();
    // The cloud save's date, then the player's word, then the download and a reload on the cloud save.
    void OnClickLoad();

    bool IsBusy() const { return busy_; }
    // "yyyy-MM-dd HH:mm" of a date in ticks.
    static std::string DateText(std::int64_t ticks);

private:
    void Refresh();
    void RefreshDate();
    void SetBusy(bool busy);
    void Login(int type);
    static void Toast(const std::string& text);

    bool busy_ = false;
    // The date shown; 0 none, -1 unknown.
    std::int64_t cloudDate_ = -1;
};
