#pragma once
// UI text through the renderer's text runs, so that the UI and the world share one glyph atlas.
#include "engine/graphics/text.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine::ui {

class RendererTextEngine : public TextEngine {
  public:
    explicit RendererTextEngine(TextRenderer& text) : text_(text) {}
    FontMetrics Metrics(float pixelSize, bool bold) override;
    float Measure(std::string_view utf8, float pixelSize, bool bold) override;
    float Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize, Color color,
               bool bold) override;
    void Prepare(std::string_view utf8, float pixelSize, bool bold) override;

  private:
    TextRenderer& text_;
};

}  // namespace engine::ui
