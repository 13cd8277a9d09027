/*
 * Turns physics callbacks into an enemy's reactions: the touched collider is resolved to its
 * block, and the block's type decides whether the enemy dies, is moved, takes a booster or passes
 * on a plain Contact. Entering and leaving zones keeps counts such as forceBlocks and jumpBonus,
 * which OnStep and Jump read later, so entries and exits must stay paired. OnFrame samples the
 * velocity and runs down the teleport cooldown that the trigger code relies on. TryDie filters a
 * kill and Die carries it out, after which dead_ makes the trigger handlers ignore further
 * contacts.
 */
#include "game/enemies/enemy.hpp"

#include <algorithm>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/blocks/sokoban.hpp"
#include "game/blocks/spring.hpp"
#include "game/blocks/tp_effect_controller.hpp"
#include "game/blocks/zone_count.hpp"
#include "game/enemies/ball.hpp"
#include "game/enemies/flyer_enemy.hpp"
#include "game/enemies/jumper_enemy.hpp"
#include "game/enemies/spiker_enemy.hpp"
#include "game/foundation/audio/audio_controller.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

using engine::Vec2;

// The search goes up through the parents, so a collider on a child object still finds the block
// that owns it. Callers must handle nullptr, which stands for both no collider and a collider
// outside any block.
BlockBehaviour* BlockAt(const engine::Collider* collider) {
    if (!collider) return nullptr;
    return collider->GetObject().GetInParent<BlockBehaviour>();
}

Enemy* EnemyOf(const engine::Collider* collider) {
    if (!collider) return nullptr;
    return collider->GetObject().GetInParent<Enemy>();
}

void Enemy::OnCreate() {
    BlockBehaviour::OnCreate();
    rigidbody = GetObject().Get<engine::Rigidbody>();
    sr = GetObject().Get<engine::SpriteRenderer>();
    player = PlaymodeManager::GetPlayer();
    // The list holds handles; OnDestroyed takes this one out again.
    enemies.emplace_back(this);
}

void Enemy::Start() {
    AudioController::OnBlockCountChange();
}

void Enemy::Change() {
    Switch();
}

void Enemy::Spring(Vec2 force) {
    if (rigidbody) rigidbody->AddImpulse(force);
}

void Enemy::OnStep() {
    if (!rigidbody || !parameters) return;
    // Only the sign of each axis counts, so overlapping zones push no harder than one: forceBlocks
    // of (3, -1) gives a push of (1, -1).
    Vec2 push{engine::Sign(forceBlocks.x), engine::Sign(forceBlocks.y)};
    if (push != Vec2{}) rigidbody->AddForce(push * parameters->forceBlock);
}

void Enemy::OnFrame() {
    // Kept for springs and sokoban boxes, which receive this sampled velocity when the enemy
    // touches them.
    if (rigidbody) lastVelocity = rigidbody->Velocity();
    if (teleportCooldown > 0.0f) {
        teleportCooldown -= engine::World().GetTime().deltaTime;
    } else {
        // Once the cooldown has run out, the remembered entry is moved far outside the level, so
        // Teleport's comparison no longer refuses the way back.
        prevTeleportPos = {-10000, 0, 0};
    }
}

float Enemy::SpeedFactor() const {
    // Each purple booster adds a quarter of the base speed: two of them give 1.5.
    return 1.0f + 0.25f * static_cast<float>(boosters.Get(Bonuses::Purple));
}

bool Enemy::RendererVisible() const {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    return renderer && renderer->IsVisible();
}

bool Enemy::IsSelf(const engine::Collider* collider) const {
    return collider && collider->GetObject().GetInParent<Enemy>() == this;
}

engine::Transform* Enemy::FetchPlayer() {
    // The player may not exist yet when OnCreate runs, so the lookup is repeated until it
    // succeeds, and the result can still be null.
    if (!player) player = PlaymodeManager::GetPlayer();
    return player;
}

