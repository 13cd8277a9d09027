#pragma once
// The settings screen: the sound and music volumes (each slider turns its gear by how far the
// value moved), the fixed camera, the reminders, and account deletion, which forgets the account,
// wipes the whole preferences store and returns to registration. Every change is stored at once.
#include <functional>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class SettingsScreenManager : public Screen {
  public:
    engine::Handle<engine::ui::Slider> _sound, _music;
    engine::Handle<engine::ui::Toggle> noClipToggle, notifications;
    engine::Handle<engine::ui::Button> deleteAccount;
    /// The gears turned by the sliders.
    engine::Handle<engine::Object> _soundGear, _musicGear;
    /// Degrees of gear turn for the whole range of a slider.
    int _stepsInCircle = 720;
    float _rotateDuration = 0.3f;

    /// What turning the reminders on or off does beyond storing it (the reminder service sets it).
    static inline std::function<void(bool on)> onNotificationsChanged;

    void Start() override;
    void OnSoundValueChanged(float value);
    void OnMusicValueChanged(float value);
    void OnNotificationsChanged(bool on);
    void DeleteAccount();
    void LogPrivacyPolicyBtnClick();
    void LogDeleteAccountBtnClick();

  private:
    void TurnGear(engine::Object* gear, engine::TweenHandle& tween, float& oldValue, float value);

    float _oldSoundValue = 1.0f, _oldMusicValue = 1.0f;
    engine::TweenHandle _soundTween, _musicTween;
};

}  // namespace game
