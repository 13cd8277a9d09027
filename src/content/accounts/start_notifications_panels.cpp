/*
 * Prepares the notices that may greet the player at start: a welcome, a missing network, an
 * optional update and a required one. They are built at once, hidden, and their pointers go to one
 * StartNotifications component, which can then show them without building anything. Their OK
 * button hides a notice but does not destroy it, so the pointers stay usable afterwards.
 */
#include "content/accounts/account_scenes.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/start_notifications.hpp"

namespace content::accounts {

using namespace engine;
namespace eui = engine::ui;

namespace {

// A hidden notice over the menu with one button that closes it.
game::Screen& Notice(Engine& engine, const std::string& title, const std::string& body,
                     eui::Text** bodyText = nullptr) {
    Object& screen = kit::Screen(engine, 50, theme::kInk.WithAlpha(0.7f));
    auto& panel = screen.Add<game::Screen>();
    Object& box = kit::Panel(screen, {90, 640, 900, 0});
    kit::Title(box, title);
    eui::Text& text = kit::Label(box, body, theme::kBodySize, theme::kText, eui::Align::Center);
    text.wrap = true;
    // Only a caller that means to change the body later passes bodyText; the others leave it null.
    if (bodyText != nullptr) *bodyText = &text;
    Object& buttons = kit::ButtonRow(box);
    kit::MainButton(buttons, "OK").onClick.Subscribe(panel, [&panel] { panel.Hide(); });
    // Hidden last, when the whole notice is in place.
    screen.SetActive(false);
    return panel;
}

}  // namespace

void AddStartNotifications(Engine& engine) {
    Object& holder = engine.CreateObject("start notices");
    auto& notices = holder.Add<game::StartNotifications>();
    // The greeting has no words yet, so its body starts empty and the label is kept for the
    // component to fill in.
    eui::Text* greeting = nullptr;
    notices.welcome = &Notice(engine, "Hello", "", &greeting);
    notices.welcomeText = greeting;
    notices.noInternet =
        &Notice(engine, "No internet", "Levels of other players, records and ladders need a network.");
    notices.recomendUpdate = &Notice(engine, "Update", "A new version of Bopvex is out.");
    notices.needUpdate =
        &Notice(engine, "Update needed", "This version is too old for the world of QOR. Please update.");
}

}  // namespace content::accounts
