/*
 * Shows the localized string for keyLocalize on the Text component of the same object. Start adds
 * the label to a registry shared through the engine and fills in its text; RefreshAll later
 * repeats the lookup for each registered label that still exists.
 */
#include "game/ui_common/LocalizeString.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/Tables.h"

#include <algorithm>

namespace {

// The shared registry lives with the engine, so a second engine (or a reload) starts with an empty one.
class LocalizeRegistry : public eng::EngineService {
public:
    std::vector<eng::Ref<LocalizeString>> labels;
};

} // namespace

const std::vector<eng::Ref<LocalizeString>>& LocalizeString::Localizelist() {
    if (const auto* registry = eng::Engine::FindCurrentService<LocalizeRegistry>()) {
        return registry->labels;
    }
    // The function returns a reference, so the empty fallback must outlive the call.
    static const std::vector<eng::Ref<LocalizeString>> kNone;
    return kNone;
}

void LocalizeString::ClearLocalizelist() {
    if (auto* registry = eng::Engine::FindCurrentService<LocalizeRegistry>()) {
        // Labels dropped here are no longer reached by RefreshAll, since only Start adds them.
        registry->labels.clear();
    }
}

void LocalizeString::RefreshAll() {
    // A copy: a refresh may start or destroy labels.
    const std::vector<eng::Ref<LocalizeString>> labels = Localizelist();
    for (const auto& label : labels) {
        if (LocalizeString* l = label.Get()) {
            l->RefreshText();
        }
    }
}

void LocalizeString::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("keyLocalize", keyLocalize);
}

void LocalizeString::Start() {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        return;
    }
    auto& labels = engine->Service<LocalizeRegistry>().labels;
    const eng::Ref<LocalizeString> self(this);
    // Keeps each label in the list once, so RefreshAll does not refresh it twice.
    if (std::find(labels.begin(), labels.end(), self) == labels.end()) {
        labels.push_back(self);
    }
    RefreshText();
}

void LocalizeString::RefreshText() {
    const Tables* tables = Tables::Instance();
    // Without tables the lookup still runs, with a null table.
    SetText(LocalizeExtention::GetString(tables != nullptr ? tables->GetTable<LocalizeData>() : nullptr, keyLocalize));
}

void LocalizeString::SetText(const std::string& text) {
    if (eng::Text* label = GetComponent<eng::Text>()) {
        label->SetText(text);
    }
}
