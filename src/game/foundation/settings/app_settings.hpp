#pragma once
// Small scene components of the app's settings: the fixed-camera setting, the debug-object
// switch, the frame rate, a collider sized to the screen and an object hidden by another's showing.
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

/// The fixed camera: on unless switched off in the settings.
class CameraClipSettings : public Singleton<CameraClipSettings> {
  public:
    static constexpr const char* CameraClipKey = "CameraClipSettings";
    [[nodiscard]] static bool isActive();
    /// Stores the switch and reports it to analytics.
    static void SetState(bool active);

  protected:
    void Initialize() override {}
};

/// Shows the debug objects when "DebugSettings" is 1; nothing in the game sets it.
class DebugSettings : public Singleton<DebugSettings> {
  public:
    static constexpr const char* DebugSettingsKey = "DebugSettings";
    std::vector<engine::Handle<engine::Object>> debugObjects;
    [[nodiscard]] static bool isActive();
    void Start() override;

  protected:
    void Initialize() override {}
};

/// Aims the main loop at 60 frames a second.
class VSyncMobile : public engine::Component {
  public:
    void Start() override;
};

/// Sizes a box collider to the screen: the first side by the screen's height, the second by its
/// width, against the screen it was laid out for.
class CameraSafezoneResize : public engine::Component {
  public:
    engine::Vec2 baseScreenSize{1080, 1920};
    engine::Handle<engine::BoxCollider> collider2D;
    engine::Vec2 boxStartSize{1, 1};
    void OnEnable() override;
};

/// Hides another object each time this one is shown.
class HideOnEnable : public engine::Component {
  public:
    engine::Handle<engine::Object> obj;
    void OnEnable() override;
};

}  // namespace game
