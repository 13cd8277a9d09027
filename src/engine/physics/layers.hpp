#pragma once
// Collision layers: 32 of them, named in one table. An object's `layer` field puts all of its
// colliders on that layer; the collision matrix says which pairs of layers touch. Queries take a
// mask of layers (bit i is layer i).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

constexpr uint32_t kAllLayers = 0xffffffffu;

class Layers {
  public:
    static constexpr int kCount = 32;
    static void Define(int index, std::string name);
    /// The layer's index, or -1 for an unknown name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    [[nodiscard]] static const std::string& LayerToName(int index);
    /// The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static uint32_t Mask(std::initializer_list<std::string_view> names);

    /// Every pair of layers collides until told otherwise.
    static void SetCollision(int a, int b, bool collide);
    [[nodiscard]] static bool Collide(int a, int b);
    /// Forgets names and makes every pair collide again.
    static void Reset();
};

}  // namespace engine
