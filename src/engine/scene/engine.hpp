#pragma once
// The engine: scene objects, the frame, scenes and the systems that plug into the frame.
//
// One frame, in order: input and pointer events; pending starts; physics steps (step callbacks,
// the step, then contact events, then routines waiting for steps); frame callbacks; routines;
// tweens; late callbacks; layout; drawing; end-of-frame routines; destructions; a pending scene
// load. A frame time close to 1/60 s is snapped onto it, and a long frame is capped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/scene/random.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/time.hpp"

namespace engine {

class Engine;

/// A part of the engine that works in one or more phases of the frame (physics, drawing ...).
class System {
  public:
    virtual ~System() = default;
    virtual void OnInput(Engine& /*engine*/) {}
    /// Runs once per physics step, after the components' step callbacks.
    virtual void OnPhysicsStep(Engine& /*engine*/) {}
    virtual void OnTweens(Engine& /*engine*/) {}
    virtual void OnLayout(Engine& /*engine*/) {}
    virtual void OnDraw(Engine& /*engine*/) {}
    /// Runs after a scene has been unloaded and before the next one is built.
    virtual void OnSceneUnloaded(Engine& /*engine*/) {}
};

/// Assembles an object made from a template: adds its components and children.
using Template = std::function<void(Object&)>;
/// Builds the objects of a scene.
using SceneBuilder = std::function<void(Engine&)>;

/// A scene load started in the background; it activates once activation is allowed.
struct SceneLoad {
    int index = -1;
    bool allowActivation = true;
    bool done = false;
    [[nodiscard]] float Progress() const { return done ? 1.0f : 0.9f; }
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine. There is one per process.
    static Engine& Current();
    /// The running engine, or nullptr when there is none.
    static Engine* TryCurrent();

    // Objects.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Makes an object from a template, fully assembled, placed and parented before any of its
    /// creation handlers runs; they have run when the call returns (if it is active).
    Object& Instantiate(const Template& assemble, Vec2 position = {}, float angle = 0.0f,
                        Object* parent = nullptr, std::string name = "");
    /// Destroys at the end of the frame (or after a delay of game time).
    void Destroy(Object& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    /// Keeps a root object across scene loads.
    void Keep(Object& object);
    [[nodiscard]] Object* Find(std::string_view name) const;
    [[nodiscard]] std::vector<Object*> FindWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        for (const auto& o : objects_) {
            if (!o || o->destroying_) continue;
            if (T* c = o->Get<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindComponents() const {
        std::vector<T*> found;
        FindComponents(found);
        return found;
    }
    /// The same into `out`, emptied first: a kept buffer costs no allocation.
    template <class T>
    void FindComponents(std::vector<T*>& out) const {
        out.clear();
        for (const auto& o : objects_) {
            if (o && !o->destroying_) o->AppendAll(out);
        }
    }
    [[nodiscard]] size_t ObjectCount() const;
    /// Changes whenever an object is made or destroyed or a component is added, in any engine:
    /// what a FindComponents gave stays right while it stays the same.
    [[nodiscard]] static uint64_t StructureVersion() { return structureVersion_; }

    // Scenes.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    /// Loads at the end of this frame; the last request wins.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    /// Starts a load that waits for allowActivation before it replaces the scene.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    [[nodiscard]] int SceneIndex() const { return sceneIndex_; }
    [[nodiscard]] const std::string& SceneName() const { return sceneName_; }
    [[nodiscard]] int SceneIndexOf(std::string_view name) const;
    /// Called after a new scene has been built, with the old and new scene names.
    std::function<void(const std::string&, const std::string&)> onSceneChanged;

    // Time and randomness.
    Time& GetTime() { return time_; }
    Random& GetRandom() { return random_; }

    /// Runs one frame of the given real duration.
    void RunFrame(double realSeconds);
    /// Pauses or resumes the app (focus lost, window minimised): tells every component.
    void SetAppPaused(bool paused);
    /// Tells every component that the app is about to quit.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Systems.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systemsByType_[std::type_index(typeid(T))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    RoutineScheduler& Routines() { return routines_; }
    /// Runs Start now if the component is enabled and has not started (before a contact, say).
    void EnsureStarted(Component& component);

  private:
    friend class Object;
    friend class Component;

    void Register(Object& object, Object* parent);
    void PlaceInScene(Object& object);
    void RunCreationHandlers(Object& object);
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunStep();
    template <class Fn>
    void ForEachWanting(std::vector<Handle<Component>>& list, uint8_t flag, Fn&& fn);
    void AssembleTree(Object& object);
    void RunDestructions();
    void DestroyNow(Object& object);
    void ApplySceneLoad();
    void UnloadScene();
    void BuildScene(int index);

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Object>> objects_;  // in scene order; null where destroyed
    std::vector<Handle<Component>> frameList_, stepList_, lateList_, pendingStarts_;
    std::vector<Handle<Object>> toDestroy_;
    std::vector<std::pair<Handle<Object>, double>> delayedDestroy_;
    std::vector<Handle<Component>> componentsToDestroy_;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> scenes_;
    int sceneIndex_ = -1;
    std::string sceneName_;
    int pendingScene_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;
    bool building_ = false;  // inside a scene builder: creation handlers wait for its end
    std::vector<Handle<Object>> builtObjects_;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::type_index, System*> systemsByType_;
    double stepAccumulator_ = 0.0;
    bool quitRequested_ = false;
    static inline uint64_t structureVersion_ = 0;
};

/// Shorthand for the running engine.
inline Engine& World() {
    return Engine::Current();
}

}  // namespace engine
