// Screens, panels, layouts and text of the kit.
#include <algorithm>

#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace content::kit {

using namespace engine;

Object& Node(Object& parent, std::string name) {
    Object& o = Engine::Current().CreateObject(std::move(name), &parent);
    o.Add<eui::RectTransform>();
    return o;
}

eui::Image& Paint(Object& o, const eui::Sprite& sprite, Color color, bool target) {
    auto& image = o.Add<eui::Image>();
    image.sprite = sprite;
    image.kind = sprite.border > 0 ? eui::Image::Kind::Sliced : eui::Image::Kind::Simple;
    image.preserveAspect = sprite.border <= 0 && !sprite.asset.empty();
    image.color = color;
    image.raycastTarget = target;
    return image;
}

eui::LayoutElement& Want(Object& o, float width, float height, float flexible) {
    auto* e = o.Get<eui::LayoutElement>();
    if (!e) e = &o.Add<eui::LayoutElement>();
    e->preferred = {width, height};
    e->flexible = flexible;
    return *e;
}

Object& Screen(Engine& engine, int sortOrder, Color backdrop) {
    Object& o = engine.CreateObject("screen");
    o.Add<eui::RectTransform>();
    o.Add<eui::Canvas>().sortOrder = sortOrder;
    // On the canvas itself, so that it fills the whole window, bars beside the portrait view too.
    Paint(o, {}, backdrop, backdrop.a < 1.0f);  // a dimmed backdrop swallows touches
    return o;
}

namespace {

// The reference height of the canvas when the parent is as tall as it (the canvas itself, or
// rectangles stretched over it), else 0.
float CanvasHeight(Object& parent) {
    for (Object* o = &parent; o; o = o->Parent()) {
        if (auto* canvas = o->Get<eui::Canvas>()) return canvas->referenceSize.y;
        const auto* rt = o->Get<eui::RectTransform>();
        if (!rt || rt->anchorMin.y != 0 || rt->anchorMax.y != 1 || rt->size.y != 0) return 0;
    }
    return 0;
}

}  // namespace

Object& Place(Object& parent, Rect area, std::string name) {
    Object& o = Node(parent, std::move(name));
    auto& rt = *o.Get<eui::RectTransform>();
    rt.At({0, 0}, {area.w, area.h}, {area.x, area.y});
    const float height = CanvasHeight(parent);
    if (height <= 0) return o;
    // A tall window makes the canvas taller than its reference: what stands in its top third
    // stays at the top, in its bottom third keeps its distance to the bottom, and in between
    // keeps its place about the middle. What spans the whole height stretches with it.
    if (area.h >= height) {
        rt.anchorMax.y = 1;
        rt.size.y = area.h - height;
        return o;
    }
    const float middle = area.y + std::max(area.h, 0.0f) / 2;
    const float anchor = middle < height / 3 ? 0.0f : middle > height * 2 / 3 ? 1.0f : 0.5f;
    rt.anchorMin.y = rt.anchorMax.y = anchor;
    rt.position.y = area.y - height * anchor;
    return o;
}

Object& Panel(Object& parent, Rect area) {
    Object& o = Place(parent, area, "panel");
    Paint(o, theme::kPanelSprite, {1, 1, 1, 1}, true);
    auto& group = o.Add<eui::LayoutGroup>();
    group.padding = {theme::kPanelPadding, theme::kPanelPadding, theme::kPanelPadding,
                     theme::kPanelPadding + 6};
    group.spacing = theme::kGap;
    if (area.h <= 0) o.Add<eui::ContentSizeFitter>();
    return o;
}

Object& Column(Object& parent, float spacing) {
    Object& o = Node(parent, "column");
    o.Add<eui::LayoutGroup>().spacing = spacing;
    return o;
}

Object& ButtonRow(Object& parent, float height) {
    Object& o = Node(parent, "buttons");
    auto& group = o.Add<eui::LayoutGroup>();
    group.kind = eui::LayoutGroup::Kind::Row;
    group.spacing = 24;
    Want(o, -1, height);
    return o;
}

eui::Text& Write(Object& o, std::string text, float size, Color color, eui::Align align, bool bold) {
    auto& t = o.Add<eui::Text>();
    t.text = std::move(text);
    t.size = size;
    t.color = color;
    t.horizontal = align;
    t.bold = bold;
    return t;
}

eui::Text& WriteFitted(Object& o, std::string text, float size, Color color, eui::Align align, bool bold) {
    auto& t = Write(o, std::move(text), size, color, align, bold);
    t.bestFit = true;
    t.minSize = size * 0.6f;
    return t;
}

eui::Text& Label(Object& parent, std::string text, float size, Color color, eui::Align align, bool bold) {
    auto& t = Write(Node(parent, "label"), std::move(text), size, color, align, bold);
    t.wrap = true;
    return t;
}

eui::Text& Title(Object& parent, std::string text, Color color) {
    eui::Text& t = Label(parent, std::move(text), theme::kTitleSize, color, eui::Align::Center, true);
    t.bestFit = true;
    t.wrap = false;
    t.minSize = theme::kHeadingSize;
    return t;
}

eui::Text& PlayerText(Object& parent, std::string text, float size) {
    eui::Text& t = Label(parent, std::move(text), size);
    t.plain = true;
    t.wrap = false;
    t.bestFit = true;
    t.minSize = size * 0.6f;
    return t;
}

}  // namespace content::kit
