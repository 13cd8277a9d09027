/*
 * Owns the scene objects and drives them through each frame, ending with destructions and a scene
 * change. New objects are assembled as whole trees, at once or, inside a scene builder, after the
 * builder has returned. Components waiting for callbacks are listed by handle, so entries whose
 * target has gone are passed over and dropped. Destroy and LoadScene only record a request, so an
 * object that a callback asks to destroy lives on until the frame's end. Component handlers,
 * systems and builders run through Guarded, so one that throws is logged and the others still run.
 */
#include "engine/scene/engine.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.hpp"

namespace engine {
namespace {

Engine* g_current = nullptr;

// What fn changed before it threw stays changed. Callers set flags such as created_ and started_
// beforehand, so a handler that failed is not run a second time.
template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::Error("{} failed: {}", what, e.what());
    } catch (...) {
        log::Error("{} failed", what);
    }
}

}  // namespace

// Members are built in the order the class declares them, so time_ has to stay declared ahead of
// routines_, which takes it here.
Engine::Engine() : routines_(time_) {
    g_current = this;
}

// Only roots are handed to DestroyNow, which takes their children along; slots emptied on the way
// are skipped. g_current is cleared last, so destruction handlers can still reach the engine
// through Current().
Engine::~Engine() {
    for (auto& object : objects_) {
        if (object && !object->Parent()) DestroyNow(*object);
    }
    objects_.clear();
    if (g_current == this) g_current = nullptr;
}

// Needs a living engine, as the pointer is not checked; code that may run without one asks
// TryCurrent.
Engine& Engine::Current() {
    return *g_current;
}
Engine* Engine::TryCurrent() {
    return g_current;
}

// ---- objects

void Engine::Register(Object& object, Object* parent) {
    // Register has to run before the object is pushed onto objects_: the size at this moment is
    // the index the object is about to get.
    object.slot_ = objects_.size();
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
}

Object& Engine::CreateObject(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(std::move(name));
    Object& object = *owned;
    Register(object, parent);
    objects_.push_back(std::move(owned));
    ++structureVersion_;
    // An object under an unassembled parent is left as it is, because AssembleTree reaches it
    // later through that parent. Children made inside a template wait this way until the template
    // has returned.
    bool parentReady = !parent || parent->assembled_;
    if (building_ && !parent) {
        builtObjects_.emplace_back(object);
    } else if (parentReady && !building_) {
        AssembleTree(object);
    }
    return object;
}

Object& Engine::Instantiate(const Template& assemble, Vec2 position, float angle, Object* parent,
                            std::string name) {
    auto owned = std::make_unique<Object>(std::move(name));
    Object& object = *owned;
    Register(object, parent);
    objects_.push_back(std::move(owned));
    ++structureVersion_;
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetAngle(angle);
    Handle<Object> handle(object);
    Guarded("template", [&] { assemble(object); });
    if (!handle) return object;
    if (building_ && !parent) {
        builtObjects_.emplace_back(object);
    } else if ((!parent || parent->assembled_) && !building_) {
        AssembleTree(object);
    }
    return object;
}

// Marks the whole tree before the refresh, so that code reached from the refresh finds no
// half-assembled part, and a child created there under any of these objects is assembled at once.
void Engine::AssembleTree(Object& object) {
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->assembled_ = true;
        for (Object* child : o->Children()) stack.push_back(child);
    }
    object.RefreshActiveInHierarchy();
}

// The object stays valid, and Find still returns it, until RunDestructions. The delay counts game
// time: 2 seconds asked for at time 10 fall due in the first frame whose time reaches 12, and a
// timeScale of 0 holds them up.
void Engine::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        delayedDestroy_.emplace_back(Handle<Object>(object), time_.time + delaySeconds);
    } else {
        toDestroy_.emplace_back(object);
    }
}

void Engine::Destroy(Component& component) {
    componentsToDestroy_.emplace_back(component);
}

// UnloadScene looks at the flag on roots only, so keeping a child means keeping the whole tree it
// belongs to.
void Engine::Keep(Object& object) {
    Object* root = &object;
    while (root->Parent()) root = root->Parent();
    root->kept_ = true;
}

// Inactive objects are not found. Among equal names the first in scene order wins.
Object* Engine::Find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o && !o->destroying_ && o->ActiveInHierarchy() && o->name == name) return o.get();
    }
    return nullptr;
}

