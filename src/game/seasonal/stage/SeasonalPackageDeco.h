#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxCollider2D;
class GameObject;
} // namespace eng

// A decoration of the seasonal stage standing for a package: hidden until the package is offered,
// tappable (opens the purchase) while it is offered and unbought, opened once bought.
class SeasonalPackageDeco : public eng::Behaviour {
public:
    enum class E_STATE : int { NONE = 0, LOCK = 1, OPEN = 2 };

    // ---- template fields
    int shopIdx = 126;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::GameObject> obj_Open;
    eng::Ref<eng::GameObject> obj_UI;
    eng::Ref<eng::GameObject> obj_FxOpen;
    eng::Ref<eng::BoxCollider2D> col_Touch;

    int ShopIdx() const { return shopIdx; }
    E_STATE State() const { return state; }
    E_STATE GetState() const;
    void SetState(E_STATE value);
    void Redraw() { SetState(GetState()); }
    void RedrawCollider();
    bool IsWaitOpen() const { return state == E_STATE::LOCK && GetState() == E_STATE::OPEN; }
    void OnClickDeco();
    void PlayOpen();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    E_STATE state = E_STATE::NONE;
};
