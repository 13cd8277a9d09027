// What the robot's touches do. Deadly blocks and lasers kill it unless it is invincible (a laser on
// "Ground" kills it anyway); glass breaks only under its power-up (plain glass under a dash, green
// under a bunny hop, purple under rage) and is otherwise solid without a call; touching anything
// but ice ends anti-gravity. Triggers count force and jump zones in and out, give pickups, move the
// camera, teleport and end the level on an open finish. Then the current state reacts.
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/blocks/sokoban.hpp"
#include "game/blocks/spring.hpp"
#include "game/blocks/tp_effect_controller.hpp"
#include "game/blocks/trap_block_black.hpp"
#include "game/blocks/zone_count.hpp"
#include "game/enemies/ball.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/enemies/spike.hpp"
#include "game/enemies/spiker_enemy.hpp"
#include "game/modes/many_lives.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_state.hpp"
#include "game/player/teleporting_state.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"
#include "game/playmode/playmode_manager.hpp"
#include "game/playmode/win_platform.hpp"

namespace game {

using engine::Vec2;

namespace {

// Spikers and balls kill a robot that touches them only while their own rule says so.
bool KillsOnTouch(Enemy& enemy) {
    // The cast picks the rule of the enemy's real type. An enemy that is neither of the two gives
    // false, so here it counts as harmless and only the tag test in OnCollisionEnter can still
    // make its touch deadly.
    if (auto* spiker = dynamic_cast<SpikerEnemy*>(&enemy)) return spiker->KillOnTouch();
    if (auto* ball = dynamic_cast<Ball*>(&enemy)) return ball->KillOnTouch();
    return false;
}

// Judges the type alone and knows nothing of invincibility. The callers pair it with
// DieUnlessInvincible, which makes that choice.
bool Kills(BlockType type) {
    return type == BlockType::redSpike || type == BlockType::deathBlock;
}

}  // namespace

// Each glass type answers to its own power-up: green glass met in a dash without a bunny hop gives
// false and stays whole. On true the block has already had its Contact, so a caller must not call
// it again.
bool PlayerController::TryGlassBreak(BlockBehaviour& block) {
    bool breaks = (block.blockType == BlockType::glassBlock && StateIs<DashRushState>()) ||
                  (block.blockType == BlockType::greenGlass && isBhop) ||
                  (block.blockType == BlockType::purpleGlass && isRage);
    if (breaks) block.Contact();
    return breaks;
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
    if (alreadyDead || !_state) return;
    engine::Object& other = collision.GetObject();
    // The enemy is looked up through the parents, so touching a child part of it counts too. In a
    // dash the robot does not return here: after TryDie it goes on to the block rules and the
    // bump.
    if (auto* enemy = other.GetInParent<Enemy>()) {
        if (StateIs<DashRushState>()) {
            enemy->TryDie(true);
        } else if (KillsOnTouch(*enemy)) {
            return DieUnlessInvincible();
        }
    }
    // A separate test by tag, which also covers an object that has no Enemy component above it.
    if (other.tag == "Enemy" && !StateIs<DashRushState>()) return DieUnlessInvincible();
    if (BlockBehaviour* block = BlockOf(collision.collider)) {
        if (Kills(block->blockType)) {
            DieUnlessInvincible();
            block->Contact();
            // An invincible robot goes on, so a deadly block then gives the state its bump like an
            // ordinary one. Without invincibility the robot is dead by now and the state must hear
            // nothing more.
            if (!isInvicible) return;
        } else {
            // Glass that broke got its Contact inside TryGlassBreak and glass that held gets none,
            // so a block is contacted at most once per entry.
            if (!TryGlassBreak(*block) && !block->IsGlass()) block->Contact();
        }
        if (HaveAntigrav() && !block->IsIce()) RemoveAntigrav();
    }
    // OnBump may change the state, which replaces _state in the middle of the call. The local copy
    // keeps the running state alive until it returns.
    std::shared_ptr<PlayerState> state = _state;
    state->OnBump(collision);
    PlaySound(_hit);
}

// Repeats the block rules while the touch lasts, because the robot can change during it:
// invincibility may run out on a spike, or rage may begin while it leans on purple glass. Enemies
// are not looked at again here.
void PlayerController::OnCollisionStay(const engine::Collision& collision) {
    if (alreadyDead || !_state) return;
    if (BlockBehaviour* block = BlockOf(collision.collider)) {
        if (Kills(block->blockType)) {
            DieUnlessInvincible();
        } else if (!TryGlassBreak(*block) && !block->IsGlass()) {
            block->Contact();
        }
    }
    std::shared_ptr<PlayerState> state = _state;
    // Tested a second time because the block rules above may have killed the robot in this very
    // call.
    if (!alreadyDead) state->OnBumpStay(collision);
}

// There is no test for death here, so a block still gets its UnContact when the robot has died on
// it.
void PlayerController::OnCollisionExit(const engine::Collision& collision) {
    if (BlockBehaviour* block = BlockOf(collision.collider)) block->UnContact();
}

// Called with first true on entering the finish and false when it opens while the robot is already
// inside; the latter plays no finish sound. Invincibility makes a later Die do nothing, and won_
// shuts out further triggers and gestures, so the win is not taken twice.
void PlayerController::Win(engine::Collider& finish, bool first) {
    PlaymodeManager::StopTimer();
    Rb().SetSimulated(false);
    isInvicible = true;
    won_ = true;
    if (auto* animator = Animator()) animator->PlayWinAnim(finish.GetTransform().Position());
    if (first) PlaySound(_finish);
    SetEnabled(false);
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    if (alreadyDead || !_state || won_) return;
    engine::Object& object = other.GetObject();
    // A finish whose Contact answers false does not end the call; the object then goes through the
    // remaining tests like another trigger.
    if (auto* finish = object.GetInParent<WinPlatform>(); finish && finish->Contact())
        return Win(other, true);
    // A dash passes through spikes and shot balls, but the laser test below does not ask for it.
    const bool dashing = StateIs<DashRushState>();
    if (object.Get<Spike>() && !dashing) return DieUnlessInvincible();
    if (other.GetObject().tag == "Laser") {
        // DieActions is called directly because it has no invincibility test of its own. A second
        // death is kept out by the alreadyDead test at the top.
        if (object.layer == engine::Layers::NameToLayer("Ground")) return DieActions();
        return DieUnlessInvincible();
    }
    if (object.Get<ShootBall>() && !dashing) return DieUnlessInvincible();
    BlockBehaviour* block = BlockOf(&other);
    // A trigger that is switched off, as SwitchCollider does to the dash block for a few steps,
    // has no effect even if its event still arrives.
    if (block && other.Enabled()) {
        bool skipRest = false;
        TriggerBlockRule(*block, other, skipRest);
        if (skipRest) return;
        // Blocks whose rule has already used a Contact of its own, such as the sokoban box or the
        // spring, get this plain one as well. Only a completed teleport skips it.
        block->Contact();
    }
    // Read after the block rule on purpose: a dash block has just put DashRushState in place, and
    // it is the new state that must hear of the overlap.
    std::shared_ptr<PlayerState> state = _state;
    if (!alreadyDead) state->OnOverlap(other);
}

void PlayerController::TriggerBlockRule(BlockBehaviour& block, engine::Collider& other, bool& skipRest) {
    // Zones are counted in with true here and out with false in OnTriggerExit. The two must stay
    // paired, or a zone would go on acting after the robot has left it.
    if (CountZone(block.blockType, true, forceBlocks, jumpBonus)) return;
    PlayerAnimator* animator = Animator();
    switch (block.blockType) {
        case BlockType::teleport: {
            // The one-second ignoringTeleport keeps the teleport at the far end from sending the
            // robot straight back.
            if (StateIs<TeleportingState>() || ignoringTeleport) return;
            // The value (-1, -1, -1) stands for "no exit". If Contact leaves it untouched, the
            // robot stays where it is and no effect is shown.
            Vector3 exit{-1, -1, -1};
            block.Contact(exit);
            if (exit == Vector3{-1, -1, -1}) return;
            TPEffectController::Get(
                {block.GetTransform().Position().x, block.GetTransform().Position().y, 0.0f}, true);
            TPEffectController::Get(exit, false);
            IgnoreTeleport();
            Vec2 step = block.GetTransform().Position() - other.GetTransform().Position() + Vec2{0.0f, -0.5f};
            // The target lies half a unit below the exit, so an exit at (4, 7) sends the robot to
            // (4, 6.5). The velocity passed on is the one sampled in OnFrame.
            SetNewState<TeleportingState>(Vector3{exit.x, exit.y - 0.5f, exit.z}, lastVelocity, step);
            skipRest = true;
            return;
        }
        case BlockType::sokoban:
            if (auto* box = dynamic_cast<Sokoban*>(&block)) box->Contact(lastVelocity);
            return;
        case BlockType::dashBonusBlock: {
            // Places the robot so that its legs, not its centre, sit on the block. With the robot
            // at (2, 3) and the legs at (2, 2.6) the offset is (0, -0.4); a block at (5, 5) puts
            // the robot at (5, 5.4) and the legs at (5, 5).
            Vec2 legsOffset = PartPosition(legs) - GetTransform().Position();
            GetTransform().SetPosition(block.GetTransform().Position() - legsOffset);
            // The dash follows the block's own up direction, so turning the block turns the dash.
            SetNewState<DashRushState>(block.GetTransform().Up(), 1.5f);
            SwitchCollider(other, 15);
            return;
        }
        case BlockType::camPlus:
            return PlaymodeCameraBehaviour::Zoom();
        case BlockType::camMinus:
            return PlaymodeCameraBehaviour::Unzoom();
        case BlockType::camDefault:
            return PlaymodeCameraBehaviour::Default();
        case BlockType::resetBonus:
            bonusManager->SetDefault();
            // Clearing the inventory is not enough: damping and gravity scale live on the body and
            // have to be put back too.
            return RemoveAntigrav();
        case BlockType::jumpBonus:
            // A full inventory gives one spent jump back instead; the ground jump spends no icon.
            if (!bonusManager->AddJump() && _jumpsCount > 0) {
                --_jumpsCount;
                // One less than the count because the ground jump has no icon: two jumps spent
                // become one, and no icon shows as spent. A count of 0 passes -1, which also marks
                // none. Dashes have no free one, so their row takes the count as it is.
                ShowSpentIcons(Bonuses::LightBlue, _jumpsCount - 1);
            }
            return;
        case BlockType::dashBonus:
            if (!bonusManager->AddDash() && _dashCount > 0) {
                --_dashCount;
                ShowSpentIcons(Bonuses::Yellow, _dashCount);
            }
            return;
        case BlockType::bhopBonus:
            return bonusManager->AddBhop();
        case BlockType::rageBonus:
            return bonusManager->AddRage();
        case BlockType::goldBonus:
            return bonusManager->AddGold();
        case BlockType::propellerBonus:
            return bonusManager->AddPropeller();
        case BlockType::timeBonus:
            return PlaymodeManager::IncreaseTimer();
        case BlockType::allJumpBonus:
            return PlaymodeManager::IncreaseAllJumps();
        case BlockType::groundJumpBonus:
            return PlaymodeManager::IncreaseGroundJumps();
        case BlockType::Spring:
        case BlockType::spring1:
            if (auto* spring = dynamic_cast<game::Spring*>(&block)) spring->Contact(lastVelocity);
            return;
        case BlockType::movingBlock:
        case BlockType::movingPlatform:
        case BlockType::movingBlockFast:
        case BlockType::movingPlatformFast:
            if (auto* mover = dynamic_cast<MovingBlockBehaviour*>(&block)) mover->Contact(GetTransform());
            return;
        case BlockType::invicibilityBonus:
            TrapBlockBlack::ContactAllBlack();
            // While invincible, the pickup stretches the running countdown, so 6 seconds left
            // become 16, and the display follows at its next tick. Otherwise the first pickup is
            // stored and a further one tries to start the effect.
            if (isInvicible) {
                invTimeLeft += 10.0f;
            } else if (!bonusManager->invicibility) {
                bonusManager->AddInvicibility();
            } else if (bonusManager->TryInvicibility()) {
                StartInvicibility();
            }
            return;
        case BlockType::extraLife:
            // In an X-lives run the pickup also earns a pending life of the run.
            if (ManyLives* run = ManyLives::_instance.Get()) run->TryAddLife();
            return PlaymodeManager::Lifes(PlaymodeManager::Lifes() + 1);
        case BlockType::whiteGear:
            bonusManager->AddAntigrav();
            if (animator) animator->IsAntigrav = true;
            // The robot stops dead and then drifts with light damping. Gravity is switched off in
            // OnStep for as long as the antigravity count is not zero, and RemoveAntigrav undoes
            // both settings.
            Rb().SetVelocity({});
            Rb().SetLinearDamping(0.2f);
            return;
        default:
            return;
    }
}

void PlayerController::OnTriggerStay(engine::Collider& other) {
    if (alreadyDead || !_state || won_) return;
    engine::Object& object = other.GetObject();
    // Asked again during the overlap, because a finish that was closed on entry may open while the
    // robot stands in it.
    if (auto* finish = object.GetInParent<WinPlatform>(); finish && finish->Contact())
        return Win(other, false);
    if (object.tag == "Laser") DieUnlessInvincible();
    // The cast of a null block gives null, so a trigger without a block passes through quietly.
    if (auto* mover = dynamic_cast<MovingBlockBehaviour*>(BlockOf(&other))) mover->Contact(GetTransform());
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
    if (alreadyDead) return;
    BlockBehaviour* block = BlockOf(&other);
    if (!block || CountZone(block->blockType, false, forceBlocks, jumpBonus)) return;
    switch (block->blockType) {
        case BlockType::movingBlock:
        case BlockType::movingPlatform:
        case BlockType::movingBlockFast:
        case BlockType::movingPlatformFast:
            // Takes back the Contact that entering and staying gave the mover with this same
            // transform.
            if (auto* mover = dynamic_cast<MovingBlockBehaviour*>(block)) mover->UnContact(GetTransform());
            break;
        default:
            break;
    }
}

}  // namespace game
