#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ManagerSystem;
class UISystem;
struct Manager_InfoData;
struct Manager_Recruit_InfoData;
struct Manager_UpgradeData;

namespace eng {
class Button;
class Image;
class Sprite;
class Text;
} // namespace eng

// What the manager screens share: their rows, the systems they call, and null-safe setters for widgets a
// template may lack.
class ManagerViews {
public:
    // Null without a root.
    static ManagerSystem* Managers();
    static UISystem* UI();

    static const Manager_InfoData* Info(int managerIdx);
    static const Manager_UpgradeData* Upgrade(int grade, int level);
    static const Manager_Recruit_InfoData* Recruit(int level);
    // The current mode's amount of a currency (gems from Cash); 0 without data.
    static eng::BigInteger Held(int currency);

    static void SetText(const eng::Ref<eng::Text>& text, std::string value);
    static void SetSprite(const eng::Ref<eng::Image>& image, eng::Sprite* sprite);
    // The settings' grey material when grey, else none.
    static void SetGray(const eng::Ref<eng::Image>& image, bool grey);
    static void SetActive(eng::GameObject* target, bool value);
    static void SetActive(eng::Component* target, bool value);
    template <class T>
    static void SetActive(const eng::Ref<T>& target, bool value) {
        SetActive(target.Get(), value);
    }
    // Binds a button's click to an action that runs only while owner lives.
    static void Bind(const eng::Ref<eng::Button>& button, eng::Component& owner, std::function<void()> action);

    // "Lv.{0}".
    static std::string LevelText(int level);
    // The grade's localised name ("Rare", "Epic", ...); empty for a grade without one.
    static std::string GradeName(int grade);
    // "+{0}%".
    static std::string PercentText(int percent);
    // A held amount in plain digits, coloured with "TextColor_Btn_Lack" when short.
    static std::string LackText(const eng::BigInteger& value, bool isShort);
    // Sets a button label's colour key for both its states through its ButtonTextColor, else the text's
    // colour directly.
    static void SetPriceColor(const eng::Ref<eng::Text>& text, bool isShort);
    // The fill of the box bar: experience over the level's count, full at the top level or for a count of 0.
    static float BoxFill(int level, int exp);
    // "{0}/{1}" of the box's experience, empty at the top level.
    static std::string BoxExpText(int level, int exp);
    // Shows a warning toast with the localised key.
    static void Toast(std::string_view key);
    static void ToastText(const std::string& text);

    // Item i of a list of cells: the template's own, else a clone of item 0 put under parent (item 0's parent
    // when null) and appended. Null when the list has no item 0.
    template <class T>
    static T* ListItem(std::vector<eng::Ref<T>>& list, std::size_t i, eng::Transform* parent = nullptr) {
        while (list.size() <= i) {
            T* model = list.empty() ? nullptr : list.front().Get();
            if (model == nullptr) {
                return nullptr;
            }
            eng::Transform* under = parent != nullptr ? parent : model->transform()->Parent();
            eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), under);
            list.emplace_back(copy->template GetComponent<T>());
        }
        return list[i].Get();
    }
};
