/*
 * Shows the settings held in UserDataSystem and writes each change straight back: a handler sets
 * the field, applies it to the sound or the texts where needed, then asks for a save. OnCreate
 * puts the stored values into the controls before it attaches the listeners, and OnShowBefore
 * brings the language list up to date for a popup that is shown again. A restore ends in the
 * store's callback, which must work without the popup. The static helpers at the end build the
 * support mail's link.
 */
#include "game/platform/screens/PopupOption.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PlatformSettings.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/screens/PopupSaveLoad.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/InAppPurchaseManager.h"
#include "game/ui_common/LocalizeString.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/ToggleController.h"

#include <vector>

namespace {

// The position is the language number used by the dropdown, the user data and Config::Language, so
// the order must not change. The name also ends the text key: index 3, "ja", reads
// "str_popup_option_language_ja".
constexpr const char* kLanguageNames[PopupOption::kLanguageCount] = {"en", "ko", "es", "ja", "ru", "vi"};

// Null while there is no Tables instance.
const Table<LocalizeData>* Texts() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<LocalizeData>() : nullptr;
}

} // namespace

void PopupOption::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("VibToggle", VibToggle);
    f.Field("SoundToggle", SoundToggle);
    f.Field("MusicToggle", MusicToggle);
    f.Field("langDropdown", langDropdown);
    f.Field("restoreBtn", restoreBtn);
    f.Field("saveBtn", saveBtn);
    f.Field("faqBtn", faqBtn);
    f.Field("text_Version", text_Version);
    f.Field("btn_Cheat_CopyData", btn_Cheat_CopyData);
}

void PopupOption::OnCreate() {
    UIBase::OnCreate();
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    if (ToggleController* t = VibToggle.Get()) {
        // Init comes before the listener, so showing the stored value cannot run the click handler
        // and cause a save. The two toggles below follow the same order.
        t->Init(data.Vib);
        t->setToggleListener(eng::BindToLife(*this, [this](bool on) { OnClickVibration(on); }));
    }
    if (ToggleController* t = SoundToggle.Get()) {
        t->Init(data.Effect);
        t->setToggleListener(eng::BindToLife(*this, [this](bool on) { OnClickEffect(on); }));
    }
    if (ToggleController* t = MusicToggle.Get()) {
        t->Init(data.Bgm);
        t->setToggleListener(eng::BindToLife(*this, [this](bool on) { OnClickBGM(on); }));
    }
    // The local store keeps owned one-time packages, so restoring them is real on every platform.
    VsUtility::SetActiveCheck(restoreBtn, true);
    if (eng::Button* b = restoreBtn.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClickRestore(); }));
    }
    VsUtility::SetActiveCheck(btn_Cheat_CopyData, false);
    VsUtility::SetActiveCheck(saveBtn, true);
    if (eng::Button* b = saveBtn.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClickDataSave(); }));
    }
    if (eng::Button* b = faqBtn.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClickFAQ(); }));
    }
    // Filled before the listener is added, so this first fill cannot be taken for a choice by the
    // player.
    FillLanguageList();
    if (eng::Dropdown* list = langDropdown.Get()) {
        list->onValueChanged.AddListener(eng::BindToLife(*this, [this](int index) { OnClickSelectLang(index); }));
    }
    if (eng::Text* version = text_Version.Get()) {
        version->SetText("Version : " + ProjectUtility::GetDisplayAppVersion());
    }
}

void PopupOption::FillLanguageList() {
    eng::Dropdown* list = langDropdown.Get();
    if (list == nullptr) {
        return;
    }
    std::vector<std::string> options;
    for (const char* name : kLanguageNames) {
        options.push_back(LocalizeExtention::GetString(Texts(), std::string("str_popup_option_language_") + name));
    }
    // The old entries must go first, or each refill would add six more and the positions would no
    // longer match the language numbers. Callers set the selected value again afterwards.
    list->ClearOptions();
    list->AddOptions(options);
}

void PopupOption::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    if (eng::Dropdown* list = langDropdown.Get(); list != nullptr) {
        // The cached popup may come back after the language changed elsewhere.
        FillLanguageList();
        // Showing the stored language is not a choice: with a notification, OnClickSelectLang
        // would redraw and save each time the popup opens.
        list->SetValueWithoutNotify(root.UserData().Language);
    }
}

void PopupOption::OnClickVibration(bool isOn) {
    GameRoot& root = Root();
    root.UserData().Vib = isOn;
    // Passing false leaves the write to the deferred save; a restore below passes true because it
    // cannot wait.
    root.UserData().Save(false);
}

void PopupOption::OnClickEffect(bool isOn) {
    GameRoot& root = Root();
    root.UserData().Effect = isOn;
    // The setting is stored even when there is no sound player; only the immediate effect is
    // skipped.
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->soundon = isOn;
    }
    root.UserData().Save(false);
}

