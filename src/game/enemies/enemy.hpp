#pragma once
// The base of every enemy. An enemy is a block with a body: force zones and springs push it, it
// takes pickups into its boosters (yellow gives each kind its attack, green higher jumps, purple
// more speed, red a shield from every death but a dash kill), it rides teleports, turns at turn
// markers, switches between its red and black form on the red-and-black button and turns into
// another enemy on a gear pickup. It dies to death blocks, spikes, bombs and red balls (ordinary
// kills) and to the dashing robot and lasers (dash kills); parts of its body fly off.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/i_entity.hpp"
#include "game/enemies/enemy_boosters.hpp"
#include "game/enemies/enemy_form.hpp"
#include "game/foundation/effects/frame_anim.hpp"
#include "game/player/player_parameters.hpp"

namespace engine {
class Rigidbody;
class Collider;
class Transform;
struct Collision;
}  // namespace engine

namespace game {

class Enemy : public BlockBehaviour, public IEntity {
  public:
    using BlockBehaviour::Change;
    using BlockBehaviour::Contact;

    /// Every live enemy.
    static inline std::vector<engine::Handle<Enemy>> enemies;

    std::function<void()> onNewFrame;
    EnemyBoosters boosters;
    const PlayerParameters* parameters = nullptr;
    engine::Handle<engine::Object> topPoinTr, bottomPointTr;
    float deltaY = 1.0f;
    engine::Vec2 topPoint, bottomPoint;
    bool canDie = true;
    float jumpForce = 0.0f;
    std::vector<engine::Template> deadBodyParts;
    engine::Template deadParticles;
    std::vector<FrameAnim> animations;
    engine::RoutineId animator = 0;
    engine::Handle<engine::SpriteRenderer> sr;
    engine::Handle<engine::Rigidbody> rigidbody;
    engine::Vec2 forceBlocks;
    engine::Vec2 jumpDir{0, 1};
    int jumpBonus = 0;
    engine::Vec2 lastVelocity;
    engine::Transform* player = nullptr;
    std::function<void()> onChangeDirection;
    engine::RoutineId _magnetCo = 0;
    std::shared_ptr<engine::AudioClip> _die, _teleport;
    const BlockTemplate* lightBlueGear_Template = nullptr;
    const BlockTemplate* darkBlueGear_Template = nullptr;
    Vector3 prevTeleportPos{-10000, 0, 0};
    float teleportCooldown = 0.0f;
    engine::Vec2 direction;
    int _direction = 1;
    std::string currentAnimationName;
    const EnemyForm* switchEntity = nullptr;

    void OnCreate() override;
    void Start() override;
    /// Red/black switch.
    void Change() override;

    // The enemy's own reactions, in their fixed order.
    void Spring(engine::Vec2 force) override;
    void OnStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    virtual void SpawnClone(const BlockTemplate* gear);
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    virtual void OnMagnetEnter();
    virtual void OnMagnetExit() {}
    virtual bool IsGrounded();
    virtual void Switch();
    /// Destroys the enemy with its sound and burst; runs once however often it is asked.
    virtual void Die();
    /// Kills the enemy when it can die and the cause gets past its red booster (a dash kill always
    /// does).
    virtual void TryDie(bool isDashReason);
    virtual void DiePart(const engine::Template& part, engine::Vec2 spawnPos, float spawnRot,
                         engine::Object*& out);

    void OnCollisionExit(const engine::Collision& collision) override;
    void Jump();
    void GlassBreak(BlockBehaviour& block);
    void PlayAnim(const std::string& name);
    [[nodiscard]] bool Dead() const { return dead_; }
    /// The shared initialisation, reached from outside for a clone.
    void Initialize() { Initialization(); }

    [[nodiscard]] float SpeedFactor() const;
    [[nodiscard]] bool Magnetised() const { return _magnetCo != 0; }
    [[nodiscard]] bool RendererVisible() const;

  protected:
    void OnDestroyed() override;
    /// TryDie for a kind that leaves pieces of its body: when the kill gets past the red booster
    /// (a dash kill always does), leaveParts runs, then the enemy dies.
    template <class LeaveParts>
    void DieLeavingParts(bool isDashReason, LeaveParts&& leaveParts) {
        if (Dead() || !canDie) return;
        if (!isDashReason && boosters.Get(Bonuses::Red) > 0) return;
        leaveParts();
        Die();
    }
    /// The enemy's own body collider, skipped by its casts.
    [[nodiscard]] bool IsSelf(const engine::Collider* collider) const;
    engine::Transform* FetchPlayer();

  private:
    engine::Routine Animate(FrameAnim anim);
    engine::Routine MagnetTimer();
    void TurnAt(BlockBehaviour& marker);
    /// Moving blocks carry the enemy (not flyers, not spikers).
    void Ride(BlockBehaviour& block);
    void Teleport(BlockBehaviour& teleport, bool& moved);
    /// A power-up touched: the enemy takes it as the robot would (gears, boosters).
    void PickUp(BlockType bonus);
    bool dead_ = false;
    bool cloned_ = false;
};

/// The enemy a collider belongs to, or nullptr.
Enemy* EnemyOf(const engine::Collider* collider);
/// The block a collider belongs to, or nullptr.
BlockBehaviour* BlockAt(const engine::Collider* collider);

}  // namespace game
