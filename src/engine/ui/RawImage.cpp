/*
 * Draws a texture into the graphic's rect, taking a run-time texture first and the image path
 * second.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Fields.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/UIDrawContext.h"

namespace eng {

void RawImage::Draw(UIDrawContext& context) const {
    const Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    const WorldFrame frame = WorldFrame::Of(*t);
    TextureId id = texture.id;
    if (id == 0 && !texturePath.empty()) {
        id = context.renderer.LoadTexture(texturePath).id;
        // A path that yields no texture draws a placeholder and stops. With neither texture nor
        // path, id stays 0 and the quad below is still drawn.
        if (id == 0) {
            context.DrawPlaceholder(frame, DrawRect(), texturePath, DrawColor(context));
            return;
        }
    }
    context.DrawLocalQuad(frame, DrawRect(), id, uvRect, DrawColor(context), IsGrayscale());
}

void RawImage::Serialize(Fields& fields) {
    Graphic::Serialize(fields);
    // The path is stored under the name "texture"; the run-time texture itself is not serialized.
    fields.Field("texture", texturePath);
    fields.Field("uvRect", uvRect);
}

} // namespace eng
