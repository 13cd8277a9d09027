#pragma once
// The start-up login: at every launch the player gets a full backend account without being asked,
// through the games service when it was used before, else an anonymous account bound to the device.
// Whatever the outcome, menuLoading is raised; the start-up screens wait for it. A failed login
// leaves the player a guest for the run.
#include "engine/scene/component.hpp"
#include "game/accounts/backend_auth_service.hpp"
#include "services/signin/games_sign_in.hpp"

namespace game {

class AuthLoginV2 : public engine::Component {
  public:
    static inline bool menuLoading = false;

    static constexpr const char* PREFS_KEY_ANONYMOUS = "auth_login_is_anonymous";
    static constexpr const char* PREFS_KEY_IS_OLD_ACCOUNT_CHECKED = "auth_login_is_old_account_checked";
    static constexpr const char* PREFS_KEY_IS_OLD_ACCOUNT_USED_TO_LOGIN =
        "auth_login_is_old_account_used_to_login";

    static bool IsOldAccountChecked();
    static bool IsOldAccountUsedToLogin();
    static bool IsAccountCreated();
    static bool IsAnonymous();
    static void FinishProcess() { menuLoading = true; }

    void OnCreate() override;
    void Start() override;

  private:
    void SetUpGamesService(bool interactive, void (AuthLoginV2::*handler)(services::SignInStatus));
    void OldAuthentication(services::SignInStatus status);
    void Authentication(services::SignInStatus status);
    void AnonymousLogin();
    void OnOldLoginSuccess(const services::LoginResult& result, const std::string& name,
                           BackendAuthService::AuthTypes kind);
    void OnGoogleLoginSuccess(const services::LoginResult& result, const std::string& name,
                              BackendAuthService::AuthTypes kind);
    void OnLoginSuccess(const services::LoginResult& result, const std::string& name,
                        BackendAuthService::AuthTypes kind);
    void OnBackendError(const services::Error& error);
    void GamesLoginDone(const services::LoginResult& result);

    BackendAuthService* _AuthService = nullptr;
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
