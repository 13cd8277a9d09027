#pragma once
// Turns a login kind into the backend's login and reports the outcome through three events that
// every interested component subscribes to (start-up decision, games-service link, login screens).
// It remembers the last kind in the preferences and a device-bound remember-me id in the protected
// credential store.
#include <functional>
#include <string>

#include "engine/scene/event.hpp"
#include "services/backend/backend.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class BackendAuthService {
  public:
    enum class AuthTypes {
        None = 0,
        Silent = 1,
        UsernameAndPassword = 2,
        EmailAndPassword = 3,
        RegisterBackendAccount = 4,
        Facebook = 5,
        Google = 6,
        GooglePlayServices = 7,
        OldGooglePlayServices = 8,
        LinkGooglePlayServicesAccount = 9,
        Anonymous = 10,
    };
    static const char* Name(AuthTypes kind);

    static BackendAuthService& Instance();

    std::string Email, Username, Password;
    bool ForceLink = false;
    bool waitingLogin = false;

    static inline engine::Event<> OnDisplayAuthentication;
    static inline engine::Event<const services::LoginResult&, const std::string&, AuthTypes> OnLoginSuccess;
    static inline engine::Event<const services::Error&> OnBackendError;
    static inline std::string _backendId;

    /// What a login window offers when an e-mail login finds no account; empty when none is shown.
    struct RegistrationOffer {
        std::function<std::string()> nameText;
        std::function<void(const std::string&)> showError;
        /// Shows the question; the handler registers when the player confirms.
        std::function<void(const std::string& question, std::function<void()> confirm)> offer;
    };
    static inline RegistrationOffer registrationOffer;

    static constexpr const char* _BackendAuthTypeKey = "BackendAuthType";
    static constexpr const char* _BackendRememberMeIdKey = "BackendIdPassGuid";

    [[nodiscard]] static AuthTypes AuthType();
    static void AuthType(AuthTypes kind);
    [[nodiscard]] static std::string RememberMeId();
    /// An empty value stores a new random id.
    static void RememberMeId(const std::string& value);

    void Authenticate(AuthTypes kind);
    void Authenticate();
    void TryRegister(const std::string& email, const std::string& password);

  private:
    BackendAuthService() = default;
    void Report(const services::LoginResult& result, const std::string& name, AuthTypes kind);
    static void Fail(const services::Error& error);
    void LoginGamesService(AuthTypes kind);
    void LoginGoogleAccount();
    void LinkGamesService();
    void LoginAnonymous();
    void LoginEmail();
    void OfferRegistration();

    services::Lifetime life_ = services::MakeLifetime();
};

/// "Robot" followed by the reported name without any "Robot" in it.
std::string RobotDisplayName(const std::string& reported);
/// The digits of a backend id, in order.
std::string DigitsOf(const std::string& id);

}  // namespace game
