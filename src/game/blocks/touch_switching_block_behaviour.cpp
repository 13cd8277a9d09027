/*
 * Pointer events all lead to Touched, which starts a timed routine that calls Set(true), waits and
 * calls Set(false). Set changes sprite, layer and canExplode together, so look and behaviour stay
 * in step. The work flag lets one such routine run at a time.
 */
#include "game/blocks/touch_switching_block_behaviour.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/shown_block.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void TouchSwitchingBlockBehaviour::Set(bool enable) {
    // A plain block is shown by Set(true); an inverted one is shown by Set(false), and so from the
    // start.
    const bool shown = enable != inverted;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetSprite(shown ? visible : hidden);
    GetObject().layer = shown ? solidLayer : passableLayer;
    canExplode = shown;
    // Off and on again, so that the physics takes the new layer at once.
    for (engine::Collider* c : GetObject().GetAll<engine::Collider>()) {
        // A collider that is already off is left alone, or the toggle below would turn it on.
        if (!c->Enabled()) continue;
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    AudioManager::PlaySound(changeSound);
}

void TouchSwitchingBlockBehaviour::Initialization() {
    Set(false);
    ultravioletBlocks.emplace_back(this);
}

void TouchSwitchingBlockBehaviour::OnDestroyed() {
    BlockBehaviour::OnDestroyed();
    Unregister(ultravioletBlocks, this);
}

void TouchSwitchingBlockBehaviour::OnPointerEnter(const engine::PointerEvent& /*event*/) {
    Touched();
}
void TouchSwitchingBlockBehaviour::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Touched();
}
void TouchSwitchingBlockBehaviour::OnDrag(const engine::PointerEvent& /*event*/) {
    Touched();
}

void TouchSwitchingBlockBehaviour::Touched() {
    auto* input = engine::World().GetSystem<engine::Input>();
    // Pointer events with no finger down are ignored, as are touches during a running switch.
    if (work || !input || input->TouchCount() < 1) return;
    StartRoutine(WaitAndSet());
}

engine::Routine TouchSwitchingBlockBehaviour::WaitAndSet() {
    work = true;
    Set(true);
    co_await engine::Wait::Seconds(Time);
    Set(false);
    // Cleared only after switching back, so the next touch gets the full Time again.
    work = false;
}

}  // namespace game
