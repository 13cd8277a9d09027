#pragma once
// A crawler creeps along surfaces under its own gravity, which always points to its feet: along
// a floor, a quarter turn up a wall it runs into, on along the wall and the ceiling, so that it
// goes round the inside of a room; it turns back where it cannot climb.
#include "game/enemies/enemy.hpp"

namespace engine {
class BoxCollider;
}

namespace game {

class SoundPlayer;

class BaseCrowler : public Enemy {
  public:
    float gravity = 9.81f;
    float speed = 1.5f;
    /// The body box used for the path test.
    engine::Handle<engine::BoxCollider> _bodyCollider;
    engine::Handle<SoundPlayer> _sound;
    bool canMove = true;
    bool rotating = false;
    float rotatingTime = 0.5f;
    bool grounded = false;

    void OnFrame() override;
    bool IsGrounded() override;
    void TryDie(bool isDashReason) override;

    void MoveC();
    [[nodiscard]] bool CanMove(engine::Vec2 dir) const;
    [[nodiscard]] engine::Vec2 GetBodySize() const;
    void Stick();
    void Rotate(float targetDegrees);
    void SwitchSprite();
    /// Turns over at once, so that its gravity carries it off its surface.
    void Fall();
    void DieParts();

  protected:
    /// Sets the way it goes from its placed rotation and stands it upright.
    void PlaceUpright();
    /// Presses the crawler to its surface with its own gravity.
    void PressDown();

  private:
    engine::Routine rotator(float targetDegrees, float duration);
};

}  // namespace game
