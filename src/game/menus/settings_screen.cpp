/*
 * Start fills each control from the preferences and then subscribes its handler; from there each
 * handler writes its change straight back. The two volume handlers share TurnGear, which keeps a
 * tween and a last value per slider, so the gears turn independently of each other.
 */
#include "game/menus/settings_screen.hpp"

#include "engine/device/platform.hpp"
#include "engine/scene/engine.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/settings/app_settings.hpp"

namespace game {

namespace {
engine::Preferences& Prefs() {
    return engine::Preferences::Shared();
}
}  // namespace

void SettingsScreenManager::Start() {
    _oldSoundValue = Prefs().GetFloat("Sound", 1.0f);
    _oldMusicValue = Prefs().GetFloat("Music", 1.0f);
    if (auto* s = _sound.Get()) {
        // The stored value goes in before the handler is subscribed, so opening the screen cannot
        // run the handler and turn the gear.
        s->SetValue(_oldSoundValue, false);
        s->onChanged.Subscribe(*this, [this](float v) { OnSoundValueChanged(v); });
    }
    if (auto* m = _music.Get()) {
        m->SetValue(_oldMusicValue, false);
        m->onChanged.Subscribe(*this, [this](float v) { OnMusicValueChanged(v); });
    }
    if (auto* del = deleteAccount.Get()) del->onClick.Subscribe(*this, [this] { DeleteAccount(); });
    if (auto* clip = noClipToggle.Get()) {
        clip->SetOn(CameraClipSettings::isActive(), false);
        clip->onChanged.Subscribe(*this, [](bool on) { CameraClipSettings::SetState(on); });
    }
    if (auto* n = notifications.Get()) {
        n->SetOn(Prefs().GetInt("notifications", 1) == 1, false);
        n->onChanged.Subscribe(*this, [this](bool on) { OnNotificationsChanged(on); });
    }
    engine::platform::SetTargetFrameRate(60);
}

void SettingsScreenManager::TurnGear(engine::Object* gear, engine::TweenHandle& tween, float& oldValue,
                                     float value) {
    // A drag sends many values, so the turn still running is ended first; otherwise two tweens
    // would rotate the same gear.
    if (tween.IsActive()) {
        tween.Pause();
        tween.Kill();
    }
    if (gear) {
        // The end angle is relative to the gear's present angle. With 720 steps, moving from 0.5
        // to 0.75 adds 180 degrees, and moving down turns it back.
        const float end =
            gear->GetTransform().Angle() + (value - oldValue) * static_cast<float>(_stepsInCircle);
        tween = engine::Tween::Rotate(gear->GetTransform(), end, _rotateDuration);
    }
    // Kept up to date even without a gear, as the next call measures its step from here.
    oldValue = value;
}

void SettingsScreenManager::OnSoundValueChanged(float value) {
    Prefs().SetFloat("Sound", value);
    TurnGear(_soundGear.Get(), _soundTween, _oldSoundValue, value);
}

void SettingsScreenManager::OnMusicValueChanged(float value) {
    Prefs().SetFloat("Music", value);
    TurnGear(_musicGear.Get(), _musicTween, _oldMusicValue, value);
}

void SettingsScreenManager::OnNotificationsChanged(bool on) {
    Prefs().SetInt("notifications", on ? 1 : 0);
    // The hook is empty until something sets it, and calling an empty std::function throws.
    if (onNotificationsChanged) onNotificationsChanged(on);
    analytics::LogEvent(IngameEvent::MainMenu_Options_Notification);
}

void SettingsScreenManager::DeleteAccount() {
    BackendController::Instance().ForgetAccount();
    // The wipe also takes the volumes, the robot's look and the rated mark, which live in the same
    // store.
    Prefs().DeleteAll();
    engine::World().LoadScene("Registration");
}

void SettingsScreenManager::LogPrivacyPolicyBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Options_Privacy);
}

void SettingsScreenManager::LogDeleteAccountBtnClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Options_DeleteAccount);
}

}  // namespace game
