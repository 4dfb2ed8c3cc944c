#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// Starts a program with exactly these arguments (argv[0] is the program). True when it started.
using UrlLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Opens an https:// or mailto: address in the desktop's handler ("xdg-open <url>"), started with an
// argument vector and never through a shell, so nothing in the address is interpreted. Any other kind
// of address (file:, javascript:, plain http:, ...) is refused with a log line. True when launched.
bool OpenUrl(const std::string& url);
bool IsOpenableUrl(const std::string& url);

// Replaces the launcher (tests record the argument vector); an empty one restores posix_spawnp.
void SetUrlLauncher(UrlLauncher launcher);

} // namespace eng
