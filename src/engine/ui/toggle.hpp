#pragma once
// An on/off switch. A click flips it; in a group, turning one on turns the others off, and
// unless the group allows none, clicking the one that is on keeps it on.
#include <vector>

#include "engine/input/input.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/object.hpp"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Component {
  public:
    Event<bool> onChanged;
    /// Shown while on and while off (either may be empty).
    Handle<Object> onLook, offLook;
    bool interactable = true;

    [[nodiscard]] bool IsOn() const { return on_; }
    /// Sets the state; notify raises onChanged when it changes.
    void SetOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* Group() const;

    void OnCreate() override { Refresh(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnDestroyed() override { SetGroup(nullptr); }

  private:
    void Refresh();
    bool on_ = false;
    Handle<Component> group_;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
    [[nodiscard]] Toggle* ActiveToggle() const;

  private:
    friend class Toggle;
    void TurnedOn(Toggle& toggle);
    std::vector<Handle<Toggle>> members_;
};

}  // namespace engine::ui
