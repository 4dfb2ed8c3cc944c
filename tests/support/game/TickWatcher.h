#pragma once

#include <string>
#include <vector>

class GameRoot;

namespace gametest {

// Puts a watcher in place of each system of root whose table name is in names: a copy of the system (or a
// new one, for a system that can't be copied) that writes its name into log whenever the one-second tick
// reaches it, and then ticks as the system does. A name without a row is a test failure.
void WatchTicks(GameRoot& root, const std::vector<std::string>& names, std::vector<std::string>& log);

} // namespace gametest