void Enemy::OnCollisionEnter(const engine::Collision& collision) {
    BlockBehaviour* block = BlockAt(collision.collider);
    if (!block || dead_) return;
    // A purple jumper that hits a hard block in the air turns its stored jump direction away from
    // it: a block on the right sets x to -0.5. Jump keeps using that value until the next such
    // hit.
    if (dynamic_cast<JumperEnemy*>(this) && boosters.Is(Bonuses::Purple) && !IsGrounded() &&
        block->IsBlockHard())
        jumpDir.x = block->GetTransform().Position().x > GetTransform().Position().x ? -0.5f : 0.5f;
    if (block->blockType == BlockType::deathBlock || block->blockType == BlockType::redSpike) {
        // The block gets its Contact even when a red booster or canDie keeps the enemy alive.
        TryDie(false);
        block->Contact();
        return;
    }
    // Enemies that are balls themselves are exempt and go on to the ordinary contact below.
    if (blockType != BlockType::ball) {
        if (auto* ball = dynamic_cast<Ball*>(block); ball && ball->KillOnTouch()) {
            TryDie(false);
            return;
        }
    }
    GlassBreak(*block);
}

void Enemy::OnCollisionExit(const engine::Collision& collision) {
    if (BlockBehaviour* block = BlockAt(collision.collider)) block->UnContact();
}

void Enemy::GlassBreak(BlockBehaviour& block) {
    // Each kind of glass receives the contact only from an enemy with the matching booster, while
    // every other block receives it unconditionally.
    switch (block.blockType) {
        case BlockType::glassBlock:
            if (boosters.Is(Bonuses::Yellow)) block.Contact();
            return;
        case BlockType::purpleGlass:
            if (boosters.Is(Bonuses::Purple)) block.Contact();
            return;
        case BlockType::greenGlass:
            if (boosters.Is(Bonuses::Green)) block.Contact();
            return;
        default:
            block.Contact();
    }
}

void Enemy::OnTriggerEnter(engine::Collider& other) {
    if (dead_) return;
    const bool spiker = dynamic_cast<SpikerEnemy*>(this) != nullptr;
    if (other.GetObject().tag == "Laser") {
        // A laser on the Ground layer goes straight to Die, past canDie and the red booster, for
        // every kind but the spiker.
        if (!spiker && other.GetObject().layer == engine::Layers::NameToLayer("Ground")) return Die();
        engine::Rect box = other.Bounds();
        Vec2 at = GetTransform().Position();
        // The nearest point of the laser's bounds decides, not its centre. With bounds spanning x
        // 0 to 1 and y 0 to 4, an enemy at (1.3, 2) is 0.3 away and may die, while one at (1.6, 2)
        // is 0.6 away and is left alone.
        Vec2 closest{std::clamp(at.x, box.x, box.x + box.w), std::clamp(at.y, box.y, box.y + box.h)};
        if (engine::Distance(closest, at) < 0.5f) TryDie(true);
        return;
    }
    BlockBehaviour* block = BlockAt(&other);
    if (!block || block == this) return;
    bool moved = false;
    switch (block->blockType) {
        case BlockType::bounceBlock:
            // Undone by the matching case in OnTriggerExit; Jump looks only at the sign of the
            // total.
            ++jumpBonus;
            break;
        case BlockType::teleport:
            Teleport(*block, moved);
            break;
        case BlockType::resetBonus:
        case BlockType::jumpBonus:
        case BlockType::dashBonus:
        case BlockType::bhopBonus:
        case BlockType::rageBonus:
        case BlockType::invicibilityBonus:
        case BlockType::goldBonus:
        case BlockType::propellerBonus:
            PickUp(block->blockType);
            break;
        case BlockType::Spring:
        case BlockType::sokoban:
            if (spiker) return;
            // The game:: prefix is required, because inside Enemy the plain name Spring finds the
            // member function. These two kinds get the velocity first and the plain Contact after
            // it, then return so that the shared Contact at the end does not run a second time.
            if (auto* spring = dynamic_cast<game::Spring*>(block)) spring->Contact(lastVelocity);
            if (auto* box = dynamic_cast<Sokoban*>(block)) box->Contact(lastVelocity);
            block->Contact();
            return;
        case BlockType::spring1:
            if (auto* spring = dynamic_cast<game::Spring*>(block); spring && !spiker)
                spring->Contact(lastVelocity);
            break;
        case BlockType::movingBlock:
        case BlockType::movingPlatform:
        case BlockType::movingBlockFast:
        case BlockType::movingPlatformFast:
            Ride(*block);
            break;
        case BlockType::enemyTurn:
        case BlockType::enemyTurnActive:
            TurnAt(*block);
            break;
        default:
            // The counters passed here are the ones OnTriggerExit passes with false, which takes
            // the zone off again.
            CountZone(block->blockType, true, forceBlocks, jumpBonus);
            break;
    }
    // A completed teleport has already had its Contact inside Teleport, and spikers leave these
    // blocks untouched.
    if (moved || spiker) return;
    block->Contact();
}

