#pragma once
// A spring-legged enemy that jumps in place over and over: each landing plays its landing
// animation, then its jump animation, then it jumps. Green boosters jump it higher, yellow towards
// the robot, purple sideways and away from the walls it hits. It faces the robot.
#include "game/enemies/enemy.hpp"

namespace engine {
class CircleCollider;
class CapsuleCollider;
}  // namespace engine

namespace game {

class JumperEnemy : public Enemy {
  public:
    engine::Handle<engine::CircleCollider> headCollider;
    engine::Handle<engine::CapsuleCollider> bodyCollider;
    engine::RoutineId watingCo = 0;
    std::shared_ptr<engine::AudioClip> _spring;

    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Switch() override;
    void TryDie(bool isDashReason) override;

    /// Fits the colliders to the current picture.
    void HandleHead();
    [[nodiscard]] bool Landing() const { return waiting_; }
    void TryInstanceDeadBodyParts();

  protected:
    void Initialization() override;

  private:
    engine::Routine WaitForLanding();
    void StartLanding();
    bool waiting_ = false;
};

}  // namespace game
