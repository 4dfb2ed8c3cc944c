#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/SortingClock.h"
#include "engine/render/SortingLayer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class RenderService;

// Sorts a whole subtree as one unit: every renderer below it takes the group's layer and order among
// the renderers outside, and keeps its own layer and order only among the group's members. Groups
// nest (up to three levels count).
class SortingGroup : public Behaviour {
public:
    SortingGroup();
    SortingGroup(const SortingGroup& other);
    ~SortingGroup() override;

    SortingOrderValue sortingOrder;

    const std::string& sortingLayerName() const { return layer_.Name(); }
    void SetSortingLayerName(std::string_view name) { layer_.SetName(name); }
    int sortingLayerID() const { return layer_.ID(); }
    void SetSortingLayerID(int id) { layer_.SetID(id); }
    int sortingLayerValue() const { return layer_.Value(); }

    void Serialize(Fields& f) override;

    uint64_t CreationSerial() const { return serial_; }

protected:
    void DestroyDeferred() override;

private:
    friend class RenderService;
    SortingLayerSlot layer_;
    uint64_t serial_ = 0;
    RenderService* service_ = nullptr;
};

} // namespace eng
