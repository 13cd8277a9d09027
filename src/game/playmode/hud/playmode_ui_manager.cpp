// The HUD's life in the scene: the loading screen, the level's end, pause, restart and exit.
#include "game/playmode/hud/playmode_ui_manager.hpp"

#include <algorithm>
#include <exception>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/audio/sound_player.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/training_list.hpp"
#include "game/modes/disco.hpp"
#include "game/modes/many_lives_hud.hpp"
#include "game/online/level_cloud.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/hud/fail_screen.hpp"
#include "game/playmode/hud/retry_counter.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

namespace {

// An online level won for the first time is celebrated, read before the win screen records it.
// A guest keeps no history and earns no experience: nothing to celebrate.
void CelebrateFirstOnlineWin(bool online) {
    if (!Login::States::IsFullAcc()) return;
    const Level& level = LevelBuilder::_LevelForBuild;
    const IdList& completed = BackendController::PlayerInfo::Data().MapCompletedHistoryIDs;
    if (!online || std::find(completed.begin(), completed.end(), level.MetaData.ID) != completed.end())
        return;
    Disco::Init(level);
}

}  // namespace

void PlaymodeUIManager::Start() {
    if (timeLimitText) timeLimitColor = timeLimitText->color;
    SubscribeToEvents();
    const MetaData& meta = LevelBuilder::_LevelForBuild.MetaData;
    if (enterScreenText) {
        enterScreenText->text =
            "Level: " + meta.LevelName + "\nCreator: " + meta.CreatorName + "\nLoading...";
    }
    if (enterScreen) enterScreen->Show();
}

void PlaymodeUIManager::OnDestroyed() {
    UnsubscribeFromEvents();
}

void PlaymodeUIManager::SubscribeToEvents() {
    if (subscribed_) return;
    subscribed_ = true;
    LevelBuilder::_OnLevelBuildComplete.Subscribe(*this, [this] { GameStart(); });
    PlaymodeManager::_GameOver.Subscribe(*this, [this](bool win) { OnGameOverHandler(win); });
}

void PlaymodeUIManager::UnsubscribeFromEvents() {
    subscribed_ = false;
    LevelBuilder::_OnLevelBuildComplete.UnsubscribeAll(*this);
    PlaymodeManager::_GameOver.UnsubscribeAll(*this);
}

void PlaymodeUIManager::GameStart() {
    LevelBuilder::_OnLevelBuildComplete.UnsubscribeAll(*this);
    if (enterScreen) enterScreen->Hide();
}

void PlaymodeUIManager::OnGameOverHandler(bool win) {
    SoundPlayer::PauseAll();
    PlaymodeManager::_GameOver.UnsubscribeAll(*this);
    const bool online = LevelBuilder::onlineLevel;
    if (win) {
        analytics::LogEvent(IngameEvent::GameWin);
        CelebrateFirstOnlineWin(online);
        if (WinScreen* screen = _winScreen.Get()) {
            screen->Init(PlaymodeManager::Time(), PlaymodeManager::Jumps(), PlaymodeManager::GroundJumps(),
                         online);
            screen->SetPanels(online);
            ManyLivesHud::OnResult(true);
            screen->Show();
        }
        return;
    }
    analytics::LogEvent(IngameEvent::GameLoss);
    if (online) CountFailedTry(LevelBuilder::_LevelForBuild.MetaData.ID);
    if (FailScreen* screen = _lostScreen.Get()) {
        screen->SetPanels(online);
        ManyLivesHud::OnResult(false);
        screen->Show();
    }
}

void PlaymodeUIManager::CountFailedTry(const std::string& id) {
    ChangeMap catalogue, scores;
    LevelCloud::Scores::AddTriesChanges(LevelCloud::Scores::AddTries(id, false), catalogue, scores);
    if (!catalogue.empty()) LevelCloud::UpdateCommonLevelsInfoCollection(id, catalogue);
    if (!scores.empty()) LevelCloud::UpdateSingleLevelInfoDocument(id, scores);
}

void PlaymodeUIManager::OnExitButtonClick() {
    // ExitMenu plays the click: one press, one click. The play history lists online levels only:
    // it is read back as online ids.
    if (LevelBuilder::onlineLevel)
        BackendController::SaveMapToHistory(LevelBuilder::_LevelForBuild.MetaData.ID, true);
    ExitMenu();
}

void PlaymodeUIManager::ExitMenu() {
    // In an X-lives run leaving is asked first, or ends the run.
    if (ManyLivesHud::TakeExit()) return;
    AudioManager::PlayClick();
    BackgroundManager::DestroyBackground();
    BackendController::OnFail(RetryCounter::retries);
    RetryCounter::ResetTries();
    UnsubscribeFromEvents();
    if (LevelBuilder::storyLevel && !LevelBuilder::infStoryLevel) {
        // The menu reopens the main menu unless a level with this name has a next one in training.
        Level next;
        int index = -1;
        bool hasNext = false;
        try {
            hasNext =
                TrainingList::TryLoadNextLevel(LevelBuilder::_LevelForBuild.MetaData.LevelName, next, index);
        } catch (const std::exception& e) {
            engine::log::Error("ExitMenu: {}", e.what());
        }
        LastMenuHandler::SaveMenu(hasNext ? LastMenuHandler::PrevMenu::no
                                          : LastMenuHandler::PrevMenu::mainMenu);
    }
    AppManager::LoadScene(scene_index::kMenu);
}

void PlaymodeUIManager::OnRestartButtonClick() {
    AudioManager::PlayClick();
    // A restart in an X-lives run is a lost try; the last one ends the run instead.
    if (ManyLivesHud::TakeRestart()) return;
    ++RetryCounter::retries;
    UnsubscribeFromEvents();
    // The same scene index: the loaded background stays.
    AppManager::LoadScene(scene_index::kPlaymode);
}

void PlaymodeUIManager::OnPauseButtonCLick() {
    engine::Time& clock = engine::World().GetTime();
    if (clock.timeScale == 0.0f) {
        // Resuming plays its own click.
        OnPauseExitButtonClick();
        return;
    }
    AudioManager::PlayClick();
    SoundPlayer::PauseAll();
    if (eui::Image* picture = _pauseButton.Get()) picture->sprite = _pauseButtonPr;
    if (_pauseScreen) _pauseScreen->Show();
    ManyLivesHud::OnPaused();
    clock.timeScale = 0.0f;
}

void PlaymodeUIManager::OnPauseExitButtonClick() {
    SoundPlayer::UnPauseAll();
    AudioManager::PlayClick();
    if (eui::Image* picture = _pauseButton.Get()) picture->sprite = _pauseButtonUnpr;
    if (_pauseScreen) _pauseScreen->Hide();
    engine::World().GetTime().timeScale = 1.0f;
}

}  // namespace game
