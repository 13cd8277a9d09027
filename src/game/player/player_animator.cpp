/*
 * Draws the robot's moods and moves by shifting, swapping and hiding its separate sprites.
 * OnCreate builds reusable tweens, which the play and rewind methods run forwards and backwards,
 * while coroutines handle what repeats: trails, plumes, blinking and the propeller. States start
 * and stop these effects and wait on the completion events. Eye sprites follow shared flags such
 * as IsRage and _isDash, so a flag has to change before the sprites are refreshed.
 */
#include "game/player/player_animator.hpp"

#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

using engine::Handle;
using engine::SpriteRenderer;
using engine::Tween;
using engine::Vec2;
namespace Wait = engine::Wait;

namespace {

// Gives null when the part's renderer is gone, so callers test the result before they move
// anything.
engine::Transform* TransformOf(const Handle<SpriteRenderer>& part) {
    SpriteRenderer* r = part.Get();
    return r ? &r->GetTransform() : nullptr;
}

void Show(const Handle<SpriteRenderer>& part, bool shown) {
    if (SpriteRenderer* r = part.Get()) r->SetEnabled(shown);
}

// An empty sprite name leaves the present picture in place, so a sprite set may omit parts.
void SetSprite(const Handle<SpriteRenderer>& part, const std::string& sprite) {
    if (SpriteRenderer* r = part.Get(); r && !sprite.empty()) r->SetSprite(sprite);
}

}  // namespace

void PlayerAnimator::OnCreate() {
    // The rest positions are taken before any tween can move the parts; the squeeze's rewind
    // returns to them.
    if (auto* t = TransformOf(head)) _headDefaultPos = t->LocalPosition();
    if (auto* t = TransformOf(body)) _bodyDefaultPos = t->LocalPosition();
    if (auto* t = TransformOf(legs)) _legsDefaulPos = t->LocalPosition();
    rb = GetObject().Get<engine::Rigidbody>();
    SetDefaultSprites();
    // The idle blink switches the eyes while nothing else happens: both are ready beforehand,
    // and so is the room of the controller's subscription to the idle's end.
    IdleCompleted.Reserve(2);
    if (SpriteRenderer* e = eyes.Get()) e->SetAlternates({playerSprites.Eyes, playerSprites.NarrowEyes});

    auto* headT = TransformOf(head);
    auto* bodyT = TransformOf(body);
    auto* legsT = TransformOf(legs);
    // All three parts are needed for the tweens below. PlayIdleAnim and the full squeezes test
    // IsActive before they wait on one.
    if (!headT || !bodyT || !legsT) return;
    // Kept after finishing and created paused, because the same tween is played forwards and
    // backwards again and again.
    _squeezeDownAnim = Tween::Sequence(*this)
                           .Append(Tween::LocalMoveY(*headT, headDownY, squeezeTime))
                           .Join(Tween::LocalMoveY(*bodyT, bodyDownY, squeezeTime))
                           .SetAutoKill(false)
                           .Pause()
                           .OnRewind([this] {
                               // Sets the exact rest positions once the rewind is done, legs
                               // included, so small errors cannot add up over many squeezes.
                               if (auto* h = TransformOf(head)) h->SetLocalPosition(_headDefaultPos);
                               if (auto* b = TransformOf(body)) b->SetLocalPosition(_bodyDefaultPos);
                               if (auto* l = TransformOf(legs)) l->SetLocalPosition(_legsDefaulPos);
                               // A spin asked for through ChainSpin runs in stages: this rewind
                               // ends, the squeeze up plays, and its completion starts the flip.
                               // Each flag is cleared as it is used, so one request gives one
                               // spin.
                               if (spinAfterRewind_) {
                                   spinAfterRewind_ = false;
                                   spinAfterSqueezeUp_ = true;
                                   PlaySqueezeUpAnimation();
                               }
                           });
    _squeezeUpAnim = Tween::Sequence(*this)
                         .Append(Tween::LocalMoveY(*bodyT, bodyUpY, squeezeTime))
                         .Join(Tween::LocalMoveY(*legsT, legsUpY, squeezeTime))
                         .SetAutoKill(false)
                         .Pause()
                         .OnComplete([this] {
                             if (!spinAfterSqueezeUp_) return;
                             spinAfterSqueezeUp_ = false;
                             PlayFlipAnim();
                         });
    auto lean = [&](float sign) {
        // One recipe serves both sides: the sign mirrors the shifts, which are relative to where
        // the parts are.
        return Tween::Sequence(*this)
            .Append(Tween::LocalMoveX(*bodyT, sign * bodyX, squeezeTime).SetRelative())
            .Join(Tween::LocalMoveX(*legsT, sign * legsX, squeezeTime).SetRelative())
            .SetAutoKill(false)
            .Pause();
    };
    _stickRightAnim = lean(1.0f);
    _stickLeftAnim = lean(-1.0f);
    auto* eyesT = TransformOf(eyes);
    auto* faceT = TransformOf(face);
    if (eyesT && faceT) {
        auto glance = [&](float eyesDx, float faceDx) {
            return std::pair{Tween::LocalMoveX(*eyesT, eyesDx, squeezeTime).SetRelative(),
                             Tween::LocalMoveX(*faceT, faceDx, squeezeTime).SetRelative()};
        };
        // The three glances add up to nothing (eyes 0.05 - 0.1 + 0.05, face 0.1 - 0.2 + 0.1), so
        // both parts end where they began and the idle can be repeated without drifting.
        auto [e1, f1] = glance(0.05f, 0.1f);
        auto [e2, f2] = glance(-0.1f, -0.2f);
        auto [e3, f3] = glance(0.05f, 0.1f);
        _idleAnim = Tween::Sequence(*this)
                        .Append(e1)
                        .Join(f1)
                        .Append(e2)
                        .Join(f2)
                        .Append(e3)
                        .Join(f3)
                        .SetAutoKill(false)
                        .Pause()
                        .OnComplete([this] {
                            // The blink is only started here and goes on after the event, so
                            // listeners do not wait for it.
                            StartRoutine(Blink());
                            IdleCompleted.Raise();
                        });
    }
}

