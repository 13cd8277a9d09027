/*
 * A toggle keeps its state, shows the matching look and raises its event, while a group switches
 * the other members off. SetOn stores the new state first, then calls the group, then raises its
 * own onChanged, so the others' events come before it.
 */
#include "engine/ui/toggle.hpp"

#include <algorithm>

namespace engine::ui {

ToggleGroup* Toggle::Group() const {
    return static_cast<ToggleGroup*>(group_.Get());
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group()) {
        std::erase_if(old->members_, [this](const Handle<Toggle>& h) { return h.Get() == this; });
    }
    group_ = group;
    if (group) {
        group->members_.emplace_back(this);
        // A toggle that joins while on wins over members already on.
        if (on_) group->TurnedOn(*this);
    }
}

void Toggle::SetOn(bool on, bool notify) {
    if (on_ == on) return;
    on_ = on;
    Refresh();
    if (on) {
        if (ToggleGroup* group = Group()) group->TurnedOn(*this);
    }
    if (notify) onChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!interactable) return;
    ToggleGroup* group = Group();
    // Only clicks are held back; SetOn(false) from code can still leave the group with none on.
    if (on_ && group && !group->allowSwitchOff) return;
    SetOn(!on_);
}

void Toggle::Refresh() {
    if (Object* o = onLook.Get()) o->SetActive(on_);
    if (Object* o = offLook.Get()) o->SetActive(!on_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& h : members_) {
        if (Toggle* t = h.Get(); t && t->IsOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // A copy, because SetOn(false) raises onChanged and a listener may change the membership
    // during the loop.
    auto members = members_;
    for (const auto& h : members) {
        if (Toggle* t = h.Get(); t && t != &toggle) t->SetOn(false);
    }
}

}  // namespace engine::ui
