#pragma once
// Short-lived sprites thrown out in bursts or at a rate: sparks, dust, confetti. Each particle
// gets a lifetime, speed, size and colour picked from ranges with the engine's Random (so runs
// repeat), falls with gravity and fades and shrinks over its life.
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/drawable.hpp"

namespace engine {

struct Range {
    float min = 0.0f;
    float max = 0.0f;
};

class ParticleSystem : public Drawable {
  public:
    std::string sprite = "sprites/fx/dot.svg";
    float duration = 1.0f;  // seconds of one emission cycle
    bool loop = false;
    bool playOnStart = true;
    float rate = 0.0f;  // particles a second while playing
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };
    std::vector<Burst> bursts;
    int maxParticles = 256;

    Range lifetime{0.5f, 1.0f};
    Range speed{1.0f, 3.0f};
    Range size{0.2f, 0.4f};
    Range spin{0.0f, 0.0f};  // degrees a second
    Color colorA{};
    Color colorB{};  // each particle starts at a random mix of colorA and colorB
    Vec2 direction{0, 1};
    float spread = 360.0f;            // degrees around direction
    float shapeRadius = 0.0f;         // particles start inside this circle
    Vec2 gravity{0, 0};               // world units a second squared
    Color colorOverLife{1, 1, 1, 0};  // multiplies the colour at the end of life (from white)
    float sizeOverLife = 0.0f;        // size factor at the end of life (from 1)
    bool worldSpace = true;           // else particles move with the object
    /// Off for particles that a UI graphic draws (engine::ui::ParticleGraphic): the world's
    /// renderer then neither indexes nor draws them. Set before the object is first enabled.
    bool drawInWorld = true;

    /// A live particle as it is drawn now: its size and colour have had their change over life.
    struct ParticleView {
        Vec2 position;  // world units, or the object's local units without worldSpace
        float size = 0, angle = 0;
        Color color;
    };
    void VisitParticles(const std::function<void(const ParticleView&)>& visit) const;

    void Play();
    /// Stops emitting; live particles finish their lives.
    void Stop();
    /// Removes the live particles.
    void Clear();
    void Emit(int count);
    /// Every new particle starts in this colour.
    void SetStartColor(Color color) { colorA = colorB = color; }
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] bool IsAlive() const { return playing_ || !particles_.empty(); }
    [[nodiscard]] size_t ParticleCount() const { return particles_.size(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    [[nodiscard]] Rect WorldBounds() const override;
    void Draw(DrawContext& context) override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 1, angle = 0, spin = 0;
        Color color;
    };
    void Simulate(float dt);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    size_t nextBurst_ = 0;
    TextureRef texture_{0, {}, 0, 0};
    int pixels_ = 0;
};

}  // namespace engine
