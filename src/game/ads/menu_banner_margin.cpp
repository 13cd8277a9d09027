#include "game/ads/menu_banner_margin.hpp"

#include "game/ads/ads_manager.hpp"

namespace game {

namespace {
bool MenuBanner(engine::Vec2& size) {
    return AdsManager::TryGetBannerSize(AdsManager::AdPlacement::menu, size);
}
}  // namespace

void MenuBannerMargin::OnEnable() {
    if (layoutMoved) return;
    engine::ui::LayoutGroup* group = layout.Get();
    engine::Vec2 size;
    if (!group || !MenuBanner(size)) return;
    const int halfBanner = static_cast<int>(size.y) / 2;  // whole pixels keep the rows sharp
    group->padding.top += static_cast<float>(halfBanner);
    layoutMoved = true;
}

void MenuBannerStep::OnFrame() {
    if (transformsMoved) return SetEnabled(false);
    engine::Vec2 size;
    if (!MenuBanner(size)) return;
    // The strip is as high as the play HUD's margin; y grows down here.
    const float down = size.y * 1.55f;
    for (auto& t : transforms) {
        if (t.Alive()) t->position.y += down;
    }
    transformsMoved = true;
}

}  // namespace game
