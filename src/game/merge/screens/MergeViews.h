#pragma once

#include "engine/base/Format.h"
#include "engine/core/Ref.h"
#include "game/framework/Table.h"
#include "game/framework/Tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Sprite;
} // namespace eng

// What the merge screens share: table rows by key, localised texts and the merge atlas. Every look-up answers
// null or an empty text for a missing row, so a broken table never takes a screen down.
namespace MergeViews {

template <class T>
const T* Row(int key) {
    const Tables* tables = Tables::Instance();
    const Table<T>* table = tables != nullptr ? tables->GetTable<T>() : nullptr;
    return table != nullptr ? table->GetData(key) : nullptr;
}

std::string Loc(std::string_view key);
// A localised text used as a pattern; a bad pattern from data yields its text and one log line.
std::string LocFormat(std::string_view key, const std::vector<eng::FormatArg>& args);
// A sprite of the merge UI atlas by a name from data (null, never a file, for an unknown name).
eng::Sprite* MergeSprite(std::string_view name);
// The icon of a merge item row, null without the row.
eng::Sprite* MergeItemIcon(int itemIdx);
// value / need for a bar; an empty bar for a need of 0 or less (data may hold zeros).
float Ratio(double value, double need);

} // namespace MergeViews
