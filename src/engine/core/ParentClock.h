#pragma once

#include <cstdint>

namespace eng {

// Counts every move of an object to another parent, on one clock for every engine (main thread). What an
// object inherits from its ancestors (canvas groups, a canvas) can be cached against it: the cache keeps
// the count it was filled at and refills when the count moved.
uint64_t ParentChangeCount();

} // namespace eng
