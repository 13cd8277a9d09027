/*
 * Connects the menu's screens to what opens and closes them: start-up, the training button, the
 * back key and handlers called from outside. Start lets LastMenuHandler reopen the recorded screen
 * and then subscribes the training button. Screens are reached through handles that may be empty,
 * so a menu without a given screen skips that step. ShowLoadScreen goes through the singleton and
 * reads the level from LevelBuilder, which must be filled before the call.
 */
#include "game/menus/main_menu_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/last_menu_handler.hpp"

namespace game {

namespace {
void ShowScreen(const engine::Handle<Screen>& screen) {
    if (Screen* s = screen.Get()) s->Show();
}
void HideScreen(const engine::Handle<Screen>& screen) {
    if (Screen* s = screen.Get()) s->Hide();
}
}  // namespace

// Only the play text names the creator: for a level "Cave" it reads level, creator, loading, while
// the editor text reads "Constructor", level, loading.
std::string MainMenuManager::LoadText(const Level& level, bool forPlay) {
    const MetaData& meta = level.MetaData;
    if (forPlay) return "Level: " + meta.LevelName + "\nCreator: " + meta.CreatorName + "\nLoading...";
    return "Constructor\nLevel: " + meta.LevelName + "\nLoading...";
}

void MainMenuManager::ShowLoadScreen(bool forPlay) {
    MainMenuManager* menu = _instance.Get();
    // Without a menu instance the call does nothing.
    if (!menu) return;
    // The text is set before the screen is shown, so the screen does not open with an earlier
    // level's name.
    if (auto* text = menu->_loadText.Get()) text->text = LoadText(LevelBuilder::_LevelForBuild, forPlay);
    ShowScreen(menu->_loadScreen);
}

void MainMenuManager::Start() {
    LastMenuHandler::Load();
    if (MenuButton* training = _trainingButton.Get()) {
        training->onClick.Subscribe(*this, [this] { OnTrainingButtonClickHandler(); });
    }
}

void MainMenuManager::OnFrame() {
    auto* input = engine::World().GetSystem<engine::Input>();
    if (!input || !input->KeyPressed(engine::Key::Back)) return;
    // An exit screen that is already open stays as it is: a second back press neither reopens nor
    // closes it.
    if (Screen* exit = exitFrame.Get(); exit && !exit->IsActive()) exit->Show();
}

void MainMenuManager::OnTrainingButtonClickHandler() {
    ShowScreen(trainScreen);
}

void MainMenuManager::LogMenuBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu);
}
void MainMenuManager::LogPlayYourLevelsBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_PlayYourLevels);
}
void MainMenuManager::LogConstructorBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Constructor);
}
void MainMenuManager::LogWorldBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_PlayTheWorld);
}
void MainMenuManager::LogHelpBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Info);
}
void MainMenuManager::LogSettingsBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Options);
}
void MainMenuManager::LogLadderBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Ladder);
}
void MainMenuManager::LogLadderConstructorBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Ladder_LadderConstructor);
}
void MainMenuManager::LogLadderMainBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Ladder_MainLadder);
}
void MainMenuManager::LogLadderEndlessBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Ladder_EndlessLadder);
}
void MainMenuManager::LogLadderHardBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Ladder_LadderYellow);
}
void MainMenuManager::LogLadderExpertBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Ladder_LadderOrange);
}
void MainMenuManager::LogShareBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_ShareMain);
}
void MainMenuManager::LogShopBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Shop);
}

void MainMenuManager::OnBackTrainingClick() {
    HideScreen(trainScreen);
}

void MainMenuManager::CloseExitFrame() {
    HideScreen(exitFrame);
}

void MainMenuManager::Quit() {
    engine::World().RequestQuit();
}

}  // namespace game
