#pragma once
// Links the games-service account to the player's backend account as soon as it starts; when the
// link fails, the stored login kind runs again. Every later login it hears renames the player to
// the reported name and reloads the player data. It starts inactive in its scene.
#include "engine/scene/component.hpp"
#include "game/accounts/backend_auth_service.hpp"
#include "services/signin/games_sign_in.hpp"

namespace game {

class AuthLogin : public engine::Component {
  public:
    void OnCreate() override { AuthService = &BackendAuthService::Instance(); }
    void Start() override;

    void ProcessAuthentication(services::SignInStatus status);
    void OnLoginSuccess(const services::LoginResult& result, const std::string& name,
                        BackendAuthService::AuthTypes kind);

  private:
    BackendAuthService* AuthService = nullptr;
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
