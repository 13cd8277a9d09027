/*
 * Runs the robot from its creation to its death: it turns gestures and physics into calls on one
 * current state object, and keeps the power-ups and jump and dash counts that outlive a state.
 * Physics stays off until the level is built; OnGameStart then makes the bonus manager, and Start
 * picks the first state. From there OnFrame samples velocity, aims and runs the state, while
 * OnStep applies zone forces. State changes pass through SetNewState, which refills counts and
 * keeps the old state alive to the end of the frame. Death sets alreadyDead at once and dead half
 * a second later, when OnFrame turns to waiting for the body pieces to vanish.
 */
#include "game/player/player_controller.hpp"

#include <cmath>
#include <exception>
#include <typeinfo>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/green_bonus_block.hpp"
#include "game/blocks/invisible_sliding_block.hpp"
#include "game/blocks/trap_block_black.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/dash_rush_state.hpp"
#include "game/player/landing_state.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/presentation/player_particles.hpp"
#include "game/player/presentation/trajectory_drawer.hpp"
#include "game/player/sliding_state.hpp"
#include "game/player/standing_state.hpp"
#include "game/player/stick_state.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

using engine::Vec2;
namespace Wait = engine::Wait;

namespace {

// Reduces zone counts to a direction, so overlapping zones push no harder than one: counts of (3,
// -1) give (1, -1).
Vec2 SignOf(Vec2 v) {
    return {engine::Sign(v.x), engine::Sign(v.y)};
}

// A raised trap is a death block: the robot that survives it stands on it, lands on it and jumps
// from it like from any block. Without invincibility its touch kills, so only then is it ground.
constexpr uint32_t kInvincibleGround =
    PlayerController::kInvincibleGroundLayers | (1u << TrapBlockBlack::kRaisedLayer);

}  // namespace

// May be null, so callers test the result before they use it.
PlayerAnimator* PlayerController::Animator() const {
    return animator_.Get();
}

float PlayerController::Now() const {
    return engine::World().GetTime().Now();
}

// ---- life cycle

void PlayerController::OnCreate() {
    buildSubscription_ = LevelBuilder::_OnLevelBuildComplete.Subscribe(*this, [this] { OnGameStart(); });
    rb_ = GetObject().Get<engine::Rigidbody>();
    collider_ = GetObject().Get<engine::Collider>();
    animator_ = GetObject().Get<PlayerAnimator>();
    // The body must not fall while the level is still being built. OnGameStart switches the
    // simulation on again.
    if (auto* rb = rb_.Get()) rb->SetSimulated(false);
    // These handlers capture this, so each event subscribed here is also cleared in OnDestroyed; a
    // new one needs its line there as well.
    InputManager::OnSwipe.Subscribe(*this, [this](Swipe s) { OnSwipe(s); });
    InputManager::OnTouch.Subscribe(*this, [this](float t, Vec2 p) { OnTouch(t, p); });
    InputManager::OnTouchStart.Subscribe(*this, [this](Vec2 p) { OnTouchStart(p); });
    InputManager::OnTouchEnd.Subscribe(*this, [this](Vec2 p) { OnTouchEnd(p); });
    InputManager::OnTap.Subscribe(*this, [this](Vec2 p) { OnTap(p); });
}

void PlayerController::OnDestroyed() {
    LevelBuilder::_OnLevelBuildComplete.UnsubscribeAll(*this);
    InputManager::OnSwipe.UnsubscribeAll(*this);
    InputManager::OnTouch.UnsubscribeAll(*this);
    InputManager::OnTouchStart.UnsubscribeAll(*this);
    InputManager::OnTouchEnd.UnsubscribeAll(*this);
    InputManager::OnTap.UnsubscribeAll(*this);
    // The manager dies with this controller, so a pointer to it must not stay behind. The
    // comparison leaves alone a pointer that someone else has set since.
    if (bonus_instance == bonusManager.get()) bonus_instance = nullptr;
    if (auto* animator = animator_.Get()) animator->IdleCompleted.Unsubscribe(idleSubscription_);
}

void PlayerController::OnGameStart() {
    bonusManager = std::make_unique<BonusManager>(*_params);
    bonus_instance = bonusManager.get();
    if (auto* rb = rb_.Get()) rb->SetSimulated(true);
    dead = alreadyDead = false;
}

bool PlayerController::Listening() const {
    // Gestures mean nothing before the first frame, after death or once the level is won.
    return _state && !alreadyDead && !won_ && Enabled();
}

