// Buttons, rows, badges and counters of the kit.
#include <fmt/format.h>

#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "game/foundation/effects/click_effect.hpp"

namespace content::kit {

using namespace engine;

namespace {

// Every kit button clicks audibly when pressed.
eui::Button& Clicking(eui::Button& button) {
    button.GetObject().Add<game::ClickEffect>().b = button;
    return button;
}

}  // namespace

// Lays text over the parent with the given margins. It ignores the parent's layout, so several
// overlays can share one row, and it may shrink to 60% of its size to fit. Mind the order of the
// margins: left, right, top, bottom here, but left, top, right, bottom in Stretch.
eui::Text& Overlay(Object& parent, std::string text, float size, Color color, eui::Align align, bool bold,
                   float left, float right, float top, float bottom) {
    Object& o = Node(parent, "text");
    o.Get<eui::RectTransform>()->Stretch(left, top, right, bottom);
    o.Add<eui::LayoutElement>().ignoreLayout = true;
    return WriteFitted(o, std::move(text), size, color, align, bold);
}

namespace {
const eui::Sprite& FaceOf(Style style) {
    return style == Style::Main   ? theme::kGoldSprite
           : style == Style::Cyan ? theme::kCyanSprite
                                  : theme::kRaisedSprite;
}
// Gold and cyan faces share the ink colour; only the dark face takes the normal text colour.
Color InkOf(Style style) {
    return style == Style::Dark ? theme::kText : theme::kInk;
}
}  // namespace

// The flexible share of 1 lets the buttons of a row divide the spare width among them, starting
// from a preferred 200.
eui::Button& Button(Object& parent, std::string label, Style style) {
    Object& o = Node(parent, "button");
    Want(o, 200, theme::kButtonHeight, 1);
    Paint(o, FaceOf(style), {1, 1, 1, 1}, true);
    const float size = style == Style::Main ? 58.0f : 48.0f;
    Overlay(o, std::move(label), size, InkOf(style), eui::Align::Center, true, 16, 16, 0,
            12);  // above the lip
    return Clicking(o.Add<eui::Button>());
}

// Swaps only the sprite and the label's colour. How the image is drawn stays as Paint chose it for
// the first sprite, so the faces of all styles must agree on having a border or not.
void Restyle(eui::Button& button, Style style) {
    if (auto* image = button.GetObject().Get<eui::Image>()) image->sprite = FaceOf(style);
    if (auto* label = button.GetObject().GetInChildren<eui::Text>()) label->color = InkOf(style);
}

// The two lists run in parallel: there must be a panel for each tab, and no null entries. An index
// past the end leaves every tab dark and every panel hidden.
void SelectTab(const std::vector<eui::Button*>& tabs, const std::vector<Object*>& panels, size_t chosen) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        Restyle(*tabs[i], i == chosen ? Style::Cyan : Style::Dark);
        panels[i]->SetActive(i == chosen);
    }
}

eui::Button& IconButton(Object& parent, const char* icon, Color tint) {
    Object& o = Node(parent, "icon button");
    // The size counts where the parent has no layout, the wanted size below where it has one.
    o.Get<eui::RectTransform>()->size = {theme::kTouch, theme::kTouch};
    Want(o, theme::kTouch, theme::kTouch);
    Paint(o, theme::kRaisedSprite, {1, 1, 1, 1}, true);
    Object& glyph = Node(o, "icon");
    // Y grows downwards, so -5 lifts the icon a little above the centre.
    glyph.Get<eui::RectTransform>()->At({0.5f, 0.5f}, {60, 60}, {0, -5});
    Paint(glyph, theme::Icon(icon), tint);
    return Clicking(o.Add<eui::Button>());
}

