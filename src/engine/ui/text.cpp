/*
 * Lays out styled text and draws it. The string is parsed into runs, cut into words, spaces and
 * newlines, gathered into lines, and then placed as runs with positions in reference pixels.
 * Measuring and drawing each keep their own finished layout with a copy of the inputs it was made
 * from, and lay out again when an input differs. Both go through the same working lists for runs,
 * pieces and lines, which are reused for their memory, so one Text must not be laid out from two
 * threads at once.
 */
#include "engine/ui/text.hpp"

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine::ui {

namespace {

// The space is negative when the text overflows: centred text then spills out evenly on both
// sides, and end-aligned text past the start.
float AlignOffset(Align a, float space) {
    return a == Align::Start ? 0.0f : (a == Align::Center ? space * 0.5f : space);
}

}  // namespace

void Text::LayoutAt(TextLayout& layout, TextEngine& engine, float fontSize, float wrapWidth,
                    float pixelScale) const {
    auto measure = [&engine, pixelScale](const std::string& t, float size, bool heavy) {
        // Glyph widths need not grow evenly with size, so text is measured at the pixel size it
        // will be drawn at and scaled back to reference pixels.
        return engine.Measure(t, size * pixelScale, heavy) / pixelScale;
    };
    TextRun base{"", color, fontSize, bold};
    const float ratio = fontSize / size;
    ParseRichText(text, base, plain, parsed_);
    size_t pieceCount = 0;
    for (TextRun& run : parsed_) {
        // When a size of 20 has been shrunk to 10, a run tagged 40 becomes 20; untagged runs
        // already carry 10.
        if (run.size != fontSize) run.size *= ratio;  // a <size> shrinks with best fit too
        size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            size_t j = i + 1;
            if (c != ' ' && c != '\n') {
                while (j < run.text.size() && run.text[j] != ' ' && run.text[j] != '\n') ++j;
            }
            // The list is not shortened between layouts, so entries from pieceCount on are left
            // over from longer texts and must not be read.
            if (pieceCount == pieces_.size()) pieces_.emplace_back();
            Piece& piece = pieces_[pieceCount++];
            piece.run.text.assign(run.text, i, j - i);
            piece.run.color = run.color;
            piece.run.size = run.size;
            piece.run.bold = run.bold;
            piece.space = c == ' ';
            piece.newline = c == '\n';
            piece.width = piece.newline ? 0 : measure(piece.run.text, piece.run.size, piece.run.bold);
            i = j;
        }
    }

    layout.fontSize = fontSize;
    layout.size = {};
    order_.clear();
    // A line is a half-open range of order_, which in turn holds indexes into pieces_. The last
    // line's range always ends at the end of order_, so pieces can be added or dropped there.
    lines_.assign(1, Line{});
    auto lineOf = [&](Line& line, const Piece& p) {
        FontMetrics m = engine.Metrics(p.run.size, p.run.bold);
        line.height = std::max(line.height, m.lineHeight);
        line.ascent = std::max(line.ascent, m.ascent);
    };
    auto newLine = [this] { lines_.push_back({order_.size(), order_.size()}); };
    for (size_t k = 0; k < pieceCount; ++k) {
        const Piece& p = pieces_[k];
        Line& line = lines_.back();
        if (p.newline) {
            // An empty line has no piece to give it a height, so it takes that of the newline's
            // own style.
            if (line.height == 0) lineOf(line, p);
            newLine();
            continue;
        }
        // The width test lets a word wider than the box stand on a line of its own, overflowing,
        // instead of leaving an empty line before it.
        if (wrap && !p.space && line.width > 0 && line.width + p.width > wrapWidth) {
            // Spaces before a wrap are taken off so that they do not count when the line is
            // aligned. With 10 per character and a width of 45, "aa bb" breaks at 50: the first
            // line shrinks from 30 to 20 and "bb" starts the second.
            while (line.end > line.begin && pieces_[order_.back()].space) {
                line.width -= pieces_[order_.back()].width;
                order_.pop_back();
                --line.end;
            }
            newLine();
        }
        // Looked up again because newLine may have moved the list's memory, leaving the earlier
        // reference dangling.
        Line& target = lines_.back();
        // With wrapping on, spaces at the start of any line but the first are dropped, after a
        // newline as well as after a wrap.
        if (p.space && target.begin == target.end && lines_.size() > 1 && wrap) continue;
        order_.push_back(k);
        ++target.end;
        target.width += p.width;
        lineOf(target, p);
    }
    size_t runCount = 0;
    float y = 0;
    for (Line& line : lines_) {
        // This is the line after a final newline, or the only line of an empty text; both still
        // take up one line of the base font.
        if (line.height == 0) {
            FontMetrics m = engine.Metrics(fontSize, bold);
            line.height = m.lineHeight;
            line.ascent = m.ascent;
        }
        layout.size.x = std::max(layout.size.x, line.width);
        float x = 0;
        for (size_t k = line.begin; k < line.end; ++k) {
            const Piece& p = pieces_[order_[k]];
            FontMetrics m = engine.Metrics(p.run.size, p.run.bold);
            if (runCount == layout.runs.size()) layout.runs.emplace_back();
            PlacedRun& placed = layout.runs[runCount++];
            placed.run.text.assign(p.run.text);
            placed.run.color = p.run.color;
            placed.run.size = p.run.size;
            placed.run.bold = p.run.bold;
            // Runs of different sizes share a baseline: on a line with ascent 30, a run with
            // ascent 20 is moved down by 10.
            placed.at = {x, y + line.ascent - m.ascent};
            x += p.width;
        }
        y += line.height;
    }
    layout.runs.resize(runCount);
    layout.size.y = y;
}

