/*
 * Builds the icon toggles, picture buttons and bare canvases from which the editor's panels are
 * assembled, and tags whole object trees. Toggle and button alike stack a raised background and a
 * centred picture sized from one side length, and ask the layout for that same square. Callers may
 * also receive the picture through an optional pointer, to change it later.
 */
#include "content/editor/editor_widgets.hpp"

#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"

namespace content::editor_ui {

using engine::Object;
namespace eui = engine::ui;

namespace {

// The picture takes 62 percent of the side and sits 4 off centre: a side of 120 gives 74.4.
eui::Image& Face(Object& o, const std::string& sprite, float side, engine::Color tint) {
    Object& glyph = kit::Node(o, "picture");
    glyph.Get<eui::RectTransform>()->At({0.5f, 0.5f}, {side * 0.62f, side * 0.62f}, {0, -4});
    return kit::Paint(glyph, {sprite, {64, 64}, 0}, tint);
}

}  // namespace

eui::Toggle& IconToggle(Object& parent, std::string name, const std::string& sprite, float side,
                        engine::Color tint, eui::Image** picture) {
    Object& o = kit::Node(parent, std::move(name));
    o.Get<eui::RectTransform>()->size = {side, side};
    kit::Want(o, side, side);
    kit::Paint(o, theme::kRaisedSprite, {1, 1, 1, 1}, true);
    // Made before the picture, so the cyan face lies under it instead of covering it.
    Object& on = kit::Node(o, "on");
    on.Get<eui::RectTransform>()->Stretch();
    kit::Paint(on, theme::kCyanSprite, {1, 1, 1, 1});
    eui::Image& face = Face(o, sprite, side, tint);
    if (picture) *picture = &face;
    auto& toggle = o.Add<eui::Toggle>();
    toggle.onLook = &on;
    toggle.SetOn(false, false);
    on.SetActive(false);
    return toggle;
}

eui::Button& PictureButton(Object& parent, std::string name, const std::string& sprite, float side,
                           engine::Color tint, eui::Image** picture) {
    Object& o = kit::Node(parent, std::move(name));
    o.Get<eui::RectTransform>()->size = {side, side};
    kit::Want(o, side, side);
    kit::Paint(o, theme::kRaisedSprite, {1, 1, 1, 1}, true);
    eui::Image& face = Face(o, sprite, side, tint);
    if (picture) *picture = &face;
    return o.Add<eui::Button>();
}

Object& Overlay(engine::Engine& engine, std::string name, int sortOrder) {
    Object& o = engine.CreateObject(std::move(name));
    o.Add<eui::RectTransform>();
    o.Add<eui::Canvas>().sortOrder = sortOrder;
    return o;
}

// Overwrites the tags of the object and of all descendants present now; children added later keep
// their own.
void TagTree(Object& root, const std::string& tag) {
    root.tag = tag;
    for (Object* child : root.Children()) TagTree(*child, tag);
}

}  // namespace content::editor_ui
