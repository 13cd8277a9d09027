/*
 * Animates a pickup through separate pieces: a bob applied each frame, a blink routine, and on
 * contact a tween with a star routine beside it. Bob and blink both ask visibleH, so without that
 * handler the pickup does neither. The tween's completion destroys the object, which makes
 * stepDuration the time left to everything started by the contact.
 */
#include "game/blocks/bonus_block_behaviour.hpp"

#include <cmath>
#include <numbers>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/random.hpp"
#include "engine/scene/transform.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void BonusBlockBehaviour::Start() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!lightVersion.empty()) {
        // Saved before the blink starts, as this is the sprite it returns to.
        if (renderer) defaultVersion = renderer->sprite;
        StartRoutine(Co_LightningAnim());
        haveLightSprite = true;
    }
    // When the sprite sits on a child, only that child bobs and the block's own position stays
    // put.
    engine::Object& carrier = renderer ? renderer->GetObject() : GetObject();
    _transform = carrier;
    // The fixed centre of the bob: offsets are added to it rather than to the current position, so
    // they do not build up.
    startPos = carrier.GetTransform().LocalPosition();
    if (haveLightSprite) {
        if (BlockHideHandler* hide = visibleH.Get())
            hide->onBecameVisible = [this] { InternalOnBecameVisible(); };
    }
}

bool BonusBlockBehaviour::Visible() const {
    BlockHideHandler* hide = visibleH.Get();
    return hide && hide->visible;
}

void BonusBlockBehaviour::OnFrame() {
    engine::Object* carrier = _transform.Get();
    if (!carrier || !Visible()) return;
    const double t = engine::World().GetTime().time;
    // One bob takes 1 / (2 * stepDuration) seconds: 1 s at 0.5, but 0.5 s at 1. A larger
    // stepDuration thus speeds up the bob while it slows the rise in Contact. The swing is yDelta
    // to either side of the centre.
    const auto offset = static_cast<float>(std::cos(t * stepDuration * 4.0 * std::numbers::pi) * yDelta);
    carrier->GetTransform().SetLocalPosition({startPos.x, startPos.y + offset});
}

void BonusBlockBehaviour::Show(const std::string& sprite) {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSprite(sprite);
}

engine::Routine BonusBlockBehaviour::Co_LightningAnim() {
    while (true) {
        // Each phase lasts lightDuration, so a full blink takes 0.8 s at 0.4. Out of view only the
        // sprite change is skipped; lightSprite keeps flipping, which lets the pickup come back
        // into view with the sprite of the current phase.
        co_await engine::Wait::Seconds(lightDuration);
        if (Visible()) Show(lightVersion);
        lightSprite = true;
        co_await engine::Wait::Seconds(lightDuration);
        if (Visible()) Show(defaultVersion);
        lightSprite = false;
    }
}

void BonusBlockBehaviour::InternalOnBecameVisible() {
    Show(lightSprite ? lightVersion : defaultVersion);
}

void BonusBlockBehaviour::Contact() {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get(); renderer && renderer->IsVisible() && _sound)
        AudioManager::PlaySound(_sound);
    // Switched off at once so that the pickup is not touched again while it rises.
    if (auto* collider = GetObject().Get<engine::Collider>()) collider->SetEnabled(false);
    stepAnim.Kill();
    StartRoutine(Co_SpawnStars());
    engine::Transform& self = GetTransform();
    const engine::Vec2 half = self.LocalScale() * 0.5f;
    stepAnim = engine::Tween::Sequence(*this);
    // Join runs the scaling alongside the move: at the default values the pickup climbs 0.3 units
    // in 0.5 s while it shrinks.
    stepAnim
        .Append(engine::Tween::Move(self, self.Position() + engine::Vec2{0.0f, 5.0f * yDelta}, stepDuration))
        .Join(engine::Tween::Scale(self, half, stepDuration))
        .OnComplete([this] { OnStepAnimComplete(); });
}

void BonusBlockBehaviour::OnStepAnimComplete() {
    engine::World().Destroy(GetObject());
}

engine::Routine BonusBlockBehaviour::Co_SpawnStars() {
    engine::Random& random = engine::World().GetRandom();
    for (int i = 0; i < starsCount; ++i) {
        if (starEffect) {
            const engine::Vec2 jitter{random.Range(-0.25f, 0.25f), random.Range(-0.25f, 0.25f)};
            engine::World().Instantiate(starEffect, GetTransform().Position() + jitter);
        }
        // Spreads the stars over stepDuration: five in 0.5 s appear 0.1 s apart, the first at once
        // and the last at 0.4 s, before the rise ends. The position is read anew for each, so the
        // stars follow the pickup up. With a count of 0 the loop body, and so this division, is
        // never reached.
        co_await engine::Wait::Seconds(stepDuration / static_cast<float>(starsCount));
    }
}

}  // namespace game
