/*
 * Forwards each call to the store of whichever engine is current, looked up anew every time, so no
 * pointer outlives a change of engine here. When there is none, the calls fall back to defaults or
 * do nothing.
 */
#include "engine/platform/Prefs.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/PrefsService.h"

#include <atomic>

namespace eng {

PrefsStore* Prefs::Store() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        static std::atomic<bool> warned{false};
        // The exchange lets exactly one caller log, even when threads race. The flag belongs to
        // the process, so the warning doesn't return after a later engine has gone.
        if (!warned.exchange(true)) {
            Log::Warning("Prefs: used without an engine; reads give defaults and writes are dropped");
        }
        return nullptr;
    }
    // The first call for an engine also creates the store, which loads the file.
    return &engine->Service<PrefsService>().Store();
}

bool Prefs::HasKey(std::string_view key) {
    PrefsStore* s = Store();
    return s != nullptr && s->HasKey(key);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    PrefsStore* s = Store();
    return s != nullptr ? s->GetInt(key, defaultValue) : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsStore* s = Store();
    return s != nullptr ? s->GetFloat(key, defaultValue) : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsStore* s = Store();
    return s != nullptr ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* s = Store()) {
        s->SetInt(key, value);
    }
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (PrefsStore* s = Store()) {
        s->SetFloat(key, value);
    }
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* s = Store()) {
        s->SetString(key, value);
    }
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefsStore* s = Store()) {
        s->DeleteKey(key);
    }
}

void Prefs::DeleteAll() {
    if (PrefsStore* s = Store()) {
        s->DeleteAll();
    }
}

bool Prefs::Save() {
    PrefsStore* s = Store();
    // False without an engine, since nothing was saved.
    return s != nullptr && s->Save();
}

} // namespace eng