void PlayerController::Start() {
    // The robot starts where it stands, without an entry.
    if (IsGrounded()) {
        // Assigned directly instead of through SetNewState, so neither OnEnter nor the refilling
        // of counts and icons runs for the first state.
        _state = std::make_shared<StandingState>(*this, *_params);
    } else {
        _state = std::make_shared<AiringState>(*this, *_params);
    }
    if (auto* drawer = _trajectoryDrawer.Get()) drawer->Initialize(Rb());
    _jumpForce = _params->minJumpForce;
    // Half the head's height above its centre, which is its top edge: a head 0.8 high gives (0,
    // 0.4).
    if (auto* h = head.Get()) _headUpPoint = {0.0f, h->size.y * 0.5f};
    Rb().SetMaterial(_params->zeroFriction);
    lastTocuchTime = Now();
}

void PlayerController::OnFrame() {
    engine::Rigidbody& rb = Rb();
    // Taken before the state acts. The contact rules hand this value to springs, boxes and
    // teleports, since at the time of a contact the collision may already have altered the body's
    // own velocity.
    lastVelocity = rb.Velocity();
    // Set or cleared anew each frame, so the mask follows isInvicible wherever that flag is
    // changed. Only these bits are touched; the other ground layers stay as they are.
    if (isInvicible) {
        _params->groundLayer |= kInvincibleGround;
    } else {
        _params->groundLayer &= ~kInvincibleGround;
    }
    // In the half second between alreadyDead and dead the frame still runs in full; from then on
    // only the pieces matter.
    if (dead) return WatchPieces();
    _touchPos = InputManager::LastTouchPos();
    UpdateAim();
    std::shared_ptr<PlayerState> state = _state;
    state->OnFrame();
    RageCheck();
    IdleCheck();
    // Reads _state again, as OnFrame of the old state may have replaced it. Taking typeid through
    // a reference gives the real state class, not the base.
    const PlayerState& current = *_state;
    stateNow = typeid(current).name();
}

// Aims like a slingshot, away from the touch. With the robot at (4, 5) and the touch at (1, 1),
// the unit vector to the touch is (-0.6, -0.8), so the jump points to (0.6, 0.8). A touch level
// with the robot or above it leaves the former aim in place.
void PlayerController::UpdateAim() {
    Vec2 at = rb_->Position();
    if (_touchPos.y >= at.y) return;
    // The distance test keeps a touch right on the robot from being normalized, which would divide
    // by almost nothing.
    Vec2 d = engine::Distance(_touchPos, at) > 0.00001f ? (_touchPos - at).Normalized() : Vec2{};
    Vec2 c = -d;
    if (_state->IsDirectionInBlindZone(c)) {
        Vec2 v = _state->CalculateInBlindZone(c);
        // If the state's correction comes out as practically zero, the last direction is kept,
        // since a zero vector gives no aim.
        if (v.SqrLength() >= 1e-10f) _jumpDirection = v;
    } else {
        _jumpDirection = c;
    }
}

void PlayerController::RageCheck() {
    if (isRage) {
        PlayerAnimator* animator = Animator();
        Vec2 p = GetTransform().Position();
        // Both tests are needed: a robot carried by a platform may have no velocity of its own and
        // still change place. The limits are squares, so 1e-10 means 0.00001 units.
        if (Rb().Velocity().SqrLength() < 1e-10f && (p - lastPos).SqrLength() < 1e-10f) {
            standingHere = true;
            idleTime += engine::World().GetTime().deltaTime;
            if (animator) animator->StopRageAnim();
            // Rage runs out only after an unbroken rest longer than unchargeTime, since movement
            // sets idleTime back to zero, and only if moved is set.
            if (idleTime > _params->unchargeTime && moved) {
                isRage = false;
                if (animator) {
                    animator->IsRage = false;
                    animator->SetDefaultSprites();
                }
                bonusManager->DeactivateRage();
                idleTime = 0.0f;
            }
        } else {
            standingHere = false;
            if (animator) animator->StartRageAnim();
            idleTime = 0.0f;
        }
    }
    // Kept up to date without rage too, so that the first rage frame compares with the frame just
    // before it and not with some old place.
    lastPos = GetTransform().Position();
}

