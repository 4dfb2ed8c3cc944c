#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "game/framework/Singleton.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

// The game's sprite atlases (assets/atlases/<name>.json).
enum class Atlas : int {
    Atlas_Character = 0,
    Atlas_InGame = 1,
    Atlas_Seasonal = 2,
    Atlas_Sniper = 3,
    Atlas_UI_Common = 4,
    Atlas_UI_Dynamic = 5,
    Atlas_UI_DynamicShop = 6,
    Atlas_UI_HUD = 7,
    Atlas_UI_Info = 8,
    Atlas_UI_Manager = 9,
    Atlas_UI_Merge = 10,
    Atlas_UI_Seasonal = 11,
    Atlas_UI_Sniper = 12,
};

// Loads the sprite atlases through the asset service and hands out their sprites by name, cached per
// atlas after the first hit. A scene singleton.
class AtlasManager : public Singleton<AtlasManager> {
public:
    static constexpr int kAtlasCount = 13;
    static std::string_view AtlasName(Atlas atlas);

    // Forgets every sprite looked up so far.
    void Init();
    // Starts loading every atlas; each arrives on a later frame.
    void LoadAllAtlas();
    void LoadAtlas(Atlas atlas);
    // True when every atlas asked for has arrived (or failed to).
    bool IsLoadComplete() const;
    bool IsLoaded(Atlas atlas) const;

    // The sprite of that name from a loaded atlas; null when the atlas is not loaded or lacks it.
    eng::Sprite* GetSprite(Atlas atlas, std::string_view name);

protected:
    void OnDestroy() override;

private:
    struct Slot {
        eng::Ref<eng::SpriteAtlas> atlas;
        bool requested = false;
        bool arrived = false;
        std::unordered_map<std::string, eng::Ref<eng::Sprite>> cache;
        std::unordered_map<std::string, bool> reportedMissing;
    };
    void Arrived(int index, eng::SpriteAtlas* atlas);

    std::array<Slot, kAtlasCount> slots_;
};
