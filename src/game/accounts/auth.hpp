#pragma once
// Sign-in pieces of the menu: the games-service login used by the re-login, and the handlers of
// the menu's games-service button and nickname change.
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "services/backend/backend.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

struct Auth {
    /// Signs in to the games service (signing out first), then logs in to the backend with a
    /// fresh one-time code, creating the account when missing, and signs in to the cloud.
    static void Login(const std::function<void(const services::LoginResult&)>& success,
                      const std::function<void(const services::Error&)>& failure);
};

/// 3 to 10 ASCII letters or digits.
bool IsValidNickName(const std::string& name);

class LoginAndNotificationsCallbacks : public engine::Component {
  public:
    engine::Handle<engine::Object> GoogleManualLoginObject, GoogleManualLoginBtnObject, NewNickWindow;
    engine::Handle<engine::ui::InputField> NewNickNameInput;
    engine::Handle<engine::ui::Button> NewNickYesBtn;
    engine::Handle<engine::ui::Text> NewNickStatusLabel, PlayerNameTextFieldInProfile;
    bool IsNickNameChangeProcessInProgress = false;

    void Start() override;
    void OnGoogleLoginBtnClick();
    void OnChangeNickNameBtnClick();
    void OnChangeNickNameWindowNoBtnClick();
    void OnChangeNickNameWindowYesBtnClick();

  private:
    void SetStatus(const std::string& text, engine::Color color);
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
