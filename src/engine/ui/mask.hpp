#pragma once
// Cuts what the children of this rectangle draw, and where they can be hit, to its bounds.
#include "engine/scene/component.hpp"

namespace engine::ui {

class Mask : public Component {};

}  // namespace engine::ui
