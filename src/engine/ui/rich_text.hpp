#pragma once
// Markup for UI text: <color=#rrggbb[aa]>, <size=N> (1 to 1000), <b> and their closing tags. A tag that is
// not one of these stays as written. Plain text (anything another player typed) is never parsed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.hpp"

namespace engine::ui {

struct TextRun {
    std::string text;
    Color color;
    float size = 0.0f;
    bool bold = false;
    bool operator==(const TextRun&) const = default;
};

/// Splits text into runs of one style, starting from the given one.
std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base, bool plain);
/// The same into a list of the caller's, whose runs (and their strings' memory) are reused.
void ParseRichText(std::string_view text, const TextRun& base, bool plain, std::vector<TextRun>& runs);
std::optional<Color> ParseHexColor(std::string_view hex);

}  // namespace engine::ui
