/*
 * Draws the sniper battle's state and passes button presses on to the battle mode. Callers push
 * changes through the Show, Set and Redraw methods; bullets and hit points are read from
 * SniperSystem at that moment, while the counters arrive as arguments. OnCreate must run before
 * the first hit, since it records the scope and glow colours that later resets return to. Every
 * flash or trail kills the tween running on its widget before it starts another, so two never
 * drive the same value. Widget references are tested before use, so a missing one skips only its
 * own part.
 */
#include "game/sniper/screens/HudSniper.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/WidgetTweens.h"
#include "game/framework/Config.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PopupSimple.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>

namespace {

// Looked up on each call instead of being kept, and callers test for null because the battle may
// not be there when a button is pressed.
InGameSniper* Mode() {
    GameRoot& root = Root();
    return root.InGameSystem().GetInGame<InGameSniper>();
}

// Touches the object only when its state really changes, so redraws can call this freely. A
// missing object is ignored.
void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get(); o != nullptr && o->activeSelf() != active) {
        o->SetActive(active);
    }
}

// The same for a component: it switches the whole game object that carries it.
template <class T>
void SetActive(const eng::Ref<T>& component, bool active) {
    if (T* c = component.Get(); c != nullptr && c->gameObject()->activeSelf() != active) {
        c->gameObject()->SetActive(active);
    }
}

} // namespace

void HudSniper::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_GoMain", btn_GoMain);
    f.Field("btn_Option", btn_Option);
    f.Field("btn_AimCancel", btn_AimCancel);
    f.Field("canvasGroup_Aim", canvasGroup_Aim);
    f.Field("img_Aim", img_Aim);
    f.Field("obj_Scope", obj_Scope);
    f.Field("obj_Crosshair", obj_Crosshair);
    f.Field("img_HitGlow", img_HitGlow);
    f.Field("img_Scope_LT", img_Scope_LT);
    f.Field("img_Scope_RT", img_Scope_RT);
    f.Field("img_Scope_LB", img_Scope_LB);
    f.Field("img_Scope_RB", img_Scope_RB);
    f.Field("img_Scope_Center", img_Scope_Center);
    f.Field("list_Bullets", list_Bullets);
    f.Field("obj_Reload", obj_Reload);
    f.Field("slider_Reload", slider_Reload);
    f.Field("obj_PlayerHP", obj_PlayerHP);
    f.Field("slider_PlayerHP", slider_PlayerHP);
    f.Field("slider_PlayerHPEff", slider_PlayerHPEff);
    f.Field("text_EnemyCount", text_EnemyCount);
    f.Field("obj_Hostage", obj_Hostage);
    f.Field("text_HostageCount", text_HostageCount);
}

void HudSniper::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* b = btn_GoMain.Get()) {
        // The handler uses this screen, so it is bound to the screen's life. The two handlers
        // below capture nothing and need no such tie.
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_GoMain(); }));
    }
    if (eng::Button* b = btn_Option.Get()) {
        b->onClick.AddListener([] {
            GameRoot& root = Root();
            root.UISystem().OpenUI<PopupOption>();
        });
    }
    if (eng::Button* b = btn_AimCancel.Get()) {
        b->onClick.AddListener([] {
            if (InGameSniper* mode = Mode()) {
                mode->OnAimCancel();
            }
        });
    }
    // Must be read before any damage flash recolours the corner. The LT corner stands for all four
    // when the colours are reset.
    if (eng::Image* corner = img_Scope_LT.Get()) {
        color_ScopeOrigin = corner->color;
    }
    if (eng::Image* glow = img_HitGlow.Get()) {
        alpha_HitGlowOrigin = glow->color.a;
    }
    // Puts the screen into its resting state: no glow, scope closed, crosshair shown.
    StopHitGlow();
    ShowScope(false);
}

void HudSniper::OnShowBefore() {
    UIBase::OnShowBefore();
    // Asked on every show, so the same screen can serve a tutorial battle and then a normal one.
    // The tutorial hides the exit and options buttons.
    const bool tutorial = IsTutorialBattle();
    SetActive(btn_GoMain, !tutorial);
    SetActive(btn_Option, !tutorial);
    if (eng::Image* aim = img_Aim.Get()) {
        // The component is added only if the image has none, so showing the screen again doesn't
        // stack a second one.
        TutorialRegister* reg = aim->GetComponent<TutorialRegister>();
        if (reg == nullptr) {
            reg = aim->gameObject()->AddComponent<TutorialRegister>();
        }
        reg->AddData(kAimTarget);
    }
}

