#pragma once
// What play mode shows and does differently in an X-lives run: the lives left and the gears in
// the bar, the intro panel that holds each new level until the player starts it, the restart
// buttons guarded by the lives left, the rewarded skip of the pause and fail screens (offered only
// while a skip remains), the win screen's way on to the next level and the exit confirmation.
// The HUD asks it first; outside a run every call leaves the HUD to its own rules.
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class ManyLivesWinScreen;
class WatchAdExitScreen;

class ManyLivesHud : public engine::Component {
  public:
    static inline engine::Handle<ManyLivesHud> instance;

    // Set by the scene.
    engine::Handle<engine::ui::Button> pauseRestart, failRetry, winExit, winNext, winRetry;
    /// The fail screen's rewarded skip (the pause screen's is its own offer, fed by the run).
    engine::Handle<engine::ui::Button> failSkip;
    /// The exit confirmation: leave the run, or stay.
    engine::Handle<Screen> exitConfirm;
    engine::Handle<engine::ui::Button> exitYes, exitNo;
    /// With no lives left: watch an ad for more lives, or leave.
    engine::Handle<WatchAdExitScreen> adExit;
    /// The intro panel of a new level: its number, the tries left, the stage title.
    engine::Handle<Screen> intro;
    engine::Handle<engine::ui::Text> introNumber, introTries, introStage;
    engine::Handle<engine::ui::Button> introStart;
    /// The intro's way out: asks first, with the exit confirmation.
    engine::Handle<engine::ui::Button> introLeave;
    /// The bar's life and gear counters and the pending lives ("+1").
    engine::Handle<engine::ui::Text> lives, pauseLives, plusLives, gears;
    /// Pieces shown only in a run.
    std::vector<engine::Handle<engine::Object>> runObjects;

    void OnCreate() override;
    void Start() override;
    void OnFrame() override;

    /// A run is on and this scene has its run pieces.
    static bool InRun();
    /// The HUD's exit: true when the run took it over (an offer or the run's end).
    static bool TakeExit();
    /// The HUD's restart: counts the lost try; true when that ended the run.
    static bool TakeRestart();
    /// The pause screen opened: refresh its offer and its restart.
    static void OnPaused();
    /// The win or fail screen is about to show.
    static void OnResult(bool win);

  private:
    void WireAdExit();
    /// The ad and pause offers ask whether a run is on, and skip its level.
    static void HookOffers();
    void Stop();
    void StartLevel();
    void TryHideRetryButtons();
    void GuardRetry(engine::ui::Button* button, int lives);
    void WireWin();
    void OnFailShown();
    void OfferSkip(engine::ui::Button* button, const char* placement);
    void RefreshTexts();

    /// A rewarded skip waits for the frame loop, so that two reports give one skip.
    bool skipRewarded_ = false;
};

}  // namespace game
