#pragma once
// How drawables turn a sprite asset into a texture at a pixel size.
#include <string>

#include "engine/graphics/textures.hpp"

namespace engine {

/// The raster size for a sprite that covers this many pixels: rounded up to a step of 4, so
/// that small changes of scale reuse the raster (it is drawn slightly smaller, staying sharp).
int SpritePixels(float pixels);
/// An SVG or PNG asset at this raster size; an invalid ref when it cannot be had.
TextureRef LoadSprite(TextureStore& store, const std::string& asset, int pixelWidth, int pixelHeight);

}  // namespace engine