// A dead robot's parts are hidden again every frame, which overrules any animation that would show
// them. While idling the look direction is left alone, since it would overwrite the positions that
// the idle tween moves.
void PlayerAnimator::OnFrame() {
    if (isDead) {
        ShowParts(false);
        if (engine::Object* flip = flipBody.Get()) flip->SetActive(false);
        return;
    }
    if (!Idle && rb) SetLookDir(rb->Velocity());
}

// Covers the living parts only; the dead eyes and dead face are switched separately.
void PlayerAnimator::ShowParts(bool shown) {
    for (auto* part : {&head, &face, &eyes, &body, &legs}) Show(*part, shown);
}

// ---- squeezes

void PlayerAnimator::PlaySqueezeDownAnimation() {
    SetNarrowEyes();
    _squeezeDownAnim.PlayForward();
}

void PlayerAnimator::RewindSqueezeDownAnimation() {
    PlayerController* player = _player.Get();
    // The controller can refuse, and then the robot stays squeezed with its narrow eyes.
    if (player && !player->CanRewindSqueezeDown()) return;
    _squeezeDownAnim.PlayBackwards();
    SetDefaultSprites();
}

void PlayerAnimator::PlaySqueezeUpAnimation() {
    _squeezeUpAnim.PlayForward();
}

void PlayerAnimator::RewindSqueezeUpAnimation() {
    _squeezeUpAnim.PlayBackwards();
}

void PlayerAnimator::PlayFullSqueezeDownAnimation(float seconds) {
    SetNarrowEyes();
    _squeezeDownAnim.PlayForward();
    StartRoutine(FullSqueezeDown(seconds));
}

