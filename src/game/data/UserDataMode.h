#pragma once

#include "engine/base/DateTime.h"
#include "game/data/StageData.h"

#include <cstdint>

// The data of one game mode: reached as UserDataSystem::CurMode.
class IUserDataMode {
public:
    IUserDataMode() = default;
    IUserDataMode(const IUserDataMode&) = default;
    IUserDataMode(IUserDataMode&&) noexcept = default;
    IUserDataMode& operator=(IUserDataMode&&) noexcept = default;
    virtual ~IUserDataMode() = default;

    // The empty date when never recorded.
    eng::DateTime LastLoginTime;
    // Seconds played in this mode; -1 until the first tick.
    int64_t StagePlayTime = -1;
    ::StageData StageData;
};

// The main mode.
class UserDataMain : public IUserDataMode {
public:
    // The highest stage reached.
    int CurStageMax = 0;
};
