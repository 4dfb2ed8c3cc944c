#pragma once

class InGameMode;
class PanAndZoom;

// The tutorial's entities and their waits work the running mode's camera: the mode and the zoom limits a step's
// camera size is kept to (the controller is project_utility::ModeCameraController).
namespace tutorialsteps {

InGameMode* CurrentMode();
// A camera size from data kept to the controller's zoom limits (a size of 0 or less would break the
// camera's projections).
float ClampCameraSize(InGameMode* mode, float size);

} // namespace tutorialsteps
