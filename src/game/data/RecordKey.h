#pragma once

#include "engine/base/Format.h"
#include "game/framework/ConfigEnums.h"

#include <span>
#include <string>
#include <string_view>

// The key texts of the generic records: the member's name, then "_" and each argument as "{0}" prints it
// (invariant: integers as digits, floats in their shortest form, so REV with 1.5 is "REV_1.5"). These texts
// are the keys in the save file.
class RecordKey {
public:
    static std::string Text(std::string_view name, std::span<const eng::FormatArg> args);
    // Empty for a value that names no member.
    static std::string ValueText(ConfigEnums::RecordKeys key, std::span<const eng::FormatArg> args);
    static std::string CountText(ConfigEnums::RecordCountKeys key, std::span<const eng::FormatArg> args);

    // Whether name is, or starts like, a key that GetRecordCount/AddRecordCount could produce.
    static bool CollidesWithCountKey(std::string_view name);
};
