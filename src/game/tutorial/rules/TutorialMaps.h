#pragma once

#include <map>
#include <string>

// Each scenario key's template address (the cheat panel's test key has none).
const std::map<int, std::string>& TutorialTemplateAddresses();
