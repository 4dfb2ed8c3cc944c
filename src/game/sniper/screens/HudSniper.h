/*
 * Declares the battle screen's widgets, which Serialize binds by name, and the calls that redraw
 * them. The screen keeps little state of its own: two original colour values taken at creation,
 * with everything else read from the game or passed in when a redraw is asked for.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The sniper battle's screen: scope and crosshair, the aim button, bullets, the reload gauge, the player's
// hit points, the counters, the hit flashes and the exit, options and aim-cancel buttons.
class HudSniper : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudSniper"};
    // Names the four scope corners; a hit's direction is given as one of them, and GetScopeImage
    // maps it to its image.
    enum class E_SCOPE_DIR : int { LT = 0, RT = 1, LB = 2, RB = 3 };
    // The tutorial that counts as a tutorial battle while it is active.
    static constexpr int kTutorialPlay = 12;
    static constexpr int kAimTarget = 29;

    eng::Ref<eng::Button> btn_GoMain;
    eng::Ref<eng::Button> btn_Option;
    eng::Ref<eng::Button> btn_AimCancel;
    eng::Ref<eng::CanvasGroup> canvasGroup_Aim;
    eng::Ref<eng::Image> img_Aim;
    eng::Ref<eng::GameObject> obj_Scope;
    eng::Ref<eng::GameObject> obj_Crosshair;
    eng::Ref<eng::Image> img_HitGlow;
    eng::Ref<eng::Image> img_Scope_LT;
    eng::Ref<eng::Image> img_Scope_RT;
    eng::Ref<eng::Image> img_Scope_LB;
    eng::Ref<eng::Image> img_Scope_RB;
    eng::Ref<eng::Image> img_Scope_Center;
    // In firing order of display: entry i is lit while more than i bullets are left.
    std::vector<eng::Ref<eng::GameObject>> list_Bullets;
    eng::Ref<eng::GameObject> obj_Reload;
    eng::Ref<eng::Slider> slider_Reload;
    eng::Ref<eng::GameObject> obj_PlayerHP;
    eng::Ref<eng::Slider> slider_PlayerHP;
    // The slower bar that follows slider_PlayerHP down after a loss.
    eng::Ref<eng::Slider> slider_PlayerHPEff;
    eng::Ref<eng::Text> text_EnemyCount;
    eng::Ref<eng::GameObject> obj_Hostage;
    eng::Ref<eng::Text> text_HostageCount;

    // Both values are replaced in OnCreate by those of the LT corner and the glow image; these
    // defaults remain only if the image is missing.
    eng::Color color_ScopeOrigin = eng::Color(0.f, 0.f, 0.f, 1.f);
    float alpha_HitGlowOrigin = 1.f;

    void ShowScope(bool show);
    eng::Vector2 GetAimScreenPos() const;
    void ShowReload(bool show);
    void SetReloadProgress(float value);
    void RedrawBullet();
    void RedrawPlayerHP();
    void RedrawEnemyCount(int dead, int total);
    void RedrawHostageCount(int dead);
    void SetPlayerDamageDir(E_SCOPE_DIR dir);
    void PlayHitGlow();
    void StopHitGlow();
    void ResetScopeColor();
    eng::Image* GetScopeImage(E_SCOPE_DIR dir) const;
    bool IsTutorialBattle() const;
    void OnClick_GoMain();

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    bool IsAimingNow() const;
};
