/*
 * Fetches the remote start-up settings and acts on them. Start launches the Fetch routine, which
 * waits for the login and then asks the backend for the listed keys. The answer is parsed by
 * ReadStartSettings and goes to Handle, which shows panels here before passing the set on through
 * OnSettings. The "FirstTime" preference decides whether a fetch is made at all.
 */
#include "game/accounts/start_notifications.hpp"

#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"
#include "game/menus/money_fall.hpp"

namespace game {

namespace {
void ShowPanel(const engine::Handle<Screen>& panel) {
    if (Screen* screen = panel.Get()) screen->Show();
}
}  // namespace

void StartNotifications::Start() {
    StartRoutine(Fetch(engine::Handle<StartNotifications>(this)));
}

engine::Routine StartNotifications::Fetch(engine::Handle<StartNotifications> self) {
    if (!AccountServices::Get().Reachable()) {
        ShowPanel(self->noInternet);
        co_return;
    }
    engine::Preferences& prefs = engine::Preferences::Shared();
    // A preference that was never written reads as 1 and so counts as not yet fetched.
    if (prefs.GetInt("FirstTime", 1) != 1) co_return;
    // The flag is cleared when the answer comes, not before: a menu left before then fetches again
    // at its next opening instead of losing the settings for the whole launch.
    co_await engine::Wait::Until([] {
        // The condition uses only shared state and no member, so it does not depend on this
        // component while waiting.
        BackendController& c = BackendController::Instance();
        return !c.BackendID.empty() && c.loaded && Login::States::IsFullAcc();
    });
    services::Backend* backend = AccountServices::Get().backend;
    // The wait can last many frames, so the component is tested again before its life_ is used.
    if (backend == nullptr || !self.Alive()) co_return;
    auto arrived = [self](const services::TextMap& values) {
        engine::Preferences::Shared().SetInt("FirstTime", 0);
        if (StartNotifications* me = self.Get()) me->Handle(ReadStartSettings(values));
    };
    auto failed = [](const services::Error& error) {
        engine::Preferences::Shared().SetInt("FirstTime", 0);  // not asked again in this launch
        engine::log::Error("{}", error.message);
    };
    backend->GetTitleData(StartSettingsKeys(), {self->life_, arrived, failed});
}

// Each setting acts alone, and an empty one changes nothing here. The event is raised even for a
// set with no values, so listeners must test each field.
void StartNotifications::Handle(const RemoteStartSettings& settings) {
    if (settings.greeting) {
        if (engine::ui::Text* text = welcomeText.Get()) text->text = *settings.greeting;
        ShowPanel(welcome);
    }
    if (settings.lastVersion && settings.minVersion)
        CheckVersion(*settings.lastVersion, *settings.minVersion);
    if (settings.winOrLose) MoneyFall::SetConfig(*settings.winOrLose);
    OnSettings.Raise(settings);
}

void StartNotifications::CheckVersion(int lastVersion, int minVersion) {
    // The game:: prefix is needed: inside the class, the plain name finds the two-argument member,
    // which hides the free function.
    switch (game::CheckVersion(AccountServices::Get().settings.appVersion, lastVersion, minVersion)) {
        case UpdatePrompt::Need:
            NeedUpdate();
            break;
        case UpdatePrompt::Recommend:
            RecomendUpdate();
            break;
        case UpdatePrompt::None:
            break;
    }
}

void StartNotifications::NeedUpdate() {
    ShowPanel(needUpdate);
}

void StartNotifications::RecomendUpdate() {
    ShowPanel(recomendUpdate);
}

}  // namespace game
