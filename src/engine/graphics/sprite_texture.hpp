#pragma once
// How drawables turn a sprite asset into a texture at a pixel size.
#include <string>

#include "engine/graphics/textures.hpp"

namespace engine {

/// The raster size for a sprite that covers this many pixels. Truncated, as the software
/// renderer truncates a quad's size: a sprite drawn at its raster size is copied, not scaled.
int SpritePixels(float pixels);
/// The scale a sprite is rasterised for, given its transform's: shrinking reuses the raster of
/// scale 1, growing rasterises in steps of a half, so that a scale tween does not make a raster
/// per frame.
float RasterScale(float scale);
/// An SVG or PNG asset at this raster size; an invalid ref when it cannot be had.
TextureRef LoadSprite(TextureStore& store, const std::string& asset, int pixelWidth, int pixelHeight);

}  // namespace engine
