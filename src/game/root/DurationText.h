#pragma once

#include <string>

// The five ways the game writes a duration of whole seconds. Each unit is the number directly followed by
// its localised word ("5m"); two units are separated by one space. The words come in from the caller so the
// rules can be used (and checked) without the text table.
class DurationText {
public:
    struct UnitWords {
        std::string day;
        std::string hour;
        std::string minute;
        std::string second;
    };

    // The parts of a time span: days, then hours 0-23, minutes and seconds 0-59. A negative count has parts
    // that are zero or negative (-65 is -1 minute -5 seconds).
    struct Parts {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };
    static Parts Split(int totalSeconds);

    // At most two non-zero units, largest first, skipping zero units between them; empty for zero or less.
    static std::string Short(int seconds, const UnitWords& words);
    // Only the largest non-zero unit; negative counts as 0, which writes 0 seconds.
    static std::string Unit(int seconds, const UnitWords& words);
    // The largest non-zero unit and the next smaller one when that is not zero; negative counts as 0.
    static std::string Adjacent(int seconds, const UnitWords& words);
    // Always two adjacent units picked by size (days+hours, hours+minutes, minutes+seconds); not clamped.
    static std::string TwoDigit(int seconds, const UnitWords& words);
    // Every unit from the largest one reached down to seconds, zeros included; not clamped.
    static std::string Long(int seconds, const UnitWords& words);
};
