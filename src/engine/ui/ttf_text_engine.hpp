#pragma once
// Text drawn with TrueType faces: Play (regular and bold), with DejaVu Sans for characters Play
// lacks. Glyphs are rasterised once per face and pixel size into atlas pages of the store.
#include <memory>
#include <string>

#include "engine/graphics/textures.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine::ui {

struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/play/Play-Regular.ttf";
    std::string bold = "/usr/share/fonts/truetype/play/Play-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string fallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class TtfTextEngine : public TextEngine {
  public:
    explicit TtfTextEngine(TextureStore& store, FontFiles files = {});
    ~TtfTextEngine() override;
    TtfTextEngine(const TtfTextEngine&) = delete;
    TtfTextEngine& operator=(const TtfTextEngine&) = delete;

    FontMetrics Metrics(float pixelSize, bool bold) override;
    float Measure(std::string_view utf8, float pixelSize, bool bold) override;
    float Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize, Color color,
               bool bold) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
