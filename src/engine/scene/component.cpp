/*
 * Passes a component's requests on to the current engine: enabling and disabling take effect there
 * only while the object is active, and routines are started and stopped under the component's
 * handle id, which ties them to their owner.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/engine.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component that is unattached or inactive keeps the choice
    // without the engine being told.
    if (!object_ || !object_->ActiveInHierarchy()) return;
    Engine& engine = Engine::Current();
    if (enabled) {
        engine.EnableComponent(*this);
    } else {
        engine.DisableComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(HandleId(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Engine::Current().Routines().Stop(id);
}

void Component::StopAllRoutines() {
    Engine::Current().Routines().StopAll(HandleId());
}

namespace {
// Takes fn by value, so that the coroutine owns it through the wait.
Routine CallLater(float delaySeconds, std::function<void()> fn) {
    co_await Wait::Seconds(delaySeconds);
    fn();
}
}  // namespace

RoutineId Component::Invoke(float delaySeconds, std::function<void()> fn) {
    return StartRoutine(CallLater(delaySeconds, std::move(fn)));
}

}  // namespace engine
