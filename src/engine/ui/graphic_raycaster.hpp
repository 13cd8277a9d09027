#pragma once
// The taps of a canvas: a canvas that has a raycaster takes taps only while it is enabled, and a
// tap then goes to what lies under it. A canvas without one always takes taps.
#include "engine/scene/component.hpp"

namespace engine::ui {

class GraphicRaycaster : public Component {};

}  // namespace engine::ui
