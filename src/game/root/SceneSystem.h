#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/root/GameSystem.h"
#include "game/root/GameType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// Each game type plays in a scene of its own; this loads the scene of a type by address in place of the
// loaded ones (the root survives: it is kept across scene loads) and tidies up after the switch.
class SceneSystem : public GameSystem {
public:
    SceneSystem();

    // Loads the type's scene in place of the loaded scenes and runs callback once it is up; half a second
    // later the effects left over from the old scene are cleared. A type without an address, or a scene
    // that can't be built, changes nothing and never calls back.
    void ChangeScene(GameType type, std::function<void()> callback);
    // Unloads the scene loaded last, then runs callback (at once when none was loaded).
    void UnLoadScene(std::function<void()> callback);

    // The scene loaded last (null until the first load completes, or once it has been replaced).
    eng::Scene* CurLoadInstance() const;
    // The address of a type's scene, empty for a type without one.
    std::string ScenePath(GameType type) const;

    std::map<GameType, std::string> dicScenePath;

private:
    eng::Ref<eng::Scene> curLoadInstance_;
};