void Enemy::PickUp(BlockType bonus) {
    switch (bonus) {
        case BlockType::resetBonus:
            return boosters.Default();
        case BlockType::jumpBonus:
            // With no template, or once a clone exists, SpawnClone does nothing and the pickup
            // only raises the counter. The clone is not given this enemy's boosters.
            SpawnClone(lightBlueGear_Template);
            return boosters.Inc(Bonuses::LightBlue);
        case BlockType::dashBonus:
            return boosters.Inc(Bonuses::Yellow);
        case BlockType::bhopBonus:
            return boosters.Inc(Bonuses::Green);
        case BlockType::rageBonus:
            return boosters.Inc(Bonuses::Purple);
        case BlockType::invicibilityBonus:
            return boosters.Inc(Bonuses::Red);
        case BlockType::goldBonus:
            return boosters.Max();
        case BlockType::propellerBonus:
            return SpawnClone(darkBlueGear_Template);
        default:
            return;
    }
}

void Enemy::Teleport(BlockBehaviour& teleport, bool& moved) {
    // (-1, -1, -1) marks "no exit"; the teleport's Contact overwrites it when it has somewhere to
    // send the enemy.
    Vector3 p{-1, -1, -1};
    teleport.Contact(p);
    const Vec2 exit{p.x, p.y};
    const Vec2 last{prevTeleportPos.x, prevTeleportPos.y};
    // Refuses an exit that is the place the enemy has just come from, otherwise a linked pair
    // would throw it back and forth. Going from (0, 0) to (5, 0) stores (0, 0); the teleport at
    // (5, 0) then offers (0, 0) and is ignored until the 0.1 second cooldown ends.
    if ((exit - last).SqrLength() < 1e-10f || p == Vector3{-1, -1, -1}) return;
    const Vec2 entry = teleport.GetTransform().Position();
    if (RendererVisible()) {
        AudioManager::PlaySoundLowPriority(_teleport);
        TPEffectController::Get({entry.x, entry.y, 0}, true);
    }
    GetTransform().SetPosition(exit);
    TPEffectController::Get(p, false);
    prevTeleportPos = {entry.x, entry.y, 0};
    teleportCooldown = 0.1f;
    moved = true;
}

void Enemy::TurnAt(BlockBehaviour& marker) {
    const bool walker = blockType == BlockType::redWalker || blockType == BlockType::BlakWalker;
    // Walkers steer by the sign in _direction, so the vector is rebuilt from it before it is
    // compared with the marker.
    if (walker) direction = {static_cast<float>(_direction), 0};
    const Vec2 up = marker.GetTransform().Up();
    const float d = engine::Dot(direction, up);
    // Nothing happens when the enemy already moves the way the marker points, as d is then about
    // 1. Walkers also ignore markers that point across their path, where d is about 0.
    if (d > 0.95f || (walker && std::abs(d) < 0.5f)) return;
    // Turning takes two touches. The first shifts the marker by 0.95 of the direction and makes it
    // active; the second, on the active marker, shifts it by the opposite amount and turns the
    // enemy.
    if (marker.blockType == BlockType::enemyTurn) {
        marker.GetTransform().Translate(direction * 0.95f);
        marker.ChangeBlockType(BlockType::enemyTurnActive);
        return;
    }
    // Must come before direction is overwritten, because the shift back uses the old heading.
    marker.GetTransform().Translate(direction * -0.95f);
    direction = up;
    _direction = -_direction;
    // Called after both direction fields are updated, so listeners read the new heading.
    if (onChangeDirection) onChangeDirection();
    marker.ChangeBlockType(BlockType::enemyTurn);
}

void Enemy::Ride(BlockBehaviour& block) {
    if (dynamic_cast<SpikerEnemy*>(this) || dynamic_cast<FlyerEnemy*>(this)) return;
    if (auto* mover = dynamic_cast<MovingBlockBehaviour*>(&block)) mover->Contact(GetTransform());
}

void Enemy::OnTriggerStay(engine::Collider& other) {
    BlockBehaviour* block = BlockAt(&other);
    // Repeats the ride for as long as the block moves, which also covers a block that starts
    // moving after the enemy has entered it.
    if (block && block != this && block->IsMoving() && !dead_) Ride(*block);
}

