/*
 * Turns the particles of the system on the same object into world-space quads, once to measure
 * them and once to draw them. Both paths take their system from System() and their corners from
 * ParticleQuad, so the bounds enclose just what Draw submits. Nothing is cached between calls: the
 * quads follow the particle list and the transform as they are at that moment.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>

namespace eng {
namespace {

// Corners of one particle's quad in world space.
WorldQuad ParticleQuad(const Particle& p, bool local, const WorldFrame& frame) {
    const float h = p.size * 0.5f;
    const float a = p.rotation * Mathf::Deg2Rad;
    // The half size is folded into the sine and cosine, so ax and ay are the rotated half edges.
    // For size 2 at 90 degrees, ax is (0, 1) and ay is (-1, 0), which takes the first corner from
    // (-1, -1) to (1, -1).
    const float c = std::cos(a) * h;
    const float s = std::sin(a) * h;
    const Vector3 ax{c, s, 0.f};
    const Vector3 ay{-s, c, 0.f};
    const Vector3 offsets[4] = {-ax - ay, ax - ay, ax + ay, -ax + ay};
    WorldQuad q;
    for (int i = 0; i < 4; ++i) {
        const Vector3 v = p.position + offsets[i];
        // Local corners pass through the object's frame as a whole, not just the particle's
        // centre. The frame takes x and y; the particle's z is added to the world z as it is.
        q.corners[i] = local ? frame.Point(v.x, v.y) + Vector3(0.f, 0.f, v.z) : v;
    }
    return q;
}

} // namespace

// A non-null result holds at least one particle, which ComputeWorldBounds relies on to have set
// the bounds when it returns true.
const ParticleSystem* ParticleSystemRenderer::System() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    return ps != nullptr && !ps->uiParticle && ps->particleCount() > 0 ? ps : nullptr;
}

bool ParticleSystemRenderer::ComputeWorldBounds(Bounds& worldBounds) const {
    const ParticleSystem* ps = System();
    if (ps == nullptr || transform() == nullptr) {
        return false;
    }
    const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const WorldFrame frame = WorldFrame::Of(*transform());
    bool first = true;
    for (const Particle& p : ps->particles()) {
        const Bounds b = ParticleQuad(p, local, frame).bounds();
        // The first quad replaces whatever the caller passed in; extending it instead would mix an
        // unrelated box into the result.
        if (first) {
            worldBounds = b;
            first = false;
        } else {
            worldBounds.Encapsulate(b);
        }
    }
    return true;
}

void ParticleSystemRenderer::Draw(RenderContext& context) {
    const ParticleSystem* ps = System();
    if (ps == nullptr) {
        return;
    }
    const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const WorldFrame frame = WorldFrame::Of(*transform());
    const Color tint = MaterialTint();
    const bool gray = MaterialGrayscale();
    TextureId texture = 0;
    Rect uv{0.f, 0.f, 1.f, 1.f};
    // The texture and its UV are looked up once for the whole batch. Without a sprite, the id
    // stays 0 and the quads are plain.
    if (const Sprite* s = sprite_.Get()) {
        const TextureInfo info = s->Texture(context.Resources());
        texture = info.id;
        uv = s->UV(info);
    }
    for (const Particle& p : ps->particles()) {
        context.DrawWorldQuad(ParticleQuad(p, local, frame), texture, uv, p.CurrentColor(ps->fadeOut) * tint, false,
                              false, gray);
    }
}

void ParticleSystemRenderer::Serialize(Fields& f) {
    WorldRenderer::Serialize(f);
    f.Field("sprite", sprite_);
}

} // namespace eng
