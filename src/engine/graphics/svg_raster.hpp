#pragma once
// SVG files rasterised at the size they are drawn at.
#include <string>

struct SDL_Surface;

namespace engine {

/// The SVG file rasterised at exactly width x height pixels, its picture stretched to them when
/// their proportions differ from its own. The reader alone keeps the picture's proportions and
/// rounds up, so that a sprite drawn 27 pixels wide and 1,920 tall would first be rasterised
/// 1,920 square and then cut and scaled; this asks the reader for the size itself. nullptr (with
/// SDL's error set) when the file cannot be read.
SDL_Surface* RasteriseSvg(const std::string& file, int width, int height);

/// The text with its root element sized width x height and its picture stretched over that
/// (a viewBox made from the old size when it has none); empty when it has no root element or no
/// size to make a viewBox from.
std::string SizedSvgText(const std::string& svg, int width, int height);

}  // namespace engine