TextLayout Text::Layout(TextEngine& engine, Vec2 box, float pixelScale) const {
    TextLayout layout;
    LayoutInto(layout, engine, box, pixelScale);
    return layout;
}

void Text::LayoutInto(TextLayout& layout, TextEngine& engine, Vec2 box, float pixelScale) const {
    float fontSize = size;
    LayoutAt(layout, engine, fontSize, box.x, pixelScale);
    // Size 30 with minSize 25 tries 30, 28, 26 and 25. The last is kept even if it still
    // overflows. Each try wraps afresh, as a smaller font fits more words on a line.
    while (bestFit && fontSize > minSize && (layout.size.y > box.y + 0.5f || layout.size.x > box.x + 0.5f)) {
        fontSize = std::max(minSize, fontSize - 2.0f);
        LayoutAt(layout, engine, fontSize, box.x, pixelScale);
    }
    // Align each line: runs that share a top belong to one line.
    std::vector<PlacedRun>& runs = layout.runs;
    size_t start = 0;
    while (start < runs.size()) {
        size_t end = start;
        float lineWidth = 0;
        // Each line was placed from x 0, so a line ends where x stops growing. Tops can differ
        // within a line when sizes are mixed.
        while (end < runs.size() && (end == start || runs[end].at.x > runs[end - 1].at.x)) {
            lineWidth = runs[end].at.x + engine.Measure(runs[end].run.text, runs[end].run.size * pixelScale,
                                                        runs[end].run.bold) /
                                             pixelScale;
            ++end;
        }
        const float dx = AlignOffset(horizontal, box.x - lineWidth);
        // The shift comes after the whole line has been scanned, since the scan compares unshifted
        // positions.
        for (size_t i = start; i < end; ++i) runs[i].at.x += dx;
        start = end;
    }
    const float dy = AlignOffset(vertical, box.y - layout.size.y);
    for (PlacedRun& r : runs) r.at.y += dy;
    const float pixelSize = layout.fontSize * pixelScale;
    // This follows the fitting loop so that the characters are prepared at the size finally
    // chosen, and again when the engine, pixel size or weight changes.
    if (!readyCharacters.empty() &&
        (readyEngine_ != &engine || readyPixelSize_ != pixelSize || readyBold_ != bold)) {
        engine.Prepare(readyCharacters, pixelSize, bold);
        readyEngine_ = &engine;
        readyPixelSize_ = pixelSize;
        readyBold_ = bold;
    }
}

// A property that affects layout must be in both Same and Take, or changing it would leave an old
// layout in use. The string comes last, so cheaper differences are found first.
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
    // Without a width the limit is so large that only newlines break lines.
    const float wrapWidth = width > 0 ? width : 1e9f;
    if (!measured_.Same(*this, *context.text, {wrapWidth, 0}, 1.0f)) {
        // Best fit and alignment are left out: the wanted size is that of the text at its full
        // font size, at scale 1.
        LayoutAt(measuredLayout_, *context.text, size, wrapWidth, 1.0f);
        measured_.Take(*this, *context.text, {wrapWidth, 0}, 1.0f);
    }
    return measuredLayout_.size;
}

void Text::Draw(DrawContext& context) {
    RectTransform* rt = Area();
    if (!rt || !context.text || text.empty()) return;
    const engine::Rect& local = rt->LocalRect();
    const engine::Rect& screen = rt->ScreenRect();
    // The ratio of the two rectangles ties the text to the width actually shown; a rectangle
    // without width falls back on the layout pass's scale.
    const float s = local.w > 0 ? screen.w / local.w : rt->ScreenScale();
    const Vec2 box{local.w, local.h};
    if (!drawn_.Same(*this, *context.text, box, s)) {
        LayoutInto(drawnLayout_, *context.text, box, s);
        drawn_.Take(*this, *context.text, box, s);
    }
    for (const PlacedRun& r : drawnLayout_.runs) {
        // Spaces are pieces of their own and their width is already in the positions, so skipping
        // them saves a call and moves nothing.
        if (r.run.text == " ") continue;
        Color c = r.run.color;
        c.a *= color.a;
        context.text->Draw(context.list, r.run.text, {screen.x + r.at.x * s, screen.y + r.at.y * s},
                           r.run.size * s, c, r.run.bold);
    }
}

}  // namespace engine::ui
