/*
 * Keeps preferences as one JSON object in memory, loaded at construction and written back whole by
 * Save. Changes set dirty_, which Save needs before it writes anything. Content that can't be used
 * is moved aside, and when the file can't be read or moved, readOnly_ stops every later save from
 * replacing it.
 */
#include "engine/platform/PrefsStore.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

#include <climits>
#include <cmath>
#include <system_error>

namespace eng {

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) {
    // With an empty path the store still works in memory, and Save reports success without
    // writing.
    if (file_.empty()) {
        Log::Warning("Prefs: no file; preferences will not be kept after this run");
        return;
    }
    Load();
}

void PrefsStore::Load() {
    std::error_code ec;
    // A temporary file means the last write stopped before its rename: the main file still holds the
    // values that were last saved completely, so the half-finished write is dropped.
    const auto temp = DataFolder::TempPathFor(file_);
    if (std::filesystem::exists(temp, ec)) {
        Log::Info("Prefs: removing unfinished write " + temp.string());
        std::filesystem::remove(temp, ec);
    }
    std::string text;
    const RegularFile::Result read = DataFolder::ReadPlayerFile(file_, kMaxFileBytes, text);
    switch (read.status) {
    case RegularFile::Status::Ok:
        break;
    case RegularFile::Status::Missing:
        // A first run: no file is normal, so nothing is logged and saving stays possible.
        return;
    case RegularFile::Status::TooLarge:
        SetAside(read.error);
        return;
    case RegularFile::Status::NotRegular:
    case RegularFile::Status::Unopenable:
    case RegularFile::Status::ReadFailed:
        // Nothing is known about what it holds, so it stays exactly where it is and nothing replaces it.
        readOnly_ = true;
        Log::Error("Prefs: " + read.error + "; starting empty, and the file is left as it is (not saved over)");
        return;
    }
    nlohmann::json parsed;
    std::string error;
    if (!JsonReader::Parse(text, file_.string(), parsed, error)) {
        SetAside(error);
        return;
    }
    if (!parsed.is_object()) {
        SetAside(file_.string() + " is not a JSON object");
        return;
    }
    // Reached only with a parsed object, so the key lookups never meet an array or a bare value.
    values_ = std::move(parsed);
}

// Renames "prefs.json" to "prefs.json.corrupt", replacing an earlier one. Once the bad file is out
// of the way, the next Save may write a new one under the old name.
void PrefsStore::SetAside(const std::string& what) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        // The bad file still holds the only copy of its data, so saving is blocked.
        readOnly_ = true;
        Log::Error("Prefs: " + what + ", and it could not be set aside (" + ec.message() +
                   "); starting empty and leaving the file untouched");
        return;
    }
    Log::Error("Prefs: " + what + "; kept as " + aside.string() + ", starting empty");
}

// Guards the setters only; reads and DeleteKey simply look the key up.
bool PrefsStore::CheckKey(std::string_view key) const {
    if (key.empty()) {
        Log::Warning("Prefs: empty key ignored");
        return false;
    }
    return true;
}

// The pointer goes into values_ and holds only until the next change, so the getters copy from it
// at once.
const nlohmann::json* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() ? &*it : nullptr;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_number_integer()) {
        return defaultValue;
    }
    // A hand-edited file may hold any integer; out-of-range values are not ours.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(u) : defaultValue;
    }
    const auto i = v->get<std::int64_t>();
    return i >= INT_MIN && i <= INT_MAX ? static_cast<int>(i) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const nlohmann::json* v = Find(key);
    // Integers don't count as floats, so a key written by SetInt gives the default here.
    if (v == nullptr || !v->is_number_float()) {
        return defaultValue;
    }
    const double d = v->get<double>();
    // The limit is the largest finite float; casting a larger double, such as 1e39, would be
    // undefined.
    return std::isfinite(d) && std::fabs(d) <= 3.4028234663852886e38 ? static_cast<float>(d) : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* v = Find(key);
    if (v == nullptr || !v->is_string()) {
        return std::string(defaultValue);
    }
    return v->get<std::string>();
}

void PrefsStore::SetInt(std::string_view key, int value) {
    if (CheckKey(key)) {
        values_[std::string(key)] = value;
        dirty_ = true;
    }
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    if (!CheckKey(key)) {
        return;
    }
    // JSON has no form for NaN or infinity, so they are stopped before they reach values_.
    if (!std::isfinite(value)) {
        Log::Warning("Prefs: refused non-finite float for '" + std::string(key) + "'");
        return;
    }
    // Widening to double is exact, so GetFloat gets the same float back.
    values_[std::string(key)] = static_cast<double>(value);
    dirty_ = true;
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (CheckKey(key)) {
        values_[std::string(key)] = std::string(value);
        dirty_ = true;
    }
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // Deleting an unknown key leaves dirty_ alone and so causes no write.
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void PrefsStore::DeleteAll() {
    if (!values_.empty()) {
        values_ = nlohmann::json::object();
        dirty_ = true;
    }
}

bool PrefsStore::Save() {
    // Tested before readOnly_, so a blocked store without changes still reports success.
    if (!dirty_ || file_.empty()) {
        return true;
    }
    if (readOnly_) {
        Log::Error("Prefs: not saving over " + file_.string() + ", which could not be set aside");
        return false;
    }
    // Invalid UTF-8 in a string would make the writer throw; it is stored with replacement characters.
    const std::string text = values_.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!DataFolder::WriteFileAtomic(file_, text)) {
        // dirty_ stays set after a failed write, so a later Save tries again.
        return false;
    }
    dirty_ = false;
    return true;
}

} // namespace eng
