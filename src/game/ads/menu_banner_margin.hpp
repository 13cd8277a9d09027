#pragma once
// Keeps the top of a menu list clear of the menu banner: the first time the list's screen shows
// while the menu has a banner place, the list's top padding grows by half the banner's space.
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/layout.hpp"

namespace game {

class MenuBannerMargin : public engine::Component {
  public:
    engine::Handle<engine::ui::LayoutGroup> layout;
    bool layoutMoved = false;

    void OnEnable() override;
};

}  // namespace game
