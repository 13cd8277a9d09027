#pragma once
// A spring launches whatever lands in its zone fast enough: maxForce for an arrival at
// velForMaxForce or more, minForce from velForMinForce, nothing below (up and sideways springs
// judge the speed along their axis; others never launch on arrival). It compresses and springs
// back through frame animations whose frames also resize its solid body and move its zone; the
// zone is off from the touch until the spring is back. An upward spring bends its launch by the
// arrival's sideways motion and throws at the end of its compression; the others throw 20 ms
// after the touch. The robot keeps its speed and gets the push on top.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/effects/frame_anim.hpp"

namespace game {

class Spring : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;
    using CompleteHandler = std::function<void(const std::string&)>;

    std::vector<std::function<void()>> onNewFrame;
    std::vector<CompleteHandler> onComplete;
    float velForMinForce = 4.0f;
    float velForMaxForce = 8.0f;
    float minForce = 11.0f;
    float maxForce = 15.0f;
    float force = 0.0f;
    engine::Handle<engine::BoxCollider> bodyCollider;
    engine::Handle<engine::BoxCollider> forSpringCollider;
    engine::Vec2 direction{0, 1};
    /// "MaxSpring", "MinSpring", "MaxToDef", "MinToDef".
    std::vector<FrameAnim> animations;
    /// The drawn height (cells) of each frame sprite; the sprite stands on the spring's base.
    std::map<std::string, float> frameHeights;
    std::shared_ptr<engine::AudioClip> _spring;

    /// An arrival with the toucher's velocity.
    void Contact(engine::Vec2 velocity);
    void PlayAnim(const std::string& name);

    void Start() override;

  protected:
    // What sets the two kinds apart.
    virtual void Place();
    [[nodiscard]] virtual bool Deflects() const { return true; }
    [[nodiscard]] virtual bool ThrowsAfterCompression() const { return PointsUp(); }
    [[nodiscard]] virtual bool StopsTheRobot() const { return false; }

    [[nodiscard]] bool PointsUp() const;

  private:
    void SpringMax();
    void SpringMin();
    void Compress(float launch, const char* anim, void (Spring::*toDefault)(const std::string&));
    void TrySpring(const std::string& anim);
    void PlayMaxToDef(const std::string& anim);
    void PlayMinToDef(const std::string& anim);
    void BackToDefault(const char* anim);
    void OnNewFrameHandler();
    void ShowFrame(const std::string& sprite);
    engine::Routine Animate(FrameAnim animation);
    engine::Routine ApplyInTime(float seconds);
    engine::RoutineId animator = 0;
};

}  // namespace game
