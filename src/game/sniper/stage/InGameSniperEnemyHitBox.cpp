/*
 * Gives the hit box's object the tag that belongs to its hit type, and serializes the type and
 * part set in the template.
 */
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

const char* InGameSniperEnemyHitBox::TagOf(E_HIT_TYPE type) {
    switch (type) {
    case E_HIT_TYPE::HOSTAGE:
        return "SniperHostage";
    case E_HIT_TYPE::BOMB:
        return "SniperBomb";
    case E_HIT_TYPE::ENEMY:
    default:
        return "SniperEnemy";
    }
}

// The tag is written just when it differs, so an object already tagged right is left alone.
void InGameSniperEnemyHitBox::Awake() {
    if (eng::GameObject* object = gameObject(); object != nullptr && !object->CompareTag(TagOf(hitType))) {
        object->SetTag(TagOf(hitType));
    }
}

void InGameSniperEnemyHitBox::Serialize(eng::Fields& f) {
    f.Field("hitType", hitType);
    f.Field("part", part);
}
