/*
 * Builds the hidden list of game modes and the tab on the front that opens it. The list is made
 * first, with one button for each screen in ModeEntries, and the tab then goes into the place
 * FrontTab finds, so the front must be built before this. A mode button hides the list and then
 * shows its target, while Back only hides the list.
 */
#include "content/menus/menu_tab.hpp"

#include "content/effects/button_sparks.hpp"
#include "content/menus/menu_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/loading_screen.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

namespace {

// A mode's button: opens its screen over the menu and closes the list.
void Entry(Object& panel, Object& screen, const char* label, const char* name,
           engine::Handle<game::Screen> target) {
    eui::Button& button = kit::Button(panel, label);
    // BindMenuReports finds buttons by these exact names, so renaming one listed there, such as
    // StoryEntry, silently stops its event.
    button.GetObject().name = name;
    // The handle is resolved at the press, not when the list is built. If it yields no screen, the
    // list just closes.
    button.onClick.Subscribe(screen, [target, &screen] {
        screen.SetActive(false);
        if (game::Screen* s = target.Get()) s->Show();
    });
}

}  // namespace

Object& BuildMenuTab(engine::Engine& engine, Object& front, const ModeEntries& entries) {
    Object& screen = kit::Screen(engine, 6, engine::Color::Hex(0x0e1326, 0.85f));
    screen.name = "ModesMenu";
    Object& panel = kit::Panel(screen, {140, 560, 800, -1});
    kit::Title(panel, "Menu");
    Entry(panel, screen, "Training", "TrainingEntry", entries.training);
    Entry(panel, screen, "Story", "StoryEntry", entries.story);
    Entry(panel, screen, "Challenges", "ChallengesEntry", entries.challenges);
    Entry(panel, screen, "Your levels", "OwnLevelsEntry", entries.ownLevels);
    eui::Button& back = kit::Button(panel, "Back");
    back.GetObject().name = "ModesMenuBack";
    back.onClick.Subscribe(screen, [&screen] { screen.SetActive(false); });
    screen.SetActive(false);

    Object& area = FrontTab(front, "menu");
    eui::Button& tab = kit::DarkButton(area, "Menu");
    tab.GetObject().name = "MenuButton";
    tab.GetObject().Get<eui::RectTransform>()->Stretch();
    tab.onClick.Subscribe(screen, [&screen] { screen.SetActive(true); });
    AddPressSparks(tab.GetObject(), theme::kCyan);
    // A new player starts with Play; the list of modes waits for the second start.
    area.Add<game::DisableMenuOnFirstPlay>();
    return screen;
}

}  // namespace content::menus
