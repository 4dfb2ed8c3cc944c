/*
 * Enters the battle's components in the engine's registry, each as a pair of a concrete type and a
 * string, so that a type can be found from the text a template carries. The registry is a shared
 * instance, and this one function is the path by which the types included here reach it.
 */
#include "game/battle/BattleComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/battle/screens/Icon_Skill.h"
#include "game/battle/screens/Item_Enemy.h"
#include "game/battle/screens/Item_Enemy_Result.h"
#include "game/battle/screens/Item_Manager_Battle.h"
#include "game/battle/screens/Item_SignatureCutIn.h"
#include "game/battle/screens/Item_Stage.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/screens/PopupBattleSweep.h"
#include "game/battle/stage/BattleCharacterUI.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/BattleTile.h"
#include "game/battle/stage/CharacterParts.h"
#include "game/battle/stage/InGameBattleChar.h"
#include "game/battle/stage/SignatureSkillFx.h"

// In these calls each string is spelled like its class, but the two are separate: renaming a class
// does not change the key that templates use. A changed string would leave templates with the old
// name without a match.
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
    registry.Register<PopupBattleEntry>("PopupBattleEntry");
    registry.Register<Item_Enemy>("Item_Enemy");
    registry.Register<Item_Stage>("Item_Stage");
    registry.Register<Item_Manager_Battle>("Item_Manager_Battle");
    registry.Register<Item_Enemy_Result>("Item_Enemy_Result");
    registry.Register<PopupBattleSweep>("PopupBattleSweep");
    registry.Register<Item_SignatureCutIn>("Item_SignatureCutIn");
    registry.Register<Icon_Skill>("Icon_Skill");
}
