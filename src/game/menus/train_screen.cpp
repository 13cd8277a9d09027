/*
 * OnEnable builds one row per training level, and a tap on a row hands its level name to
 * StartLevel. StartLevel passes the level to the play scene through static fields of LevelBuilder,
 * so these must be filled before the scene is loaded.
 */
#include "game/menus/train_screen.hpp"

#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/training_list.hpp"

namespace game {

void TrainButton::Initialize(const std::string& levelName) {
    levelRealNameID = levelName;
    if (auto* label = text.Get()) label->text = levelName;
    if (auto* mark = completedText.Get()) {
        // Only a stored 1 counts as completed. This is read while the row is built, so it stays as
        // it is until the list is built again.
        mark->SetActive(engine::Preferences::Shared().GetInt(TrainingList::CompletedKey(levelName)) == 1);
    }
    if (auto* b = levelButton.Get()) {
        b->onClick.Subscribe(*this, [this] {
            TrainScreen::StartLevel(levelRealNameID);
            AudioManager::PlaySound(_onClick);
        });
    }
}

void TrainScreen::OnEnable() {
    for (auto& row : buttons) {
        // Rows are rebuilt each time the screen is enabled, which brings the completed marks up to
        // date and avoids doubled rows.
        if (TrainButton* b = row.Get()) engine::World().Destroy(b->GetObject());
    }
    buttons.clear();
    levels = TrainingList::getLevelList();
    engine::ui::LayoutGroup* rows = layout.Get();
    if (!rows || !buttonTemplate) return;
    // The height counts one spacing per row: 5 levels with height 100 and spacing 10 give 550.
    const float height = (buttonHeight + rows->spacing) * static_cast<float>(levels.size());
    if (auto* rect = rows->GetObject().Get<engine::ui::RectTransform>()) rect->size.y = height;
    // The layout element gets the same height, so its preferred size agrees with the rectangle.
    if (auto* wanted = rows->GetObject().Get<engine::ui::LayoutElement>()) wanted->preferred.y = height;
    for (const std::string& name : levels) {
        engine::Object& row = engine::World().Instantiate(buttonTemplate, {}, 0.0f, &rows->GetObject(), name);
        if (auto* button = row.Get<TrainButton>()) {
            button->Initialize(name);
            // Only rows recorded here are destroyed at the next enable.
            buttons.emplace_back(*button);
        }
    }
}

void TrainScreen::StartLevel(const std::string& levelName) {
    LastMenuHandler::SaveMenu(LastMenuHandler::PrevMenu::playTraining);
    // The index starts at -1, and trainingLevelID takes that value if LoadLevel leaves it
    // unchanged.
    int index = -1;
    LevelBuilder::_LevelForBuild = TrainingList::LoadLevel(levelName, index);
    LevelBuilder::SetTrainingLevel();
    LevelBuilder::trainingLevelID = index;
    // The level information screen's confirm: the loading screen, then play mode.
    MainMenuManager::ShowLoadScreen(true);
    AppManager::LoadScene(scene_index::kPlaymode);
}

void TrainingsScreen::LogPlayStoryBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Traning_TraningLetsJump);
}

void TrainingsScreen::LogPlayChallengeBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Traning_TraningChallenge);
}

}  // namespace game
