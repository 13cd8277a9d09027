/*
 * Runs an endless alpha cycle on the shine while the component is enabled, and separately switches
 * the image off and on from raw pointer events. The tween keeps changing alpha while the image is
 * off, so a release shows it mid-cycle.
 */
#include "game/foundation/effects/gold_button_blink.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace game {

void GoldButtonBlink::OnEnable() {
    engine::ui::Image* image = gold.Get();
    if (!image) return;
    cycle_.Kill();
    engine::Handle<engine::ui::Image> target = gold;
    // The closures hold a handle, not the raw pointer, so they do nothing harmful once the image
    // is gone.
    auto alpha = [target] { return target ? target->color.a : 0.0f; };
    auto setAlpha = [target](float a) {
        if (target) target->color.a = a;
    };
    using engine::Tween;
    cycle_ = Tween::Sequence(*this);
    cycle_.Append(Tween::To(*this, alpha, setAlpha, 1.0f, 1.0f))
        .Append(Tween::To(*this, alpha, setAlpha, 0.0f, 1.0f))
        .Append(Tween::To(*this, alpha, setAlpha, 0.0f, 3.0f))
        .SetLoops(-1);
}

void GoldButtonBlink::OnDisable() {
    cycle_.Kill();
}

void GoldButtonBlink::OnFrame() {
    engine::ui::Image* image = gold.Get();
    const engine::Input* input = engine::World().GetSystem<engine::Input>();
    if (!image || !input) return;
    // Events apply in order, so the last one in the frame decides.
    for (const engine::RawPointer& event : input->EventsThisFrame()) {
        if (event.kind == engine::RawPointer::Kind::Down) image->SetEnabled(false);
        if (event.kind == engine::RawPointer::Kind::Up) image->SetEnabled(true);
    }
}

}  // namespace game
