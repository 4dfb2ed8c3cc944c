#pragma once

// The running mode. Also the key of the scene table and the type of the save store's LastMode.
enum class GameType : int {
    Main = 0,
    Sniper = 1,
    Seasonal = 2,
    None = 99,
};
