#pragma once

#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"

// The look-ups every ProjectUtility*.cpp file starts from; each answers null when start-up has not made
// what it reads yet.
namespace project_utility {

template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

template <class T, class K>
const T* Row(K key) {
    const Table<T>* table = TableOf<T>();
    return table != nullptr ? table->GetData(key) : nullptr;
}

// The player data, or none: the text and number helpers also run at start-up and in tools, before a root.
inline UserDataSystem* Data() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->UserData() : nullptr;
}

} // namespace project_utility
