#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>
#include <string_view>

namespace eng {
class Button;
class Dropdown;
class Text;
} // namespace eng
class ToggleController;

// The player's settings: vibration, sound effects, music and language, the cloud-save entry, the version and
// the support mail.
class PopupOption : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupOption"};
    // Config::Language en..vi; max (6) is no language.
    static constexpr int kLanguageCount = 6;

    eng::Ref<ToggleController> VibToggle;
    eng::Ref<ToggleController> SoundToggle;
    eng::Ref<ToggleController> MusicToggle;
    eng::Ref<eng::Dropdown> langDropdown;
    eng::Ref<eng::Button> restoreBtn;
    eng::Ref<eng::Button> saveBtn;
    eng::Ref<eng::Button> faqBtn;
    eng::Ref<eng::Text> text_Version;
    eng::Ref<eng::Button> btn_Cheat_CopyData;

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

    void OnClickVibration(bool isOn);
    void OnClickEffect(bool isOn);
    void OnClickBGM(bool isOn);
    // Switches the language and redraws every open screen; an index that is no language does nothing.
    void OnClickSelectLang(int index);
    void OnClickDataSave();
    void OnClickRestore();
    void OnClickMail();
    void OnClickFAQ() {}
    void OnClick_CopyData() {}

    // URL escaping with spaces as "%20", never "+".
    static std::string EscapeURL(std::string_view text);
    // The support mail's link for a signed-in user.
    static std::string MailLink(const std::string& address, const std::string& userId);

private:
    // Names every language in the current one, so the list's caption reads in the language it shows.
    void FillLanguageList();
};
