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
    [[nodiscard]] std::vector<Object*> Children() const;
    /// The first descendant (depth first) with this name, or nullptr.
    [[nodiscard]] Object* FindChild(std::string_view childName) const;

    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    [[nodiscard]] bool Destroying() const { return destroying_; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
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
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
        return found;
    }
    /// This object's component, else the first in its descendants (inactive ones too).
    template <class T>
    [[nodiscard]] T* GetInChildren() const {
        if (T* own = Get<T>()) return own;
        for (Object* child : Children()) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out) const {
        for (T* own : GetAll<T>()) out.push_back(own);
        for (Object* child : Children()) child->CollectInChildren(out);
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
