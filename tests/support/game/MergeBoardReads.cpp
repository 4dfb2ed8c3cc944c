/*
 * Turns world positions into screen points and feeds them to the harness as drags. The running
 * mode's camera is used, or the main camera when no root or mode exists. A missing camera, board
 * or cell records a test failure and still returns a value, so the calling test runs on.
 */
#include "MergeBoardReads.h"

#include "GameHarness.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

#include <gtest/gtest.h>

namespace gametest {

eng::Vector2 ScreenPointOf(GameHarness& /*game*/, eng::Vector3 worldPosition) {
    GameRoot* root = GameRoot::Instance();
    InGameMode* mode = root != nullptr ? root->InGameSystem().CurInGame.Get() : nullptr;
    eng::Camera* camera = mode != nullptr ? mode->MainCamera() : eng::Camera::main();
    if (camera == nullptr) {
        ADD_FAILURE() << "no camera to look at the world through";
        return {};
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    return {screen.x, screen.y};
}

void DragWorld(GameHarness& game, eng::Vector3 from, eng::Vector3 to, int frames) {
    // Both ends are projected before the drag starts, so a camera that moves during it does not
    // shift them.
    game.Drag(ScreenPointOf(game, from), ScreenPointOf(game, to), frames);
}

eng::Vector3 MergeTilePosition(eng::Vector3 fallback, int tileIdx) {
    GameRoot* root = GameRoot::Instance();
    MergeManager* board = root != nullptr ? root->MergeSystem().GetMergeManager() : nullptr;
    MergeTile* tile = board != nullptr ? board->GetTile(tileIdx) : nullptr;
    if (tile == nullptr) {
        ADD_FAILURE() << "the merge board has no cell " << tileIdx;
        // The caller's fallback comes back unchanged here, not the origin.
        return fallback;
    }
    return tile->transform()->Position();
}

} // namespace gametest
