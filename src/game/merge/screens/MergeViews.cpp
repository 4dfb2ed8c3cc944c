/*
 * Looks up the texts, sprites and bar ratios that the merge screens share, passing a missing table
 * manager, atlas or row on as null.
 */
#include "game/merge/screens/MergeViews.h"

#include "game/framework/AtlasManager.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsMerge.h"

#include <algorithm>
#include <cmath>

namespace MergeViews {

namespace {
const Table<LocalizeData>* Texts() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<LocalizeData>() : nullptr;
}
} // namespace

std::string Loc(std::string_view key) {
    return LocalizeExtention::GetString(Texts(), key);
}

std::string LocFormat(std::string_view key, const std::vector<eng::FormatArg>& args) {
    return LocalizeExtention::GetFormat(Texts(), key, args);
}

eng::Sprite* MergeSprite(std::string_view name) {
    AtlasManager* atlases = AtlasManager::Instance();
    return atlases != nullptr && !name.empty() ? atlases->GetSprite(Atlas::Atlas_UI_Merge, name) : nullptr;
}

eng::Sprite* MergeItemIcon(int itemIdx) {
    const Merge_Item_InfoData* row = Row<Merge_Item_InfoData>(itemIdx);
    return row != nullptr ? MergeSprite(row->_icon) : nullptr;
}

// Written as !(need > 0) so that NaN is caught along with 0 and negatives, before the division.
// The result stays within 0 to 1: 30 of 120 gives 0.25, 150 of 100 gives 1 and -5 of 100 gives 0.
float Ratio(double value, double need) {
    if (!(need > 0.0) || !std::isfinite(value) || !std::isfinite(need)) {
        return 0.f;
    }
    return static_cast<float>(std::clamp(value / need, 0.0, 1.0));
}

} // namespace MergeViews
