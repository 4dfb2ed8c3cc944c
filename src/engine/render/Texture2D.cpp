/*
 * Ties a renderer's texture to an object's lifetime: the constructor notes the texture epoch, and
 * the destructor releases a non-zero id only if that epoch still holds and a RenderService exists.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/RenderService.h"

namespace eng {

Texture2D::Texture2D(int width, int height, TextureInfo texture)
    : Object("Texture2D"), width_(width), height_(height), texture_(texture), epoch_(RenderService::TextureEpoch()) {}

Texture2D::~Texture2D() {
    if (texture_.id == 0 || epoch_ != RenderService::TextureEpoch()) {
        return;
    }
    if (auto* service = Engine::FindCurrentService<RenderService>()) {
        service->ActiveRenderer().ReleaseTexture(texture_.id);
    }
}

} // namespace eng
