#pragma once

#include <string>
#include <vector>

// Facilities of the idle world. For now only the redraw the reward entry calls, recorded in Calls.
class FacilitySystem {
public:
    void RedrawAllFacilityUIArrow() { Calls.push_back("RedrawAllFacilityUIArrow()"); }

    std::vector<std::string> Calls;
};
