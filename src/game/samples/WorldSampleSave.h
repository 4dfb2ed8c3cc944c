#pragma once

#include "engine/base/DateTime.h"

class UserDataSystem;

// A mid-game idle world for trying things out and for tests: chapter 2, the Gate at level 6 with eight
// believers (three waiting at the Gate), a praying Chapel believer, one at the Sawmill, two at the Quarry
// and one at the Laboratory, the Creatures' first build an hour from its end, and empty stocks of guns and
// catnip: the Sawmill barely keeps up with the Quarry, which waits for it now and then.
class WorldSampleSave {
public:
    static constexpr int kBelievers = 8;
    static constexpr int kChapelBelievers = 1;
    static constexpr int kSawmillBelievers = 1;
    static constexpr int kQuarryBelievers = 2;
    static constexpr int kLaboratoryBelievers = 1;
    static constexpr int kGateLevel = 6;
    // The Creatures' first build, just started: its whole length.
    static constexpr double kCreaturesBuildSeconds = 600.0;

    // Puts the sample into loaded player data; now is the game clock's time.
    static void Fill(UserDataSystem& data, eng::DateTime now);
    // The same world with every mission of its chapter cleared: the chapter waits to be completed.
    static void FillChapterDone(UserDataSystem& data, eng::DateTime now);
};
