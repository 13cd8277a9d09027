#pragma once
// The base of everything that lives on a scene object. The engine calls its handlers in the
// order of the frame (see engine.hpp). A component that does not override OnFrame, OnStep or
// OnLateFrame costs nothing per frame: the base version removes it from that list.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"

namespace engine {

class Object;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;

using RoutineId = uint64_t;

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override;

    [[nodiscard]] Object& GetObject() const { return *object_; }
    [[nodiscard]] Transform& GetTransform() const;

    [[nodiscard]] bool Enabled() const { return enabled_; }
    /// Disabling stops frame and step callbacks (routines go on) and calls OnDisable.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool Started() const { return started_; }
    [[nodiscard]] bool Created() const { return created_; }

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    /// Calls fn after a delay of game time, unless this component is gone by then.
    RoutineId Invoke(float delaySeconds, std::function<void()> fn);

    /// Start runs in scene order; a lower start order runs first among components pending together.
    int startOrder = 0;

    // Life cycle.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Per-frame work. Overriding one of these registers the component for it.
    virtual void OnFrame() { wants_ &= ~kWantsFrame; }
    virtual void OnStep() { wants_ &= ~kWantsStep; }
    virtual void OnLateFrame() { wants_ &= ~kWantsLate; }

    // Physics, delivered after the step to both objects, also to disabled components.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Pointer events on this object's colliders or UI rectangles.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}

    // Visibility to a camera, worked out also when nothing is drawn.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    static constexpr uint8_t kWantsFrame = 1;
    static constexpr uint8_t kWantsStep = 2;
    static constexpr uint8_t kWantsLate = 4;
    [[nodiscard]] uint8_t Wants() const { return wants_; }
    /// The per-frame work a kind may override, known from its type (see WantsOf below).
    template <class T>
    static constexpr uint8_t WantsOf();
    /// Whether starting a kind can be seen: it has a Start of its own or per-frame work that
    /// waits for it. One that has neither counts as started from the first, and never waits in
    /// the queue of pending starts.
    template <class T>
    static constexpr bool NeedsStart();

  private:
    friend class Object;
    friend class Engine;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    uint8_t wants_ = kWantsFrame | kWantsStep | kWantsLate;
};

namespace component_detail {
// A handler the kind leaves as it is: a pointer to it is still Component's. One it declares
// again, or hides from view, counts as its own.
template <class T>
concept KeepsFrame = requires {
    requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
};
template <class T>
concept KeepsStep = requires {
    requires std::is_same_v<decltype(&T::OnStep), void (Component::*)()>;
};
template <class T>
concept KeepsLate = requires {
    requires std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>;
};
template <class T>
concept KeepsStart = requires {
    requires std::is_same_v<decltype(&T::Start), void (Component::*)()>;
};
}  // namespace component_detail

// A component added by its type starts with only the lists it can use, so that a still one
// (a block's sprite, collider and behaviour) never enters the frame's lists at all.
template <class T>
constexpr uint8_t Component::WantsOf() {
    uint8_t wants = 0;
    if (!component_detail::KeepsFrame<T>) wants |= kWantsFrame;
    if (!component_detail::KeepsStep<T>) wants |= kWantsStep;
    if (!component_detail::KeepsLate<T>) wants |= kWantsLate;
    return wants;
}

template <class T>
constexpr bool Component::NeedsStart() {
    return WantsOf<T>() != 0 || !component_detail::KeepsStart<T>;
}

}  // namespace engine