// The two cases differ in more than time. A positive duration waits that long and raises no event;
// zero waits for the tween's end and raises SqueezeDownCompleted. The event comes before the
// rewind, so a listener such as LandingState can change the player's state before the controller
// is asked whether rewinding is allowed.
engine::Routine PlayerAnimator::FullSqueezeDown(float seconds) {
    if (seconds > 0.0f) {
        co_await Wait::Seconds(seconds);
    } else {
        // A squeeze that had already come to its end counts as done at once.
        while (_squeezeDownAnim.IsActive() && !_squeezeDownAnim.IsComplete()) co_await Wait::NextFrame();
        SqueezeDownCompleted.Raise();
    }
    RewindSqueezeDownAnimation();
}

void PlayerAnimator::PlayFullSqueezeUpAnimation() {
    _squeezeUpAnim.PlayForward();
    StartRoutine(FullSqueezeUp());
}

engine::Routine PlayerAnimator::FullSqueezeUp() {
    while (_squeezeUpAnim.IsActive() && !_squeezeUpAnim.IsComplete()) co_await Wait::NextFrame();
    _squeezeUpAnim.PlayBackwards();
}

bool PlayerAnimator::IsSqueezing() const {
    return _squeezeDownAnim.IsPlaying() || _squeezeUpAnim.IsPlaying();
}

// Starts nothing by itself: the spin begins when the squeeze down has next been rewound.
void PlayerAnimator::ChainSpin() {
    spinAfterRewind_ = true;
}

void PlayerAnimator::PlayStickAnim(int side) {
    (side < 0 ? _stickLeftAnim : _stickRightAnim).PlayForward();
}

// Must be given the same side as the matching PlayStickAnim, or the other lean's tween is played
// back.
void PlayerAnimator::RewindStickAnim(int side) {
    (side < 0 ? _stickLeftAnim : _stickRightAnim).PlayBackwards();
}

// ---- sprites

const std::string& PlayerAnimator::EyesSprite() const {
    const PlayerSprites& s = playerSprites;
    // The order is the priority when several powers are on: a robot both invincible and raging has
    // red eyes, and loses them for purple ones once IsInvicible is cleared.
    if (IsInvicible) return s.RedEyes;
    if (IsRage) return s.PurpleEyes;
    if (_isPropeller) return s.PropellerEyes;
    if (IsBhop) return s.GreenEyes;
    if (IsAntigrav) return s.WhiteEyes;
    return s.Eyes;
}

// The eyes are chosen anew on every call; the other parts are put back only while dashBody is set.
void PlayerAnimator::SetDefaultSprites() {
    SetSprite(eyes, EyesSprite());
    if (dashBody) {
        SetSprite(head, playerSprites.Head);
        SetSprite(face, playerSprites.Face);
        SetSprite(body, playerSprites.Body);
        SetSprite(legs, playerSprites.Legs);
        dashBody = face.Alive();
    }
}

void PlayerAnimator::SetDashSprites() {
    dashBody = true;
    SetSprite(head, playerSprites.DashHead);
    SetSprite(face, playerSprites.DashFace);
    SetSprite(eyes, playerSprites.DashEyes);
    SetSprite(body, playerSprites.DashBody);
    SetSprite(legs, playerSprites.DashLegs);
}

void PlayerAnimator::SetNarrowEyes() {
    // During a dash the dash eyes stay, whatever else asks for narrow ones. Propeller and bunny
    // hop have no narrow eyes of their own here and get the plain ones.
    if (_isDash) return;
    const PlayerSprites& s = playerSprites;
    SetSprite(eyes, IsInvicible
                        ? s.RedNarrowEyes
                        : (IsRage ? s.PurpleNarrowEyes : (IsAntigrav ? s.WhiteNarrowEyes : s.NarrowEyes)));
}

void PlayerAnimator::DeadEyes() {
    Show(deadEyes, true);
    Show(deadFace, true);
}

