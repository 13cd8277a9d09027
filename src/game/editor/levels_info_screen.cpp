/*
 * Shows the stored level names as rows of buttons. Wire has to run before a showing has any
 * effect, since OnEnable does nothing until then; after that each showing goes through Refresh,
 * which reads the folder and calls Rebuild only on a difference.
 */
#include "game/editor/levels_info_screen.hpp"

#include "engine/scene/engine.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/menus/last_menu_handler.hpp"

namespace game {

void LevelsInfoScreen::Wire() {
    // Set even when there is no create button, so that the list still refreshes.
    wired_ = true;
    if (!createNewLevelButton) return;
    createNewLevelButton->onClick.Subscribe(*this, [this] {
        analytics::LogEvent(IngameEvent::MainMenu_Constructor_CreateNewLevels);
        if (createNewLevelScreen) createNewLevelScreen->Show();
    });
}

void LevelsInfoScreen::Refresh() {
    LastMenuHandler::SaveMenu(forPlay ? LastMenuHandler::PrevMenu::playOffline
                                      : LastMenuHandler::PrevMenu::playConstructor);
    const std::vector<std::string> names = SaveManager::GetLevelsInFolder();
    if (noLevels) noLevels->SetActive(names.empty());
    // Without built_, a first showing with no levels would compare two empty lists and skip
    // Rebuild.
    if (built_ && names == levels) return;
    levels = names;
    Rebuild();
}

void LevelsInfoScreen::Rebuild() {
    built_ = true;
    for (auto& row : buttons) {
        if (row) engine::World().Destroy(row->GetObject());
    }
    buttons.clear();
    if (!layout || !buttonTemplate) return;
    for (const std::string& name : levels) {
        ConstructorLevelButton& row = buttonTemplate(*layout);
        row.Initialize(name, forPlay);
        buttons.emplace_back(row);
    }
}

}  // namespace game
