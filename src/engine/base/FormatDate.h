#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <string>
#include <string_view>

// The dates and durations of composite formatting (Format.h). Format.cpp is the only caller; tests go
// through Format.
namespace eng::detail {

// False (out untouched) when the pattern is malformed.
bool FormatDateTime(DateTime dt, std::string_view format, std::string& out);
bool FormatTimeSpan(TimeSpan span, std::string_view format, std::string& out);

} // namespace eng::detail
