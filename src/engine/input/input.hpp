#pragma once
// Touches and keys for the frame. The platform (or the test harness) queues raw pointer events;
// at the start of each frame they become this frame's touches. The mouse is touch 0.
// Screen positions are in window pixels with the origin at the top left.
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // window pixels
    Vec2 deltaPosition;  // since last frame
    TouchPhase phase = TouchPhase::Began;
};

/// What a pointer event handler is told (UI rectangles and colliders alike).
struct PointerEvent {
    int fingerId = 0;
    Vec2 screenPosition;  // window pixels
    Vec2 pressPosition;   // where the press began
    Vec2 delta;           // movement since the last event
    float scroll = 0.0f;  // wheel steps, positive away from the user
};

/// A raw event from the platform, in the order it happened.
struct RawPointer {
    enum class Kind { Down, Move, Up, Cancel, Wheel } kind = Kind::Down;
    int fingerId = 0;
    Vec2 position;  // window pixels
    float wheel = 0.0f;
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab };

class Input : public System {
  public:
    void Queue(const RawPointer& event) { queued_.push_back(event); }
    void QueueKey(Key key) { queuedKeys_.push_back(key); }
    void QueueText(const std::string& utf8) { queuedText_ += utf8; }
    /// Losing focus cancels every touch.
    void CancelAll();

    [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }
    [[nodiscard]] const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
    /// The position of touch 0, or of the last pointer seen when nothing touches.
    [[nodiscard]] Vec2 PointerPosition() const { return pointer_; }
    [[nodiscard]] bool PointerDown() const { return !touches_.empty(); }
    [[nodiscard]] float WheelThisFrame() const { return wheel_; }
    [[nodiscard]] bool KeyPressed(Key key) const;
    [[nodiscard]] const std::string& TextThisFrame() const { return text_; }
    /// The raw events of this frame, for the pointer router.
    [[nodiscard]] const std::vector<RawPointer>& EventsThisFrame() const { return frameEvents_; }

    void OnInput(Engine& engine) override;

  private:
    std::vector<RawPointer> queued_;
    std::vector<RawPointer> frameEvents_;
    std::vector<Key> queuedKeys_, keys_;
    std::string queuedText_, text_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    float wheel_ = 0.0f;
};

}  // namespace engine
