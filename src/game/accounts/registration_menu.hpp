#pragma once
// The registration scene's screen: log in with e-mail and password, else offer registration; a
// blank form offers guest play. The credentials of a successful login are kept in the protected
// credential store, never in the preferences, and the password is never logged.
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "services/backend/backend.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game::Login {

class RegistrationMenu : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> errorText;
    engine::Handle<engine::ui::InputField> passwordInput, emailInput, nameInput;
    engine::Handle<engine::ui::Button> confirmButton, registerButton;
    engine::Handle<engine::Object> registerWindow, loginOffline, wrongPassword;

    static constexpr const char* EmailKey = "EmailKey";
    static constexpr const char* PasswordKey = "PasswordKey";

    using Success = std::function<void(const services::LoginResult&)>;
    using Failure = std::function<void(const services::Error&)>;

    void Start() override;
    void TryEnter(const std::string& email, const std::string& password);
    void TryRegister(const std::string& email, const std::string& password);
    void TryLogin(const std::string& email, const std::string& password);
    void RegisterError(const services::Error& error, const std::string& email, const std::string& password);
    void LoginOffline();

    /// Logs in with the stored credentials; without them, to the registration scene.
    static void TryLogin(Success success, Failure failure);
    static std::optional<std::pair<std::string, std::string>> GetEmailAndPassword();
    static void SetEmailAndPassword(const std::string& email, const std::string& password);
    static void SucessfulLoginSave(const std::string& email, const std::string& password,
                                   const services::LoginResult& result);
    /// What the player is shown for a backend error.
    static std::string ShownError(const services::Error& error);

  private:
    void ShowError(const std::string& text);
    services::Lifetime life_ = services::MakeLifetime();
};

/// Logs in again from the menu when the backend is not logged in: through the games service, else
/// with the stored credentials. Built for the menu but placed in no scene.
class MenuLogin : public engine::Component {
  public:
    void OnCreate() override;
    static void OnLogin_Success(const services::LoginResult& result);
    static void OnLogin_Failure(const services::Error& error);
};

/// Logs the backend client in as the shared developer account named in the settings; does nothing
/// when none is configured. Placed in no scene.
class MapBase : public engine::Component {
  public:
    bool reg = false;
    std::string BackendID;
    void Start() override;

  private:
    void LoginShared();
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game::Login
