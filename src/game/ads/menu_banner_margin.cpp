#include "game/ads/menu_banner_margin.hpp"

#include "game/ads/ads_manager.hpp"

namespace game {

void MenuBannerMargin::OnEnable() {
    if (layoutMoved) return;
    engine::ui::LayoutGroup* group = layout.Get();
    engine::Vec2 size;
    if (!group || !AdsManager::TryGetBannerSize(AdsManager::AdPlacement::menu, size)) return;
    group->padding.top += static_cast<float>(static_cast<int>(size.y) / 2);
    layoutMoved = true;
}

}  // namespace game
