/*
 * Switches a building between its locked, boxed and working looks and keeps its two floating
 * panels in step with the seasonal system. Set is the entry point: it requests the panels,
 * subscribes to money and to this facility's stock, then redraws. The panels arrive through
 * callbacks that store them and draw again. Redraw copies the open state into isOpen, which the
 * lock badge and the panel anchor read, so it has to run after a purchase before either is right.
 */
#include "game/seasonal/stage/SeasonalFacility.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalStockUI.h"

namespace {

constexpr float kGrowTime = 0.35f;

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

} // namespace

void SeasonalFacility::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("idx", idx);
    f.Field("obj_Lock", obj_Lock);
    f.Field("obj_Active", obj_Active);
    f.Field("obj_Unlock", obj_Unlock);
    f.Field("obj_FxOpen", obj_FxOpen);
    f.Field("sprite_LockIcon", sprite_LockIcon);
    f.Field("obj_LockReddot", obj_LockReddot);
    f.Field("tr_Pos_Currency", tr_Pos_Currency);
    f.Field("tr_Pos_Start", tr_Pos_Start);
    f.Field("tr_Pos_Box", tr_Pos_Box);
    f.Field("tr_Pos_UI", tr_Pos_UI);
}

void SeasonalFacility::Awake() {
    // Keeps the template's scale before a tween can alter it. PlayOpen shrinks this object to zero
    // and needs the value to grow back to.
    if (eng::GameObject* active = obj_Active.Get()) {
        activeScale = active->transform()->LocalScale();
    }
}

void SeasonalFacility::OnDestroy() {
    disposable.Clear();
    if (SeasonalFacilityUI* panel = ui_Facility.Get()) {
        eng::Object::Destroy(panel->gameObject()); // the panels live under the world canvas, not the stage
    }
    if (SeasonalStockUI* stock = ui_Stock.Get()) {
        eng::Object::Destroy(stock->gameObject());
    }
}

eng::Transform* SeasonalFacility::Own() const {
    // The anchor getters are const but hand out a mutable transform, so the cast is made once here
    // for all their fallbacks.
    return const_cast<SeasonalFacility*>(this)->transform();
}

eng::Transform* SeasonalFacility::Pos_Currency() const {
    return tr_Pos_Currency.Get() != nullptr ? tr_Pos_Currency.Get() : Own();
}
eng::Transform* SeasonalFacility::Pos_Start() const {
    return tr_Pos_Start.Get() != nullptr ? tr_Pos_Start.Get() : Own();
}
eng::Transform* SeasonalFacility::Pos_Box() const {
    return tr_Pos_Box.Get() != nullptr ? tr_Pos_Box.Get() : Own();
}
eng::Transform* SeasonalFacility::Pos_UI() const {
    if (tr_Pos_UI.Get() != nullptr) {
        return tr_Pos_UI.Get();
    }
    // Without an anchor of its own the panel follows the look of the current state, so the result
    // changes when isOpen does.
    eng::GameObject* look = isOpen ? obj_Active.Get() : obj_Lock.Get();
    return look != nullptr ? look->transform() : Own();
}
eng::Transform* SeasonalFacility::Pos_Lock() const {
    return obj_Lock.Get() != nullptr ? obj_Lock->transform() : Own();
}

void SeasonalFacility::Set() {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr) {
        return;
    }
    if (eng::SpriteRenderer* icon = sprite_LockIcon.Get()) {
        if (eng::Sprite* sprite = seasons->GetFacilityIcon(idx)) {
            icon->SetSprite(sprite);
        }
    }
    LoadUI();
    // Ends the subscriptions of an earlier call, so one change does not run the same callback
    // twice.
    disposable.Clear();
    // The callbacks hold a Ref and test it on each call instead of capturing this, so a call that
    // comes after the building is gone does nothing.
    eng::Ref<SeasonalFacility> self(this);
    seasons->SubscribeCurrency(
        ConfigEnums::CurrencyID::Seasonal_Money,
        [self](const eng::BigInteger&) {
            if (SeasonalFacility* facility = self.Get()) {
                facility->RedrawLockReddot();
                if (SeasonalFacilityUI* panel = facility->ui_Facility.Get()) {
                    panel->RedrawReddot();
                }
            }
        },
        disposable, false);
    seasons->SubscribeFacilityStock(
        idx,
        [self](const eng::BigInteger&) {
            if (SeasonalFacility* facility = self.Get()) {
                facility->RedrawStock();
            }
        },
        disposable);
    Redraw();
}

