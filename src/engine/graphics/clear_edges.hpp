#pragma once
// The colour of a raster's faint pixels, for drawing it scaled.
#include <cstdint>

namespace engine {

/// Gives each clear or nearly clear pixel next to a well drawn one the average colour of those
/// neighbours, weighted by their alpha; its alpha stays as it was. A raster drawn scaled is
/// filtered, which mixes the colours of neighbouring pixels without regard to their alpha: the
/// colour of a clear pixel (black, as a rasteriser leaves it) or of a faint one (a few levels of
/// alpha hold little of its colour) would darken the edge of every shape. One ring is enough, as
/// filtering mixes a pixel only with those next to it. `pixels` are 32-bit ARGB rows `pitch`
/// bytes apart.
void ColourClearEdges(uint32_t* pixels, int width, int height, int pitch);

}  // namespace engine
