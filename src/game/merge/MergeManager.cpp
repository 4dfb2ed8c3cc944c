/*
 * Ties the board picture's visibility to this behaviour: enabling shows it, disabling hides it.
 * Init covers a start in the disabled state by hiding the picture then, and an unset board
 * reference is skipped throughout.
 */
#include "game/merge/MergeManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/merge/HudMerge.h"

void MergeManager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Board", obj_Board);
}

void MergeManager::Init() {
    // The board is drawn only while it is played.
    if (eng::GameObject* board = obj_Board.Get(); board != nullptr && !enabled()) {
        board->SetActive(false);
    }
}

void MergeManager::OnEnable() {
    if (eng::GameObject* board = obj_Board.Get()) {
        board->SetActive(true);
    }
}

void MergeManager::OnDisable() {
    if (eng::GameObject* board = obj_Board.Get()) {
        board->SetActive(false);
    }
}