void PopupOption::OnClickBGM(bool isOn) {
    GameRoot& root = Root();
    root.UserData().Bgm = isOn;
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->BgmSwitch(isOn);
    }
    root.UserData().Save(false);
}

void PopupOption::OnClickSelectLang(int index) {
    GameRoot& root = Root();
    // Valid indices are 0 to 5. Both -1 and 6, the enum's max, end here before anything is stored.
    if (index < 0 || index >= kLanguageCount) {
        return;
    }
    // The new language is stored first, and the fallback order follows before any text is fetched,
    // so that the list and the open screens are refilled from the new settings.
    root.UserData().Language = index;
    ProjectUtility::Init();
    if (Config* config = Config::Instance()) {
        config->UpdateFallbackOrder(static_cast<Config::Language>(index));
    }
    FillLanguageList();
    if (eng::Dropdown* list = langDropdown.Get()) {
        // The options were just rebuilt, so the selection is set again. A notification here would
        // call this same method once more.
        list->SetValueWithoutNotify(index);
    }
    LocalizeString::RefreshAll();
    root.UISystem().RefreshLocalizeText();
    // The choice outlives a quit that comes before the next save of the game.
    root.UserData().Save(false);
}

void PopupOption::OnClickDataSave() {
    Root().UISystem().OpenUI<PopupSaveLoad>();
}

void PopupOption::OnClickRestore() {
    eng::Button* b = restoreBtn.Get();
    // One restore per opening of the popup: the button stays off while it lives.
    if (b == nullptr || !b->interactable()) {
        return;
    }
    // Switched off before the store is asked, so a second tap during the wait stops at the test
    // above.
    b->SetInteractable(false);
    GameRoot& root = Root();
    if (::Loading* loading = root.Loading()) {
        loading->Show(false);
    }
    // Captures nothing, not even the popup, so the store may answer after the popup has closed.
    // For the same reason it gets the root through Instance(), which can be tested for null.
    const auto done = [](InAppPurchaseManager::Result result) {
        // The store's answer may come once the root is gone.
        GameRoot* r = GameRoot::Instance();
        if (r == nullptr) {
            return;
        }
        const bool restored = result == InAppPurchaseManager::Result::Success;
        if (restored) {
            // What came back is the player's: on disk before anything else can go wrong.
            r->UserData().Save(true);
        }
        const std::string text =
            ProjectUtility::GetLocal(restored ? "str_restore_toast_success" : "str_restore_toast_fail");
        r->UISystem().OpenUI<PopupToastmessage>(
            [text, restored](PopupToastmessage* toast) { toast->Show(text, "", restored ? 0 : -1, 0.f); });
        // Runs for success and failure alike; otherwise the loading screen shown above would stay
        // over the game.
        if (::Loading* loading = r->Loading()) {
            loading->Hide(true, {});
        }
    };
    if (::InAppPurchaseManager* store = root.InAppPurchaseManager()) {
        store->RestorePurchase(done);
    } else {
        // Without a store the same lambda runs at once with Failed, so the player still gets the
        // failure toast and the loading screen still goes away.
        done(InAppPurchaseManager::Result::Failed);
    }
}

// Works byte by byte, so a UTF-8 character of two bytes becomes two escapes: C3 A9 gives "%C3%A9".
// The loop variable must be unsigned, since a negative char would make c >> 4 index in front of
// kHex.
std::string PopupOption::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        // The ranges are written out instead of using isalnum, so the locale has no say in what
        // passes unescaped.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // The high four bits come first, then the low four: a line feed is 10, so 10 >> 4 = 0
            // and 10 & 15 = 10 give "%0A".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string PopupOption::MailLink(const std::string& address, const std::string& userId) {
    const std::string body = "Please Insert Message\n\n\n\n________User ID : " + userId +
                             "\n\nDevice Model : " + eng::DeviceInfo::DeviceModel() +
                             "\n\nGame Name : Pellorin\n\nGame Version : " + eng::DeviceInfo::AppVersion() +
                             "\n\nDevice OS : " + eng::DeviceInfo::OperatingSystem() + "\n\n________";
    // Subject and body are escaped because a raw "&" or line break in them would cut the link's
    // fields short. The address is inserted unchanged and must already fit a mailto link.
    return "mailto:" + address + "?subject=" + EscapeURL("Question") + "&body=" + EscapeURL(body);
}

void PopupOption::OnClickMail() {
    GameRoot& root = Root();
    // The mail's body names the user id, so nothing opens for a player who is not signed in, nor
    // when the settings hold no support address.
    if (!root.PluginSystem().LoginProp.IsLoggedIn()) {
        return;
    }
    const std::string address = PlatformSettings::Load().supportMail;
    if (!address.empty()) {
        eng::OpenUrl(MailLink(address, root.PluginSystem().LoginProp.UserId()));
    }
}
