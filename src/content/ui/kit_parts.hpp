#pragma once
// Small helpers shared by the kit's builders.
#include <string>

#include "content/ui/kit.hpp"
#include "engine/ui/image.hpp"

namespace content::kit {

/// A child object with a rectangle.
Object& Node(Object& parent, std::string name);
/// Gives an object a sprite (sliced when it has a border) in a colour.
eui::Image& Paint(Object& o, const eui::Sprite& sprite, engine::Color color, bool target = false);
/// The size an object wants in a layout (below zero: none), and its share of spare room.
eui::LayoutElement& Want(Object& o, float width, float height, float flexible = 0.0f);
/// Gives an object a text of one style; a fitted one shrinks to at most 60 % to fit its rectangle.
eui::Text& Write(Object& o, std::string text, float size, engine::Color color, eui::Align align, bool bold);
eui::Text& WriteFitted(Object& o, std::string text, float size, engine::Color color, eui::Align align,
                       bool bold);
/// A label stretched over its parent, inset.
eui::Text& Overlay(Object& parent, std::string text, float size, engine::Color color, eui::Align align,
                   bool bold, float left = 0, float right = 0, float top = 0, float bottom = 0);

}  // namespace content::kit
