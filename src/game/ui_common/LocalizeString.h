#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"

#include <string>
#include <vector>

// Fills its own text with the localised text of a key. Every label that has started is kept in one shared
// registry, walked on a language change and emptied when the next scene replaces the loaded one.
class LocalizeString : public eng::Behaviour, public ILocalizeRefresh {
public:
    LocalizeString() = default;
    LocalizeString(const LocalizeString& other) : eng::Behaviour(other), keyLocalize(other.keyLocalize) {}

    std::string keyLocalize = "str_error";

    void RefreshText() override;
    // Writes a text directly, bypassing the key.
    void SetText(const std::string& text);

    // The labels that have started since the last scene change (destroyed ones read null). The list
    // belongs to the running engine.
    static const std::vector<eng::Ref<LocalizeString>>& Localizelist();
    // The scene switch: every label of the released scene is forgotten at once.
    static void ClearLocalizelist();
    // The language change: refreshes every registered label that still exists.
    static void RefreshAll();

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;
};
