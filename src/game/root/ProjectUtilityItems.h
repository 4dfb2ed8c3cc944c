/*
 * Reuses the items already under a parent and tops them up with copies of a prefab, handing all of
 * them back switched off.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/root/ProjectUtility.h"

// ProjectUtility::CreateItems, kept apart so the main header stays readable.
template <class T>
std::vector<T*> ProjectUtility::CreateItems(eng::Transform* parent, eng::GameObject* itemPrefab, int count) {
    std::vector<T*> items;
    if (parent == nullptr) {
        return items;
    }
    for (T* item : parent->gameObject()->template GetComponentsInChildren<T>(true)) {
        item->gameObject()->SetActive(false);
        items.push_back(item);
    }
    if (itemPrefab == nullptr) {
        return items;
    }
    // With 3 items found and count 5, two copies are made; with 7 found none are, and all 7 are
    // returned. Callers should go by the result's size.
    for (int i = static_cast<int>(items.size()); i < count; ++i) {
        eng::GameObject* copy = eng::GameObject::Instantiate(itemPrefab, parent, false);
        if (copy == nullptr) {
            break;
        }
        copy->SetActive(false);
        if (T* item = copy->template GetComponent<T>()) {
            items.push_back(item);
        }
    }
    return items;
}
