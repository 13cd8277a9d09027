#pragma once
// The base of the robot's movement states. The controller holds exactly one, forwards the frame,
// the physics step, the gestures and the contacts to it, and replaces it only through
// SetNewState, which makes a new state object for every change.
#include <functional>
#include <memory>

#include "engine/physics/collision.hpp"
#include "engine/scene/math.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/player/player_parameters.hpp"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class BlockBehaviour;
class PlayerController;

class PlayerState : public std::enable_shared_from_this<PlayerState> {
  public:
    PlayerState(PlayerController& player, const PlayerParameters& parameters);
    virtual ~PlayerState() = default;
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnTouchStart(engine::Vec2 /*position*/) {}
    virtual void OnTouch(float /*time*/, engine::Vec2 /*position*/) {}
    virtual void OnTouchEnd(engine::Vec2 /*position*/) {}
    virtual void OnTap(engine::Vec2 /*position*/) {}
    virtual void OnSwipe(Swipe /*swipe*/) {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// A jump always takes the robot into the air.
    virtual void OnJump();
    /// A solid contact began.
    virtual void OnBump(const engine::Collision& /*collision*/) {}
    /// A solid contact goes on.
    virtual void OnBumpStay(const engine::Collision& /*collision*/) {}
    /// A trigger was entered.
    virtual void OnOverlap(engine::Collider& /*other*/) {}
    /// The touch lies below the robot's centre.
    virtual bool IsValidJumpAngle(engine::Vec2 touch);
    /// Near-flat aims (within jumpBlindZoneDeg of the horizontal) are steepened to 15 degrees.
    virtual bool IsDirectionInBlindZone(engine::Vec2 direction);
    /// The steepened aim, or zero to keep the old one.
    virtual engine::Vec2 CalculateInBlindZone(engine::Vec2 direction);
    virtual bool CanSlideDash() { return _canSLideDash; }

  protected:
    [[nodiscard]] engine::Rigidbody& Rb() const;
    [[nodiscard]] engine::Vec2 Position() const;
    /// Runs fn after a delay of game time unless the robot is gone; this state lives until then.
    void After(float seconds, std::function<void()> fn);

    PlayerController& _player;
    const PlayerParameters& _parameters;
    bool _canSLideDash = false;
};

/// The unsigned angle in degrees between two directions; 0 when either is zero.
float UnsignedAngle(engine::Vec2 a, engine::Vec2 b);
/// A flight that is nearly level: within zoneDeg of the horizontal, but not exactly to the right.
bool IsFlatFlight(engine::Vec2 velocity, float zoneDeg);
/// The block of a collider's object, or null.
BlockBehaviour* BlockOf(engine::Collider* collider);
/// Down slopes, whose upper side the robot slides down (plain and ice).
bool IsDownSlope(const BlockBehaviour& block);

}  // namespace game
