#pragma once
// Text in a UI rectangle: rich (markup) or plain, aligned, wrapped at the rectangle's width,
// and, with best fit, shrunk step by step down to a minimum size until it fits.
// Text that another player wrote is shown with plain set: a tag in it is just characters.
#include <string>
#include <vector>

#include "engine/ui/graphic.hpp"
#include "engine/ui/rich_text.hpp"

namespace engine::ui {

enum class Align { Start, Center, End };

/// One laid-out piece of a line, in reference pixels from the rectangle's top left.
struct PlacedRun {
    TextRun run;
    Vec2 at;
};

struct TextLayout {
    std::vector<PlacedRun> runs;
    Vec2 size;
    float fontSize = 0.0f;
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }
    std::string text;
    float size = 48.0f;
    bool bold = false;
    bool plain = false;
    bool wrap = false;
    bool bestFit = false;
    float minSize = 20.0f;
    Align horizontal = Align::Start;
    Align vertical = Align::Center;
    /// Characters the text may come to show (a countdown's digits and separator): whenever it is
    /// laid out at a new pixel size their glyphs are made ready, so that a later change of text
    /// draws without rasterising in the middle of play.
    std::string readyCharacters;

    /// Lays the text out for a box of this size (reference pixels), measuring the words at the
    /// size they are drawn at (reference size times pixelScale): small type is hinted wider
    /// than its scaled-down measure, and a word would run into the space after it.
    TextLayout Layout(TextEngine& engine, Vec2 box, float pixelScale = 1.0f) const;
    void Draw(DrawContext& context) override;
    Vec2 PreferredSize(LayoutContext& context, float width) override;

  private:
    /// Lays out into `out`, reusing its runs and the lists below: a text that changes (a timer's
    /// digits) is laid out again without new memory.
    void LayoutInto(TextLayout& out, TextEngine& engine, Vec2 box, float pixelScale) const;
    void LayoutAt(TextLayout& out, TextEngine& engine, float fontSize, float wrapWidth,
                  float pixelScale) const;

    // Pieces of runs that break only at spaces and newlines.
    struct Piece {
        TextRun run;
        float width = 0;
        bool space = false;
        bool newline = false;
    };
    // A line holds the pieces order_[begin, end).
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, height = 0, ascent = 0;
    };
    mutable std::vector<TextRun> parsed_;
    mutable std::vector<Piece> pieces_;
    mutable std::vector<size_t> order_;
    mutable std::vector<Line> lines_;

    // What a layout was made from: it is kept until one of these changes.
    struct Inputs {
        const TextEngine* engine = nullptr;
        std::string text;
        Vec2 box;
        float pixelScale = 0;
        float size = 0, minSize = 0;
        Color color;
        bool bold = false, plain = false, wrap = false, bestFit = false;
        Align horizontal = Align::Start, vertical = Align::Start;
        [[nodiscard]] bool Same(const Text& t, const TextEngine& e, Vec2 b, float scale) const;
        void Take(const Text& t, const TextEngine& e, Vec2 b, float scale);
    };
    Inputs drawn_, measured_;
    // The engine, pixel size and weight readyCharacters were last prepared for.
    mutable const TextEngine* readyEngine_ = nullptr;
    mutable float readyPixelSize_ = 0;
    mutable bool readyBold_ = false;
    TextLayout drawnLayout_, measuredLayout_;
};

}  // namespace engine::ui
