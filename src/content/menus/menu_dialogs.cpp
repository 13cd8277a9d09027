// The menu's dialogs: leaving the game, the rate prompt, the loading screen before a level, and
// the busy indicator shown while a story or run level downloads.
#include "content/menus/menu_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/effects/gear_rotate.hpp"
#include "game/foundation/screen.hpp"
#include "game/foundation/settings/small_buttons.hpp"
#include "game/menus/loading_effect.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/rate_game.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

Object& BuildExitFrame(engine::Engine& engine, game::MainMenuManager& menu) {
    std::vector<eui::Button*> buttons;
    Object& frame =
        kit::Dialog(engine, "Leave Bopvex?", "Your progress is saved.", {"Quit", "Stay"}, &buttons);
    frame.name = "Exit";
    frame.Add<game::AppExitButton>().button = *buttons[0];
    buttons[1]->onClick.Subscribe(menu, [&menu] { menu.CloseExitFrame(); });
    menu.exitFrame = frame.Add<game::Screen>();
    frame.SetActive(false);
    return frame;
}

Object& BuildRatePrompt(engine::Engine& engine) {
    std::vector<eui::Button*> buttons;
    // Built shown: the prompt decides at each menu start whether it stays.
    Object& frame =
        kit::Dialog(engine, "Enjoying Bopvex?", "A rating helps other players find Skyrrel and QOR.",
                    {"Rate", "Later"}, &buttons);
    frame.name = "RatePrompt";
    auto& prompt = frame.Add<game::RateGame>();
    prompt.yes = *buttons[0];
    prompt.later = *buttons[1];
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

Object& BuildLoadingEffect(engine::Engine& engine) {
    // Built shown: the indicator hides itself when it is made.
    Object& screen = kit::Screen(engine, 90, theme::kInk.WithAlpha(0.8f));
    screen.name = "LoadingEffect";
    Object& panel = kit::Place(screen, {290, 760, 500, 400}, "busy");
    kit::Paint(panel, theme::kPanelSprite, {1, 1, 1, 1});
    Object& gear = kit::Place(panel, {170, 56, 160, 160}, "gear");
    kit::Paint(gear, theme::Icon("gear"), theme::kCyan);
    auto& turn = gear.Add<game::GearRotate>();
    turn._duration = 1.6f;
    turn.useUpdate = true;  // a loop of real time, whatever the tweens do
    kit::Overlay(kit::Place(panel, {0, 250, 500, 90}, "text"), "Loading...", theme::kHeadingSize,
                 theme::kText, eui::Align::Center, true);
    screen.Add<game::LoadingEffect>();
    return screen;
}

}  // namespace content::menus