void Enemy::OnTriggerExit(engine::Collider& other) {
    BlockBehaviour* block = BlockAt(&other);
    if (!block || block == this || dead_) return;
    switch (block->blockType) {
        case BlockType::deathBlock:
        case BlockType::redSpike:
            TryDie(false);
            break;
        case BlockType::bounceBlock:
            --jumpBonus;
            break;
        default:
            // A true result means the type was a counted zone and is dealt with; anything else may
            // be a moving block that has to let go of the enemy.
            if (CountZone(block->blockType, false, forceBlocks, jumpBonus)) break;
            if (auto* mover = dynamic_cast<MovingBlockBehaviour*>(block)) mover->UnContact(GetTransform());
            break;
    }
}

void Enemy::SpawnClone(const BlockTemplate* gear) {
    // A second gear in the same frame finds the enemy already replaced: one clone only.
    if (!gear || cloned_ || dead_) return;
    engine::Object& made = InstantiateBlock(*gear, GetTransform().Position(), GetTransform().Angle());
    Enemy* clone = made.Get<Enemy>();
    // If the template holds no Enemy, this one stays alive and may still be replaced later.
    if (!clone) return;
    cloned_ = true;
    // The heading has to be set before Initialize, since an initialisation may choose a default
    // when it finds none, as the flyer's does.
    clone->_direction = _direction;
    clone->direction = direction;
    clone->Initialize();
    // Destroyed directly rather than through Die, so a replacement makes no death sound and no
    // burst.
    engine::World().Destroy(GetObject());
}

void Enemy::OnMagnetEnter() {
    // Every call restarts the 0.1 second timer, so the enemy stays magnetised while calls keep
    // coming and is released once they stop.
    if (_magnetCo) StopRoutine(_magnetCo);
    _magnetCo = 0;
    _magnetCo = StartRoutine(MagnetTimer());
}

engine::Routine Enemy::MagnetTimer() {
    co_await engine::Wait::Seconds(0.1f);
    // Cleared before the hook runs, so Magnetised() is already false inside OnMagnetExit.
    _magnetCo = 0;
    OnMagnetExit();
}

bool Enemy::IsGrounded() {
    // The foot point comes from the probe object if there is one, else from the lower edge of the
    // sprite's bounds. With neither, the last bottomPoint is used again.
    if (engine::Object* probe = bottomPointTr.Get()) {
        bottomPoint = probe->GetTransform().Position();
    } else if (engine::SpriteRenderer* renderer = sr.Get()) {
        bottomPoint = {GetTransform().Position().x, renderer->WorldBounds().y};
    }
    const uint32_t mask = parameters ? parameters->groundLayerForEnemies : engine::kAllLayers;
    const float width = GetTransform().LossyScale().x * 0.5f;
    return engine::Physics::OverlapBox(bottomPoint, {width, 0.1f}, 0.0f, {mask}) != nullptr;
}

void Enemy::Jump() {
    const int green = boosters.Get(Bonuses::Green);
    // The green count is the index into the table, and at() throws past its end, so the table
    // needs an entry for every count the enemy can reach. Without parameters the force is 0.
    jumpForce = green > 0 && parameters ? parameters->bunnyhopJumpForces.at(static_cast<size_t>(green))
                                        : (parameters ? parameters->minJumpForce : 0.0f);
    // Clearing the velocity first makes each jump equally strong, whatever the enemy's speed was.
    if (rigidbody) rigidbody->SetVelocity({});
    Vec2 dir{0, 1};
    engine::Transform* robot = player;
    const Vec2 at = GetTransform().Position();
    // Yellow aims at the robot when it is within deltaY in height, and then takes precedence over
    // purple. Crawlers keep dir.x at 0 and jump straight up.
    if (boosters.Is(Bonuses::Yellow) && robot && std::abs(robot->Position().y - at.y) <= deltaY) {
        if (blockType != BlockType::redCrowler && blockType != BlockType::blackCrowler) {
            const float rx = robot->Position().x;
            dir.x = rx > at.x ? 0.5f : (rx < at.x ? -0.5f : 0.0f);
        }
    } else if (boosters.Is(Bonuses::Purple)) {
        // A side is drawn only while none is stored, so later jumps keep to it. Zero is drawn
        // again because it would give no side.
        if (jumpDir.x == 0.0f) {
            int pick = 0;
            while (pick == 0) pick = engine::World().GetRandom().Range(-1, 2);
            jumpDir.x = static_cast<float>(pick) * 0.5f;
        }
        dir = {jumpDir.x, jumpDir.y};
    }
    // Only the sign of jumpBonus matters: a force of 10 becomes 12.5 with a bonus of 1 or of 3.
    const float force = jumpForce * (1.0f + 0.25f * engine::Sign(static_cast<float>(jumpBonus)));
    if (rigidbody) rigidbody->AddImpulse(dir * force);
}