std::vector<Object*> Engine::FindWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& o : objects_) {
        if (o && !o->destroying_ && o->ActiveInHierarchy() && o->tag == tag) found.push_back(o.get());
    }
    return found;
}

// Destroyed objects leave null slots until the list is next compacted, so the size of objects_ may
// be too high.
size_t Engine::ObjectCount() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

// ---- component life cycle

void Engine::CreateComponent(Component& component) {
    if (component.created_) return;
    component.created_ = true;
    Handle<Component> handle(component);
    // The component is listed before OnCreate runs, yet ForEachWanting passes over it until it has
    // started.
    uint8_t wants = component.wants_;
    if (wants & Component::kWantsFrame) frameList_.push_back(handle);
    if (wants & Component::kWantsStep) stepList_.push_back(handle);
    if (wants & Component::kWantsLate) lateList_.push_back(handle);
    Guarded("creation handler", [&] { component.OnCreate(); });
}

// enableCalled_ pairs the handlers: OnEnable is not repeated without an OnDisable between, and
// DisableComponent does nothing unless OnEnable came first.
void Engine::EnableComponent(Component& component) {
    if (!component.created_ || component.enableCalled_ || !component.IsActiveAndEnabled()) return;
    component.enableCalled_ = true;
    Guarded("enable handler", [&] { component.OnEnable(); });
    if (!component.started_) QueueStart(component);
}

void Engine::DisableComponent(Component& component) {
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    Guarded("disable handler", [&] { component.OnDisable(); });
}

void Engine::QueueStart(Component& component) {
    pendingStarts_.emplace_back(component);
}

// A queued component that is inactive by now loses its place in the queue but keeps started_
// false, so EnableComponent queues it again. One queued twice starts once, since started_ is set
// before Start runs.
void Engine::EnsureStarted(Component& component) {
    if (component.started_ || !component.IsActiveAndEnabled()) return;
    component.started_ = true;
    Guarded("start", [&] { component.Start(); });
}

// Starts queued while a batch runs go into the emptied queue and form the next batch, so all are
// done on return, whatever their order relative to the earlier batch.
void Engine::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(pendingStarts_);
        // In start order, queue order among equals. A batch already in order, as a level's
        // blocks are, is left as it is; else each order is read once (a handle's look-up in every
        // comparison took a tenth of building 26,000 blocks).
        auto orderOf = [](const Handle<Component>& h) { return h ? h->startOrder : 0; };
        bool ordered = true;
        int previous = batch.empty() ? 0 : orderOf(batch[0]);
        for (size_t i = 1; i < batch.size() && ordered; ++i) {
            const int order = orderOf(batch[i]);
            ordered = order >= previous;
            previous = order;
        }
        // The index in each key keeps queue order among equals: orders 5, 0, 0 give (5,0), (0,1),
        // (0,2), which sort to (0,1), (0,2), (5,0). A dead handle counts as order 0 and is skipped
        // below.
        if (!ordered) {
            std::vector<std::pair<int, size_t>> keys;
            keys.reserve(batch.size());
            for (size_t i = 0; i < batch.size(); ++i) keys.emplace_back(orderOf(batch[i]), i);
            std::sort(keys.begin(), keys.end());
            std::vector<Handle<Component>> sorted;
            sorted.reserve(batch.size());
            for (const auto& key : keys) sorted.push_back(batch[key.second]);
            batch.swap(sorted);
        }
        for (auto& handle : batch) {
            if (Component* c = handle.Get()) EnsureStarted(*c);
        }
        // The queue takes its buffer back, so that the next start queued allocates nothing.
        batch.clear();
        if (pendingStarts_.empty()) pendingStarts_.swap(batch);
    }
}

template <class Fn>
void Engine::ForEachWanting(std::vector<Handle<Component>>& list, uint8_t flag, Fn&& fn) {
    // The count is fixed up front, so components added by a callback wait for the next pass.
    // Indexing is needed because such an addition may move the list's buffer.
    const size_t count = list.size();
    bool stale = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (!c || !(c->wants_ & flag)) {
            stale = true;
            continue;
        }
        if (!c->started_ || !c->IsActiveAndEnabled()) continue;
        Guarded("callback", [&] { fn(*c); });
    }
    // Erasing waits until the loop is over, as it would shift the entries still to be visited. A
    // component that no longer wants the callback is dropped like a dead one.
    if (stale) {
        std::erase_if(list, [flag](const Handle<Component>& h) {
            Component* c = h.Get();
            return !c || !(c->wants_ & flag);
        });
    }
}

