/*
 * Fills a level row and acts on its buttons. Every load goes into the one shared
 * LevelBuilder::_LevelForBuild, so a press loads its level again before opening it.
 */
#include "game/editor/constructor_level_button.hpp"

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace game {

void OwnLevelButton::Initialize(const std::string& name, bool play) {
    isOnlineLevel = name.find("online_map") != std::string::npos;
    levelRealNameID = name;
    forPlay = play;
    // Serves as a test of the file, but also overwrites the held level: after a list is filled, it
    // holds the last row that loaded.
    TryOpenLocalOrHide();
    if (text) text->text = name;
    if (levelButton) {
        levelButton->onClick.Subscribe(*this, [this] {
            AudioManager::PlayClick();
            OnLevelButtonClick();
        });
    }
    if (deleteButton) {
        deleteButton->GetObject().SetActive(!forPlay);
        if (!forPlay) deleteButton->onClick.Subscribe(*this, [this] { OnDeleteButtonClick(); });
    }
}

bool OwnLevelButton::TryOpenLocalOrHide() {
    try {
        LevelBuilder::_LevelForBuild = SaveManager::LoadLevel(levelRealNameID);
        return true;
    } catch (const std::exception& error) {
        engine::log::Warning("level {} does not open: {}", levelRealNameID, error.what());
        GetObject().SetActive(false);
        return false;
    }
}

void OwnLevelButton::OnLevelButtonClick() {
    if (forPlay) {
        analytics::LogEvent("PlayYourLevelsInGame");
        // Other rows may have replaced the held level since Initialize, and the file may have
        // gone; the row then hides and nothing opens.
        if (!TryOpenLocalOrHide()) return;
        LevelBuilder::SetLocalLevel();
        if (onPlay)
            onPlay();
        else
            LevelBuilder::PlayLevel(LevelBuilder::_LevelForBuild, false, scene_index::kPlaymode);
        return;
    }
    if (!TryOpenLocalOrHide()) return;
    MainMenuManager::ShowLoadScreen(false);
    LevelBuilder::SetLocalLevel();
    LevelBuilder::PlayLevel(LevelBuilder::_LevelForBuild, false, scene_index::kEditor);
}

void OwnLevelButton::OnDeleteButtonClick() {
    // Captures copies of the name and callback rather than this, so a confirmation may come after
    // the row is destroyed. If the delete throws, onDeleted is not called.
    auto remove = [name = levelRealNameID, done = onDeleted] {
        SaveManager::DeleteLevel(name);
        if (done) done();
    };
    // With no one to ask, the delete goes ahead at once.
    if (onDelete)
        onDelete(levelRealNameID, remove);
    else
        remove();
}

}  // namespace game
