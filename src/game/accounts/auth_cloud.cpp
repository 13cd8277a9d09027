#include "game/accounts/auth_cloud.hpp"

#include "engine/scene/log.hpp"
#include "game/accounts/account_services.hpp"

namespace game {

namespace {

services::Lifetime& Life() {
    static services::Lifetime life = services::MakeLifetime();
    return life;
}

void SignInWithCode(const AuthCloud::Callback& callback) {
    AccountServices& s = AccountServices::Get();
    services::CloudAuth* cloud = s.cloudAuth;
    s.gamesSignIn->RequestServerCode(Life(), [cloud, callback](std::optional<std::string> code) {
        if (!code || code->empty()) return;
        cloud->SignInWithGamesCode(
            *code,
            {Life(),
             [callback](const services::CloudUser& user) {
                 if (callback) callback(user);
                 engine::log::Info("User signed in successfully: {} ({})", user.display_name, user.user_id);
             },
             [](const services::Error& error) {
                 engine::log::Error("SignInWithCredentialAsync encountered an error: {}", error.Report());
             }});
    });
}

}  // namespace

void AuthCloud::WithGoogle(Callback callback) {
    AccountServices& s = AccountServices::Get();
    if (s.cloudAuth == nullptr || s.gamesSignIn == nullptr) return;
    if (auto user = s.cloudAuth->CurrentUser()) {
        engine::log::Info("Have user!");
        if (callback) callback(*user);
        return;
    }
    if (s.gamesSignIn->SignedIn()) {
        engine::log::Info("Have google auth !");
        SignInWithCode(std::move(callback));
        return;
    }
    s.gamesSignIn->SignIn(false, Life(), [callback](services::SignInStatus status) {
        if (status == services::SignInStatus::kSuccess) SignInWithCode(callback);
    });
}

}  // namespace game