bool HudSniper::IsTutorialBattle() const {
    GameRoot& root = Root();
    return root.TutorialSystem().IsActive(kTutorialPlay);
}

bool HudSniper::IsAimingNow() const {
    InGameSniper* mode = Mode();
    return mode != nullptr && mode->IsAiming();
}

// Scope and crosshair are opposites: exactly one is meant to be visible. The exit button is hidden
// while the scope is open and stays hidden throughout a tutorial battle.
void HudSniper::ShowScope(bool show) {
    SetActive(obj_Scope, show);
    SetActive(obj_Crosshair, !show);
    if (eng::CanvasGroup* group = canvasGroup_Aim.Get()) {
        // Hidden through alpha, so the objects under the group stay active while the player aims.
        group->alpha = show ? 0.f : 1.f;
    }
    SetActive(btn_GoMain, !show && !IsTutorialBattle());
    // A flash left over from the last hit would otherwise carry on into the newly opened scope.
    // Closing the scope leaves running flashes alone.
    if (show) {
        ResetScopeColor();
        StopHitGlow();
    }
}

// Gives the scope centre in screen pixels. Without that image the middle of the main camera's view
// is used, so 1920 by 1080 gives 960, 540; without a camera too, the result is the zero vector.
eng::Vector2 HudSniper::GetAimScreenPos() const {
    const eng::Image* center = img_Scope_Center.Get();
    if (center == nullptr) {
        const eng::Camera* camera = eng::Camera::main();
        return camera != nullptr ? eng::Vector2{camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f}
                                 : eng::Vector2{};
    }
    // An overlay canvas already lies in screen space, so the conversion takes a null camera. Other
    // canvas modes need the camera that draws them.
    const eng::Canvas* canvas = center->GetComponentInParent<eng::Canvas>(true);
    const eng::Camera* camera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                    ? canvas->worldCamera.Get()
                                    : nullptr;
    return eng::RectTransformUtility::WorldToScreenPoint(camera, center->transform()->Position());
}

void HudSniper::ShowReload(bool show) {
    SetActive(obj_Reload, show);
    if (eng::Image* aim = img_Aim.Get()) {
        const Config* config = Config::Instance();
        // The grey material marks the aim button as out of use during a reload; an empty reference
        // takes it off again, and is also used when no config is loaded.
        aim->material.asset = show && config != nullptr ? config->ImgGrayMat : eng::Ref<eng::Material>();
    }
    // Starts the gauge at empty, so the end of the last reload doesn't show for a moment.
    if (show) {
        SetReloadProgress(0.f);
    }
}

void HudSniper::SetReloadProgress(float value) {
    if (eng::Slider* slider = slider_Reload.Get()) {
        slider->SetValue(std::clamp(value, 0.f, 1.f));
    }
}

// Icon i is lit while i is below the bullet count: with 3 bullets and 5 icons, 0 to 2 are shown
// and 3 and 4 hidden. Bullets beyond the number of icons have no mark.
void HudSniper::RedrawBullet() {
    GameRoot& root = Root();
    const int bullets = root.SniperSystem().CurBullet;
    for (size_t i = 0; i < list_Bullets.size(); ++i) {
        SetActive(list_Bullets[i], static_cast<int>(i) < bullets);
    }
}

void HudSniper::RedrawPlayerHP() {
    GameRoot& root = Root();
    const SniperSystem& sniper = root.SniperSystem();
    const int max = sniper.GetPlayerMaxHP();
    // Both sides are cast because int division would give 0 for any partial health. A maximum of 0
    // reads as an empty bar instead of dividing by zero.
    const float v = max > 0 ? static_cast<float>(sniper.PlayerHP) / static_cast<float>(max) : 0.f;
    if (eng::Slider* slider = slider_PlayerHP.Get()) {
        slider->SetValue(v);
    }
    if (eng::Slider* trail = slider_PlayerHPEff.Get()) {
        // A trail still falling from the last hit would fight with the value set below.
        eng::DOTween::Kill(trail);
        // On a heal the trail jumps along with the bar. On a loss it lags: from 0.8 to 0.6 it
        // holds for 0.3 s, then slides down in 0.4 s, which shows how much the hit took.
        if (v >= trail->value()) {
            trail->SetValue(v);
        } else {
            eng::DOTween::ToProperty<float>(
                trail, [](const eng::Slider& s) { return s.value(); }, [](eng::Slider& s, float x) { s.SetValue(x); },
                v, 0.4f)
                .SetDelay(0.3f)
                .SetEase(eng::Ease::OutQuad);
        }
    }
}

