#pragma once
// The physics layers the game names. Solid blocks, the boundary lasers and the finish stand on
// "Ground"; zones and the rest on the default layer.
namespace content {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kGroundLayerIndex = 8;

/// Names the layers in the engine's table (once per process; repeating is harmless).
void DefinePhysicsLayers();
/// The index of "Ground", naming the layers first if need be.
int GroundLayer();

}  // namespace content
