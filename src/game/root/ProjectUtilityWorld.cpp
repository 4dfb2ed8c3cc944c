/*
 * Links game code to the running world: it converts points between world and canvas, moves and
 * shakes the camera, plays feedback effects and leads the player to the gem shop. Most functions
 * start from the GameRoot, take the current mode, its camera or the EffectSystem from it, and
 * quietly do nothing or give a fallback when one is missing. CostGoToShop differs: it calls
 * Root(), which stops the program without a root. Effects share one pattern, in which text and
 * icon are prepared first and a set-up lambda passes them to the effect that MultiPlay provides.
 */
#include "game/root/ProjectUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ModeCamera.h"
#include "game/root/ProjectUtilityLookups.h"
#include "game/root/Root.h"
#include "game/root/ScreenRequests.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>
#include <cmath>
#include <utility>

using project_utility::Data;

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// A focus size that keeps the camera's zoom.
constexpr float kKeepZoom = -1.f;
// The camera shake: shakes per second and how far each may turn from the last (degrees).
constexpr int kShakeVibrato = 5;
constexpr float kShakeRandomness = 90.f;
// Shorter pulses can't be felt on most phones.
constexpr int kMinVibrateMilliseconds = 50;

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The world, the camera and the UI

namespace {

// The world look-ups answer "none" without a root: worlds made on their own and tools ask them too.
InGameMode* CurrentMode() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->InGameSystem().CurInGame.Get() : nullptr;
}

// The camera of the running mode, which need not be the engine's main camera that worldToUISpace
// and uiToWorldSpace fall back on.
eng::Camera* ModeCamera() {
    InGameMode* mode = CurrentMode();
    return mode != nullptr ? mode->MainCamera() : nullptr;
}

eng::Vector2 ScreenSize() {
    eng::Engine* engine = eng::Engine::Current();
    // Without an engine the size is 0 by 0, so IsInMainCameraScreen turns down every point except
    // one exactly at the screen's origin.
    const eng::Vector2Int size =
        engine != nullptr ? engine->Service<eng::RenderService>().ScreenSize() : eng::Vector2Int{0, 0};
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

EffectSystem* Effects() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->EffectSystem() : nullptr;
}

} // namespace

// Finds the pan and zoom control in the two places it may sit: under the mode's own object, or on
// the object of its camera. The first place wins if both have one. A null mode gives null, which
// SetCameraFocus relies on.
PanAndZoom* project_utility::ModeCameraController(InGameMode* mode) {
    if (mode == nullptr) {
        return nullptr;
    }
    if (auto* controller = mode->gameObject()->GetComponentInChildren<PanAndZoom>(true)) {
        return controller;
    }
    eng::Camera* camera = mode->MainCamera();
    return camera != nullptr ? camera->gameObject()->GetComponent<PanAndZoom>() : nullptr;
}

InGameBase* ProjectUtility::GetIngameBase() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? root->InGameSystem().GetInGame<InGameBase>() : nullptr;
}

InGameBaseStage* ProjectUtility::GetIngameStage() {
    InGameBase* world = GetIngameBase();
    return world != nullptr ? world->Stage() : nullptr;
}

// Gives the world position of the spot on the main canvas that covers a point of the game world.
// The way there is world point, screen point, point local to the canvas, and back out through the
// canvas transform, so the result suits Position and not a local position.
eng::Vector3 ProjectUtility::worldToUISpace(eng::Vector3 worldPos) {
    GameRoot* root = GameRoot::Instance();
    eng::Camera* camera = eng::Camera::main();
    eng::RectTransform* canvas = root != nullptr ? root->GetMainCanvasTR() : nullptr;
    // The input comes back unchanged when there is no camera or canvas, so the caller can't tell
    // this from a converted point.
    if (camera == nullptr || canvas == nullptr) {
        return worldPos;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    eng::Vector2 local;
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {screen.x, screen.y}, nullptr, local);
    // A local z of 0 puts the result in the canvas's own plane, whatever depth the world point
    // had.
    return canvas->TransformPoint({local.x, local.y, 0.f});
}

