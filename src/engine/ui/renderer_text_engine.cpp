/*
 * Passes UI text measuring, drawing and preparing on to the shared TextRenderer, turning the bold
 * flag into a font weight on the way. It holds the renderer by reference, so the renderer must
 * outlive it, and sizes go through unchanged, in pixels.
 */
#include "engine/ui/renderer_text_engine.hpp"

namespace engine::ui {

namespace {
FontWeight Weight(bool bold) {
    return bold ? FontWeight::Bold : FontWeight::Regular;
}
}  // namespace

FontMetrics RendererTextEngine::Metrics(float pixelSize, bool bold) {
    const LineMetrics m = text_.Metrics(pixelSize, Weight(bold));
    return {m.ascent, m.lineHeight};
}

float RendererTextEngine::Measure(std::string_view utf8, float pixelSize, bool bold) {
    return text_.Measure(utf8, pixelSize, Weight(bold));
}

float RendererTextEngine::Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize,
                               Color color, bool bold) {
    return text_.Draw(list, utf8, topLeft, TextStyle{pixelSize, color, Weight(bold)});
}

void RendererTextEngine::Prepare(std::string_view utf8, float pixelSize, bool bold) {
    text_.Prepare(utf8, pixelSize, Weight(bold));
}

}  // namespace engine::ui