// ---- the frame

void Engine::RunStep() {
    time_.inStep = true;
    time_.deltaTime = Time::kStep;
    ++time_.stepCount;
    ForEachWanting(stepList_, Component::kWantsStep, [](Component& c) { c.OnStep(); });
    for (auto& system : systems_) Guarded("physics step", [&] { system->OnPhysicsStep(*this); });
    routines_.ResumeStepWaits();
    time_.inStep = false;
}

void Engine::RunFrame(double realSeconds) {
    double dt = std::clamp(realSeconds, 0.0, static_cast<double>(Time::kMaxFrame));
    // With a step of 1/60 s, 0.0155 becomes 0.01667 while 0.020 stays as it is. At a timeScale of
    // 1 a snapped frame then runs exactly one step.
    if (std::fabs(dt - Time::kStep) < 0.0025) dt = Time::kStep;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.unscaledTime += dt;
    const double scaled = dt * time_.timeScale;
    time_.time += scaled;

    for (auto& system : systems_) Guarded("input", [&] { system->OnInput(*this); });
    RunPendingStarts();

    // Time short of a step is carried over: two frames of 0.010 s at normal speed run no step,
    // then one, and leave about 0.0033. The small tolerance lets a sum that rounding left just
    // under a step count as full.
    stepAccumulator_ += scaled;
    while (stepAccumulator_ >= Time::kStep - 1e-7) {
        stepAccumulator_ -= Time::kStep;
        RunStep();
        // Components enabled during a step are started before the next step or the frame
        // callbacks.
        RunPendingStarts();
    }
    // A step taken within the tolerance leaves a tiny negative rest, which is dropped here.
    if (stepAccumulator_ < 0) stepAccumulator_ = 0;

    // RunStep leaves deltaTime at the step length, so the frame's own value has to be set after
    // the steps.
    time_.deltaTime = static_cast<float>(scaled);
    ForEachWanting(frameList_, Component::kWantsFrame, [](Component& c) { c.OnFrame(); });
    routines_.ResumeFrameWaits();
    for (auto& system : systems_) Guarded("tweens", [&] { system->OnTweens(*this); });
    ForEachWanting(lateList_, Component::kWantsLate, [](Component& c) { c.OnLateFrame(); });
    for (auto& system : systems_) Guarded("layout", [&] { system->OnLayout(*this); });
    for (auto& system : systems_) Guarded("drawing", [&] { system->OnDraw(*this); });
    routines_.ResumeEndOfFrameWaits();
    RunDestructions();
    ApplySceneLoad();
}

void Engine::SetAppPaused(bool paused) {
    // Walked by index, since a handler may create objects and so move the buffer of objects_.
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        for (auto& c : objects_[i]->components_) {
            if (c->created_) Guarded("pause handler", [&] { c->OnAppPause(paused); });
        }
    }
}

void Engine::Quit() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        for (auto& c : objects_[i]->components_) {
            if (c->created_) Guarded("quit handler", [&] { c->OnAppQuit(); });
        }
    }
    quitRequested_ = true;
}

// ---- destruction