void PlayerController::IdleCheck() {
    // A landing is believed only after groundedFramesmax grounded frames have been counted; with a
    // limit of 3 the third one sets prevGrounded and switches the sliding blocks, once.
    if (!prevGrounded && IsGrounded()) {
        if (++groundedFrames >= groundedFramesmax) {
            prevGrounded = true;
            InvisibleSlidingBlock::Set(true);
            groundedFrames = 0;
        }
    }
    PlayerAnimator* animator = Animator();
    // The idle glance waits for five seconds without activity; a change of state restarts the wait
    // as well.
    if (!animator || Now() <= lastTocuchTime + 5.0f) return;
    // Moved on at once, or this block would start the glance again in the very next frame.
    lastTocuchTime = Now();
    animator->Idle = true;
    // Drops the handler of an earlier glance that has not finished, so that there is one at most.
    // The handler also removes itself when it runs.
    animator->IdleCompleted.Unsubscribe(idleSubscription_);
    idleSubscription_ = animator->IdleCompleted.Subscribe(*this, [this] {
        if (auto* a = Animator()) {
            a->Idle = false;
            a->IdleCompleted.Unsubscribe(idleSubscription_);
        }
        lastTocuchTime = Now();
    });
    animator->PlayIdleAnim();
}

void PlayerController::OnStep() {
    if (alreadyDead || !_state) return;
    std::shared_ptr<PlayerState> state = _state;
    // A dash runs its own step alone: force zones do not bend it and the anti-gravity setting is
    // not applied during it.
    if (StateIs<DashRushState>()) return state->OnPhysicsStep();
    Vec2 s = SignOf(forceBlocks);
    Rb().AddForce(s * _params->forceBlock);
    if (bonusManager && bonusManager->antigravity != 0) Rb().SetGravityScale(0.0f);
    state->OnPhysicsStep();
}

// ---- states

void PlayerController::SetNewState(const std::shared_ptr<PlayerState>& state) {
    if (alreadyDead || !state) return;
    lastTocuchTime = Now();
    PlayerAnimator* animator = Animator();
    PlayerState* s = state.get();
    // Counts and icons are settled before OnExit and OnEnter run, so both states already see the
    // new numbers. A dash uses up one dash and gives all jumps back.
    if (dynamic_cast<DashRushState*>(s)) {
        ++_dashCount;
        _jumpsCount = 0;
        PlaymodeUIManager::RechargeBonus(Bonuses::LightBlue, 0);
    } else if (dynamic_cast<StandingState*>(s) || dynamic_cast<SlidingState*>(s) ||
               dynamic_cast<LandingState*>(s)) {
        if (animator) animator->SetDefaultSprites();
        _dashCount = 0;
        PlaymodeUIManager::RechargeBonus(Bonuses::Yellow, 0);
        _jumpsCount = 0;
        PlaymodeUIManager::RechargeBonus(Bonuses::LightBlue, 0);
        // Landing refills jumps and dashes but leaves the bunny hop running, so a hop can go on
        // from it. Standing or sliding ends the chain.
        if (!dynamic_cast<LandingState*>(s)) RechargeBHoop();
    } else if (dynamic_cast<StickState*>(s)) {
        if (animator) animator->SetDefaultSprites();
        // Clinging to a wall gives back a single jump: two spent become one, and zero stays zero.
        if (_jumpsCount >= 1) --_jumpsCount;
    }
    std::shared_ptr<PlayerState> old = _state;
    // The order matters: the old state leaves while it is still the current one, and _state is
    // replaced before OnEnter, so a further change made inside OnEnter starts from the right
    // state.
    if (old) old->OnExit();
    _state = state;
    RetireState(old);
    state->OnEnter();
}

// A state often asks for its own replacement from inside one of its methods. Freeing it at once
// would destroy the object whose code is still running, so it waits in retired_ until the frame
// ends. The sweeping_ flag lets several changes in one frame share a single sweep.
void PlayerController::RetireState(std::shared_ptr<PlayerState> old) {
    if (!old) return;
    retired_.push_back(std::move(old));
    if (sweeping_) return;
    sweeping_ = true;
    StartRoutine(SweepRetired());
}

engine::Routine PlayerController::SweepRetired() {
    co_await Wait::EndOfFrame();
    retired_.clear();
    sweeping_ = false;
}

void PlayerController::RechargeBHoop() {
    // Remembered before the flag is cleared, so the green blocks are switched back only when a hop
    // really ends and not at each plain landing.
    const bool wasBhop = isBhop;
    isBhop = false;
    if (auto* animator = Animator()) animator->IsBhop = false;
    _jumpsInBunnyhop = 0;
    PlaymodeUIManager::RechargeBonus(Bonuses::Green, 0);
    if (wasBhop) GreenBonusBlock::Set(false);
}