// Unlike worldToUISpace, this stops at the point local to the given parent and looks through the
// running mode's camera. The parent must be a RectTransform; any other transform, or null, gives
// the default vector.
eng::Vector2 ProjectUtility::worldToLocalUISpace(eng::Transform* parentT, eng::Vector3 worldPos) {
    eng::Camera* camera = ModeCamera();
    auto* rect = dynamic_cast<eng::RectTransform*>(parentT);
    if (camera == nullptr || rect == nullptr) {
        return {};
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    eng::Vector2 local;
    eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
    return local;
}

eng::Vector3 ProjectUtility::uiToWorldSpace(eng::Vector3 uiPos, eng::Camera* worldCamera, float targetZ) {
    GameRoot* root = GameRoot::Instance();
    eng::Canvas* canvas = root != nullptr ? root->GetMainCanvas() : nullptr;
    // An overlay canvas is drawn without a camera, so null is passed for it; other canvases need
    // their own camera to turn the UI position into a screen point.
    const eng::Camera* uiCamera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                      ? canvas->worldCamera.Get()
                                      : nullptr;
    eng::Camera* camera = worldCamera != nullptr ? worldCamera : eng::Camera::main();
    if (camera == nullptr) {
        return uiPos;
    }
    const eng::Vector2 screen = eng::RectTransformUtility::WorldToScreenPoint(uiCamera, uiPos);
    // ScreenToWorldPoint needs the distance from the camera: with the camera at z -10 and a target
    // plane at z 0 it is 10. This takes the distance along z, so it fits a camera that looks along
    // that axis.
    const float depth = std::abs(camera->transform()->Position().z - targetZ);
    eng::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    // Puts the point exactly on the wanted plane, free of any rounding from the conversion.
    world.z = targetZ;
    return world;
}

// Tests against the camera's rectangle in world units, which only an orthographic camera has, so
// any other kind answers false. A positive margin shrinks the rectangle and a negative one widens
// it. The z of the point plays no part.
bool ProjectUtility::IsWorldPosInCameraView(eng::Vector3 worldPos, float margin) {
    eng::Camera* camera = ModeCamera();
    if (camera == nullptr || !camera->orthographic) {
        return false;
    }
    // The orthographic size is half the view's height: with size 5, aspect 2, a margin of 1 and
    // the camera at the origin, x may run from -9 to 9 and y from -4 to 4, edges included.
    const float h = camera->orthographicSize;
    const float w = h * camera->aspect();
    const eng::Vector3 c = camera->transform()->Position();
    return c.x - w + margin <= worldPos.x && worldPos.x <= c.x + w - margin && c.y - h + margin <= worldPos.y &&
           worldPos.y <= c.y + h - margin;
}

// Tests in screen pixels instead of world units, so unlike IsWorldPosInCameraView it doesn't need
// an orthographic camera.
bool ProjectUtility::IsInMainCameraScreen(eng::Vector3 worldPos) {
    eng::Camera* camera = ModeCamera();
    if (camera == nullptr) {
        return false;
    }
    const eng::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    const eng::Vector2 size = ScreenSize();
    return screen.x >= 0.f && screen.x <= size.x && screen.y >= 0.f && screen.y <= size.y;
}

void ProjectUtility::SetCameraFocus(eng::Vector3 targetPos, float focusSize, std::function<void()> endCB) {
    InGameBase* world = GetIngameBase();
    PanAndZoom* controller = project_utility::ModeCameraController(world);
    if (controller == nullptr) {
        return;
    }
    // The world can't be null here, since ModeCameraController finds no controller for a null
    // mode. The exact float comparison is meant for callers that pass the -1 mark itself, not a
    // computed size.
    if (focusSize == kKeepZoom) {
        eng::Camera* camera = world->MainCamera();
        focusSize = camera != nullptr ? camera->orthographicSize : focusSize;
    }
    controller->FocusPosition(targetPos, focusSize, true, std::move(endCB), 0.f);
}

// Moves the camera to the point where the facility's unlock UI sits, leaving merge mode first if
// it is on.
void ProjectUtility::SetFacilityFocus(int facilityIdx, float focusSize, std::function<void()> endCB) {
    InGameBaseStage* stage = GetIngameStage();
    Facility_Base* facility = stage != nullptr ? stage->GetFacility(facilityIdx) : nullptr;
    const Facility_BaseLink* link = facility != nullptr ? facility->baseLink.Get() : nullptr;
    // Without the stage or the facility the caller still hears the end.
    if (link == nullptr || !link->tr_Pos_UnlockUI) {
        // Calling an empty std::function throws, so the callback is tested first.
        if (endCB) {
            endCB();
        }
        return;
    }
    // A facility of the running world was found, so the root is there.
    if (MergeSystem& merge = Root().MergeSystem(); merge.IsMergeMode.Value()) {
        merge.SetMergeMode(false, false, false);
    }
    // The callback is moved on to SetCameraFocus, so it must not be used after this line.
    SetCameraFocus(link->tr_Pos_UnlockUI->Position(), focusSize, std::move(endCB));
}

void ProjectUtility::CameraShake(float duration, float strength) {
    InGameBase* world = GetIngameBase();
    eng::Camera* camera = world != nullptr ? world->MainCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    eng::Transform* transform = camera->transform();
    // A glide or an earlier shake would fight this one: finish them where they were going.
    eng::DOKill(transform, true);
    // Read after the kill on purpose: taken earlier, it would be a spot in the middle of a glide
    // or shake, and the camera would be put back there at the end.
    const eng::Vector3 rest = transform->Position();
    // The shake outlives this call, and the world may take its camera away before it ends. The
    // callback therefore keeps a Ref and checks it, not the raw pointer.
    eng::Ref<eng::Transform> target(transform);
    eng::DOShakePosition(transform, duration, strength, kShakeVibrato, kShakeRandomness, false, true)
        .OnComplete([target, rest] {
            // Sets the exact starting position again, so repeated shakes can't leave the camera a
            // little further off each time.
            if (eng::Transform* t = target.Get()) {
                t->SetPosition(rest);
            }
        });
}

void ProjectUtility::Vibrate(VostrandNative::E_VibrateIntensity intensity, int milliseconds) {
    // The player's own vibration setting decides, and without loaded player data the phone stays
    // still.
    UserDataSystem* data = Data();
    if (data == nullptr || !data->Vib) {
        return;
    }
    VostrandNative::Vibrate(intensity, std::max(milliseconds, kMinVibrateMilliseconds));
}

void ProjectUtility::SlowGraphic(bool isOn) {
    UserDataSystem* data = Data();
    if (data == nullptr) {
        return;
    }
    // The frame rate stays at 60 either way: the window loop paces itself, so there is nothing to set here.
    data->SlowGraphic = isOn;
    data->Save(true);
}

// ---------------------------------------------------------------------------------------------------------------
// Feedback effects

std::string ProjectUtility::MoneyEffectText(CurrencyID currencyID, const eng::BigInteger& moneyValue, bool withSign) {
    std::string text;
    if (withSign) {
        // The sign is written by hand and the amount formatted from its absolute value, so a loss
        // of 1500 gets a single minus. Zero isn't negative and so gets a plus.
        text = moneyValue.IsNegative() ? "-" : "+";
        text += VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger::Abs(moneyValue), true);
    } else {
        text = VsUtility::CalculateMoneyToStringKMBT(moneyValue, true);
    }
    // Cohesion is a share of its cap of 100.
    if (currencyID == CurrencyID::Cohesion) {
        text += '%';
    }
    return text;
}

