/*
 * Keeps the object tree and the activity of its components in step. Parent links live in the
 * transforms, and the object calls here translate between transforms and their objects. Changes of
 * parent, of the object's own active flag or of its component list lead to the engine's create,
 * enable and disable calls, but not before the object is assembled. Activity flows from parent to
 * child, so a refresh always works downwards.
 */
#include "engine/scene/object.hpp"

#include "engine/scene/engine.hpp"

namespace engine {

Object::~Object() = default;

Object* Object::Parent() const {
    Transform* parent = transform_.Parent();
    return parent ? &parent->GetObject() : nullptr;
}

void Object::SetParent(Object* parent, bool keepWorld) {
    transform_.SetParent(parent ? &parent->GetTransform() : nullptr, keepWorld);
    if (assembled_) RefreshActiveInHierarchy();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(transform_.Children().size());
    for (Transform* child : transform_.Children()) children.push_back(&child->GetObject());
    return children;
}

Object* Object::FindChild(std::string_view childName) const {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child.
    for (Object* child : Children()) {
        if (child->name == childName) return child;
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (assembled_) RefreshActiveInHierarchy();
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& ref = *component;
    // Most objects have a few components: one allocation for them instead of a growth each.
    if (components_.empty()) components_.reserve(4);
    components_.push_back(std::move(component));
    ++Engine::structureVersion_;
    // On an inactive or unassembled object the component is just stored; RefreshActiveInHierarchy
    // creates and enables it at the later activation.
    if (assembled_ && activeInHierarchy_) {
        Engine& engine = Engine::Current();
        engine.CreateComponent(ref);
        engine.EnableComponent(ref);
    }
}

// Brings every component of this object and its descendants in line with the hierarchy's
// activity: the first activation runs the creation handlers; later ones enable and disable.
void Object::RefreshActiveInHierarchy() {
    Object* parent = Parent();
    // Reads the parent's stored result, not its own flag, so the parent must be up to date first;
    // the recursion below keeps that order.
    bool now = activeSelf_ && (!parent || parent->activeInHierarchy_) && !destroying_;
    Engine& engine = Engine::Current();
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now) {
            // Walks by index and rereads the size, because a handler may attach components and
            // make the vector reallocate.
            for (size_t i = 0; i < components_.size(); ++i) {
                engine.CreateComponent(*components_[i]);
                engine.EnableComponent(*components_[i]);
            }
        } else {
            for (size_t i = 0; i < components_.size(); ++i) {
                engine.DisableComponent(*components_[i]);
                // Routines are owned by a component's handle id, so deactivation ends them for
                // good; enabling again does not resume them.
                engine.Routines().StopAll(components_[i]->HandleId());
            }
        }
    }
    for (Object* child : Children()) child->RefreshActiveInHierarchy();
}

}  // namespace engine
