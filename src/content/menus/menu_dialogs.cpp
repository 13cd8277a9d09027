// The menu's dialogs: leaving the game, and the loading screen before a level.
#include "content/menus/menu_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/screen.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

Object& BuildExitFrame(engine::Engine& engine, game::MainMenuManager& menu) {
    std::vector<eui::Button*> buttons;
    Object& frame =
        kit::Dialog(engine, "Leave Bopvex?", "Your progress is saved.", {"Quit", "Stay"}, &buttons);
    frame.name = "Exit";
    buttons[0]->onClick.Subscribe(menu, [&menu] { menu.Quit(); });
    buttons[1]->onClick.Subscribe(menu, [&menu] { menu.CloseExitFrame(); });
    menu.exitFrame = frame.Add<game::Screen>();
    frame.SetActive(false);
    return frame;
}

Object& BuildLoadScreen(engine::Engine& engine, game::MainMenuManager& menu) {
    Object& screen = kit::Screen(engine, 200);
    screen.name = "Loading";
    Object& panel = kit::Panel(screen, {90, 760, 900, 0});
    eui::Text& text =
        kit::Label(panel, "Loading...", theme::kHeadingSize, theme::kText, eui::Align::Center, true);
    text.wrap = true;
    text.plain = true;
    menu._loadText = text;
    menu._loadScreen = screen.Add<game::Screen>();
    screen.SetActive(false);
    return screen;
}

}  // namespace content::menus
