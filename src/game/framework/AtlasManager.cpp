/*
 * Keeps one slot per atlas, holding the load state, the loaded atlas and the sprites already
 * looked up. LoadAtlas marks a slot as requested and starts an asynchronous load, and Arrived
 * later completes the slot. GetSprite answers only from what has arrived and never starts a load,
 * so callers must load first and can poll IsLoadComplete. Destruction gives the loaded atlases
 * back to the asset service.
 */
#include "game/framework/AtlasManager.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"

namespace {

// Indexed by the Atlas enum's value, so the order must match it: 7 is Atlas_UI_HUD. A name left
// off the end would still compile, as an empty view.
constexpr std::string_view kNames[AtlasManager::kAtlasCount] = {
    "Atlas_Character",  "Atlas_InGame",         "Atlas_Seasonal",  "Atlas_Sniper",  "Atlas_UI_Common",
    "Atlas_UI_Dynamic", "Atlas_UI_DynamicShop", "Atlas_UI_HUD",    "Atlas_UI_Info", "Atlas_UI_Manager",
    "Atlas_UI_Merge",   "Atlas_UI_Seasonal",    "Atlas_UI_Sniper",
};

int IndexOf(Atlas atlas) {
    const int i = static_cast<int>(atlas);
    return i >= 0 && i < AtlasManager::kAtlasCount ? i : -1;
}

} // namespace

std::string_view AtlasManager::AtlasName(Atlas atlas) {
    const int i = IndexOf(atlas);
    return i >= 0 ? kNames[i] : std::string_view();
}

// Loaded atlases and request flags stay, so nothing is loaded again. Missing sprites may be
// reported once more.
void AtlasManager::Init() {
    for (Slot& slot : slots_) {
        slot.cache.clear();
        slot.reportedMissing.clear();
    }
}

void AtlasManager::LoadAllAtlas() {
    for (int i = 0; i < kAtlasCount; ++i) {
        LoadAtlas(static_cast<Atlas>(i));
    }
}

void AtlasManager::LoadAtlas(Atlas atlas) {
    const int index = IndexOf(atlas);
    if (index < 0) {
        eng::Log::Warning("[AtlasManager] no atlas number " + std::to_string(static_cast<int>(atlas)));
        return;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (slot.requested) {
        return;
    }
    // Set before the load starts, so a repeated call cannot start a second one.
    slot.requested = true;
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        // Nothing can arrive without an engine; marking it arrived keeps IsLoadComplete from
        // staying false forever.
        slot.arrived = true;
        return;
    }
    // The callback captures this, hence the binding to the manager's life.
    engine->Service<eng::AssetService>().LoadAssetAsync<eng::SpriteAtlas>(
        "Atlas/" + std::string(kNames[index]),
        eng::BindToLife(*this, [this, index](eng::SpriteAtlas* loaded) { Arrived(index, loaded); }));
}

void AtlasManager::Arrived(int index, eng::SpriteAtlas* atlas) {
    Slot& slot = slots_[static_cast<size_t>(index)];
    slot.arrived = true;
    slot.atlas = atlas;
    // Sprites cached from an earlier atlas must not outlive its replacement.
    slot.cache.clear();
}

bool AtlasManager::IsLoadComplete() const {
    for (const Slot& slot : slots_) {
        // Atlases never requested do not count, so the answer is true before any load. A failed
        // load also counts as arrived; IsLoaded tells the two apart.
        if (slot.requested && !slot.arrived) {
            return false;
        }
    }
    return true;
}

bool AtlasManager::IsLoaded(Atlas atlas) const {
    const int index = IndexOf(atlas);
    return index >= 0 && slots_[static_cast<size_t>(index)].atlas.Get() != nullptr;
}

eng::Sprite* AtlasManager::GetSprite(Atlas atlas, std::string_view name) {
    const int index = IndexOf(atlas);
    if (index < 0 || name.empty()) {
        return nullptr;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    eng::SpriteAtlas* loaded = slot.atlas.Get();
    if (loaded == nullptr) {
        return nullptr;
    }
    const std::string key(name);
    if (const auto hit = slot.cache.find(key); hit != slot.cache.end()) {
        // The cached reference can come back null once its sprite is gone; the entry is then
        // dropped and the sprite looked up again.
        if (eng::Sprite* sprite = hit->second.Get()) {
            return sprite;
        }
        slot.cache.erase(hit);
    }
    if (!loaded->HasSprite(name)) {
        // emplace succeeds only the first time for a name, so a sprite asked for repeatedly is
        // logged once.
        if (slot.reportedMissing.emplace(key, true).second) {
            eng::Log::Warning("[AtlasManager] " + std::string(kNames[index]) + " has no sprite " + key);
        }
        return nullptr;
    }
    eng::Sprite* sprite = loaded->GetSprite(name);
    slot.cache[key] = sprite;
    return sprite;
}

void AtlasManager::OnDestroy() {
    // The asset service keeps the atlases; our loads are given back so a new manager starts clean.
    if (eng::Engine* engine = eng::Engine::Current()) {
        if (auto* assets = engine->FindService<eng::AssetService>()) {
            for (Slot& slot : slots_) {
                if (eng::SpriteAtlas* atlas = slot.atlas.Get()) {
                    assets->Release(atlas);
                }
                slot.atlas = nullptr;
            }
        }
    }
}
