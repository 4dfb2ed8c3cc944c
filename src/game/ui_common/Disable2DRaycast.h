#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

// A template tool: switches off the raycast target of decorative images and texts under its object, so
// only what should take touches does. It removes itself at the first update of the running game.
class Disable2DRaycast : public eng::Behaviour {
public:
    Disable2DRaycast() = default;
    // What one instance switched off is its own to undo.
    Disable2DRaycast(const Disable2DRaycast& other) : eng::Behaviour(other) {}

    void SetRaycastDisable();
    void UndoRaycast();
    void RemoveComponent();

    const std::vector<eng::Ref<eng::Image>>& FoundImages() const { return list_FindImg; }
    const std::vector<eng::Ref<eng::Text>>& FoundTexts() const { return list_FindText; }

protected:
    void Start() override;

private:
    bool ShouldCollect(const eng::Image& image) const;

    std::vector<eng::Ref<eng::Image>> list_FindImg;
    std::vector<eng::Ref<eng::Text>> list_FindText;
};