void Engine::RunDestructions() {
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (time_.time >= it->second) {
            toDestroy_.push_back(it->first);
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Handlers may queue further components, which are handled in this same call. A component
    // queued twice is gone by its second turn, where its handle gives null.
    while (!componentsToDestroy_.empty()) {
        auto batch = std::move(componentsToDestroy_);
        componentsToDestroy_.clear();
        for (auto& handle : batch) {
            Component* c = handle.Get();
            if (!c) continue;
            DisableComponent(*c);
            routines_.StopAll(c->HandleId());
            if (c->created_) Guarded("destruction handler", [&] { c->OnDestroyed(); });
            auto& list = c->object_->components_;
            // Erasing the owning pointer deletes the component, so this has to come after its
            // handlers.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }
    bool destroyedAny = false;
    // Components queued by the handlers run here wait for the next frame, as their loop is already
    // over.
    while (!toDestroy_.empty()) {
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& handle : batch) {
            if (Object* o = handle.Get()) {
                DestroyNow(*o);
                destroyedAny = true;
            }
        }
    }
    if (destroyedAny) {
        std::erase(objects_, nullptr);
        // Compacting shifts objects down: with A, null, C the slot of C goes from 2 to 1.
        // DestroyNow relies on these numbers.
        for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    }
}

// Children go first, while their parent still exists. For each component the order is disable,
// stop its routines, then OnDestroyed, which one that was never created does not get.
void Engine::DestroyNow(Object& object) {
    object.destroying_ = true;
    ++structureVersion_;
    for (Object* child : object.Children()) DestroyNow(*child);
    for (auto& c : object.components_) {
        DisableComponent(*c);
        routines_.StopAll(c->HandleId());
        if (c->created_) Guarded("destruction handler", [&] { c->OnDestroyed(); });
    }
    object.activeInHierarchy_ = false;
    object.GetTransform().SetParent(nullptr, false);
    size_t slot = object.slot_;
    // Deletes the object, so nothing may touch it afterwards. The slot is left null rather than
    // erased, which keeps the indexes of loops over objects_ and the other slots right.
    if (slot < objects_.size() && objects_[slot].get() == &object) objects_[slot].reset();
}

// ---- scenes

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    scenes_[index] = SceneEntry{std::move(name), std::move(builder)};
}

// If scenes share a name, the lowest index is returned, as the map is ordered by index.
int Engine::SceneIndexOf(std::string_view name) const {
    for (const auto& [index, entry] : scenes_) {
        if (entry.name == name) return index;
    }
    return -1;
}

// An unknown index leaves an earlier request standing.
void Engine::LoadScene(int index) {
    if (!scenes_.count(index)) {
        log::Error("no scene with index {}", index);
        return;
    }
    pendingScene_ = index;
}

void Engine::LoadScene(std::string_view name) {
    int index = SceneIndexOf(name);
    if (index < 0) {
        log::Error("no scene named \"{}\"", name);
        return;
    }
    pendingScene_ = index;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int index) {
    auto load = std::make_shared<SceneLoad>();
    load->index = index;
    // Overrides the struct's default, so the load waits until the caller sets the flag on the
    // shared object; ApplySceneLoad checks it once a frame.
    load->allowActivation = false;
    asyncLoads_.push_back(load);
    return load;
}

void Engine::ApplySceneLoad() {
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end();) {
        if ((*it)->allowActivation) {
            // Replaces a LoadScene request of the same frame; among several allowed loads the one
            // started last wins.
            pendingScene_ = (*it)->index;
            (*it)->done = true;
            it = asyncLoads_.erase(it);
        } else {
            ++it;
        }
    }
    if (pendingScene_ < 0) return;
    int index = pendingScene_;
    // Cleared before the change, so that a LoadScene called by the builder, a handler or the hook
    // survives and is applied next frame.
    pendingScene_ = -1;
    std::string oldName = sceneName_;
    UnloadScene();
    BuildScene(index);
    if (onSceneChanged) Guarded("scene change hook", [&] { onSceneChanged(oldName, sceneName_); });
}

void Engine::UnloadScene() {
    // The size is read anew on each turn, so objects that destruction handlers create meanwhile
    // are visited too.
    for (size_t i = 0; i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (o && !o->Parent() && !o->kept_) DestroyNow(*o);
    }
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    toDestroy_.clear();
    // Delayed requests for kept objects stay; those whose target went with the scene are removed.
    std::erase_if(delayedDestroy_, [](const auto& entry) { return !entry.first; });
    for (auto& system : systems_) Guarded("scene unload", [&] { system->OnSceneUnloaded(*this); });
}

void Engine::BuildScene(int index) {
    const SceneEntry& entry = scenes_.at(index);
    sceneIndex_ = index;
    sceneName_ = entry.name;
    building_ = true;
    builtObjects_.clear();
    Guarded("scene builder", [&] { entry.builder(*this); });
    building_ = false;
    // building_ is already false and the list moved out, so objects created by handlers during
    // assembly are assembled at once instead of joining this list. Roots made before a builder
    // threw are assembled as well.
    auto roots = std::move(builtObjects_);
    builtObjects_.clear();
    for (auto& handle : roots) {
        if (Object* o = handle.Get()) AssembleTree(*o);
    }
}

}  // namespace engine
