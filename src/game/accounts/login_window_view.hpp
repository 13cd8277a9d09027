#pragma once
// The login window: e-mail and password, guest play, the games-service button and the offer to
// register when the e-mail has no account. It logs in through the login service and goes to the
// menu when a login succeeds. A button whose service is not available is hidden.
#include <map>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/accounts/backend_auth_service.hpp"
#include "services/signin/games_sign_in.hpp"

namespace game {

class LoginWindowView : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> errorText, registerName;
    engine::Handle<engine::Object> errorTextPanel, waitLoginWindow, registerWindow;
    engine::Handle<engine::ui::InputField> login, Username, Password, ConfirmPassword;
    engine::Handle<engine::ui::Button> LoginButton, PlayAsGuestButton, LoginWithFacebook, LoginWithGoogle;
    engine::Handle<engine::ui::Button> NoRegisterButton, CancelRegisterButton, registerButton;
    float currentTime = 0.0f;
    float maxTime = 6.0f;
    std::map<std::string, std::string> replace{{"The display name entered is not available.",
                                                "Nickname you enetered is not available.\nTry anotehr one."}};

    void OnCreate() override;
    void Start() override;
    void OnDestroyed() override;

    void OnLoginClicked();
    void OnRegisterButtonClicked();
    void OnCancelRegisterButtonClicked();
    void OnPlayAsGuestClicked();
    void OnLoginWithGoogleClicked();
    void ProcessAuthentication(services::SignInStatus status);
    void OnLoginSuccess(const services::LoginResult& result, const std::string& name,
                        BackendAuthService::AuthTypes kind);
    void OnLoginSuccess2(const services::LoginResult& result, const std::string& name,
                         BackendAuthService::AuthTypes kind);
    void OnBackendError(const services::Error& error);
    void SetErrorPanel(const std::string& text);

  private:
    static engine::Routine Wait(engine::Handle<LoginWindowView> self);
    void UpdateName(const std::string& name, const std::function<void()>& then, const char* failure);
    BackendAuthService* AuthService = nullptr;
    bool googleSubscribed_ = false;
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
