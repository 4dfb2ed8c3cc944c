#pragma once

namespace eng {

// Which clock drives an Animator or Animation. Numbered like the phone engine's, so template data carries
// over (its physics mode is not supported).
enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

} // namespace eng
