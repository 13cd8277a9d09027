#pragma once
// Sits on the object that carries a block's sprite and tells whether that sprite is in view of a
// camera. On coming into view it sets visible first and then calls onBecameVisible.
#include <functional>

#include "engine/scene/component.hpp"

namespace game {

class BlockHideHandler : public engine::Component {
  public:
    bool visible = false;
    std::function<void()> onBecameVisible;

    void OnBecameVisible() override;
    void OnBecameInvisible() override { visible = false; }
};

}  // namespace game
