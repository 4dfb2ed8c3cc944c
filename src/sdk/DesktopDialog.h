#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

#include <string>

namespace eng {
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace eng

// The plain frame the desktop stand-ins (store, sign-in, review) draw their dialogs in: a canvas above the
// game, a dim cover that takes every touch, a dark panel, and white labels and flat buttons on it.
namespace sdk::desktop_dialog {

struct Frame {
    // Destroying the root closes the dialog.
    eng::GameObject* root = nullptr;
    eng::GameObject* panel = nullptr;
};

Frame MakeFrame(const std::string& name, int sortingOrder, eng::Vector2 panelSize);
eng::RectTransform* Place(eng::GameObject* object, eng::Vector2 anchor, eng::Vector2 size);
eng::Text* Label(eng::GameObject* parent, const std::string& text, int size, eng::Vector2 anchor, eng::Vector2 box,
                 eng::Color colour = eng::Color(1, 1, 1, 1));
// A flat coloured button with its label centred on it.
eng::Button* MakeButton(eng::GameObject* parent, const std::string& name, eng::Vector2 anchor, eng::Vector2 size,
                        eng::Color colour, const std::string& text, int fontSize,
                        eng::Color textColour = eng::Color(1, 1, 1, 1));

} // namespace sdk::desktop_dialog
