/*
 * Signs the player in and out and moves the save between the device and the cloud. Two fields
 * carry the state, busy_ and cloudDate_, and Refresh alone turns them into texts and buttons, so a
 * change to either must be followed by it. Login, save and load set busy_ before they start and
 * release it when they fail or finish, except for a successful load, which ends in a reload of the
 * game. The answers arrive in callbacks bound to the popup's life.
 */
#include "game/platform/screens/PopupSaveLoad.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace {

// A button missing from the template is skipped. The action is bound to the owner, so a click
// cannot reach a popup that is gone.
void Wire(eng::Ref<eng::Button>& ref, const eng::Object& owner, std::function<void()> action) {
    if (eng::Button* b = ref.Get()) {
        b->onClick.AddListener(eng::BindToLife(owner, std::move(action)));
    }
}

// Visible and clickable are separate, so a button can stay in sight while it is switched off.
void ShowButton(eng::Ref<eng::Button>& ref, bool on, bool interactable) {
    if (eng::Button* b = ref.Get()) {
        b->gameObject()->SetActive(on);
        b->SetInteractable(interactable);
    }
}

// The local save's date: when its file was last written.
std::int64_t LocalSaveTicks() {
    GameRoot& root = Root();
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(root.UserData().GetSaveFilePath(), ec);
    // The error_code overload reports a missing file here instead of throwing, and the date is
    // then 0.
    if (ec) {
        return 0;
    }
    // The file clock may count from another epoch than Unix time, so the value is converted to the
    // system clock first. The result is in ticks, the same unit as the cloud's date, so DateText
    // can print both.
    const auto since = std::chrono::file_clock::to_sys(written).time_since_epoch();
    return eng::DateTime::FromUnixSeconds(std::chrono::duration_cast<std::chrono::seconds>(since).count()).Ticks();
}

} // namespace

void PopupSaveLoad::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Account", text_Account);
    f.Field("text_SaveDate", text_SaveDate);
    f.Field("btn_Google", btn_Google);
    f.Field("btn_Facebook", btn_Facebook);
    f.Field("btn_Logout", btn_Logout);
    f.Field("btn_Save", btn_Save);
    f.Field("btn_Load", btn_Load);
}

void PopupSaveLoad::OnCreate() {
    UIBase::OnCreate();
    Wire(btn_Google, *this, [this] { OnClickGoogle(); });
    Wire(btn_Facebook, *this, [this] { OnClickFacebook(); });
    Wire(btn_Logout, *this, [this] { OnClickLogout(); });
    Wire(btn_Save, *this, [this] { OnClickSave(); });
    Wire(btn_Load, *this, [this] { OnClickLoad(); });
}

void PopupSaveLoad::OnShowBefore() {
    UIBase::OnShowBefore();
    // Draws at once with what is known, then RefreshDate asks the cloud and draws again when the
    // answer is there.
    Refresh();
    RefreshDate();
}

std::string PopupSaveLoad::DateText(std::int64_t ticks) {
    return eng::DateTime(ticks).ToString("yyyy-MM-dd HH:mm");
}

void PopupSaveLoad::Toast(const std::string& text) {
    Root().ScreenRequests().Raise(ToastRequest{"", text, -1, 0.f});
}

void PopupSaveLoad::SetBusy(bool busy) {
    busy_ = busy;
    Refresh();
}

void PopupSaveLoad::Refresh() {
    PluginSystem& plugins = Root().PluginSystem();
    const bool signedIn = plugins.LoginProp.IsLoggedIn();
    const bool facebook = plugins.IsInitFacebook();
    if (eng::Text* t = text_Account.Get()) {
        t->SetText(signedIn ? ProjectUtility::GetLocalFormat("str_popup_saveload_account",
                                                             eng::FormatArg(plugins.LoginProp.UserId()))
                            : ProjectUtility::GetLocal("str_popup_saveload_account_none"));
    }
    if (eng::Text* t = text_SaveDate.Get()) {
        // cloudDate_ has three meanings: negative is unknown or unreachable and shows nothing, 0
        // means there is no cloud save, and a positive value is the save's date in ticks.
        if (!signedIn || cloudDate_ < 0) {
            t->SetText("");
        } else if (cloudDate_ == 0) {
            t->SetText(ProjectUtility::GetLocal("str_popup_saveload_date_none"));
        } else {
            t->SetText(ProjectUtility::GetLocalFormat("str_popup_saveload_date", eng::FormatArg(DateText(cloudDate_))));
        }
    }
    // Sign-in and logout buttons replace each other, while Save and Load stay visible and are only
    // switched off. Signed in and busy, for example, the player sees Logout, Save and Load, none
    // of them clickable.
    ShowButton(btn_Google, !signedIn, !busy_);
    ShowButton(btn_Facebook, !signedIn && facebook, !busy_);
    ShowButton(btn_Logout, signedIn, !busy_);
    ShowButton(btn_Save, true, signedIn && !busy_);
    ShowButton(btn_Load, true, signedIn && !busy_);
}

