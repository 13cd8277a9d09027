#pragma once
// The base of the scene managers. The first live instance of T is the one others reach through
// _instance; a second one, made while the first lives, has its whole object destroyed at the end
// of the frame. Both run Initialize once. An instance whose object is gone counts as none, so the
// next scene's manager of the same type takes over.
#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/handle.hpp"

namespace game {

template <class T>
class Singleton : public engine::Component {
  public:
    /// The live manager, or null.
    static inline engine::Handle<T> _instance;

    void OnCreate() override {
        if (_instance.Alive()) {
            engine::World().Destroy(GetObject());
        } else {
            _instance = engine::Handle<T>(static_cast<T*>(this));
        }
        Initialize();
    }

  protected:
    virtual void Initialize() = 0;
    /// Keeps this manager's object across scene loads.
    void KeepAcrossScenes() { engine::World().Keep(GetObject()); }
};

}  // namespace game