// Picks the icon and the signed text for the currency and leaves the rest to the overload below.
void ProjectUtility::ShowMoneyEffectUI(CurrencyID currencyID, const eng::BigInteger& moneyValue, eng::Vector3 pos,
                                       eng::Transform* followTrans, bool isParticleEff, float scale, bool isBuff) {
    ShowMoneyEffectUI(GetCurrencyIcon(currencyID), MoneyEffectText(currencyID, moneyValue, true), pos, followTrans,
                      isParticleEff, scale, isBuff);
}

void ProjectUtility::ShowMoneyEffectUI(eng::Sprite* icon, const std::string& strValue, eng::Vector3 pos,
                                       eng::Transform* followTrans, bool isParticleEff, float scale, bool isBuff) {
    EffectSystem* effects = Effects();
    // Money effects are dropped when they would start off screen. The currency and battle effects
    // below have no such test and play wherever they are started.
    if (effects == nullptr || !IsInMainCameraScreen(pos)) {
        return;
    }
    // The set-up lambda copies what it needs and holds the icon as a Ref, so it doesn't depend on
    // this call's arguments still being alive when it runs.
    eng::Ref<eng::Sprite> picture(icon);
    effects->MultiPlay<IconTextEffect>(
        pos, scale,
        [picture, strValue, isParticleEff, isBuff](IconTextEffect* effect) {
            effect->SetIconText(picture.Get(), strValue, isParticleEff);
            effect->SetBuff(isBuff);
        },
        followTrans);
}

void ProjectUtility::ShowCurrencyEffectUI(CurrencyID currencyID, const eng::BigInteger& moneyValue,
                                          eng::Vector3 startPos, float scale, float delay) {
    EffectSystem* effects = Effects();
    if (effects == nullptr) {
        return;
    }
    eng::Ref<eng::Sprite> picture(GetCurrencyIcon(currencyID));
    // Written without a plus sign, unlike the money effect, though a Cohesion amount still gets
    // its percent sign.
    const std::string text = MoneyEffectText(currencyID, moneyValue, false);
    // The delay goes to the effect itself through SetIconText; MultiPlay is told only where and
    // how large to play it.
    effects->MultiPlay<TextEffectUI_Currency>(startPos, scale, [picture, text, delay](TextEffectUI_Currency* effect) {
        effect->SetIconText(picture.Get(), text, delay);
    });
}

