#pragma once
// Keeps the menu clear of the menu banner. A list's top padding grows by half the banner's space
// the first time its screen shows while the menu has a banner place; rectangles at the top of the
// screen (the front's bar) step down by the whole strip as soon as the menu has one.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

/// A list's room for the banner.
class MenuBannerMargin : public engine::Component {
  public:
    engine::Handle<engine::ui::LayoutGroup> layout;
    bool layoutMoved = false;

    void OnEnable() override;
};

/// Rectangles at the top of a menu screen, watched each frame until the banner place arrives.
class MenuBannerStep : public engine::Component {
  public:
    std::vector<engine::Handle<engine::ui::RectTransform>> transforms;
    bool transformsMoved = false;

    void OnFrame() override;
};

}  // namespace game