void HudSniper::RedrawEnemyCount(int dead, int total) {
    if (eng::Text* text = text_EnemyCount.Get()) {
        text->SetText(std::to_string(dead) + "/" + std::to_string(total));
    }
}

void HudSniper::RedrawHostageCount(int dead) {
    // The counter appears with the first dead hostage and disappears again when the count is back
    // at 0.
    SetActive(obj_Hostage, dead > 0);
    if (eng::Text* text = text_HostageCount.Get()) {
        text->SetText(std::to_string(dead));
    }
}

eng::Image* HudSniper::GetScopeImage(E_SCOPE_DIR dir) const {
    switch (dir) {
    case E_SCOPE_DIR::LT:
        return img_Scope_LT.Get();
    case E_SCOPE_DIR::RT:
        return img_Scope_RT.Get();
    case E_SCOPE_DIR::LB:
        return img_Scope_LB.Get();
    case E_SCOPE_DIR::RB:
        return img_Scope_RB.Get();
    }
    // Reached only by a value outside the enum; callers treat null as no corner.
    return nullptr;
}

void HudSniper::ResetScopeColor() {
    for (E_SCOPE_DIR dir : {E_SCOPE_DIR::LT, E_SCOPE_DIR::RT, E_SCOPE_DIR::LB, E_SCOPE_DIR::RB}) {
        if (eng::Image* corner = GetScopeImage(dir)) {
            // Killed first, or the running fade would overwrite the restored colour on its next
            // step.
            eng::DOTween::Kill(corner);
            corner->color = color_ScopeOrigin;
        }
    }
}

// Turns the corner on the hit's side red, holds it for 0.5 s and fades it to opaque black over
// another 0.5 s. A second hit on the same side restarts this from full red. The glow plays even
// when that corner has no image.
void HudSniper::SetPlayerDamageDir(E_SCOPE_DIR dir) {
    if (eng::Image* corner = GetScopeImage(dir)) {
        eng::DOTween::Kill(corner);
        corner->color = eng::Color(1.f, 0.f, 0.f, 1.f);
        eng::DOColor(corner, eng::Color(0.f, 0.f, 0.f, 1.f), 0.5f).SetDelay(0.5f).SetEase(eng::Ease::Linear);
    }
    PlayHitGlow();
}

void HudSniper::PlayHitGlow() {
    eng::Image* glow = img_HitGlow.Get();
    if (glow == nullptr) {
        return;
    }
    eng::DOTween::Kill(glow);
    glow->gameObject()->SetActive(true);
    // The last fade may have left the alpha at 0 or part way down, so each hit starts again from
    // the recorded value.
    glow->color.a = alpha_HitGlowOrigin;
    // The callback runs a second later and holds an engine reference instead of a raw pointer, so
    // it can test whether the image still exists.
    eng::Ref<eng::Image> ref(glow);
    eng::DOFade(glow, 0.f, 1.f).SetEase(eng::Ease::Linear).OnComplete([ref] {
        if (eng::Image* g = ref.Get()) {
            g->gameObject()->SetActive(false);
        }
    });
}

// Leaves the alpha wherever the fade stopped; PlayHitGlow sets it anew.
void HudSniper::StopHitGlow() {
    if (eng::Image* glow = img_HitGlow.Get()) {
        eng::DOTween::Kill(glow);
        glow->gameObject()->SetActive(false);
    }
}

// Asks before leaving. The confirm handler captures nothing and looks up root and mode when
// pressed, so it doesn't depend on this screen still being there.
void HudSniper::OnClick_GoMain() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupSimple>([](PopupSimple* popup) {
        popup->SetInfo(ProjectUtility::GetLocal("str_sniper_exit_warning"), ProjectUtility::GetLocal("str_exit"),
                       ProjectUtility::GetLocal("str_continue"),
                       [] {
                           GameRoot& r = Root();
                           // Popups are closed before the battle is left, and even when no sniper
                           // mode is found.
                           r.UISystem().ClosePopupAll();
                           if (InGameSniper* mode = Mode()) {
                               mode->ExitBattle(); // the ticket spent on the battle stays spent
                           }
                       },
                       {});
    });
}
