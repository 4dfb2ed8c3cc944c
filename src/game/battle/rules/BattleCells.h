#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <vector>

// The battle popups' lists keep their first cell from the template and clone it as rows grow.
namespace BattleCells {

// Cell i of a list, cloning the first under the same parent when the list is shorter; null without a first.
template <class T>
T* CellAt(std::vector<eng::Ref<T>>& cells, std::size_t i) {
    while (cells.size() <= i) {
        T* model = cells.empty() ? nullptr : cells.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        cells.emplace_back(copy->GetComponent<T>());
    }
    return cells[i].Get();
}

template <class T>
void HideAll(const std::vector<eng::Ref<T>>& cells) {
    for (const auto& cell : cells) {
        if (cell.Get() != nullptr) {
            cell->gameObject()->SetActive(false);
        }
    }
}

} // namespace BattleCells
