// Scene 2: the main menu. The training list is made here and outlives the scene; the reopen
// table brings the player back to training after a training level.
#include "content/editor/own_levels_screens.hpp"
#include "content/effects/scene_audio.hpp"
#include "content/menus/menu_screens.hpp"
#include "content/menus/money_fall_screen.hpp"
#include "content/menus/settings_screens.hpp"
#include "content/menus/shop_screens.hpp"
#include "content/menus/training_levels.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/levels_info_screen.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/train_screen.hpp"
#include "game/menus/training_list.hpp"

namespace content {

using game::LastMenuHandler;

void BuildMenuScene(engine::Engine& engine) {
    content::FillTrainingList(engine.CreateObject("TrainingList").Add<game::TrainingList>());
    auto& handler = engine.CreateObject("LastMenuHandler").Add<LastMenuHandler>();
    auto& menu = engine.CreateObject("MainMenuManager").Add<game::MainMenuManager>();

    AddAudioManager(engine.CreateObject("Audio"), kMenuAudio);

    engine::Object& front = menus::BuildFrontScreen(engine, menu);
    menus::BuildFrontBar(front, menus::BuildSettingsScreen(engine), menus::BuildHelpScreen(engine));
    menus::BuildSkinsButton(front, menus::BuildShopScreen(engine));
    menus::BuildMoneyFall(engine);
    game::TrainScreen& training = menus::BuildTrainingScreen(engine, menu);
    menus::BuildExitFrame(engine, menu);
    menus::BuildLoadScreen(engine, menu);
    game::LevelsInfoScreen& ownLevels = BuildEditorEntry(engine);

    handler.menuScreens = {
        {.prevMenu = LastMenuHandler::PrevMenu::playTraining, .objects = {training.GetObject()}},
        {.prevMenu = LastMenuHandler::PrevMenu::playConstructor, .objects = {ownLevels.GetObject()}}};
}

}  // namespace content
