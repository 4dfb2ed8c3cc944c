#pragma once

struct FacilityData;

// Read-only look-ups of the current mode's facility records. Asking whether something is open or how far a
// facility got must not create records for facilities never touched: the record map's order is the order
// facilities are listed in (the offline income among them).
class FacilityRecords {
public:
    // The record, or null when the facility has none (or no save is loaded).
    static const FacilityData* Find(int idx);
    static bool IsOpen(int idx);
};