Object& InfoRow(Object& parent, std::string label, std::string value) {
    Object& o = Node(parent, "row");
    Want(o, -1, theme::kRowHeight);
    Paint(o, theme::kRowSprite, {1, 1, 1, 1});
    // Label and value both span the whole strip; only their alignment keeps them at opposite ends.
    Overlay(o, std::move(label), theme::kBodySize, theme::kMuted, eui::Align::Start, false, 36, 36);
    Overlay(o, std::move(value), theme::kBodySize, theme::kText, eui::Align::End, true, 36, 36);
    return o;
}

Object& LevelRow(Object& parent, std::string name, std::string tag, Color band) {
    Object& o = Node(parent, "level row");
    Want(o, -1, theme::kRowHeight);
    Paint(o, theme::kRowSprite, {1, 1, 1, 1}, true);
    Object& edge = Node(o, "band");
    auto& edgeRect = *edge.Get<eui::RectTransform>();
    edgeRect.anchorMin = {0, 0};
    edgeRect.anchorMax = {0, 1};
    edgeRect.pivot = {0, 0.5f};
    // The anchors stretch the band over the row's height and this size is added to that, so -16
    // leaves 8 free above and below.
    edgeRect.size = {12, -16};
    edgeRect.position = {0, 0};
    Paint(edge, theme::kPillSprite, band);
    // The right margin of 200 keeps the name clear of the tag. Being plain, it is shown as typed,
    // with no markup applied.
    Overlay(o, std::move(name), theme::kBodySize, theme::kText, eui::Align::Start, true, 44, 200).plain =
        true;
    Overlay(o, std::move(tag), theme::kSmallSize + 4, band, eui::Align::End, true, 36, 36);
    return o;
}

Object& Badge(Object& parent, std::string text, Color color) {
    Object& o = Node(parent, "badge");
    // The width is estimated from the text's length in bytes, "NEW" giving 48 + 3 * 17 = 99. It
    // must be taken before the text is moved away below.
    const float width = 48 + static_cast<float>(text.size()) * 17.0f;
    o.Get<eui::RectTransform>()->size = {width, 58};
    Want(o, width, 58);
    Paint(o, theme::kPillSprite, color);
    Overlay(o, std::move(text), 32, theme::kInk, eui::Align::Center, true, 12, 12);
    return o;
}

Object& CoinCounter(Object& parent, int coins) {
    Object& o = Node(parent, "coins");
    o.Get<eui::RectTransform>()->size = {320, 100};
    Want(o, 320, 100);
    Paint(o, theme::kPillOutlineSprite, {1, 1, 1, 1});
    Object& coin = Node(o, "coin");
    coin.Get<eui::RectTransform>()->At({0, 0.5f}, {60, 60}, {22, 0});
    Paint(coin, theme::Icon("coin"), {1, 1, 1, 1});
    std::string digits = std::to_string(coins), grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: 12345 gets
        // one at i = 2, where 3 remain, and becomes 12,345.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    // The left margin of 100 clears the coin, which ends at 22 + 60 = 82.
    Overlay(o, grouped, 46, theme::kGold, eui::Align::End, true, 100, 40);
    return o;
}

void ProgressBar::Set(float fraction) {
    // The fraction becomes the right anchor, so the fill follows the track when that is resized.
    // Values outside 0 to 1 are clamped, 1.5 giving a full bar.
    if (eui::RectTransform* r = fill.Get()) r->anchorMax = {std::clamp(fraction, 0.0f, 1.0f), 1};
}

ProgressBar& Progress(Object& parent, float fraction, Color color) {
    Object& o = Node(parent, "progress");
    Want(o, -1, theme::kBarHeight);
    Paint(o, theme::kPillSprite, theme::kTrack);
    Object& bar = Node(o, "fill");
    auto& rect = *bar.Get<eui::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.pivot = {0, 0.5f};
    rect.size = {0, 0};
    rect.position = {0, 0};
    Paint(bar, theme::kPillSprite, color);
    auto& progress = o.Add<ProgressBar>();
    // The handle has to be set before Set is called, which does nothing without it.
    progress.fill = &rect;
    progress.Set(fraction);
    return progress;
}

}  // namespace content::kit
