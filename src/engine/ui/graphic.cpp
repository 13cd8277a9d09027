/*
 * Finds the graphic's rectangle on its own object, anew at each call.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

RectTransform* Graphic::Area() const {
    return GetObject().Get<RectTransform>();
}

}  // namespace engine::ui
