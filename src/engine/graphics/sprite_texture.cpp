/*
 * Settles the raster size of a sprite and picks the store's loader by the asset's file ending.
 */
#include "engine/graphics/sprite_texture.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int SpritePixels(float pixels) {
    return std::clamp(static_cast<int>(pixels), 1, 2048);
}

float RasterScale(float scale) {
    scale = std::fabs(scale);
    // A scale of 1.2 gives 1.5, 1.5 stays and 0.3 gives 1; a mirroring -2 counts as 2.
    return scale <= 1.0f ? 1.0f : std::ceil(scale * 2.0f) / 2.0f;
}

TextureRef LoadSprite(TextureStore& store, const std::string& asset, int pixelWidth, int pixelHeight) {
    // A PNG comes at its own size: the pixel sizes are not passed on.
    if (asset.size() > 4 && asset.compare(asset.size() - 4, 4, ".png") == 0) return store.Png(asset);
    return store.Svg(asset, pixelWidth, pixelHeight);
}

}  // namespace engine
