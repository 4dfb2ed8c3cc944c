#pragma once

// Generic persistent records: a long value per key (absent = -1) and an int count per key (absent = 0).
// The member NAMES are the keys in the save file ("REV_1.5", "ABTest_8"): never rename one.
struct ConfigRecordKeys {
    enum class RecordKeys : int {
        None = 0,
    };
    enum class RecordCountKeys : int {
        None = 0,
    };
};
