#pragma once
// The named sorting layers, back to front. Drawing sorts by layer, then order in layer, then
// depth (Transform Z: higher is further back), then scene order.
#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 6> kSortingLayers = {"Background", "Default", "Blocks",
                                                                   "Player",     "Effects", "Foreground"};

/// The index of a named layer; an unknown name is logged and gives "Default".
int SortingLayerIndex(std::string_view name);

}  // namespace engine
