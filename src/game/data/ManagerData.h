#pragma once

// One collectible manager. Level 0 means not owned.
struct ManagerData {
    int Idx = 0;
    // Cards held.
    int Exp = 0;
    int Level = 0;
    bool Isnew = false;
    int Promote = 0;
};

// The recruit box.
struct ManagerBoxData {
    int Level = 1;
    int Exp = 0;
    int Totalopencount = 0;
};
