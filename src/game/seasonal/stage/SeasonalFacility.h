#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace eng

// A building of the seasonal stage: locked, a box after its purchase (until tapped), then working. Its
// index is the row of the seasonal facility table; its anchors place the panels and the delivery stops.
class SeasonalFacilityUI;
class SeasonalStockUI;

class SeasonalFacility : public eng::Behaviour {
public:
    // ---- template fields
    int idx = 1;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::GameObject> obj_Active;
    eng::Ref<eng::GameObject> obj_Unlock;
    eng::Ref<eng::GameObject> obj_FxOpen;
    eng::Ref<eng::SpriteRenderer> sprite_LockIcon;
    eng::Ref<eng::GameObject> obj_LockReddot;
    eng::Ref<eng::Transform> tr_Pos_Currency;
    eng::Ref<eng::Transform> tr_Pos_Start;
    eng::Ref<eng::Transform> tr_Pos_Box;
    eng::Ref<eng::Transform> tr_Pos_UI;

    void Set();
    void LoadUI();
    void Redraw();
    void RedrawLockReddot();
    void RedrawStock();
    void OpenBox();
    void ShowBox();
    void PlayOpen();

    bool IsOpen() const { return isOpen; }
    bool IsBox() const { return isBox; }
    SeasonalFacilityUI* FacilityUI() const { return ui_Facility.Get(); }
    SeasonalStockUI* StockUI() const { return ui_Stock.Get(); }
    eng::Transform* Pos_Currency() const;
    eng::Transform* Pos_Start() const;
    eng::Transform* Pos_Box() const;
    eng::Transform* Pos_UI() const;
    eng::Transform* Pos_Lock() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Transform* Own() const;

    bool isOpen = false;
    bool isBox = false;
    eng::Vector3 activeScale{1.f, 1.f, 1.f};
    eng::CompositeDisposable disposable;
    eng::Ref<SeasonalFacilityUI> ui_Facility;
    eng::Ref<SeasonalStockUI> ui_Stock;
};
