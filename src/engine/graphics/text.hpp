#pragma once
// Runs of text for the UI: measured and drawn at a pixel size and colour into a DrawList.
// The face is Play (regular and bold); characters it lacks come from DejaVu Sans. Glyphs are
// rasterised once per face and pixel size into an atlas of the texture store, whose last page
// starts at a quarter of the full size and doubles as it fills.
// A run is one line: the caller breaks lines and interprets any markup.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/draw_list.hpp"
#include "engine/scene/math.hpp"

namespace engine {

enum class FontWeight { Regular, Bold };

struct TextStyle {
    float pixelSize = 32.0f;  // the height of the em box in window pixels
    Color color{};
    FontWeight weight = FontWeight::Regular;
};

/// Vertical measures of a face at a pixel size, in pixels.
struct LineMetrics {
    float ascent = 0.0f;      // from the top of the line box to the baseline
    float descent = 0.0f;     // from the baseline down (positive)
    float lineHeight = 0.0f;  // from one baseline to the next
};

class TextRenderer {
  public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The one of the running app (made by the renderer when it starts).
    static TextRenderer& Get();

    [[nodiscard]] LineMetrics Metrics(float pixelSize, FontWeight weight = FontWeight::Regular);
    /// The advance width of a run in pixels (its height is Metrics().lineHeight).
    [[nodiscard]] float Measure(std::string_view utf8, float pixelSize,
                                FontWeight weight = FontWeight::Regular);
    /// The x offset of the caret before each character and after the last one (size = characters + 1),
    /// for input fields and line breaking.
    [[nodiscard]] std::vector<float> CaretOffsets(std::string_view utf8, float pixelSize,
                                                  FontWeight weight = FontWeight::Regular);
    /// Draws a run whose line box starts at topLeft (window pixels); returns its advance width.
    float Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, const TextStyle& style);
    /// Rasterises the glyphs of these characters at the pixel size now, so that a text showing
    /// them later (a countdown's digits) draws without rasterising or taking new memory.
    void Prepare(std::string_view utf8, float pixelSize, FontWeight weight = FontWeight::Regular);
    /// The glyphs kept so far, one per weight, pixel size and character.
    [[nodiscard]] size_t GlyphCount() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
