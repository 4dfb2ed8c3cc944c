#pragma once

#include "engine/base/Format.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsCore.h"

#include <string>
#include <string_view>
#include <vector>

// Localised texts from the Localize design table.
class LocalizeExtention {
public:
    // The row's text in the player's language (the game root's player data; en without one). A key
    // without a row reads "empty!!" and the key.
    static std::string GetString(const Table<LocalizeData>* table, std::string_view key);
    static std::string GetString(const Table<LocalizeData>* table, std::string_view key, int language);
    // That text used as a composite format ("{0}", "{1:N0}") filled with the arguments.
    static std::string GetFormat(const Table<LocalizeData>* table, std::string_view key,
                                 const std::vector<eng::FormatArg>& args);

    // The text of a row in a language: ko for 1, es 2, ja 3, ru 4, vi 5, en for anything else.
    static const std::string& TextOf(const LocalizeData& row, int language);
    // The player's language, en when there is no player data yet.
    static int CurrentLanguage();
};
