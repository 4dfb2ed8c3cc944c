#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class GameRoot;
class InGameSeasonalStage;
class SeasonalSystem;

namespace eng {
class Image;
class ScrollRect;
class Slider;
class Sprite;
class Text;
} // namespace eng

// What the seasonal screens share: the row lists that grow by copying their first row, and the texts every
// one of them writes the same way.
namespace SeasonalScreenViews {

// Row i of a list, copying the first row under its parent when the list is shorter; null without a first row.
// Copies stay in the list for the next fill.
template <class T>
T* RowAt(std::vector<eng::Ref<T>>& rows, std::size_t i) {
    while (rows.size() <= i) {
        T* model = rows.empty() ? nullptr : rows.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        rows.emplace_back(copy->GetComponent<T>());
    }
    return rows[i].Get();
}

template <class T>
void HideAll(const std::vector<eng::Ref<T>>& rows) {
    for (const auto& row : rows) {
        if (row.Get() != nullptr) {
            row->gameObject()->SetActive(false);
        }
    }
}

// The running root's seasonal system.
SeasonalSystem* Seasons();

// The running seasonal stage, null outside the seasonal mode.
InGameSeasonalStage* Stage();
// The stage's upgrade presentation for a manager or a facility, when the stage runs.
void PlayManagerDirection(int managerIdx);
void PlayFacilityDirection(int facilityIdx);
// Restarts an effect object by switching it off and on.
void RestartFx(eng::GameObject* fx);

// "Lv. 3" in the player's language.
std::string LevelText(int level);
// "x" and the short K/M/B/T form.
std::string MultiplierText(const eng::BigInteger& value);
// A plain number, in the lack colour when it falls short.
std::string LackText(const std::string& number, bool isShort);
// The card progress of a manager: full with "max" at the top level, else owned/needed.
void SetCardProgress(eng::Slider* slider, eng::Text* text, int managerIdx);

eng::Sprite* UISprite(std::string_view name);
eng::Sprite* CommonSprite(std::string_view name);
eng::Sprite* DynamicSprite(std::string_view name);
eng::Sprite* ManagerAtlasSprite(std::string_view name);

void PlaySound(std::string_view key);
// The scroll view back to its top and its content laid out now.
void ScrollToTop(eng::ScrollRect* scroll);
void Rebuild(eng::Component* anyInside);

} // namespace SeasonalScreenViews
