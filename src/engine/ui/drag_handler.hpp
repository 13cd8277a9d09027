#pragma once
// A component that takes drags (and wheel steps) that start on it or on its descendants: a
// scroll view or a slider. The pointer router finds the nearest one above the pressed target.
#include "engine/input/input.hpp"

namespace engine::ui {

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    /// True: a press starts the drag at once (a slider); false: only after the finger moves.
    [[nodiscard]] virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Wheel steps over this component; false lets them go to the next one up.
    virtual bool OnScroll(const PointerEvent& /*event*/) { return false; }
};

}  // namespace engine::ui
