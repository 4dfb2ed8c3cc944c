#pragma once

#include "engine/ui/Text.h"

// A touch surface: a text graphic with nothing to show, which takes raycasts.
class TouchArea : public eng::Text {};
