#pragma once

#include <string>
#include <vector>

// The daily timer. For now only the call the save load makes, recorded in Calls.
class TimerSystem {
public:
    // Takes the day boundary from the main mode's last login.
    void InitLastGameTime() { Calls.push_back("InitLastGameTime()"); }

    std::vector<std::string> Calls;
};
