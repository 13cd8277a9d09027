#pragma once
// A scene object: a name, a tag, a layer, a transform and the components that give it behaviour.
// Objects are owned by the engine; code keeps Handle<Object> or Handle<T> to them.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

class Object : public Tracked {
  public:
    explicit Object(std::string name) : name(std::move(name)), transform_(*this) {}
    ~Object() override;

    std::string name;
    std::string tag;
    int layer = 0;

    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }
    [[nodiscard]] Object* Parent() const;
    void SetParent(Object* parent, bool keepWorld = true);
    /// A copy of the list of children, safe to walk while children come and go.
    [[nodiscard]] std::vector<Object*> Children() const;
    /// The children without a copy, for walks that change no parenting (layout, drawing).
    [[nodiscard]] size_t ChildCount() const { return transform_.Children().size(); }
    [[nodiscard]] Object* Child(size_t i) const { return &transform_.Children()[i]->GetObject(); }
    /// The first descendant (depth first) with this name, or nullptr.
    [[nodiscard]] Object* FindChild(std::string_view childName) const;

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    [[nodiscard]] bool Destroying() const { return destroying_; }
    /// Its place among the engine's objects: an earlier object has a lower one (the numbers close
    /// up when objects are destroyed, the order stays).
    [[nodiscard]] size_t SceneSlot() const { return slot_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->wants_ = Component::WantsOf<T>();
        if constexpr (!Component::NeedsStart<T>()) component->started_ = true;
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    [[nodiscard]] T* Get() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetAll() const {
        std::vector<T*> found;
        AppendAll(found);
        return found;
    }
    /// Adds this object's components of the kind to `out` (a kept buffer costs no allocation).
    template <class T>
    void AppendAll(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        }
    }
    /// This object's component, else the first in its descendants (inactive ones too).
    template <class T>
    [[nodiscard]] T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (size_t i = 0; i < ChildCount(); ++i) {
            if (T* found = Child(i)->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out) const {
        AppendAll(out);
        for (size_t i = 0; i < ChildCount(); ++i) Child(i)->CollectInChildren(out);
    }
    template <class T>
    [[nodiscard]] T* GetInParent() const {
        for (const Object* o = this; o; o = o->Parent()) {
            if (T* found = o->Get<T>()) return found;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Engine;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object is placed in the scene
    bool assembled_ = false;          // creation handlers may run
    bool destroying_ = false;
    bool kept_ = false;  // survives scene loads
    size_t slot_ = 0;    // index in the engine's list of objects
};

}  // namespace engine
