/*
 * Finds a row of the text table by key and picks its column by language number. Calls that name no
 * language ask CurrentLanguage each time, so a changed language shows the next time a text is
 * fetched.
 */
#include "game/framework/LocalizeExtention.h"

#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"

int LocalizeExtention::CurrentLanguage() {
    // Static: the loading screen, tools and tests read texts before a root (and its player data) exists.
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->UserData().Language : static_cast<int>(ConfigEnums::Language::en);
}

// The reference points into the row, so it is valid only as long as the row is; GetString returns
// a copy instead.
const std::string& LocalizeExtention::TextOf(const LocalizeData& row, int language) {
    switch (static_cast<ConfigEnums::Language>(language)) {
    case ConfigEnums::Language::ko:
        return row._ko;
    case ConfigEnums::Language::es:
        return row._es;
    case ConfigEnums::Language::ja:
        return row._ja;
    case ConfigEnums::Language::ru:
        return row._ru;
    case ConfigEnums::Language::vi:
        return row._vi;
    default:
        return row._en;
    }
}

std::string LocalizeExtention::GetString(const Table<LocalizeData>* table, std::string_view key) {
    return GetString(table, key, CurrentLanguage());
}

std::string LocalizeExtention::GetString(const Table<LocalizeData>* table, std::string_view key, int language) {
    // A null table is handled like a missing key, so both give the visible marker text.
    const LocalizeData* row = table != nullptr ? table->GetData(key) : nullptr;
    if (row == nullptr) {
        return "empty!!" + std::string(key);
    }
    return TextOf(*row, language);
}

std::string LocalizeExtention::GetFormat(const Table<LocalizeData>* table, std::string_view key,
                                         const std::vector<eng::FormatArg>& args) {
    return eng::Format(GetString(table, key), args);
}
