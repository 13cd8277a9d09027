#pragma once
// The first finger on the screen, told as five gestures: a tap, a swipe, the start of a hold, the
// hold itself each frame and the end of a hold. A touch that lasts longer than _swipeThreshold is a
// hold and always ends with OnTouchEnd; a shorter one is a swipe when it went far enough both in
// world units and in screen pixels (and someone listens for swipes), else a tap. Only frames in
// which the touch rests or moves add to its time. Nothing happens while the game is paused; a touch
// whose beginning was not seen (it began during a pause) or that the platform cancelled raises
// nothing. The events are static: they outlive the scene, so subscribers remove themselves.
#include "engine/scene/event.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "game/foundation/singleton.hpp"

namespace engine {
class Camera;
}

namespace game {

/// A recognised swipe, in world units.
struct Swipe {
    float time = 0.0f;  // how long the touch lasted
    float magnitude = 0.0f;
    engine::Vec2 startPoint;
    engine::Vec2 endPoint;
};

class InputManager : public Singleton<InputManager> {
  public:
    static inline engine::Event<Swipe> OnSwipe;
    /// Every frame of a hold: hold time and position.
    static inline engine::Event<float, engine::Vec2> OnTouch;
    static inline engine::Event<engine::Vec2> OnTouchStart;
    static inline engine::Event<engine::Vec2> OnTouchEnd;
    static inline engine::Event<engine::Vec2> OnTap;

    /// The pointer position of the last frame in which the recogniser ran (world units).
    static engine::Vec2 LastTouchPos();
    /// The pointer position in world units, as seen through the camera.
    [[nodiscard]] engine::Vec2 GetMousePosition() const;

    // Scene settings.
    engine::Handle<engine::Camera> _camera;
    float _swipeThreshold = 0.0f;   // seconds: longer touches are holds
    float _swipeMinLength = 0.0f;   // world units
    float _swipeMinLength2 = 0.0f;  // screen pixels

    void OnFrame() override;

  protected:
    void Initialize() override {}

  private:
    void EndTouch(engine::Vec2 p);

    bool _isTouchStartInvoked = false;
    float _touchTime = 0.0f;
    engine::Vec2 _touchStartPos;
    engine::Vec2 lastMousePosWorld;
    engine::Vec2 touchStartScreen;
    engine::Vec2 touchNowScreen;
    bool tracking_ = false;  // the current touch 0 began while the recogniser ran
};

}  // namespace game
