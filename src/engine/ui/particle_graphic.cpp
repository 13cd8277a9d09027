/*
 * Draws the particles of the system on this object as tinted, rotated quads around the centre of
 * the rectangle. They share one sprite texture, which is kept between draws together with its
 * pixel size and asset name, and is asked for again when the size or asset changes or the store no
 * longer holds it as current.
 */
#include "engine/ui/particle_graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

void ParticleGraphic::Draw(DrawContext& context) {
    lastDrawn_ = 0;
    RectTransform* rt = Area();
    ParticleSystem* system = GetObject().Get<ParticleSystem>();
    if (!rt || !system || system->ParticleCount() == 0 || !context.textures || color.a <= 0.0f) return;
    const float scale = rt->ScreenScale();
    // The raster fits the largest particle: size.max 20, sizeOverLife 1.5 and scale 2 give 60
    // pixels. A sizeOverLife below 1 counts as 1.
    const int px = std::max(
        1, static_cast<int>(std::lround(system->size.max * std::max(1.0f, system->sizeOverLife) * scale)));
    if (px != pixels_ || system->sprite != asset_ || !context.textures->Current(texture_)) {
        texture_ = context.textures->Svg(system->sprite, px, px);
        pixels_ = px;
        asset_ = system->sprite;
    }
    if (!texture_.Valid()) return;
    const Vec2 centre = rt->ScreenRect().Center();
    system->VisitParticles([&](const ParticleSystem::ParticleView& p) {
        const float half = p.size * 0.5f * scale;
        if (half <= 0.05f) return;
        const Color c{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, p.color.a * color.a};
        const Vec2 at = centre + p.position * scale;
        const Vec2 ax = Vec2{half, 0}.Rotated(p.angle), ay = Vec2{0, half}.Rotated(p.angle);
        Vec2 corners[4] = {at - ax - ay, at + ax - ay, at + ax + ay, at - ax + ay};
        context.list.AddQuad(texture_, corners, c);
        ++lastDrawn_;
    });
}

}  // namespace engine::ui
