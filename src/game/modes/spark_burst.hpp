#pragma once
// A burst of sparks on the interface: copies of a spark template thrown outward from a point,
// each growing a little and fading out as it flies (the spark's motion is a DiscoSpark). The
// sparks are the last children of their parent, so they show over what it holds.
#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"

namespace game {

/// Throws `count` sparks of the colour from `at` (reference pixels from the parent's top left),
/// at `speed` reference pixels a second, more or less. Nothing without a template.
void BurstSparks(const engine::Template& spark, engine::Object& parent, engine::Vec2 at, engine::Color colour,
                 int count = 8, float speed = 260.0f);

}  // namespace game
