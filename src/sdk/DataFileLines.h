#pragma once

#include <string>
#include <string_view>

namespace sdk {

// Appends one line (a newline is added) to a file in the data folder. False when it can't be written;
// error then says why.
bool AppendDataFileLine(std::string_view fileName, std::string_view line, std::string& error);

} // namespace sdk
