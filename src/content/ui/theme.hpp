#pragma once
// The look of every screen: colours, sizes and sprites of the UI kit, in reference pixels of
// the 1080 x 1920 canvas.
#include "engine/scene/math.hpp"
#include "engine/ui/image.hpp"

namespace content::theme {

using engine::Color;

inline constexpr Color kInk = Color::Hex(0x141a2e);
inline constexpr Color kBackdrop = Color::Hex(0x19213d);
inline constexpr Color kPanel = Color::Hex(0x1f2847);
inline constexpr Color kRaised = Color::Hex(0x2c3863);
inline constexpr Color kText = Color::Hex(0xf4f7ff);
inline constexpr Color kMuted = Color::Hex(0x9aa7cf);
inline constexpr Color kCyan = Color::Hex(0x26D9E1);
inline constexpr Color kGold = Color::Hex(0xF6BF31);
inline constexpr Color kRed = Color::Hex(0xff4d5e);
inline constexpr Color kTrack = Color::Hex(0x141a2e);

// Difficulty bands.
inline constexpr Color kEasy = Color::Hex(0x4aa8ff);
inline constexpr Color kNormal = Color::Hex(0xa7b0c8);
inline constexpr Color kHard = Color::Hex(0xF6BF31);
inline constexpr Color kExtreme = Color::Hex(0xff8a3d);

// Text sizes.
inline constexpr float kTitleSize = 84;
inline constexpr float kHeadingSize = 52;
inline constexpr float kBodySize = 44;
inline constexpr float kSmallSize = 34;

// Sizes.
inline constexpr float kTouch = 120;  // the least a touch target measures
inline constexpr float kButtonHeight = 136;
inline constexpr float kRowHeight = 108;
inline constexpr float kGap = 20;
inline constexpr float kPanelPadding = 40;
inline constexpr float kBarHeight = 34;

// Sprites: nine-sliced SVGs, and white icons tinted where they are used.
inline const engine::ui::Sprite kPanelSprite{"sprites/ui/panel.svg", {96, 96}, 34};
inline const engine::ui::Sprite kRaisedSprite{"sprites/ui/raised.svg", {96, 96}, 30};
inline const engine::ui::Sprite kGoldSprite{"sprites/ui/gold.svg", {96, 96}, 30};
inline const engine::ui::Sprite kCyanSprite{"sprites/ui/cyan.svg", {96, 96}, 30};
inline const engine::ui::Sprite kRowSprite{"sprites/ui/row.svg", {64, 64}, 18};
inline const engine::ui::Sprite kPillSprite{"sprites/ui/pill.svg", {64, 64}, 32};
inline const engine::ui::Sprite kPillOutlineSprite{"sprites/ui/pill_outline.svg", {64, 64}, 32};
inline engine::ui::Sprite Icon(const char* name) {
    return {std::string("sprites/ui/") + name + ".svg", {64, 64}, 0};
}

}  // namespace content::theme
