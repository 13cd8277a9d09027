/*
 * Gives layers 0 and 8 their names in the engine's table, on demand if "Ground" is looked up
 * before that.
 */
#include "content/playmode/physics_layers.hpp"

#include "engine/physics/layers.hpp"

namespace content {

void DefinePhysicsLayers() {
    engine::Layers::Define(kDefaultLayer, "Default");
    engine::Layers::Define(kGroundLayerIndex, "Ground");
}

int GroundLayer() {
    if (engine::Layers::NameToLayer("Ground") < 0) DefinePhysicsLayers();
    return engine::Layers::NameToLayer("Ground");
}

}  // namespace content
