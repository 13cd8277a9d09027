#pragma once
// How the UI measures and draws one line of text. The app hands the canvas system an
// implementation (glyph atlases from TrueType faces); headless tests use fixed-width metrics.
#include <string_view>

#include "engine/graphics/draw_list.hpp"

namespace engine::ui {

struct FontMetrics {
    float ascent = 0.0f;      // top of the line box to the baseline, pixels
    float lineHeight = 0.0f;  // baseline to baseline, pixels
};

class TextEngine {
  public:
    virtual ~TextEngine() = default;
    virtual FontMetrics Metrics(float pixelSize, bool bold) = 0;
    /// The advance width of a run, in pixels.
    virtual float Measure(std::string_view utf8, float pixelSize, bool bold) = 0;
    /// Draws a run whose line box starts at topLeft; returns its advance.
    virtual float Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize, Color color,
                       bool bold) = 0;
    /// Makes the characters ready to draw at the pixel size (an engine that caches glyphs
    /// rasterises them now); one without a cache does nothing.
    virtual void Prepare(std::string_view /*utf8*/, float /*pixelSize*/, bool /*bold*/) {}
};

/// Every character is half the size wide and a line is 1.25 sizes high. Draws a box per glyph.
class MonoTextEngine : public TextEngine {
  public:
    FontMetrics Metrics(float pixelSize, bool bold) override;
    float Measure(std::string_view utf8, float pixelSize, bool bold) override;
    float Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize, Color color,
               bool bold) override;
};

/// The number of characters in a UTF-8 string, and the byte offset of each.
size_t Utf8Length(std::string_view utf8);
/// Removes the last character.
void Utf8PopBack(std::string& utf8);

}  // namespace engine::ui
