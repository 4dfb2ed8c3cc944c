#pragma once

#include "game/root/ScreenRequests.h"

class GameRoot;

// The one place that knows which screen answers which request: opens it on the root's UI with the
// request's arguments, at once. The root's composition code subscribes it when the root is made.
void AnswerScreenRequest(GameRoot& root, const ScreenRequest& request);
