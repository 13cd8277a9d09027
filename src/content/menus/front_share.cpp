// The front's share button: the menu's screenshot and the game's own words through the share
// sheet, from the top bar beside the profile.
#include "content/menus/menu_screens.hpp"
#include "content/ui/kit.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/social_share.hpp"

namespace content::menus {

void BuildShareButton(engine::Object& front) {
    engine::Object* bar = front.FindChild("top bar");
    if (!bar) return;
    engine::ui::Button& share = kit::IconButton(*bar, "share");
    share.GetObject()
        .Get<engine::ui::RectTransform>()
        ->At({1, 0.5f}, {theme::kTouch, theme::kTouch}, {-450, 0})
        .pivot = {1, 0.5f};
    share.GetObject().name = "ShareButton";
    share.GetObject().Add<game::SocialShare>().shareButtons.emplace_back(share);
}

}  // namespace content::menus
