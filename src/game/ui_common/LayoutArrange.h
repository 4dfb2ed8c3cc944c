#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"

// Drops the side padding of a row when the row's icon is hidden. Nothing puts the padding back when the
// icon shows again.
class LayoutArrange : public eng::Behaviour {
public:
    eng::Ref<eng::HorizontalLayoutGroup> layout;
    eng::Ref<eng::Image> icon;

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
};
