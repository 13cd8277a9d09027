// The result screens' way to pass a level on: sharing the result with a screenshot. Publishing
// one's own level uses the shared world's publish button.
#include "content/hud/hud_parts.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/social_share.hpp"

namespace content::hud {

Object& ShareResultButton(Object& row) {
    eui::Button& button = kit::Button(row, "Share");
    button.GetObject().name = "ShareResult";
    auto& share = button.GetObject().Add<game::SocialShare>();
    share.shareButtons.emplace_back(button);
    // The text names the level and its creator: the screenshot shows only the result.
    share.addName = true;
    return button.GetObject();
}

}  // namespace content::hud
