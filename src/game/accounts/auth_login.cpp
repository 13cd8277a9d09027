#include "game/accounts/auth_login.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth_login_v2.hpp"
#include "game/accounts/backend_controller.hpp"

namespace game {

using Kind = BackendAuthService::AuthTypes;

void AuthLogin::Start() {
    engine::World().Keep(GetObject());
    if (services::GamesSignIn* games = AccountServices::Get().gamesSignIn) {
        engine::Handle<AuthLogin> self(this);
        games->SignIn(true, life_, [self](services::SignInStatus status) {
            if (AuthLogin* me = self.Get()) me->ProcessAuthentication(status);
        });
    }
    BackendAuthService::OnLoginSuccess.Subscribe(
        *this, [this](const auto& r, const auto& n, Kind k) { OnLoginSuccess(r, n, k); });
    BackendAuthService::OnBackendError.Subscribe(
        *this, [](const services::Error& e) { engine::log::Error("{}", e.Report()); });
}

void AuthLogin::ProcessAuthentication(services::SignInStatus status) {
    if (status == services::SignInStatus::kSuccess) {
        engine::log::Info("Google login successful");
        AuthService->Authenticate(Kind::LinkGooglePlayServicesAccount);
        return;
    }
    engine::log::Warning("Authentication with google account is failed: {}", services::StatusName(status));
    if (services::GamesSignIn* games = AccountServices::Get().gamesSignIn) games->SignOut();
    if (BackendAuthService::AuthType() > Kind::Silent) AuthService->Authenticate();
}

void AuthLogin::OnLoginSuccess(const services::LoginResult&, const std::string& name, Kind) {
    engine::Preferences::Shared().SetInt(AuthLoginV2::PREFS_KEY_ANONYMOUS, 0);
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) return;
    backend->SetDisplayName(name, {life_,
                                   [name](const services::Done&) {
                                       BackendController::Instance().LoadPlayerInfo();
                                       engine::log::Info("Player Display Name Updated To: {}", name);
                                   },
                                   [](const services::Error& error) {
                                       engine::log::Error("Error Update Player Display Name: {}",
                                                          error.message);
                                       BackendController::Instance().LoadPlayerInfo();
                                   }});
}

}  // namespace game
