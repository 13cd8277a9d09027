/*
 * Keeps a list of live particles that Simulate emits, moves and removes once a frame, and that
 * Draw or VisitParticles reads. Play rewinds the cycle and sorts the bursts, because Simulate
 * walks them with a single index that only moves forward until the cycle restarts. Positions are
 * stored in world units or in the object's own space, depending on worldSpace, so WorldBounds and
 * Draw apply the object's pose only in the second case. That flag should therefore not change
 * while particles are alive.
 */
#include "engine/graphics/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.hpp"
#include "engine/graphics/pose.hpp"
#include "engine/graphics/sprite_texture.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/scene/engine.hpp"

namespace engine {
namespace {
// An empty or reversed range gives min without using up a random number, so widening a fixed range
// shifts the values picked after it.
float Pick(Random& random, Range r) {
    return r.max > r.min ? random.Range(r.min, r.max) : r.min;
}
Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    Simulate(0);  // a burst at time zero appears at once
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    MarkChanged();
}

void ParticleSystem::Start() {
    if (playOnStart) Play();
}

void ParticleSystem::OnEnable() {
    if (drawInWorld) Drawable::OnEnable();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
}

void ParticleSystem::VisitParticles(const std::function<void(const ParticleView&)>& visit) const {
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        visit({p.position, p.size * Lerp(1.0f, sizeOverLife, t), p.angle,
               Times(p.color, Lerp(Color{}, colorOverLife, t))});
    }
}

// Works whether or not the system is playing. Particles beyond maxParticles are dropped, not
// postponed: with 250 alive and a limit of 256, Emit(10) adds 6.
void ParticleSystem::Emit(int count) {
    Random& random = Engine::Current().GetRandom();
    Vec2 origin = worldSpace ? GetTransform().Position() : Vec2{};
    Vec2 dir = worldSpace ? GetTransform().TransformDirection(direction) : direction;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        float turn =
            spread >= 360.0f ? random.Range(0.0f, 360.0f) : random.Range(-spread * 0.5f, spread * 0.5f);
        Vec2 d = dir.Normalized().Rotated(turn);
        // A zero direction falls back to straight up, turned by the same angle.
        if (d.SqrLength() == 0) d = Vec2{0, 1}.Rotated(turn);
        // The square root spreads starts evenly by area instead of crowding the centre: a random
        // 0.25 lands at half the radius.
        float r = shapeRadius * std::sqrt(random.Value());
        p.position = origin + d * r;
        p.velocity = d * Pick(random, speed);
        // The lower limit keeps age / life from dividing by zero.
        p.life = std::max(1e-3f, Pick(random, lifetime));
        p.size = Pick(random, size);
        p.spin = Pick(random, spin);
        p.angle = random.Range(0.0f, 360.0f);
        p.color = Lerp(colorA, colorB, random.Value());
        particles_.push_back(p);
    }
    MarkChanged();
}

void ParticleSystem::Simulate(float dt) {
    if (playing_) {
        cycleTime_ += dt;
        // A long frame may pass several burst times, and each of them fires.
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
            Emit(bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // The fraction carries over between frames: 20 a second at 0.016 s adds 0.32, so the
        // fourth frame reaches 1.28, emits one and keeps 0.28.
        rateCarry_ += rate * dt;
        int n = static_cast<int>(rateCarry_);
        if (n > 0) {
            Emit(n);
            rateCarry_ -= static_cast<float>(n);
        }
        if (cycleTime_ >= duration) {
            if (loop) {
                // Subtracting keeps the overshoot, so cycles do not drift: 1.02 of a 1 s cycle
                // leaves 0.02.
                cycleTime_ -= duration;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    // Play's zero step ends here, after its bursts. On a normal step, particles emitted above are
    // aged and moved with the rest.
    if (particles_.empty() || dt == 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    // Removed after ageing, so the particles left for drawing have age below life.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    MarkChanged();
}

void ParticleSystem::OnFrame() {
    Simulate(Engine::Current().GetTime().deltaTime);
}

Rect ParticleSystem::WorldBounds() const {
    Vec2 at = GetTransform().Position();
    if (particles_.empty()) return {at.x, at.y, 0, 0};
    WorldPose pose = WorldPose::Of(GetTransform());
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f, big = 0;
    for (const Particle& p : particles_) {
        Vec2 w = worldSpace ? p.position : pose.Apply(p.position);
        x0 = std::min(x0, w.x);
        x1 = std::max(x1, w.x);
        y0 = std::min(y0, w.y);
        y1 = std::max(y1, w.y);
        big = std::max(big, p.size);
    }
    // A turned square reaches 0.707 of its side from its centre; 0.75 covers that, so size 0.4
    // pads by 0.3.
    big *= std::max(1.0f, sizeOverLife) * 0.75f;
    return {x0 - big, y0 - big, x1 - x0 + 2 * big, y1 - y0 + 2 * big};
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    float ppu = ctx.camera.PixelsPerUnit();
    // One raster, sized for the top of the size range at its largest factor, serves the whole
    // system.
    int px = SpritePixels(size.max * std::max(1.0f, sizeOverLife) * ppu);
    if (px != pixels_ || !ctx.textures.Current(texture_)) {
        texture_ = LoadSprite(ctx.textures, sprite, px, px);
        pixels_ = px;
    }
    if (!texture_.Valid()) return;
    WorldPose pose = WorldPose::Of(GetTransform());
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        float half = p.size * Lerp(1.0f, sizeOverLife, t) * 0.5f * ppu;
        // Too small to see, as when a particle shrinks towards nothing.
        if (half <= 0.05f) continue;
        Color c = Times(p.color, Lerp(Color{}, colorOverLife, t));
        // The pose moves only the centre; the object's scale and angle do not alter the quad's own
        // size or turn.
        Vec2 s = ctx.camera.WorldToScreen(worldSpace ? p.position : pose.Apply(p.position));
        Vec2 ax = Vec2{half, 0}.Rotated(-p.angle), ay = Vec2{0, half}.Rotated(-p.angle);
        Vec2 corners[4] = {s - ax - ay, s + ax - ay, s + ax + ay, s - ax + ay};
        ctx.list.AddQuad(texture_, corners, c);
    }
}

}  // namespace engine
