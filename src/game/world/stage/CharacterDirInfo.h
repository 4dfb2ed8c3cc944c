#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "game/world/stage/InGameCharacter.h"

// On a work position: the way a worker faces there.
class CharacterDirInfo : public eng::Component {
public:
    InGameCharacter::E_CHARACTER_DIR workDir = InGameCharacter::E_CHARACTER_DIR::Left;

    void Serialize(eng::Fields& f) override {
        eng::Component::Serialize(f);
        f.Field("workDir", workDir);
    }
};
