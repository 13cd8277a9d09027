#pragma once
// A one-way platform: its colliders marked usedByEffector are solid only to bodies that meet them
// from within the surface arc around its up direction (turned by rotationalOffset degrees). A body
// that first meets it from outside the arc passes through until it leaves it.
#include "engine/scene/component.hpp"

namespace engine {

class PlatformEffector : public Component {
  public:
    bool oneWay = true;
    float surfaceArc = 180.0f;
    float rotationalOffset = 0.0f;
};

}  // namespace engine
