#pragma once

#include "engine/core/Fields.h"
#include "engine/routine/Routine.h"
#include "game/tutorial/rules/TutorialFuncType.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/screens/TutorialEntity.h"

#include <string>

// A step that acts on the game or waits for a game condition: the lord's lines, waits for builds, levels and
// currencies, top-ups so the player can afford what is asked, the camera's zoom, the merge board's guides.
class TutorialEntityFunc : public TutorialEntity {
public:
    using FuncType = TutorialFuncType;
    static bool IsKnown(int func) { return IsKnownTutorialFunc(func); }

    TutorialEntityFunc() = default;
    TutorialEntityFunc(const TutorialEntityFunc& other)
        : TutorialEntity(other), Func(other.Func), targetIdx(other.targetIdx), targetValue(other.targetValue),
          isValue(other.isValue), stringParam(other.stringParam) {}

    FuncType Func = FuncType::ShowLordSpeechBubble;
    int targetIdx = -1;
    int targetValue = -1;
    bool isValue = false;
    std::string stringParam;

    void StartEntity() override;
    void Serialize(eng::Fields& f) override;

private:
    void Say();
    eng::Routine WaitThenSay(std::function<bool()> condition);
    eng::Routine SpeakWhenReady();
    eng::Routine FacilityLevel();
    eng::Routine FacilityCurrency();
    eng::Routine Cohesion100();
    eng::Routine BelieverAssigned(int before);
    eng::Routine MergeGuide();
    void SetCameraZoom();
    void FocusManagerHireFacility();
    void GoodsCharge(int facilityIdx);
    void MergeReset();
};

// The Altar scenario's two actions: top up Cohesion and the build cost, and wait out the build.
class TutorialEntityFunc_Altar : public TutorialEntity {
public:
    enum class FuncType : int { AltarBuild = 0, Goods_Charge = 1 };
    FuncType Func = FuncType::AltarBuild;

    void StartEntity() override;
    void Serialize(eng::Fields& f) override;

private:
    eng::Routine WaitBuild();
};

namespace tutorialsteps {
// Grants what the current mode lacks of a facility's build cost; nothing when it costs nothing or is paid.
void ChargeBuildCost(int facilityIdx);
// After a tutorial's tap on a build button: when the build did not start because the charged cost was spent
// in the meantime (the economy runs on under the dim), charges it again and presses the button once more.
void EnsureBuildStarted(int facilityIdx, TutorialIdent buildButton);
} // namespace tutorialsteps
