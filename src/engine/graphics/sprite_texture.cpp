#include "engine/graphics/sprite_texture.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int SpritePixels(float pixels) {
    int p = static_cast<int>(std::ceil(std::max(1.0f, pixels) / 4.0f)) * 4;
    return std::clamp(p, 4, 2048);
}

TextureRef LoadSprite(TextureStore& store, const std::string& asset, int pixelWidth, int pixelHeight) {
    if (asset.size() > 4 && asset.compare(asset.size() - 4, 4, ".png") == 0) return store.Png(asset);
    return store.Svg(asset, pixelWidth, pixelHeight);
}

}  // namespace engine
