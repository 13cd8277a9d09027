/*
 * Measures and places the children of rows, columns and grids. Measuring is recursive:
 * PreferredSize asks a LayoutGroup for its size, and a row or column asks PreferredSize for each
 * child, down through nested groups. Arrange measures a row's or column's children the same way,
 * then writes their rectangles. Both halves read the group's LocalRect, so its own rectangle has
 * to be up to date first.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

// Measuring and arranging must agree on which children count, so both take their list from here.
// The caller's vector is refilled, which overwrites its earlier result.
std::vector<RectTransform*>& LaidOutChildren(const RectTransform& self,
                                             std::vector<RectTransform*>& children) {
    children.clear();
    const Object& object = self.GetObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Object* child = object.Child(i);
        if (!child->ActiveSelf()) continue;
        auto* rt = child->Get<RectTransform>();
        if (!rt) continue;
        if (auto* e = child->Get<LayoutElement>(); e && e->ignoreLayout) continue;
        children.push_back(rt);
    }
    return children;
}

}  // namespace

Vec2 PreferredSize(LayoutContext& context, RectTransform& rect, float width) {
    // Below zero means unset, axis by axis. A LayoutElement overrides the group, the group comes
    // before the graphic, and the rectangle's own size fills what is left; an element preferring
    // {-1, 40} fixes just the height.
    Vec2 wanted{-1, -1};
    Object& o = rect.GetObject();
    if (auto* group = o.Get<LayoutGroup>()) wanted = group->Preferred(context, rect);
    if (auto* graphic = o.Get<Graphic>()) {
        Vec2 g = graphic->PreferredSize(context, width);
        if (wanted.x < 0) wanted.x = g.x;
        if (wanted.y < 0) wanted.y = g.y;
    }
    if (auto* e = o.Get<LayoutElement>()) {
        if (e->preferred.x >= 0) wanted.x = e->preferred.x;
        if (e->preferred.y >= 0) wanted.y = e->preferred.y;
    }
    if (wanted.x < 0) wanted.x = rect.size.x;
    if (wanted.y < 0) wanted.y = rect.size.y;
    return wanted;
}

Vec2 LayoutGroup::Preferred(LayoutContext& context, const RectTransform& self) const {
    auto& children = LaidOutChildren(self, measuredChildren_);
    const float innerW = std::max(0.0f, self.LocalRect().w - padding.left - padding.right);
    Vec2 total;
    if (kind == Kind::Grid) {
        // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. Arrange must use the same
        // formula.
        const int columns =
            std::max(1, static_cast<int>((innerW + gridSpacing.x) / (cellSize.x + gridSpacing.x)));
        // Rounds up: 7 children in 3 columns need 9 / 3 = 3 rows, and no children need 0.
        const int rows = (static_cast<int>(children.size()) + columns - 1) / columns;
        total = {columns * cellSize.x + (columns - 1) * gridSpacing.x,
                 std::max(0, rows) * cellSize.y + std::max(0, rows - 1) * gridSpacing.y};
    } else {
        const bool column = kind == Kind::Column;
        for (RectTransform* child : children) {
            Vec2 p = PreferredSize(context, *child, column && stretchCross ? innerW : -1);
            if (column) {
                total.y += p.y;
                total.x = std::max(total.x, p.x);
            } else {
                total.x += p.x;
                total.y = std::max(total.y, p.y);
            }
        }
        // The count is unsigned, so it is raised to at least 1 before the subtraction; an empty
        // group would wrap round otherwise.
        const float gaps = spacing * static_cast<float>(std::max<size_t>(1, children.size()) - 1);
        (column ? total.y : total.x) += gaps;
    }
    return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

void LayoutGroup::Arrange(LayoutContext& context, RectTransform& self) const {
    auto& children = LaidOutChildren(self, arrangedChildren_);
    const Rect& r = self.LocalRect();
    const float innerW = std::max(0.0f, r.w - padding.left - padding.right);
    const float innerH = std::max(0.0f, r.h - padding.top - padding.bottom);
    auto place = [](RectTransform& child, Vec2 at, Vec2 size) {
        // With anchors and pivot at zero, position is the offset from the group's corner. Whatever
        // the child had set for these is overwritten.
        child.anchorMin = child.anchorMax = child.pivot = {0, 0};
        child.position = at;
        child.size = size;
    };
    if (kind == Kind::Grid) {
        const int columns =
            std::max(1, static_cast<int>((innerW + gridSpacing.x) / (cellSize.x + gridSpacing.x)));
        const float used = columns * cellSize.x + (columns - 1) * gridSpacing.x;
        const float x0 = padding.left + (innerW - used) * crossAlign;
        for (size_t i = 0; i < children.size(); ++i) {
            const int c = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            place(*children[i],
                  {x0 + c * (cellSize.x + gridSpacing.x), padding.top + row * (cellSize.y + gridSpacing.y)},
                  cellSize);
        }
        return;
    }
    const bool column = kind == Kind::Column;
    const float mainSpace = column ? innerH : innerW;
    const float crossSpace = column ? innerW : innerH;
    std::vector<Vec2>& sizes = sizes_;
    sizes.clear();
    float used = spacing * static_cast<float>(std::max<size_t>(1, children.size()) - 1);
    float flexTotal = 0;
    for (RectTransform* child : children) {
        Vec2 p = PreferredSize(context, *child, column && stretchCross ? innerW : -1);
        sizes.push_back(p);
        used += column ? p.y : p.x;
        if (auto* e = child->GetObject().Get<LayoutElement>()) flexTotal += e->flexible;
    }
    // Spare space goes to flexible children if there are any; otherwise mainAlign shifts the whole
    // run. When the children do not fit, spare is negative: they keep their sizes and run past the
    // end.
    const float spare = mainSpace - used;
    float at =
        (column ? padding.top : padding.left) + (flexTotal > 0 ? 0 : std::max(0.0f, spare) * mainAlign);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 p = sizes[i];
        float main = column ? p.y : p.x;
        if (auto* e = children[i]->GetObject().Get<LayoutElement>(); e && flexTotal > 0 && spare > 0) {
            // With 90 spare, flexible values of 1 and 2 add 30 and 60.
            main += spare * e->flexible / flexTotal;
        }
        float cross = stretchCross ? crossSpace : std::min(crossSpace, column ? p.x : p.y);
        // A stretched child fills crossSpace, so crossAlign then moves nothing.
        const float crossAt = (column ? padding.left : padding.top) + (crossSpace - cross) * crossAlign;
        if (column) {
            place(*children[i], {crossAt, at}, {cross, main});
        } else {
            place(*children[i], {at, crossAt}, {main, cross});
        }
        at += main + spacing;
    }
}

}  // namespace engine::ui
