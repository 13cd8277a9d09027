/*
 * Looks a layer's name up by exact match, so that its position in kSortingLayers becomes the sort
 * index.
 */
#include "engine/graphics/sorting_layers.hpp"

#include "engine/scene/log.hpp"

namespace engine {

int SortingLayerIndex(std::string_view name) {
    for (size_t i = 0; i < kSortingLayers.size(); ++i) {
        if (kSortingLayers[i] == name) return static_cast<int>(i);
    }
    log::Warning("unknown sorting layer \"{}\", drawing in Default", name);
    // The position of "Default" in kSortingLayers: reordering that array means changing this too.
    return 1;
}

}  // namespace engine
