#pragma once
// Small pieces of the editor's panels.
#include <string>

#include "content/ui/kit.hpp"
#include "engine/ui/image.hpp"

namespace content::editor_ui {

/// A square toggle with a picture; its cyan face shows while it is on.
engine::ui::Toggle& IconToggle(engine::Object& parent, std::string name, const std::string& sprite,
                               float side, engine::Color tint = theme::kText,
                               engine::ui::Image** picture = nullptr);
/// A square button with a picture.
engine::ui::Button& PictureButton(engine::Object& parent, std::string name, const std::string& sprite,
                                  float side, engine::Color tint = theme::kText,
                                  engine::ui::Image** picture = nullptr);
/// A canvas over the whole window that takes no touches itself.
engine::Object& Overlay(engine::Engine& engine, std::string name, int sortOrder);
/// Tags an object and everything under it.
void TagTree(engine::Object& root, const std::string& tag);

}  // namespace content::editor_ui
