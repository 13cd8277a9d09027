#include "game/accounts/auth_login_v2.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/auth_cloud.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/accounts/login_states.hpp"

namespace game {

using Kind = BackendAuthService::AuthTypes;
using services::SignInStatus;

namespace {

engine::Preferences& Prefs() {
    return engine::Preferences::Shared();
}

void SetIfNot(const char* key, int value, int unless) {
    if (Prefs().GetInt(key, 0) != unless) Prefs().SetInt(key, value);
}

void LogSuccess(const std::string& name, Kind kind) {
    engine::log::Info("try login - OnLogin_Success {} userName:{}", BackendAuthService::Name(kind), name);
}

}  // namespace

bool AuthLoginV2::IsOldAccountChecked() {
    return Prefs().GetInt(PREFS_KEY_IS_OLD_ACCOUNT_CHECKED, 0) == 1;
}

bool AuthLoginV2::IsOldAccountUsedToLogin() {
    return Prefs().GetInt(PREFS_KEY_IS_OLD_ACCOUNT_USED_TO_LOGIN, 0) == 1;
}

bool AuthLoginV2::IsAccountCreated() {
    return Prefs().GetInt(PREFS_KEY_ANONYMOUS, -1) != -1;
}

bool AuthLoginV2::IsAnonymous() {
    return Prefs().GetInt(PREFS_KEY_ANONYMOUS, 1) == 1;
}

void AuthLoginV2::OnCreate() {
    _AuthService = &BackendAuthService::Instance();
}

void AuthLoginV2::Start() {
    try {
        engine::World().Keep(GetObject());
        if (!IsOldAccountChecked() || IsOldAccountUsedToLogin()) {
            SetUpGamesService(false, &AuthLoginV2::OldAuthentication);
        } else if (!IsAccountCreated() || IsAnonymous()) {
            AnonymousLogin();
        } else {
            SetUpGamesService(true, &AuthLoginV2::Authentication);
            BackendAuthService::OnLoginSuccess.Subscribe(
                *this, [this](const auto& r, const auto& n, Kind k) { OnGoogleLoginSuccess(r, n, k); });
            BackendAuthService::OnBackendError.Subscribe(*this, [this](const auto& e) { OnBackendError(e); });
        }
    } catch (const std::exception& e) {
        engine::log::Error("start-up login: {}", e.what());
        menuLoading = true;
    }
}

void AuthLoginV2::SetUpGamesService(bool interactive, void (AuthLoginV2::*handler)(SignInStatus)) {
    services::GamesSignIn* games = AccountServices::Get().gamesSignIn;
    if (games == nullptr) {
        (this->*handler)(SignInStatus::kNotAuthenticated);
        return;
    }
    engine::Handle<AuthLoginV2> self(this);
    games->SignIn(interactive, life_, [self, handler](SignInStatus status) {
        if (AuthLoginV2* me = self.Get()) (me->*handler)(status);
    });
}

void AuthLoginV2::OldAuthentication(SignInStatus status) {
    switch (status) {
        case SignInStatus::kSuccess:
            SetIfNot(PREFS_KEY_IS_OLD_ACCOUNT_CHECKED, 1, 1);
            SetIfNot(PREFS_KEY_IS_OLD_ACCOUNT_USED_TO_LOGIN, 1, 1);
            engine::log::Info("Old Google login successful");
            BackendAuthService::OnLoginSuccess.Subscribe(
                *this, [this](const auto& r, const auto& n, Kind k) { OnOldLoginSuccess(r, n, k); });
            BackendAuthService::OnBackendError.Subscribe(*this, [this](const auto& e) { OnBackendError(e); });
            _AuthService->Authenticate(Kind::OldGooglePlayServices);
            return;
        case SignInStatus::kSignInRequired:
        case SignInStatus::kCanceled:
        case SignInStatus::kFailed:
        case SignInStatus::kNotAuthenticated:
            SetIfNot(PREFS_KEY_IS_OLD_ACCOUNT_CHECKED, 1, 1);
            SetIfNot(PREFS_KEY_IS_OLD_ACCOUNT_USED_TO_LOGIN, 0, 1);
            engine::log::Warning("Authentication with old google account is failed: {}",
                                 services::StatusName(status));
            if (!IsAccountCreated()) {
                AnonymousLogin();
            } else {
                menuLoading = true;
            }
            return;
        default:
            menuLoading = true;
            engine::log::Warning("Authentication with old google account is failed: {}",
                                 services::StatusName(status));
    }
}

void AuthLoginV2::Authentication(SignInStatus status) {
    if (status == SignInStatus::kSuccess) {
        engine::log::Info("Google login successful");
        _AuthService->Authenticate(Kind::GooglePlayServices);
        return;
    }
    engine::log::Warning("Authentication with google account is failed: {}", services::StatusName(status));
    menuLoading = true;
}

void AuthLoginV2::AnonymousLogin() {
    BackendAuthService::OnLoginSuccess.Subscribe(
        *this, [this](const auto& r, const auto& n, Kind k) { OnLoginSuccess(r, n, k); });
    BackendAuthService::OnBackendError.Subscribe(*this, [this](const auto& e) { OnBackendError(e); });
    _AuthService->Authenticate(Kind::Anonymous);
}

void AuthLoginV2::GamesLoginDone(const services::LoginResult& result) {
    menuLoading = true;
    Login::States::SetAccount(true);
    BackendController::SetUserID(result);
    BackendController::Instance().LoadPlayerInfo();
    engine::log::Info("Start Cloud with google");
    AuthCloud::WithGoogle([](const services::CloudUser&) { engine::log::Info("Cloud with google"); });
    engine::log::Info("Finish Cloud with google");
}

void AuthLoginV2::OnOldLoginSuccess(const services::LoginResult& result, const std::string& name, Kind kind) {
    LogSuccess(name, kind);
    Prefs().SetInt(PREFS_KEY_ANONYMOUS, 0);
    GamesLoginDone(result);
}

void AuthLoginV2::OnGoogleLoginSuccess(const services::LoginResult& result, const std::string& name,
                                       Kind kind) {
    LogSuccess(name, kind);
    GamesLoginDone(result);
}

void AuthLoginV2::OnLoginSuccess(const services::LoginResult& result, const std::string& name, Kind kind) {
    LogSuccess(name, kind);
    menuLoading = true;
    Login::States::SetAccount(true);
    BackendController::SetUserID(result);
    BackendController::Instance().LoadPlayerInfo();
    if (IsAccountCreated()) return;
    services::Backend* backend = AccountServices::Get().backend;
    if (backend == nullptr) return;
    std::string displayName = RobotDisplayName(name);
    backend->SetDisplayName(displayName,
                            {life_,
                             [displayName](const services::Done&) {
                                 Prefs().SetInt(PREFS_KEY_ANONYMOUS, 1);
                                 BackendController::PlayerInfo::Data().DisplayName = displayName;
                                 engine::log::Info("Player Display Name Updated To: {}", displayName);
                             },
                             [](const services::Error& error) {
                                 engine::log::Error("Error Update Player Display Name: {}", error.message);
                             }});
}

void AuthLoginV2::OnBackendError(const services::Error& error) {
    engine::log::Error("{}", error.Report());
    menuLoading = true;
}

}  // namespace game