void ProjectUtility::ShowCurrencyEffectUIAni(CurrencyID currencyID, const eng::BigInteger& moneyValue,
                                             eng::Vector3 startPos, eng::Vector3 endPos, float scale, float delay,
                                             bool isAni) {
    ShowCurrencyEffectUIAni(GetCurrencyIcon(currencyID), MoneyEffectText(currencyID, moneyValue, false), startPos,
                            endPos, scale, delay, isAni);
}

// With isAni the effect is given both ends of the path from startPos to endPos; without it endPos
// is ignored and the call matches ShowCurrencyEffectUI, except that icon and text come ready-made.
void ProjectUtility::ShowCurrencyEffectUIAni(eng::Sprite* icon, const std::string& strValue, eng::Vector3 startPos,
                                             eng::Vector3 endPos, float scale, float delay, bool isAni) {
    EffectSystem* effects = Effects();
    if (effects == nullptr) {
        return;
    }
    eng::Ref<eng::Sprite> picture(icon);
    effects->MultiPlay<TextEffectUI_Currency>(
        startPos, scale, [picture, strValue, startPos, endPos, delay, isAni](TextEffectUI_Currency* effect) {
            if (isAni) {
                effect->SetIconTextAni(picture.Get(), strValue, delay, startPos, endPos);
            } else {
                effect->SetIconText(picture.Get(), strValue, delay);
            }
        });
}

void ProjectUtility::ShowBattleDamageText(const std::string& strValue, eng::Color color, eng::Vector3 startPos,
                                          float scale, float delay, bool isAni) {
    if (EffectSystem* effects = Effects()) {
        effects->MultiPlay<TextEffectUI_Battle>(startPos, scale,
                                                [strValue, color, delay, isAni](TextEffectUI_Battle* e) {
                                                    // Here isAni is passed through and the effect
                                                    // decides what it means, where the currency effect
                                                    // chooses between two methods.
                                                    e->SetTextAni_BattleDmg(strValue, color, delay, isAni);
                                                });
    }
}

void ProjectUtility::ShowBattleSkillIcon(eng::Sprite* icon, eng::Vector3 startPos, float scale, float delay,
                                         bool isAni) {
    if (EffectSystem* effects = Effects()) {
        eng::Ref<eng::Sprite> picture(icon);
        effects->MultiPlay<TextEffectUI_Battle_Skill>(startPos, scale,
                                                      [picture, delay, isAni](TextEffectUI_Battle_Skill* effect) {
                                                          effect->SetAni_SkillIcon(picture.Get(), delay, isAni);
                                                      });
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The way to the gem shop, which depends on the running mode

namespace {

// The toast with the warning icon.
constexpr int kWarningIcon = -1;

} // namespace

// Answers a purchase the player can't pay for. The toast and the way to a shop are independent,
// and the result reports each, so a caller can tell whether the player was told, sent somewhere,
// both or neither.
ProjectUtility::CostGoToShopResult ProjectUtility::CostGoToShop(CurrencyID currencyID, bool isToast, bool isGemOnly) {
    CostGoToShopResult result;
    GameRoot& root = Root();
    if (isToast) {
        const std::string text = GetToastCostText(currencyID);
        // Raised before a route is chosen, so the player gets the message even when no shop can be
        // opened.
        root.ScreenRequests().Raise(ToastRequest{"", text, kWarningIcon, 0.f});
        result.toast = true;
    }
    // Only missing gems take the seasonal way. Another currency, even during the seasonal stage,
    // goes on to the check for the main shop.
    if (currencyID == CurrencyID::Cash && root.InGameSystem().GetInGame<InGameSeasonal>() != nullptr) {
        // The seasonal stage sells gems on its own HUD's shop tab and never sends the player to the main shop.
        if (root.HudSystem().OpenSeasonalGemShop()) {
            result.route = ShopRoute::SeasonalShopTab;
        }
        // Returns even if the seasonal shop didn't open, leaving the route at its default and not
        // trying the main shop.
        return result;
    }
    // The main shop is offered only once it has been unlocked; before that the route keeps its
    // default. The page itself is opened by whoever handles the raised request.
    if (root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP)) {
        root.ScreenRequests().Raise(GemShopRequest{isGemOnly});
        result.route = ShopRoute::GemShopPage;
    }
    return result;
}
