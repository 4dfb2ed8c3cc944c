/*
 * Static helpers with no state of their own: each call looks up its system, table row or setting
 * again. Row lookups go through TableOf and give null when the tables or the table are missing,
 * and the box helpers turn a null row into a full bar or an empty text. The widget setters resolve
 * their reference first and do nothing when it is empty, so a screen can call them without
 * checking its template.
 */
#include "game/managers/screens/ManagerViews.h"

#include "engine/base/Color.h"
#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/ui_common/ButtonTextColor.h"
#include "game/ui_common/PopupToastmessage.h"

#include <cstdio>
#include <iterator>
#include <utility>

namespace {

// The toast's warning icon.
constexpr int kWarningIcon = -1;

template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

} // namespace

ManagerSystem* ManagerViews::Managers() {
    GameRoot& root = Root();
    return &root.ManagerSystem();
}

UISystem* ManagerViews::UI() {
    GameRoot& root = Root();
    return &root.UISystem();
}

const Manager_InfoData* ManagerViews::Info(int managerIdx) {
    const Table<Manager_InfoData>* table = TableOf<Manager_InfoData>();
    return table != nullptr ? table->GetData(managerIdx) : nullptr;
}

const Manager_UpgradeData* ManagerViews::Upgrade(int grade, int level) {
    const Table<Manager_UpgradeData>* table = TableOf<Manager_UpgradeData>();
    return table != nullptr ? table->GetData(grade, level) : nullptr;
}

const Manager_Recruit_InfoData* ManagerViews::Recruit(int level) {
    const Table<Manager_Recruit_InfoData>* table = TableOf<Manager_Recruit_InfoData>();
    return table != nullptr ? table->GetData(level) : nullptr;
}

eng::BigInteger ManagerViews::Held(int currency) {
    GameRoot& root = Root();
    const UserDataSystem& data = root.UserData();
    // Cash is read from the user data itself, while other currencies belong to the current mode's
    // stage data, so only Cash has an amount when no mode is set.
    if (currency == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
        return eng::BigInteger(data.Cash.Value());
    }
    return data.CurMode != nullptr ? data.CurMode->StageData.GetCurrency(currency) : eng::BigInteger(0);
}

void ManagerViews::SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void ManagerViews::SetSprite(const eng::Ref<eng::Image>& image, eng::Sprite* sprite) {
    if (eng::Image* i = image.Get()) {
        i->SetSprite(sprite);
    }
}

void ManagerViews::SetGray(const eng::Ref<eng::Image>& image, bool grey) {
    eng::Image* i = image.Get();
    if (i == nullptr) {
        return;
    }
    const Config* config = Config::Instance();
    // Turning grey off assigns an empty material; it does not bring back one the image had before.
    i->material.asset = grey && config != nullptr ? config->ImgGrayMat : eng::Ref<eng::Material>();
}

void ManagerViews::SetActive(eng::GameObject* target, bool value) {
    VsUtility::SetActiveCheck(target, value);
}

void ManagerViews::SetActive(eng::Component* target, bool value) {
    VsUtility::SetActiveCheck(target, value);
}

void ManagerViews::Bind(const eng::Ref<eng::Button>& button, eng::Component& owner, std::function<void()> action) {
    if (eng::Button* b = button.Get()) {
        // Clearing first means a second Bind replaces the action instead of running both on one
        // click; it also drops listeners added elsewhere.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::BindToLife(owner, std::move(action)));
    }
}

std::string ManagerViews::LevelText(int level) {
    return eng::Format("Lv.{0}", level);
}

std::string ManagerViews::GradeName(int grade) {
    static constexpr const char* kKeys[] = {"str_manager_grade_rare", "str_manager_grade_epic",
                                            "str_manager_grade_legend", "str_manager_grade_mystic"};
    // Grades start at 1 and the array at 0: 1 gives the rare key, 4 the mystic one, and 0 or 5 an
    // empty string.
    if (grade < 1 || grade > static_cast<int>(std::size(kKeys))) {
        return {};
    }
    return ProjectUtility::GetLocal(kKeys[grade - 1]);
}

std::string ManagerViews::PercentText(int percent) {
    return eng::Format("+{0}%", percent);
}

std::string ManagerViews::LackText(const eng::BigInteger& value, bool isShort) {
    if (!isShort) {
        return value.ToString();
    }
    const Config* config = Config::Instance();
    const eng::Color32 c(config != nullptr ? config->GetTextColor("TextColor_Btn_Lack") : eng::Color::Red());
    // Six hex digits and the terminator take 7 bytes; alpha is dropped. Pure red becomes FF0000.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
    return eng::Format("<color=#{0}>{1}</color>", std::string(hex), value.ToString());
}

void ManagerViews::SetPriceColor(const eng::Ref<eng::Text>& text, bool isShort) {
    eng::Text* t = text.Get();
    if (t == nullptr) {
        return;
    }
    const std::string key = isShort ? "TextColor_Btn_Lack" : "TextColor_White";
    // With a ButtonTextColor both states get the same key, so enabling or disabling the button
    // leaves the price colour alone. The early return keeps the direct colour for labels without
    // that component.
    if (auto* colour = t->gameObject()->GetComponent<ButtonTextColor>()) {
        colour->SetActiveColorKey(key);
        colour->SetDisableColorKey(key);
        return;
    }
    if (const Config* config = Config::Instance()) {
        t->color = config->GetTextColor(key);
    }
}

float ManagerViews::BoxFill(int level, int exp) {
    const Manager_Recruit_InfoData* row = Recruit(level);
    // A missing next row marks the top level, and the count check keeps the division away from
    // zero. With a count of 20, an experience of 5 fills 0.25; the result is not clamped here.
    if (row == nullptr || Recruit(level + 1) == nullptr || row->_levelup_count <= 0) {
        return 1.f;
    }
    return static_cast<float>(exp) / static_cast<float>(row->_levelup_count);
}

std::string ManagerViews::BoxExpText(int level, int exp) {
    const Manager_Recruit_InfoData* row = Recruit(level);
    if (row == nullptr || Recruit(level + 1) == nullptr) {
        return {};
    }
    return eng::Format("{0}/{1}", exp, row->_levelup_count);
}

void ManagerViews::Toast(std::string_view key) {
    ToastText(ProjectUtility::GetLocal(key));
}

void ManagerViews::ToastText(const std::string& text) {
    if (UISystem* ui = UI()) {
        // The text is captured by copy, so the callback does not depend on the caller's string
        // still existing when it runs.
        ui->OpenUI<PopupToastmessage>([text](PopupToastmessage* toast) { toast->Show("", text, kWarningIcon, 0.f); });
    }
}
