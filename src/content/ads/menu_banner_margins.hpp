#pragma once
// The menu's lists that keep their top clear of a menu banner.
//
//   content::ads::KeepListsClearOfMenuBanner(levelsScreen);   // every list on the screen
#include "engine/scene/object.hpp"
#include "engine/ui/layout.hpp"

namespace content::ads {

/// The layout moves down the first time `screen` shows while the menu has a banner place.
void KeepClearOfMenuBanner(engine::Object& screen, engine::ui::LayoutGroup& layout);
/// The same for every list of the kit on the screen.
void KeepListsClearOfMenuBanner(engine::Object& screen);
/// The piece steps down out of the banner's way as soon as the menu has one.
void StepDownForMenuBanner(engine::Object& piece);

}  // namespace content::ads
