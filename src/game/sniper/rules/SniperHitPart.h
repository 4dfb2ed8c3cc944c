#pragma once

// Where a shot landed on an enemy, a hostage or a barrel: the rules price the damage by it, the scene's hit
// boxes are tagged with it.
enum class SniperHitPart : int { Head = 0, Body = 1, Tail = 2 };
