/*
 * Checks and takes apart asset addresses as plain text, without touching the disk. The checks run
 * in a fixed order and the first rule broken supplies the reason, so "../a:b" is refused for its
 * dots. The two cutting helpers return views into the caller's text, which must outlive them.
 */
#include "engine/assets/AssetAddress.h"

namespace eng {

bool AssetAddress::IsAcceptable(std::string_view address, std::string* reason) {
    const auto refuse = [&](const char* why) {
        if (reason != nullptr) {
            *reason = why;
        }
        return false;
    };
    if (address.empty()) {
        return refuse("the address is empty");
    }
    if (address.front() == '/') {
        return refuse("an address may not start with '/'");
    }
    if (address.find("..") != std::string_view::npos) {
        return refuse("an address may not contain \"..\"");
    }
    if (address.find('\\') != std::string_view::npos) {
        return refuse("an address may not contain '\\'");
    }
    // A scheme ("file:", "http:") or a drive letter: addresses never name other places.
    if (address.find(':') != std::string_view::npos) {
        return refuse("an address may not name a scheme (':')");
    }
    for (const char c : address) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and
        // wrongly count as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return refuse("an address may not contain control characters");
        }
    }
    return true;
}

std::string_view AssetAddress::StripPrefix(std::string_view address, std::string_view prefix) {
    // An address equal to the prefix comes back whole, so the result is never empty unless the
    // address was.
    if (address.size() > prefix.size() && address.substr(0, prefix.size()) == prefix) {
        return address.substr(prefix.size());
    }
    return address;
}

std::string_view AssetAddress::LastSegment(std::string_view address) {
    const auto slash = address.rfind('/');
    return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

} // namespace eng
