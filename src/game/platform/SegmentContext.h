#pragma once

#include <string>

// What the user-segment request is built from.
struct SegmentContext {
    std::string country;
    std::string appVersion;
};
