// The result screens' ways to pass a level on: sharing the result with a screenshot, and
// publishing one's own level to the shared world.
#include <string>
#include <utility>
#include <vector>

#include "content/hud/hud_parts.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/social_share.hpp"
#include "game/foundation/screen.hpp"
#include "game/online/level_info_screen.hpp"

namespace content::hud {
namespace {

/// A hidden notice with one OK button, as a screen; `bodyText` receives its body when asked for.
game::Screen& Notice(engine::Engine& world, const char* name, std::string title, std::string body,
                     eui::Text** bodyText = nullptr) {
    std::vector<eui::Button*> made;
    Object& notice = kit::Dialog(world, std::move(title), std::move(body), {"OK"}, &made);
    notice.name = name;
    auto& screen = notice.Add<game::Screen>();
    made[0]->onClick.Subscribe(screen, [&screen] { screen.Hide(); });
    if (bodyText) {
        std::vector<eui::Text*> texts;
        notice.CollectInChildren(texts);
        *bodyText = texts.size() > 1 ? texts[1] : nullptr;
    }
    notice.SetActive(false);
    return screen;
}

}  // namespace

Object& ShareResultButton(Object& row) {
    eui::Button& button = kit::Button(row, "Share");
    button.GetObject().name = "ShareResult";
    auto& share = button.GetObject().Add<game::SocialShare>();
    share.shareButtons.emplace_back(button);
    // The text names the level and its creator: the screenshot shows only the result.
    share.addName = true;
    return button.GetObject();
}

eui::Button& PublishLevelButton(engine::Engine& world, Object& panel) {
    eui::Button& button = kit::Button(panel, "Publish to the world", kit::Style::Cyan);
    button.GetObject().name = "PublishLevel";
    auto& share = button.GetObject().Add<game::ShareButton>();
    share.shareButton = button;
    share.uploadSuccess =
        Notice(world, "Published", "Published",
               "Your level is in the shared world. Other players can find it by its name or yours.");
    share.NotLoggedIn =
        Notice(world, "SignInToPublish", "Sign in to publish",
               "Publishing needs an account. Sign in from the menu's profile, then try again.");
    eui::Text* reason = nullptr;
    share.uploadFailed = Notice(world, "NotPublished", "Not published", "", &reason);
    if (reason) share.failedText = *reason;
    return button;
}

}  // namespace content::hud
