#pragma once
// The base of the game's panels. Show and Hide set IsActive first, then run the hook, then change
// the panel's visibility, so a hook still sees the old visibility. IsActive starts false whatever
// the panel's first visibility.
#include "engine/scene/component.hpp"

namespace game {

class Screen : public engine::Component {
  public:
    void Show();
    void Hide();
    [[nodiscard]] bool IsActive() const { return isActive_; }

  protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

  private:
    bool isActive_ = false;
};

/// What a caller may hand to a panel it shows.
struct IScreenShowArgs {
    virtual ~IScreenShowArgs() = default;
};

}  // namespace game
