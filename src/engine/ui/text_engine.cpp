/*
 * Counts and trims UTF-8 by its lead bytes, and gives a text engine without fonts whose Measure
 * and Draw both step half the size per character, so layouts match what is drawn.
 */
#include "engine/ui/text_engine.hpp"

namespace engine::ui {

size_t Utf8Length(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Drops continuation bytes from the end until a lead byte has gone too: for C3 A9 both bytes go.
// An empty string stays empty.
void Utf8PopBack(std::string& utf8) {
    while (!utf8.empty()) {
        const auto c = static_cast<unsigned char>(utf8.back());
        utf8.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

FontMetrics MonoTextEngine::Metrics(float pixelSize, bool) {
    return {pixelSize, pixelSize * 1.25f};
}

float MonoTextEngine::Measure(std::string_view utf8, float pixelSize, bool) {
    return static_cast<float>(Utf8Length(utf8)) * pixelSize * 0.5f;
}

float MonoTextEngine::Draw(DrawList& list, std::string_view utf8, Vec2 topLeft, float pixelSize, Color color,
                           bool) {
    float x = topLeft.x;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        // A space advances without a box. At size 20 a box is 8 wide, starts 1 in, and the step is
        // 10.
        if (c != ' ')
            list.AddRect({}, {x + pixelSize * 0.05f, topLeft.y, pixelSize * 0.4f, pixelSize}, color);
        x += pixelSize * 0.5f;
    }
    return x - topLeft.x;
}

}  // namespace engine::ui
