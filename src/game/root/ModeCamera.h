#pragma once

class InGameMode;
class PanAndZoom;

namespace project_utility {

// A mode's camera controller: on the mode's objects or on its camera; none for no mode.
PanAndZoom* ModeCameraController(InGameMode* mode);

} // namespace project_utility
