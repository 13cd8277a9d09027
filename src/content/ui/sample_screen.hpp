#pragma once
// A screen made only of kit pieces: the end of a level, with the daily challenge below. The
// kit's picture is drawn from it.
#include "engine/scene/engine.hpp"

namespace content::kit {

engine::Object& BuildSampleScreen(engine::Engine& engine);

}  // namespace content::kit
