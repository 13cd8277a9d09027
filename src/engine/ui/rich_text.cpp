#include "engine/ui/rich_text.hpp"

#include <charconv>

namespace engine::ui {

namespace {
constexpr int kMaxTextSize = 1000;  // reference pixels
}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) return Color::Hex(value);
    return Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

namespace {

// Applies a tag to the style stack; false when it is not markup.
bool ApplyTag(std::string_view tag, std::vector<TextRun>& stack) {
    const TextRun& top = stack.back();
    if (tag == "b") {
        TextRun next = top;
        next.bold = true;
        stack.push_back(next);
        return true;
    }
    if (tag == "/b" || tag == "/color" || tag == "/size") {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    if (tag.starts_with("color=")) {
        auto color = ParseHexColor(tag.substr(6));
        if (!color) return false;
        TextRun next = top;
        next.color = *color;
        stack.push_back(next);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view digits = tag.substr(5);
        int size = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        // A size past any screen's is no size: rasterising it would take the memory of the device.
        if (error != std::errc{} || end != digits.data() + digits.size() || size <= 0 || size > kMaxTextSize)
            return false;
        TextRun next = top;
        next.size = static_cast<float>(size);
        stack.push_back(next);
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base, bool plain) {
    std::vector<TextRun> runs;
    ParseRichText(text, base, plain, runs);
    return runs;
}

void ParseRichText(std::string_view text, const TextRun& base, bool plain, std::vector<TextRun>& runs) {
    size_t used = 0;
    // Adds a piece of text in a style: to the last run when that has the style, else as a run of
    // its own, written over a run the list already holds so that its string keeps its memory.
    auto emit = [&](const TextRun& style, std::string_view piece) {
        if (piece.empty()) return;
        if (used > 0) {
            TextRun& last = runs[used - 1];
            if (last.color == style.color && last.size == style.size && last.bold == style.bold) {
                last.text += piece;
                return;
            }
        }
        if (used == runs.size()) runs.emplace_back();
        TextRun& run = runs[used++];
        run.text.assign(piece);
        run.color = style.color;
        run.size = style.size;
        run.bold = style.bold;
    };
    if (plain || text.find('<') == std::string_view::npos) {
        emit(base, text);
        runs.resize(used);
        return;
    }
    std::vector<TextRun> stack{base};
    size_t start = 0;  // where the text not yet given to a run begins
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                std::vector<TextRun> trial = stack;
                if (ApplyTag(tag, trial)) {
                    emit(stack.back(), text.substr(start, i - start));
                    stack = std::move(trial);
                    i = start = close + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    emit(stack.back(), text.substr(start));
    runs.resize(used);
}

}  // namespace engine::ui
