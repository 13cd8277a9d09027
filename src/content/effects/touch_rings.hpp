#pragma once
// The touch rings of play mode: one pool per ring colour and the manager the robot asks for them.
#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"
#include "game/foundation/effects/click_effect_pool.hpp"

namespace content {

/// The colour of each ring type.
engine::Color RingColor(game::ClickEffectPool::effectType type);
/// A ring of that type that grows and fades.
engine::Template TouchRingTemplate(game::ClickEffectPool::effectType type);
/// The pools of all ring types and the touch effector, on one object.
void AddTouchEffects(engine::Object& object);

}  // namespace content
