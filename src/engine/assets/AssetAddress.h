#pragma once

#include <string>
#include <string_view>

namespace eng {

// Rules for the names data uses to point at assets. An address is a catalogue key ("UI/Popup/PopupSimple"),
// never a path: anything that could climb out of the assets folder or name another place is refused
// before the catalogue is even asked.
class AssetAddress {
public:
    // False, with the reason, for an empty address, one containing "..", a backslash, a control character
    // or a scheme ("file:", "http:"; any ':' at all), or one starting with '/'.
    static bool IsAcceptable(std::string_view address, std::string* reason = nullptr);

    // The address without a leading folder prefix (case-sensitive), or the address itself.
    static std::string_view StripPrefix(std::string_view address, std::string_view prefix);

    // The last '/'-separated segment ("UI/Popup/PopupSimple" -> "PopupSimple").
    static std::string_view LastSegment(std::string_view address);
};

} // namespace eng
