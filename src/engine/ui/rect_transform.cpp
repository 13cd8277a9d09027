/*
 * Turns anchors, pivot, position and size into a rectangle inside a parent's; Stretch and At only
 * fill in those fields, and Resolve does the arithmetic.
 */
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

RectTransform& RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins left 10 and right 30 give size.x -40 and position.x -10, so Resolve in a parent 200
    // wide runs from 10 to 170.
    size = {-(left + right), -(top + bottom)};
    position = {(left - right) * 0.5f, (top - bottom) * 0.5f};
    return *this;
}

RectTransform& RectTransform::At(Vec2 anchor, Vec2 rectSize, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    size = rectSize;
    position = offset;
    return *this;
}

Rect RectTransform::Resolve(const Rect& parent) const {
    const float x0 = parent.x + parent.w * anchorMin.x;
    const float x1 = parent.x + parent.w * anchorMax.x;
    const float y0 = parent.y + parent.h * anchorMin.y;
    const float y1 = parent.y + parent.h * anchorMax.y;
    const float w = (x1 - x0) + size.x;
    const float h = (y1 - y0) + size.y;
    const float px = x0 + (x1 - x0) * pivot.x + position.x;
    const float py = y0 + (y1 - y0) * pivot.y + position.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

}  // namespace engine::ui