void SeasonalFacility::LoadUI() {
    GameRoot& root = Root();
    eng::Ref<SeasonalFacility> self(this);
    root.UISystem().LoadFloatingUI<SeasonalFacilityUI>(
        [self](SeasonalFacilityUI* panel) {
            SeasonalFacility* facility = self.Get();
            if (facility == nullptr || panel == nullptr) {
                return;
            }
            facility->ui_Facility = panel;
            panel->Init(facility->Pos_UI(), true, false);
            panel->SetInfo(facility->idx);
            // The redraw at the end of Set may have run before this panel existed; this one gives
            // it the right visibility, hiding it while the building is locked or boxed.
            facility->Redraw();
        },
        false, 1.f);
    root.UISystem().LoadFloatingUI<SeasonalStockUI>(
        [self](SeasonalStockUI* panel) {
            SeasonalFacility* facility = self.Get();
            if (facility == nullptr || panel == nullptr) {
                return;
            }
            facility->ui_Stock = panel;
            panel->Init(facility->Pos_Currency(), true, false);
            facility->RedrawStock();
        },
        false, 1.f);
}

void SeasonalFacility::RedrawStock() {
    SeasonalSystem* seasons = Seasons();
    // Reads the stock from the system instead of taking the callback's value, so the subscription
    // and the panel's arrival can share this method. Before the panel arrives it does nothing.
    if (SeasonalStockUI* stock = ui_Stock.Get(); stock != nullptr && seasons != nullptr) {
        stock->SetStock(seasons->GetFacilityStock(idx));
    }
}

void SeasonalFacility::Redraw() {
    SeasonalSystem* seasons = Seasons();
    isOpen = seasons != nullptr && seasons->IsOpenFacility(idx);
    // At most one look shows at a time. Open with a box gives working = false, so only obj_Unlock
    // is active; open without a box shows obj_Active; a locked building shows obj_Lock whatever
    // isBox says.
    const bool working = isOpen && !isBox;
    if (eng::GameObject* lock = obj_Lock.Get()) {
        lock->SetActive(!isOpen);
    }
    if (eng::GameObject* active = obj_Active.Get()) {
        active->SetActive(working);
    }
    if (eng::GameObject* box = obj_Unlock.Get()) {
        box->SetActive(isOpen && isBox);
    }
    if (SeasonalFacilityUI* panel = ui_Facility.Get()) {
        panel->gameObject()->SetActive(working);
        if (working) {
            // Init is repeated because Pos_UI may have moved from the lock to the active look.
            // SetInfo with the same index keeps the running charge, so redrawing does not restart
            // a cycle.
            panel->Init(Pos_UI(), true, false);
            panel->SetInfo(idx);
        }
    }
    RedrawLockReddot();
}

void SeasonalFacility::RedrawLockReddot() {
    eng::GameObject* reddot = obj_LockReddot.Get();
    SeasonalSystem* seasons = Seasons();
    if (reddot == nullptr || seasons == nullptr) {
        return;
    }
    // Having exactly the price is enough: with 500 money and a price of 500 the badge lights.
    reddot->SetActive(!isOpen && seasons->GetCurrency(ConfigEnums::CurrencyID::Seasonal_Money) >=
                                     seasons->GetFacilityUnlockGold(idx));
}

void SeasonalFacility::OpenBox() {
    if (!isBox) {
        return;
    }
    // The flag is cleared before Redraw so that obj_Active is switched on, and only then does
    // PlayOpen animate it. The test above keeps a second call from replaying the opening.
    isBox = false;
    Redraw();
    PlayOpen();
}

void SeasonalFacility::ShowBox() {
    isBox = true;
    Redraw();
}

void SeasonalFacility::PlayOpen() {
    if (eng::GameObject* fx = obj_FxOpen.Get()) {
        // Switching the effect off and on restarts it even if it was still active from an earlier
        // opening.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    if (eng::GameObject* active = obj_Active.Get()) {
        eng::Transform* t = active->transform();
        // A tween still running on this transform would keep writing the scale, so it is killed
        // before the reset to zero. The link ends the new tween along with the object it scales.
        eng::DOKill(t);
        t->SetLocalScale(eng::Vector3::Zero());
        eng::DOScale(t, activeScale, kGrowTime).SetEase(eng::Ease::OutBack).SetLink(active);
    }
}
