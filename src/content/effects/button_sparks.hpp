#pragma once
// The sparks that a press throws off the menu's big buttons: one pool for the scene and the
// buttons that use it.
#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"

namespace content {

/// One burst of the interface: glints thrown out round a point, falling a little as they fade.
engine::Template ButtonSparkTemplate();
/// The scene's spark pool (it serves SparkPool::GetSpark).
void AddSparkPool(engine::Engine& engine);
/// A press of the button throws a spark of the colour.
void AddPressSparks(engine::Object& button, engine::Color colour);

}  // namespace content
