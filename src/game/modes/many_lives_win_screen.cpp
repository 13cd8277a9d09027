/*
 * Shows the X-lives run's results in the menu and pays its coins on the way out. CarryIntoMenu
 * keeps the canvas alive through the load, enabling the screen fills the labels from the run and
 * asks the ladder for the player's place, and closing, disabling or a guest's frame check all end
 * in Remove. Remove hands the run's counts to the coin rain before it destroys the canvas, and a
 * flag makes that happen once.
 */
#include "game/modes/many_lives_win_screen.hpp"

#include <algorithm>
#include <string>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/menus/money_fall.hpp"
#include "game/modes/many_lives.hpp"

namespace game {

namespace {

void Put(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (engine::ui::Text* t = label.Get()) t->text = text;
}

}  // namespace

void ManyLivesWinScreen::OnCreate() {
    if (engine::ui::Button* button = closeButton.Get()) button->onClick.Subscribe(*this, [this] { Close(); });
}

// Must run before the menu load: Keep is what carries the canvas over it, and a screen without a
// root carries its own object instead.
void ManyLivesWinScreen::CarryIntoMenu() {
    engine::Object& canvas = root.Get() ? *root.Get() : GetObject();
    engine::World().Keep(canvas);
    canvas.SetActive(true);
    Show();
}

void ManyLivesWinScreen::OnEnable() {
    if (!Login::States::IsFullAcc()) return;  // a guest's screen goes once the menu is there
    ShowCounts();
    RequestLadder();
    // Each later answer overwrites the labels, so a place that changes shortly after the run still
    // reaches the screen.
    Invoke(0.5f, [this] { RequestLadder(); });
    Invoke(2.0f, [this] { RequestLadder(); });
}

// Remove pays through MoneyFall, so leaving before it is alive would lose a guest's coins.
void ManyLivesWinScreen::OnFrame() {
    // The coins fall in the menu: a guest's screen waits for it before it goes.
    if (!Login::States::IsFullAcc() && MoneyFall::_instance.Alive()) {
        engine::log::Info("account = false | Destroy");
        Remove();
    }
}

void ManyLivesWinScreen::ShowCounts() {
    Put(best, std::to_string(BackendController::PlayerInfo::ManyLivesBest()));
    // Index 0 is the total and 1 to 4 are easy to expert, the order XLivesPanel reads; without a
    // run all stay zero.
    int counts[5] = {};
    if (ManyLives* run = ManyLives::_instance.Get()) {
        run->GetLevelsCompletedDifficulties(counts[0], counts[1], counts[2], counts[3], counts[4]);
    }
    Put(total, std::to_string(counts[0]));
    Put(easy, std::to_string(counts[1]));
    Put(normal, std::to_string(counts[2]));
    Put(hard, std::to_string(counts[3]));
    Put(expert, std::to_string(counts[4]));
}

void ManyLivesWinScreen::RequestLadder() {
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) return;
    // The answer holds label handles rather than the screen, and Put skips a label that is gone.
    engine::Handle<engine::ui::Text> place = ladder, record = best;
    backend->GetLeaderboardAroundPlayer(
        "30LivesBestKey", 1,
        {life_,
         [place, record](const std::vector<services::LeaderboardEntry>& entries) {
             for (const services::LeaderboardEntry& entry : entries) {
                 engine::log::Info("{0}){1} {2}", entry.position, entry.display_name, entry.value);
                 // Positions count from zero: position 0 shows as place 1.
                 Put(place, std::to_string(entry.position + 1));
                 const auto stored =
                     static_cast<std::int64_t>(BackendController::PlayerInfo::ManyLivesBest());
                 // A ladder value behind the stored best must not lower the number shown.
                 Put(record, std::to_string(std::max(entry.value, stored)));
             }
         },
         [](const services::Error& e) { BackendController::Instance().OnError(e); }});
}

void ManyLivesWinScreen::Close() {
    Remove();
}

void ManyLivesWinScreen::OnDisable() {
    Remove();
}

void ManyLivesWinScreen::Remove() {
    if (removed_) return;
    // Set before the payout and Destroy, so that a further call, such as one from OnDisable,
    // neither pays nor destroys again.
    removed_ = true;
    if (MoneyFall* rain = MoneyFall::_instance.Get()) {
        int counts[5] = {};
        if (ManyLives* run = ManyLives::_instance.Get()) {
            run->GetLevelsCompletedDifficulties(counts[0], counts[1], counts[2], counts[3], counts[4]);
        }
        rain->XLivesPanel(counts);
    }
    engine::World().Destroy(root.Get() ? *root.Get() : GetObject());
}

}  // namespace game
