/*
 * Builds record key texts by joining a member's name and its arguments with underscores, and tests
 * a name against the count keys.
 */
#include "game/data/RecordKey.h"

#include <vector>

std::string RecordKey::Text(std::string_view name, std::span<const eng::FormatArg> args) {
    std::string key(name);
    for (const eng::FormatArg& arg : args) {
        key += '_';
        key += eng::Format("{0}", std::vector<eng::FormatArg>{arg});
    }
    return key;
}

std::string RecordKey::ValueText(ConfigEnums::RecordKeys key, std::span<const eng::FormatArg> args) {
    const std::string_view name = ConfigEnums::RecordKeyName(key);
    // An unknown key gives an empty text even when arguments are passed.
    return name.empty() ? std::string() : Text(name, args);
}

std::string RecordKey::CountText(ConfigEnums::RecordCountKeys key, std::span<const eng::FormatArg> args) {
    const std::string_view name = ConfigEnums::RecordCountKeyName(key);
    return name.empty() ? std::string() : Text(name, args);
}

bool RecordKey::CollidesWithCountKey(std::string_view name) {
    for (const auto& [key, member] : ConfigEnums::AllRecordCountKeys()) {
        // The underscore test spares names that merely begin alike: against a member AB, AB_3
        // collides and ABC does not. The size test must come first, as it keeps the index in
        // range.
        if (name == member || (name.size() > member.size() && name.starts_with(member) && name[member.size()] == '_')) {
            return true;
        }
    }
    return false;
}