// Refills the row and then marks the spent icons one by one, so the result does not depend on what
// was shown before. A spent of zero or less leaves the row full. A display error is logged and
// goes no further, so the pickup itself still counts.
void PlayerController::ShowSpentIcons(Bonuses row, int spent) {
    try {
        PlaymodeUIManager::RechargeBonus(row, 0);
        for (int i = 0; i < spent; ++i) PlaymodeUIManager::UseBonus(row);
    } catch (const std::exception& e) {
        engine::log::Error("error at JC = {}: {}", _jumpsCount, e.what());
    }
}

void PlayerController::RemoveAntigrav() {
    // The count has to go to zero along with the body settings, or the next OnStep would take
    // gravity away again.
    if (bonusManager) bonusManager->antigravity = 0;
    PlaymodeUIManager::RemoveWhiteGearBonus();
    Rb().SetLinearDamping(0.0f);
    Rb().SetGravityScale(1.0f);
    if (auto* animator = Animator()) animator->IsAntigrav = false;
}

void PlayerController::StartInvicibility() {
    isInvicible = true;
    if (auto* animator = Animator()) {
        animator->IsInvicible = true;
        animator->SetNarrowEyes();
    }
    // Ends a countdown that is still running; two at once would each take a second off invTimeLeft
    // and halve the time.
    StopRoutine(invRoutine_);
    invRoutine_ = StartRoutine(UnchargeInvicibility());
}

engine::Routine PlayerController::UnchargeInvicibility() {
    invTimeLeft = _params->invUnchageTime;
    PlaymodeUIManager::ActivateInvicibilityTimeLeftText(invTimeLeft);
    // The member is read again on each pass, so the seconds that a further pickup adds simply
    // prolong the loop.
    while (invTimeLeft > 0.0f) {
        co_await Wait::Seconds(1.0f);
        invTimeLeft -= 1.0f;
        PlaymodeUIManager::SetInvicibilityTimeLeftText(invTimeLeft);
        // Exact comparison works for a time in whole seconds: from 10, the sixth tick gives
        // exactly 4. If a pickup then lifts 3 to 13, the countdown passes 4 again and the warning
        // sounds again.
        if (invTimeLeft == 4.0f) PlaySound(_unInv);
    }
    PlaymodeUIManager::DeactivateInvicibilityTimeLeftText();
    isInvicible = false;
    if (bonusManager) bonusManager->DeactivateInvicibility();
    if (auto* animator = Animator()) {
        animator->IsInvicible = isInvicible;
        animator->SetDefaultSprites();
    }
    invRoutine_ = 0;
}

void PlayerController::IgnoreTeleport() {
    StartRoutine(IgnoreTeleportRoutine());
}

engine::Routine PlayerController::IgnoreTeleportRoutine() {
    ignoringTeleport = true;
    co_await Wait::Seconds(1.0f);
    ignoringTeleport = false;
}

void PlayerController::SwitchCollider(engine::Collider& collider, int steps) {
    StartRoutine(SwitchColliderRoutine(engine::Handle<engine::Collider>(collider), steps));
}

// Holds a handle instead of a reference because the collider's object may be destroyed during the
// wait. In that case the handle is empty and nothing is switched back on.
engine::Routine PlayerController::SwitchColliderRoutine(engine::Handle<engine::Collider> collider,
                                                        int steps) {
    if (auto* c = collider.Get()) c->SetEnabled(false);
    co_await Wait::Steps(steps);
    if (auto* c = collider.Get()) c->SetEnabled(true);
}

// ---- sounds

void PlayerController::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    AudioManager::PlaySound(clip);
}

void PlayerController::PlayLoop(const engine::Handle<SoundPlayer>& loop) {
    if (auto* player = loop.Get()) player->Play();
}

void PlayerController::StopLoop(const engine::Handle<SoundPlayer>& loop) {
    if (auto* player = loop.Get()) player->Stop();
}

PlayerParticles* PlayerController::Particles() const {
    return _particles.Get();
}

// ---- for play mode, blocks and enemies

void PlayerController::Die() {
    if (isInvicible || alreadyDead) return;
    DieActions();
}

void PlayerController::DieUnlessInvincible() {
    if (!isInvicible && !alreadyDead) DieActions();
}