void PlayerAnimator::DisableSprites() {
    // The flag makes it last: OnFrame keeps the parts hidden and a finishing flip does not show
    // them again.
    isDead = true;
    for (auto* part : {&head, &eyes, &body, &legs, &face, &deadEyes, &deadFace}) Show(*part, false);
}

void PlayerAnimator::SetLookDir(Vec2 direction) {
    // Almost no movement counts as looking straight ahead, which avoids normalizing a zero vector.
    // A velocity of (3, 4) gives (0.6, 0.8), so the face shifts by 0.06 and the eyes by (0.03,
    // 0.008).
    Vec2 u = direction.Length() > 0.00001f ? direction.Normalized() : Vec2{};
    if (auto* f = TransformOf(face)) f->SetLocalPosition({0.1f * u.x, f->LocalPosition().y});
    if (auto* e = TransformOf(eyes)) e->SetLocalPosition({0.05f * u.x, 0.01f * u.y});
}

// ---- effects

void PlayerAnimator::Spawn(const engine::Template& effect, Vec2 at, float lifetime, float angle) {
    // Effects left unset are skipped. A lifetime of 0 schedules no removal here.
    if (!effect) return;
    engine::Object& copy = engine::World().Instantiate(effect, at, angle);
    if (lifetime > 0.0f) engine::World().Destroy(copy, lifetime);
}

void PlayerAnimator::StartDashAnimation() {
    _isDash = true;
    // Dashes can follow one another directly, so an old trail is stopped first and two never run
    // together.
    StopRoutine(_plumeAnimation);
    _plumeAnimation = StartRoutine(Trail());
    SetDashSprites();
    _squeezeDownAnim.PlayForward();
}

engine::Routine PlayerAnimator::Trail() {
    while (true) {
        PlayerController* player = _player.Get();
        // The trail ends by itself when the player is dead or gone, even if nobody finishes the
        // dash.
        if (!player || player->IsDead()) co_return;
        if (auto* h = TransformOf(head)) Spawn(dashTrail, h->Position(), 0.0f);
        // The frequency is in plumes per second: 20 gives one every 0.05 seconds. Values below 1
        // count as 1, which also keeps zero out of the division.
        co_await Wait::Seconds(1.0f / std::max(_plumeFrequency, 1.0f));
    }
}

void PlayerAnimator::FinishDashAnimation() {
    // Cleared before the sprites are refreshed, as SetNarrowEyes does nothing while it is set. The
    // normal sprites come back even if the controller refuses the rewind.
    _isDash = false;
    StopRoutine(_plumeAnimation);
    _plumeAnimation = 0;
    SetDefaultSprites();
    PlayerController* player = _player.Get();
    if (!player || player->CanRewindSqueezeDown()) RewindSqueezeDownAnimation();
}

void PlayerAnimator::DashHit(Vec2 d, Vec2 position) {
    if (PlayerController* player = _player.Get()) player->PlaySound(_dashHit);
    float angle = 0.0f;
    // The larger component decides and a tie counts as sideways: (0.5, 1) gives 180, (0.5, -1)
    // gives 0 and (1, 1) gives 90.
    if (std::fabs(d.x) >= std::fabs(d.y)) {
        angle = d.x > 0.0f ? 90.0f : -90.0f;
    } else if (d.y > 0.0f) {
        angle = 180.0f;
    }
    Spawn(dashHitEffect, position, 0.25f, angle);
}

void PlayerAnimator::PlayFlipAnim() {
    // A spin still waiting in the squeeze chain is dropped, or it would start a second one after
    // this.
    spinAfterRewind_ = spinAfterSqueezeUp_ = false;
    engine::Object* flip = flipBody.Get();
    if (!flip) return;
    ShowParts(false);
    flip->SetActive(true);
    flip->GetTransform().SetLocalAngle(0.0f);
    float turn = rb && rb->Velocity().x >= 0.0f ? -360.0f : 360.0f;
    _flipAnim = Tween::LocalRotate(flip->GetTransform(), turn, flipTime).OnComplete([this] {
        // Death during the spin must not bring the living parts back.
        if (!isDead) ShowParts(true);
        if (engine::Object* f = flipBody.Get()) f->SetActive(false);
        _squeezeUpAnim.PlayBackwards();
    });
}

