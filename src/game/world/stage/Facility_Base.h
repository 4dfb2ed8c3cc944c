#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

#include <map>

class BuildUI;
class FacilityUI;
class Facility_BaseLink;
class InGameBeliever;
class InGameManager;
struct FacilityData;
struct Facility_InfoData;

namespace eng {
class Transform;
}

// One facility of the idle world's stage: the building believers work in. It binds the facility's saved
// record and design row, owns the work slots and the believers in them, shows the model variant and the
// markers of the facility's state (locked, waiting for its chapter, buildable, building, open), loads its
// floating panels, shows the manager figure and the manager slot's badges, and answers taps on the building.
// The rules (when it may be built, what it costs and yields, how many work in it) are FacilitySystem's.
//
// The record and the row are looked up by index each time: a record made for another facility, or a
// reloaded save, moves them.
class Facility_Base : public eng::Behaviour {
public:
    Facility_Base();
    Facility_Base(const Facility_Base& other);
    ~Facility_Base() override;

    // ---- template fields
    int idx = 0;
    eng::Ref<Facility_BaseLink> baseLink;

    // ---- accessors
    FacilityData* GetFacilityData() const;
    const Facility_InfoData* FacilityInfo() const;
    // What one round of work here yields, as a number: worked out once a frame, since every believer at the
    // slot machine reads it as its spin length every frame.
    float CurrencyValueThisFrame();
    ::FacilityUI* FacilityUI() const { return ui_facility.Get(); }
    ::BuildUI* BuildUI() const { return ui_build.Get(); }
    int EquipManagerIdx() const { return _equipManagerIdx; }
    InGameManager* Manager() const { return inGameManager.Get(); }

    // ---- work slots (ids 0 .. N-1, N the work positions)
    int GetWorkPosCount() const;
    // slotID modulo N; 0 for a negative slot or no positions.
    int ResolveWorkPosIndex(int slotID) const;
    // The facility's own position without work positions.
    eng::Vector3 GetWorkPos(int slotID) const;
    // Clamped to the currency positions, not wrapped.
    eng::Vector3 GetCurrencyPos(int slotID) const;
    int GetCurrencyPosCount() const;
    // Occupied slots.
    int GetBelieverCount() const;
    // The lowest empty slot, or one drawn at random; -1 when none.
    int GetWorkEmptySlotID(bool isRandomPos) const;
    // The believer at a slot, null when empty.
    InGameBeliever* GetWorkBeliever(int slotID) const;
    // Assigns a believer (or the stage's next ready one) to an empty slot.
    void AddBeliever(InGameBeliever* believer);
    // Sends one believer back to the Gate.
    void RemoveBeliever();
    // Frees the believer's slot here; the caller moves it on.
    void RemoveWorkBeliever(InGameBeliever* believer);
    // Moves a believer of this facility to a random empty slot.
    void ChangeWorkPosBeliever(InGameBeliever* believer);
    bool IsOpen() const;

    // ---- life and view
    // Saved counts make objects: a facility keeps at most its cap and the rest go back to the Gate's count.
    // The stage runs it for every facility before any sets up.
    void ReturnSurplusBelievers();
    virtual void Init();
    virtual void RedrawInfo();
    virtual void OpenFacility();
    void SetManager(int managerIdx, bool isAbilityUP);
    void RedrawManagerInfo();
    void Redraw_FacilityUI();
    void SetActive_FacilityUI(bool isShow);
    void Show_BuildUI(bool isShow);
    bool IsActiveBuildUI() const;
    void SetTouchAreaActive(bool isActive);
    // A tap on the open building: its panel (or the merge board, or the battle entry).
    void OnClick_Facility();
    void OnClick_Manager();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitCharacter();
    void LoadUI();
    void SubscribeChapter();
    // A tap on the building's touch area: the open facility's tap, else the build panel while it can be
    // built or builds.
    void OnTouchArea();
    static void SetActive(eng::GameObject* object, bool value);

    eng::Ref<::FacilityUI> ui_facility;
    eng::Ref<::BuildUI> ui_build;
    eng::CompositeDisposable compositeDisposable;
    eng::Ref<InGameManager> inGameManager;
    int _equipManagerIdx = -1;
    bool managerLoading_ = false;
    bool managerAbilityUp_ = false;
    std::map<int, eng::Ref<InGameBeliever>> dict_WorkBelievers;
    int touchListener_ = 0;
    int valueFrame_ = -1;
    int valueIdx_ = -1;
    float value_ = 0.f;
};