// Makes no test of its own: callers must have checked alreadyDead, or the pieces would be made and
// thrown a second time.
void PlayerController::DieActions() {
    for (auto* loop : {&_propeller, &_stick, &_dash, &_greenDash}) StopLoop(*loop);
    PlaySound(_die);
    // From here on contacts, physics steps, gestures and state changes return early, so nothing
    // can revive the robot or kill it again.
    alreadyDead = true;
    PlaymodeCameraBehaviour::SetFollowedTransform(nullptr);
    PlayerAnimator* animator = Animator();
    if (animator) animator->DeadEyes();
    engine::Engine& world = engine::World();
    // Entries 0 to 2 match head, body and legs in that order. Entry 4 is thrown here because, in a
    // list of five, the loop further down stops at entry 3.
    if (fakeBodyParts.size() >= 5) {
        if (auto* piece = fakeBodyParts[4].Get()) Detach(piece->GetObject());
        const engine::Handle<engine::SpriteRenderer>* parts[] = {&head, &body, &legs};
        for (int i = 0; i < 3; ++i) {
            engine::SpriteRenderer* original = fakeBodyParts[static_cast<size_t>(i)].Get();
            engine::SpriteRenderer* at = parts[i]->Get();
            if (!original || !at) continue;
            // A copy of the piece, made as the template made it, placed where the part is.
            engine::Object& copy = world.CreateObject(original->GetObject().name);
            auto& r = copy.Add<engine::SpriteRenderer>(original->sprite, original->size);
            r.sortingLayer = original->sortingLayer;
            r.orderInLayer = original->orderInLayer;
            copy.GetTransform().SetPosition(at->GetTransform().Position());
            // The list now points to the copy, so throwing, watching and destroying act on the
            // copy and leave the original alone.
            fakeBodyParts[static_cast<size_t>(i)] = r;
        }
    }
    if (animator) animator->DisableSprites();
    if (deadParticles) {
        if (auto* h = head.Get()) world.Instantiate(deadParticles, h->GetTransform().Position());
    }
    // Written as i + 1 < size because size - 1 would wrap round to a huge number on an empty list.
    // With five entries it covers 0 to 3.
    for (size_t i = 0; i + 1 < fakeBodyParts.size(); ++i) {
        if (auto* piece = fakeBodyParts[i].Get()) Detach(piece->GetObject());
    }
    // The delay gives the pieces half a second of flight before OnFrame starts to ask whether they
    // can still be seen.
    Invoke(0.5f, [this] { dead = true; });
}

void PlayerController::Detach(engine::Object& piece) {
    engine::Random& random = engine::World().GetRandom();
    auto* body = piece.Get<engine::Rigidbody>();
    // A piece that already has a body keeps its parent and just gets the push; one without is
    // first taken out of the robot so that it can fly on its own.
    if (!body) {
        piece.SetParent(nullptr, true);
        body = &piece.Add<engine::Rigidbody>();
    }
    if (auto* r = piece.Get<engine::SpriteRenderer>()) r->SetSortingLayer("Player");
    // Without its collider the piece drops through the blocks and out of view, which is what
    // WatchPieces waits for.
    if (auto* c = piece.Get<engine::Collider>()) c->SetEnabled(false);
    body->AddImpulse({random.Range(-3.0f, 3.0f), 3.0f});
    body->AddAngularImpulse(random.Range(-3.0f, 3.0f));
}

// One visible piece is enough to put off the end of the game. Empty handles count as gone, so an
// empty list ends it at once.
void PlayerController::WatchPieces() {
    for (auto& piece : fakeBodyParts) {
        if (engine::SpriteRenderer* r = piece.Get(); r && r->IsVisible()) return;
    }
    for (auto& piece : fakeBodyParts) {
        if (engine::SpriteRenderer* r = piece.Get()) engine::World().Destroy(r->GetObject());
    }
    PlaymodeManager::OnGameOver(false);
}

void PlayerController::Spring(Vec2 force) {
    if (StateIs<DashRushState>()) return;
    CanFlip = true;
    // On a wall the constraints are reset to rotation alone before the push, since an axis that is
    // still frozen would swallow the impulse.
    if (StateIs<StickState>()) Rb().SetConstraints(engine::kFreezeRotation);
    Rb().AddImpulse(force);
}

Vec2 PlayerController::GetForceBlock() const {
    return SignOf(forceBlocks);
}

float PlayerController::GetJumpBonus() const {
    return engine::Sign(jumpBonus);
}

void PlayerController::SetKinematic(bool kinematic) {
    // A kinematic body goes on moving at the velocity it has, so it is stopped first. That speed
    // is not given back when the body becomes dynamic again.
    if (kinematic) Rb().SetVelocity({});
    Rb().SetType(kinematic ? engine::BodyType::Kinematic : engine::BodyType::Dynamic);
    Rb().SetFullKinematicContacts(kinematic);
}

void PlayerController::DestroyObj(engine::Object& object, float delay) {
    engine::World().Destroy(object, delay);
}

}  // namespace game
