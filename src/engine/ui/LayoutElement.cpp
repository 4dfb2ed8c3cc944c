/*
 * Asks for a new layout whenever the stored sizes may count differently: on a change, on enabling
 * and disabling, and after the fields are serialized.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Fields.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UIService.h"

namespace eng {

RectTransform* LayoutElement::rectTransform() const {
    return FastCast<RectTransform>(transform());
}

void LayoutElement::SetDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

// SetDirty asks for an active, enabled component, so the rebuild is requested directly here,
// provided the UI service still exists.
void LayoutElement::OnDisable() {
    if (UIService::Find() != nullptr) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void LayoutElement::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("ignoreLayout", ignoreLayout_);
    fields.Field("minWidth", minWidth_);
    fields.Field("minHeight", minHeight_);
    fields.Field("preferredWidth", preferredWidth_);
    fields.Field("preferredHeight", preferredHeight_);
    fields.Field("flexibleWidth", flexibleWidth_);
    fields.Field("flexibleHeight", flexibleHeight_);
    fields.Field("layoutPriority", layoutPriority_);
    SetDirty();
}

} // namespace eng
