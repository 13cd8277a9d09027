#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine::ui {

namespace {

float AlignOffset(Align a, float space) {
    return a == Align::Start ? 0.0f : (a == Align::Center ? space * 0.5f : space);
}

// Pieces of runs that break only at spaces and newlines.
struct Piece {
    TextRun run;
    float width = 0;
    bool space = false;
    bool newline = false;
};

}  // namespace

TextLayout Text::LayoutAt(TextEngine& engine, float fontSize, float wrapWidth, float pixelScale) const {
    auto measure = [&engine, pixelScale](const std::string& t, float size, bool heavy) {
        return engine.Measure(t, size * pixelScale, heavy) / pixelScale;
    };
    TextRun base{"", color, fontSize, bold};
    const float ratio = fontSize / size;
    std::vector<TextRun> runs = ParseRichText(text, base, plain);
    std::vector<Piece> pieces;
    for (TextRun& run : runs) {
        if (run.size != fontSize) run.size *= ratio;  // a <size> shrinks with best fit too
        size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            size_t j = i + 1;
            if (c != ' ' && c != '\n') {
                while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
            }
            Piece piece{run, 0, c == ' ', c == '\n'};
            piece.run.text = run.text.substr(i, j - i);
            if (!piece.newline) piece.width = measure(piece.run.text, piece.run.size, piece.run.bold);
            pieces.push_back(std::move(piece));
            i = j;
        }
    }

    TextLayout layout;
    layout.fontSize = fontSize;
    struct Line {
        std::vector<Piece> pieces;
        float width = 0, height = 0, ascent = 0;
    };
    std::vector<Line> lines(1);
    auto lineOf = [&](Line& line, const Piece& p) {
        FontMetrics m = engine.Metrics(p.run.size, p.run.bold);
        line.height = std::max(line.height, m.lineHeight);
        line.ascent = std::max(line.ascent, m.ascent);
    };
    for (const Piece& p : pieces) {
        Line& line = lines.back();
        if (p.newline) {
            if (line.height == 0) lineOf(line, p);
            lines.emplace_back();
            continue;
        }
        if (wrap && !p.space && line.width > 0 && line.width + p.width > wrapWidth) {
            while (!line.pieces.empty() && line.pieces.back().space) {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            lines.emplace_back();
        }
        Line& target = lines.back();
        if (p.space && target.pieces.empty() && lines.size() > 1 && wrap) continue;
        target.pieces.push_back(p);
        target.width += p.width;
        lineOf(target, p);
    }
    float y = 0;
    for (Line& line : lines) {
        if (line.height == 0) {
            FontMetrics m = engine.Metrics(fontSize, bold);
            line.height = m.lineHeight;
            line.ascent = m.ascent;
        }
        layout.size.x = std::max(layout.size.x, line.width);
        float x = 0;
        for (Piece& p : line.pieces) {
            FontMetrics m = engine.Metrics(p.run.size, p.run.bold);
            layout.runs.push_back({p.run, {x, y + line.ascent - m.ascent}});
            x += p.width;
        }
        y += line.height;
    }
    layout.size.y = y;
    return layout;
}

TextLayout Text::Layout(TextEngine& engine, Vec2 box, float pixelScale) const {
    float fontSize = size;
    TextLayout layout = LayoutAt(engine, fontSize, box.x, pixelScale);
    while (bestFit && fontSize > minSize && (layout.size.y > box.y + 0.5f || layout.size.x > box.x + 0.5f)) {
        fontSize = std::max(minSize, fontSize - 2.0f);
        layout = LayoutAt(engine, fontSize, box.x, pixelScale);
    }
    // Align each line: runs that share a top belong to one line.
    std::vector<PlacedRun>& runs = layout.runs;
    size_t start = 0;
    while (start < runs.size()) {
        size_t end = start;
        float lineWidth = 0;
        while (end < runs.size() && (end == start || runs[end].at.x > runs[end - 1].at.x)) {
            lineWidth = runs[end].at.x + engine.Measure(runs[end].run.text, runs[end].run.size * pixelScale,
                                                        runs[end].run.bold) /
                                             pixelScale;
            ++end;
        }
        const float dx = AlignOffset(horizontal, box.x - lineWidth);
        for (size_t i = start; i < end; ++i) runs[i].at.x += dx;
        start = end;
    }
    const float dy = AlignOffset(vertical, box.y - layout.size.y);
    for (PlacedRun& r : runs) r.at.y += dy;
    return layout;
}

bool Text::Inputs::Same(const Text& t, const TextEngine& e, Vec2 b, float scale) const {
    return engine == &e && box == b && pixelScale == scale && size == t.size && minSize == t.minSize &&
           color == t.color && bold == t.bold && plain == t.plain && wrap == t.wrap && bestFit == t.bestFit &&
           horizontal == t.horizontal && vertical == t.vertical && text == t.text;
}

void Text::Inputs::Take(const Text& t, const TextEngine& e, Vec2 b, float scale) {
    engine = &e;
    text = t.text;
    box = b;
    pixelScale = scale;
    size = t.size;
    minSize = t.minSize;
    color = t.color;
    bold = t.bold;
    plain = t.plain;
    wrap = t.wrap;
    bestFit = t.bestFit;
    horizontal = t.horizontal;
    vertical = t.vertical;
}

Vec2 Text::PreferredSize(LayoutContext& context, float width) {
    if (!context.text) return {-1, -1};
    const float wrapWidth = width > 0 ? width : 1e9f;
    if (!measured_.Same(*this, *context.text, {wrapWidth, 0}, 1.0f)) {
        measuredSize_ = LayoutAt(*context.text, size, wrapWidth, 1.0f).size;
        measured_.Take(*this, *context.text, {wrapWidth, 0}, 1.0f);
    }
    return measuredSize_;
}

void Text::Draw(DrawContext& context) {
    RectTransform* rt = Area();
    if (!rt || !context.text || text.empty()) return;
    const engine::Rect& local = rt->LocalRect();
    const engine::Rect& screen = rt->ScreenRect();
    const float s = local.w > 0 ? screen.w / local.w : rt->ScreenScale();
    const Vec2 box{local.w, local.h};
    if (!drawn_.Same(*this, *context.text, box, s)) {
        drawnLayout_ = Layout(*context.text, box, s);
        drawn_.Take(*this, *context.text, box, s);
    }
    for (const PlacedRun& r : drawnLayout_.runs) {
        if (r.run.text == " ") continue;
        Color c = r.run.color;
        c.a *= color.a;
        context.text->Draw(context.list, r.run.text, {screen.x + r.at.x * s, screen.y + r.at.y * s},
                           r.run.size * s, c, r.run.bold);
    }
}

}  // namespace engine::ui