void PopupSaveLoad::RefreshDate() {
    PluginSystem& plugins = Root().PluginSystem();
    if (!plugins.LoginProp.IsLoggedIn()) {
        cloudDate_ = -1;
        Refresh();
        return;
    }
    // The date shown before stays until the answer comes. If the player has signed out by then,
    // Refresh still leaves the text empty, because it tests the login first.
    plugins.DataProp.GetSaveDate(eng::BindToLife(*this, [this](std::int64_t date) {
        cloudDate_ = date;
        Refresh();
    }));
}

void PopupSaveLoad::Login(int type) {
    PluginSystem& plugins = Root().PluginSystem();
    // Tested before SetBusy, so a second tap cannot start another sign-in or mix with a running
    // save or load.
    if (busy_) {
        return;
    }
    SetBusy(true);
    plugins.LoginProp.Login(static_cast<VsPlatformLoginProp::LoginPlatformType>(type),
                            eng::BindToLife(*this, [this](const sdk::AuthUser* user) {
                                // Released before the result is looked at, so the buttons work
                                // again after a failed sign-in too. A null user means it failed.
                                SetBusy(false);
                                if (user == nullptr) {
                                    Toast(ProjectUtility::GetLocal("str_popup_saveload_signin_failed"));
                                    return;
                                }
                                RefreshDate();
                            }));
}

void PopupSaveLoad::OnClickGoogle() {
    Login(static_cast<int>(VsPlatformLoginProp::LoginPlatformType::Google));
}

void PopupSaveLoad::OnClickFacebook() {
    Login(static_cast<int>(VsPlatformLoginProp::LoginPlatformType::Facebook));
}

void PopupSaveLoad::OnClickLogout() {
    PluginSystem& plugins = Root().PluginSystem();
    // Refused while busy, so the account does not change under a running request.
    if (busy_) {
        return;
    }
    plugins.LoginProp.Logout();
    // The date belonged to the account that just left.
    cloudDate_ = -1;
    Refresh();
}

void PopupSaveLoad::OnClickSave() {
    GameRoot& root = Root();
    if (busy_ || !root.PluginSystem().LoginProp.IsLoggedIn()) {
        return;
    }
    SetBusy(true);
    // What the player did a moment ago must be in the file that goes up, not waiting for the deferred save.
    root.UserData().Save(true);
    // The upload may start only when the write has finished. If it failed, the method stops here,
    // so an older file is not sent as the current one.
    if (!root.UserData().WaitForSave()) {
        SetBusy(false);
        Toast(ProjectUtility::GetLocal("str_popup_saveload_save_failed"));
        return;
    }
    root.PluginSystem().DataProp.UpLoadData(eng::BindToLife(*this, [this](bool ok) {
        SetBusy(false);
        if (!ok) {
            Toast(ProjectUtility::GetLocal("str_popup_saveload_save_failed"));
            return;
        }
        VsAnalyticsProp::AllEvent(IngameEventType::None, "m_setting_save", {});
        Toast(ProjectUtility::GetLocalFormat("str_popup_saveload_saved",
                                             eng::FormatArg(DateText(TimeSystem::GetCurTime().Ticks()))));
        // The date is asked from the cloud again, so the popup shows what is stored there and not
        // the local time used in the toast.
        RefreshDate();
    }));
}

void PopupSaveLoad::OnClickLoad() {
    GameRoot& root = Root();
    if (busy_ || !root.PluginSystem().LoginProp.IsLoggedIn()) {
        return;
    }
    SetBusy(true);
    // The date is fetched anew, because the one on screen may be old and the player decides by it.
    // busy_ stays set through the question and the download.
    root.PluginSystem().DataProp.GetSaveDate(eng::BindToLife(*this, [this](std::int64_t date) {
        cloudDate_ = date;
        if (date == 0) {
            SetBusy(false);
            Toast(ProjectUtility::GetLocal("str_popup_saveload_no_cloud"));
            return;
        }
        if (date < 0) {
            SetBusy(false);
            Toast(ProjectUtility::GetLocal("str_popup_saveload_unreachable"));
            return;
        }
        GameRoot& r = Root();
        // The cloud's date comes first and the local file's second, so the player can compare what
        // would be loaded with what is on the device.
        const std::string question = ProjectUtility::GetLocalFormat(
            "str_popup_saveload_confirm", eng::FormatArg(DateText(date)), eng::FormatArg(DateText(LocalSaveTicks())));
        auto yes = eng::BindToLife(*this, [this] {
            GameRoot& g = Root();
            g.PluginSystem().DataProp.DownLoadData(eng::BindToLife(*this, [this](bool ok) {
                if (!ok) {
                    SetBusy(false);
                    Toast(ProjectUtility::GetLocal("str_popup_saveload_load_failed"));
                    return;
                }
                VsAnalyticsProp::AllEvent(IngameEventType::None, "m_setting_load", {});
                // busy_ is left set here, so no further click is accepted before the game starts
                // over.
                ProjectUtility::ReLoadGame();
            }));
        });
        // Declining has to release busy_, or every button of the popup would stay off.
        auto no = eng::BindToLife(*this, [this] { SetBusy(false); });
        r.ScreenRequests().Raise(QuestionRequest{question, ProjectUtility::GetLocal("str_yes"),
                                                 ProjectUtility::GetLocal("str_no"), yes, no});
    }));
}