void Enemy::Switch() {
    const EnemyForm* form = switchEntity;
    if (!form) return;
    const BlockType old = blockType;
    const BlockType next = form->blockType;
    PlaymodeManager::IncrementWinConditions(next);
    PlaymodeManager::DecrementWinConditions(old);
    // The old type is lowered only if it has an entry, while the new one gets its entry created at
    // zero when missing.
    if (auto counted = blockCount.find(old); counted != blockCount.end()) --counted->second;
    ++blockCount[next];
    blockType = next;
    AudioController::OnBlockCountChange();
    animations = form->animations;
    canDie = form->canDie;
    canExplode = form->canExplode;
    deadBodyParts = form->deadBodyParts;
    if (engine::SpriteRenderer* renderer = sr.Get(); renderer && !form->sprite.empty())
        renderer->SetSprite(form->sprite);
    // Moves on to the form that follows, so the next switch continues the chain; a null here makes
    // further switches do nothing.
    switchEntity = form->switchEntity;
}

void Enemy::TryDie(bool isDashReason) {
    // A dash kill skips the red booster but not canDie.
    if ((isDashReason || boosters.Get(Bonuses::Red) <= 0) && canDie) Die();
}

void Enemy::Die() {
    if (dead_) return;
    // Set before anything else, so a further call returns at once and sound, particles and
    // destruction happen once.
    dead_ = true;
    if (RendererVisible()) AudioManager::PlaySound(_die);
    if (deadParticles) engine::World().Instantiate(deadParticles, GetTransform().Position());
    AudioController::OnBlockCountChange();
    engine::World().Destroy(GetObject());
}

void Enemy::DiePart(const engine::Template& part, Vec2 spawnPos, float spawnRot, engine::Object*& out) {
    engine::Object& made = engine::World().Instantiate(part, spawnPos, spawnRot);
    engine::Random& random = engine::World().GetRandom();
    if (auto* body = made.Get<engine::Rigidbody>()) {
        // Pieces are thrown upwards with a random sideways push and spin, and are removed after
        // ten seconds.
        body->AddImpulse({random.Range(-3.0f, 3.0f), 3.0f});
        body->AddAngularImpulse(random.Range(-3.0f, 3.0f));
    }
    engine::World().Destroy(made, 10.0f);
    out = &made;
}

void Enemy::OnDestroyed() {
    BlockBehaviour::OnDestroyed();
    // Handles whose enemy is already gone are swept out along with this one.
    std::erase_if(enemies, [this](const engine::Handle<Enemy>& e) { return !e || e.Get() == this; });
    AudioController::OnBlockCountChange();
}

void Enemy::PlayAnim(const std::string& name) {
    // The name is stored even when no animation matches; in that case the running one carries on.
    currentAnimationName = name;
    auto found = std::find_if(animations.begin(), animations.end(),
                              [&](const FrameAnim& a) { return a.Name == name; });
    if (found == animations.end()) return;
    if (animator) StopRoutine(animator);
    animator = 0;
    // A single picture needs no routine and is simply shown.
    if (found->Frames.size() < 2) {
        if (engine::SpriteRenderer* renderer = spriteRenderer.Get(); renderer && !found->Frames.empty())
            renderer->SetSprite(found->Frames.front());
        return;
    }
    animator = StartRoutine(Animate(*found));
}

// The animation is taken by value because the routine outlives the call and Switch may replace the
// animations list meanwhile.
engine::Routine Enemy::Animate(FrameAnim anim) {
    // One share more than there are frames pays for the wait before the first: 4 frames over 1
    // second appear at 0.2, 0.4, 0.6 and 0.8, and the routine ends at 1.0.
    const float delay = anim.Duration / static_cast<float>(anim.Frames.size() + 1);
    co_await engine::Wait::Seconds(delay);
    for (const std::string& frame : anim.Frames) {
        if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSprite(frame);
        if (onNewFrame) onNewFrame();
        co_await engine::Wait::Seconds(delay);
    }
    animator = 0;
}

}  // namespace game
