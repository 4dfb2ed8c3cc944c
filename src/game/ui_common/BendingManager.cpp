/*
 * Pushes the bending settings to the render service's global shader state. Awake brings the amount
 * into range, sets both keywords and pushes the amount; Update pushes it again when it differs
 * from _prevAmount, the last one handled.
 */
#include "game/ui_common/BendingManager.h"

#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>
#include <limits>

void BendingManager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("enablePlanet", enablePlanet);
    f.Field("bendingAmount", bendingAmount);
}

void BendingManager::Awake() {
    // The negated range test also catches NaN, which fails both comparisons. NaN and the
    // infinities become 0.005, while a finite 0.5 is clamped to 0.1.
    if (!(bendingAmount >= kMinAmount && bendingAmount <= kMaxAmount)) {
        eng::Log::Warning("[BendingManager] a bending amount outside 0.005 to 0.1 was set; it is kept inside");
        bendingAmount = std::isfinite(bendingAmount) ? std::clamp(bendingAmount, kMinAmount, kMaxAmount) : kMinAmount;
    }
    if (eng::RenderService* render = eng::RenderService::Current()) {
        render->SetGlobalKeyword(BENDING_FEATURE, true);
        render->SetGlobalKeyword(PLANET_FEATURE, enablePlanet);
    }
    UpdateBendingAmount();
}

void BendingManager::Update() {
    if (std::fabs(_prevAmount - bendingAmount) > std::numeric_limits<float>::denorm_min()) {
        UpdateBendingAmount();
    }
}

void BendingManager::UpdateBendingAmount() {
    _prevAmount = bendingAmount;
    if (eng::RenderService* render = eng::RenderService::Current()) {
        render->SetGlobalFloat(BENDING_AMOUNT, bendingAmount);
    }
}
