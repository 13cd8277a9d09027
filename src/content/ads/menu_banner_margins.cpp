/*
 * Finds the layouts that a menu banner would cover and attaches the game's margin components to
 * them.
 */
#include "content/ads/menu_banner_margins.hpp"

#include <vector>

#include "content/ui/kit.hpp"
#include "game/ads/menu_banner_margin.hpp"

namespace content::ads {

void KeepClearOfMenuBanner(engine::Object& screen, engine::ui::LayoutGroup& layout) {
    // Each call adds its own MenuBannerMargin, so a screen with three lists carries three.
    screen.Add<game::MenuBannerMargin>().layout = layout;
}

void KeepListsClearOfMenuBanner(engine::Object& screen) {
    std::vector<kit::List*> lists;
    screen.CollectInChildren(lists);
    for (kit::List* list : lists) {
        // Lists without content, or whose content has no LayoutGroup, are skipped.
        if (!list->content) continue;
        if (auto* layout = list->content->Get<engine::ui::LayoutGroup>())
            KeepClearOfMenuBanner(screen, *layout);
    }
}

void StepDownForMenuBanner(engine::Object& piece) {
    piece.Add<game::MenuBannerStep>().transforms.emplace_back(piece.Get<engine::ui::RectTransform>());
}

}  // namespace content::ads