void PlayerAnimator::TryStopFlipAnim() {
    if (_flipAnim.IsPlaying()) _flipAnim.Complete();
}

void PlayerAnimator::PlayJumpPlume(bool bhop, bool rage, int step) {
    Vec2 at = GetTransform().Position();
    // Invincibility replaces the plumes altogether, whatever kind of jump it was.
    if (IsInvicible) {
        if (invicibleJumpParticles) {
            engine::World().Instantiate(invicibleJumpParticles, at, 0.0f, &GetObject());
        }
        return;
    }
    const engine::Template& plume =
        rage ? ragePlume : (bhop ? bhopPlume : (IsAntigrav ? antigravPlume : jumpPlume));
    if (!plume) return;
    // One plume appears at once and n follow, spread over the duration. With a count of 3, step 2
    // and IsBhop set, n is 4, so a duration of 0.2 places one every 0.05 seconds. The test for n
    // above 0 also guards the division.
    int n = jumpPlumeCount - 1 + (IsBhop ? step : 0);
    Spawn(plume, at, 0.0f);
    if (n > 0) StartRoutine(Plumes(plume, n, jumpPlumeDuration / static_cast<float>(n)));
}

// The template is taken by value, so the coroutine keeps its own copy across the waits. The
// position is read anew for each plume, so they mark the path of the jump.
engine::Routine PlayerAnimator::Plumes(engine::Template plume, int count, float interval) {
    for (int i = 0; i < count; ++i) {
        co_await Wait::Seconds(interval);
        Spawn(plume, GetTransform().Position(), 0.0f);
    }
}

void PlayerAnimator::PlayStartsAnim(int step) {
    SetSprite(eyes, playerSprites.GreenEyes);
    // Step 0 throws small stars and step 1 big ones; other steps throw none, though the eyes still
    // turn green.
    const engine::Template* star = step == 0 ? &smallStar : (step == 1 ? &bigStar : nullptr);
    int count = step == 0 ? smallStarsCount : bigStarsCount;
    if (!star || !*star) return;
    engine::Random& random = engine::World().GetRandom();
    for (int i = 0; i < count; ++i) {
        engine::Object& copy = engine::World().Instantiate(*star, GetTransform().Position());
        // Stars go alternately right and left: five of them make three to the right and two to the
        // left.
        float s = i % 2 == 0 ? 1.0f : -1.0f;
        if (auto* starBody = copy.Get<engine::Rigidbody>()) {
            starBody->SetVelocity({s * starsSpeed, random.Value() * starsSpeed});
        }
    }
}

void PlayerAnimator::PlayWindAnim(Vec2 position) {
    Spawn(wind, position, windDuration);
}

namespace {
// A random direction of length 1. The vertical range reaches further up than down, so plumes tend
// to rise.
Vec2 PlumeDrift() {
    engine::Random& random = engine::World().GetRandom();
    return Vec2{random.Range(-1.0f, 1.0f), random.Range(-0.5f, 1.0f)}.Normalized();
}
}  // namespace

void PlayerAnimator::StartRageAnim() {
    // A call while the rage effect runs changes nothing; StopRageAnim resets the id to 0 so that
    // it can start again.
    if (rageAnimation != 0) return;
    rageAnimation = StartRoutine(RageRoutine());
}

engine::Routine PlayerAnimator::RageRoutine() {
    while (true) {
        if (ragePlume) {
            engine::Object& copy = engine::World().Instantiate(ragePlume, GetTransform().Position());
            // Plumes drift 2 units outwards for 25 delays and a new one comes every 2.5, so about
            // ten are moving at once. With a delay of 0.04 that is one every 0.1 seconds, each
            // moving for 1 second.
            Tween::Move(copy.GetTransform(), PlumeDrift() * 2.0f, chargePlumeDelay * 25.0f).SetRelative();
        }
        // At least one physics step passes between plumes, so a delay of 0 cannot turn this into a
        // loop without a pause.
        co_await Wait::Seconds(std::max(chargePlumeDelay * 2.5f, engine::Time::kStep));
    }
}

