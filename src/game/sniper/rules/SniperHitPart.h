#pragma once

// The part of a target a shot lands on; the damage rules read it, the stage's hit boxes carry it.
enum class SniperHitPart : int { Head = 0, Body = 1, Tail = 2 };
