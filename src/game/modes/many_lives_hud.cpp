#include "game/modes/many_lives_hud.hpp"

#include <fmt/format.h>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/pause_skip_offer.hpp"
#include "game/ads/results_ads.hpp"
#include "game/ads/watch_ad_exit_screen.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/modes/many_lives.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/hud/retry_counter.hpp"

namespace game {

namespace eui = engine::ui;

namespace {

ManyLives* Run() {
    ManyLives* run = ManyLives::_instance.Get();
    return run && ManyLives::isActive ? run : nullptr;
}

void Put(const engine::Handle<eui::Text>& label, const std::string& text) {
    if (eui::Text* t = label.Get()) t->text = text;
}

void SetShown(const engine::Handle<eui::Button>& button, bool shown) {
    if (eui::Button* b = button.Get()) b->GetObject().SetActive(shown);
}

/// Leaving the run from play mode: the try counts as lost, then the run ends with its screen.
void EndRun() {
    BackendController::OnFail(RetryCounter::retries);
    RetryCounter::ResetTries();
    if (ManyLives* run = Run()) run->TryExit();
}

/// The stage colour lightened a quarter of the way to white.
engine::Color Lighter(engine::Color c) {
    return {(c.r + 0.25f) / 1.25f, (c.g + 0.25f) / 1.25f, (c.b + 0.25f) / 1.25f, (c.a + 0.25f) / 1.25f};
}

}  // namespace

void ManyLivesHud::OnCreate() {
    instance = engine::Handle<ManyLivesHud>(this);
    const bool inRun = ManyLives::isActive;
    for (auto& object : runObjects) {
        if (engine::Object* o = object.Get()) o->SetActive(inRun);
    }
    if (eui::Button* b = exitYes.Get()) {
        b->onClick.Subscribe(*this, [] {
            AudioManager::PlayClick();
            EndRun();
        });
    }
    if (eui::Button* b = exitNo.Get()) {
        b->onClick.Subscribe(*this, [this] {
            AudioManager::PlayClick();
            if (Screen* confirm = exitConfirm.Get()) confirm->Hide();
        });
    }
    HookOffers();
    WireAdExit();
    if (eui::Button* b = introStart.Get()) b->onClick.Subscribe(*this, [this] { StartLevel(); });
    if (eui::Button* b = introLeave.Get()) {
        b->onClick.Subscribe(*this, [this] {
            AudioManager::PlayClick();
            if (Screen* confirm = exitConfirm.Get()) confirm->Show();
        });
    }
    if (eui::Button* b = winNext.Get()) {
        b->onClick.Subscribe(*this, [next = winNext] {
            AudioManager::PlayClick();
            // One win counts once, also while the next level is still on its way.
            if (eui::Button* button = next.Get()) button->SetInteractable(false);
            if (ManyLives* run = Run()) run->TryWin();
        });
    }
    if (eui::Button* b = failSkip.Get()) {
        b->onClick.Subscribe(*this, [this] { OfferSkip(failSkip.Get(), "FailScreen_ShowRewardedAd"); });
    }
    if (pauseRestart.Alive() && inRun) {
        // A restart from the pause screen costs a life, as a loss does.
        pauseRestart->onClick.Subscribe(*this, [] {
            if (ManyLives* run = Run()) run->RemoveLife();
        });
    }
}

void ManyLivesHud::HookOffers() {
    DefeatAds::isXLivesRun = [] { return ManyLives::isActive; };
    // The pause screen's rewarded skip is offered only while a skip remains.
    PauseSkipOffer::isXLivesRun = [] {
        ManyLives* run = Run();
        return run && run->CanSkip();
    };
    PauseSkipOffer::skipLevel = [] {
        if (ManyLives* run = Run()) run->TrySkip();
    };
}

void ManyLivesHud::WireAdExit() {
    WatchAdExitScreen* screen = adExit.Get();
    if (!screen) return;
    // The run's end loads the menu and carries its end screen there.
    screen->endRun = [] {
        AudioManager::PlayClick();
        EndRun();
    };
    screen->watchAdReward = [] {
        if (ManyLives* run = Run()) run->TryWatchAd();
    };
    engine::Handle<ManyLivesHud> self(this);
    screen->tryHideRetryButtons = [self] {
        if (ManyLivesHud* hud = self.Get()) hud->TryHideRetryButtons();
    };
}

void ManyLivesHud::Start() {
    if (!Run()) return;
    engine::Handle<ManyLivesHud> self(this);
    ManyLives::onAddLivesChange = [self](int n) {
        if (ManyLivesHud* hud = self.Get()) {
            if (eui::Text* plus = hud->plusLives.Get()) {
                plus->GetObject().SetActive(n != 0);
                plus->text = fmt::format("+{0}", n);
            }
        }
    };
    if (eui::Text* plus = plusLives.Get()) plus->GetObject().SetActive(false);
    RefreshTexts();
    if (ManyLives::firstPlay) Stop();
}

void ManyLivesHud::OnFrame() {
    if (!Run()) return;
    RefreshTexts();
    if (skipRewarded_) {
        skipRewarded_ = false;
        if (ManyLives* run = Run()) run->TrySkip();
    }
}

void ManyLivesHud::RefreshTexts() {
    ManyLives* run = Run();
    if (!run) return;
    Put(lives, run->GetLivesPrint());
    Put(pauseLives, run->GetLivesPrint());
    Put(gears, std::to_string(run->GetGears()));
}

void ManyLivesHud::Stop() {
    ManyLives* run = Run();
    Screen* panel = intro.Get();
    if (!run || !panel) return;
    engine::World().GetTime().timeScale = 0.0f;
    panel->Show();
    engine::Color colour;
    const std::string stage = run->GetStageRockText(colour);
    Put(introNumber, fmt::format("_{0}_", run->GetLevelsCompleted() + 1));
    Put(introTries, run->GetTriesText());
    Put(introStage, stage);
    if (eui::Text* t = introNumber.Get()) t->color = colour;
    if (eui::Text* t = introStage.Get()) t->color = Lighter(colour);
}

void ManyLivesHud::StartLevel() {
    AudioManager::PlayClick();
    if (Screen* panel = intro.Get()) panel->Hide();
    engine::World().GetTime().timeScale = 1.0f;
}

bool ManyLivesHud::InRun() {
    return Run() != nullptr && instance.Alive();
}

bool ManyLivesHud::TakeExit() {
    ManyLives* run = Run();
    ManyLivesHud* hud = instance.Get();
    if (!run || !hud) return false;
    // With no lives left the run's one ad for more lives is offered first; with lives or a skip
    // left the player is asked; with nothing left the run ends here.
    if (run->GetLives() <= 0 && run->CanWatchAd()) {
        if (Screen* offer = hud->adExit.Get()) {
            AudioManager::PlayClick();
            offer->Show();
            return true;
        }
    }
    if (run->GetLives() > 0 || run->CanSkip()) {
        AudioManager::PlayClick();
        if (Screen* confirm = hud->exitConfirm.Get()) {
            confirm->Show();
            return true;
        }
    }
    EndRun();
    return true;
}

bool ManyLivesHud::TakeRestart() {
    ManyLives* run = Run();
    if (!run) return false;
    bool end = false;
    run->TryFail(end);
    return end;
}

void ManyLivesHud::OnPaused() {
    ManyLivesHud* hud = instance.Get();
    ManyLives* run = Run();
    if (!hud || !run) return;
    hud->TryHideRetryButtons();
}

void ManyLivesHud::OnResult(bool win) {
    ManyLivesHud* hud = instance.Get();
    if (!hud || !Run()) return;
    if (win) {
        hud->WireWin();
    } else {
        hud->OnFailShown();
    }
}

void ManyLivesHud::WireWin() {
    // The run goes on from a won level: no exit and no replay, only the next level.
    SetShown(winExit, false);
    SetShown(winRetry, false);
    SetShown(winNext, true);
}

void ManyLivesHud::OnFailShown() {
    ManyLives* run = Run();
    run->RemoveLife();
    SetShown(failSkip, run->CanSkip());
    TryHideRetryButtons();
}

void ManyLivesHud::TryHideRetryButtons() {
    // The pause screen's restart costs a life on top of the try: it needs two lives.
    GuardRetry(pauseRestart.Get(), 1);
    GuardRetry(failRetry.Get(), 0);
}

void ManyLivesHud::GuardRetry(eui::Button* button, int lives) {
    ManyLives* run = Run();
    if (!button || !run) return;
    button->SetInteractable(lives < run->GetLives());
}

void ManyLivesHud::OfferSkip(eui::Button* button, const char* placement) {
    ManyLives* run = Run();
    if (!run || !run->CanSkip()) return;
    AudioManager::PlayClick();
    if (button) button->SetInteractable(false);
    AdsManager* ads = AdsManager::_instance.Get();
    if (!ads) {
        // No ad network in this launch (a guest, or no settings yet): the skip is given as is.
        skipRewarded_ = true;
        return;
    }
    engine::log::Info("rewarded skip: {}", placement);
    engine::Handle<ManyLivesHud> self(this);
    ads->ShowRewardedAd([self](RewardInternal) {
        if (ManyLivesHud* hud = self.Get()) hud->skipRewarded_ = true;
    });
}

}  // namespace game