void PlayerAnimator::StopRageAnim() {
    StopRoutine(rageAnimation);
    rageAnimation = 0;
}

void PlayerAnimator::StartChargeAnim() {
    StopRoutine(chargeAnimation);
    chargeAnimation = StartRoutine(ChargeRoutine());
}

engine::Routine PlayerAnimator::ChargeRoutine() {
    while (true) {
        if (ragePlume) {
            Vec2 at = GetTransform().Position();
            engine::Object& copy = engine::World().Instantiate(ragePlume, at + PlumeDrift() * 2.0f);
            // The reverse of the rage effect: plumes start 2 units away and close in. Their goal
            // is the robot's position when they appeared, so they do not follow it if it moves.
            Tween::Move(copy.GetTransform(), at, chargePlumeDelay * 10.0f);
        }
        co_await Wait::Seconds(std::max(chargePlumeDelay, engine::Time::kStep));
    }
}

void PlayerAnimator::StopChargeAnim() {
    StopRoutine(chargeAnimation);
    chargeAnimation = 0;
}

void PlayerAnimator::StartInvicibleParticles() {
    engine::Transform* h = TransformOf(head);
    if (!invicibleChargeParticles || !h) return;
    // The handle is kept so that StopInvicibleParticles can remove the effect; if none is alive,
    // stopping does nothing.
    tempInvParticles =
        engine::World().Instantiate(invicibleChargeParticles, h->Position(), 0.0f, &h->GetObject());
}

void PlayerAnimator::StopInvicibleParticles() {
    if (engine::Object* particles = tempInvParticles.Get()) engine::World().Destroy(*particles);
}

void PlayerAnimator::StartPropellerAnim() {
    // Set before the refresh, because EyesSprite reads it to choose the propeller eyes.
    _isPropeller = true;
    SetDefaultSprites();
    Show(propeller, true);
    StopRoutine(propellerAnim);
    propellerAnim = StartRoutine(PropellerRoutine());
}

engine::Routine PlayerAnimator::PropellerRoutine() {
    for (bool second = false;; second = !second) {
        SetSprite(propeller, second ? propeller2 : propeller1);
        co_await Wait::Seconds(std::max(propellerFrameDuration, engine::Time::kStep));
    }
}

void PlayerAnimator::StopPropellerAnim() {
    _isPropeller = false;
    SetDefaultSprites();
    Show(propeller, false);
    StopRoutine(propellerAnim);
    propellerAnim = 0;
}

void PlayerAnimator::PlayIdleAnim() {
    // Without a usable tween the idle is reported as finished at once, so whoever waits for the
    // event is not left waiting.
    if (!_idleAnim.IsActive()) return IdleCompleted.Raise();
    // The tween is kept after it ends, so it has to go back to its start before it can play again.
    _idleAnim.Rewind();
    _idleAnim.PlayForward();
}

engine::Routine PlayerAnimator::Blink() {
    for (int i = 0; i < 2; ++i) {
        SetSprite(eyes, playerSprites.NarrowEyes);
        co_await Wait::Seconds(squeezeTime);
        SetSprite(eyes, playerSprites.Eyes);
        // Only the first blink is followed by a pause; the routine ends as soon as the eyes open
        // for the second time.
        if (i == 0) co_await Wait::Seconds(squeezeTime);
    }
}

void PlayerAnimator::PlayWinAnim(Vec2 position) {
    // The win is reported only when the one-second move to the given position has finished.
    Tween::Move(GetTransform(), position, 1.0f).OnComplete([] { PlaymodeManager::OnGameOver(true); });
}

}  // namespace game
