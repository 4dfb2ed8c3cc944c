#include "game/battle/BattleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/battle/BattleCharacterUI.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleTile.h"
#include "game/battle/CharacterParts.h"
#include "game/battle/InGameBattleChar.h"
#include "game/battle/PopupBattle.h"
#include "game/battle/PopupBattleResult.h"
#include "game/battle/SignatureSkillFx.h"

void RegisterBattleComponents() {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<BattleManager>("BattleManager");
    registry.Register<BattleTile>("BattleTile");
    registry.Register<CharacterParts>("CharacterParts");
    registry.Register<InGameBattleChar>("InGameBattleChar");
    registry.Register<BattleCharacterUI>("BattleCharacterUI");
    registry.Register<PopupBattle>("PopupBattle");
    registry.Register<PopupBattleResult>("PopupBattleResult");
    registry.Register<SignatureSkillFx>("SignatureSkillFx");
}
