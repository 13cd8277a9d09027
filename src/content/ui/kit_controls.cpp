// Toggles, sliders and text inputs of the kit.
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"

namespace content::kit {

using namespace engine;

namespace {

// A row with a label on the left; the control goes on the right.
Object& ControlRow(Object& parent, std::string label) {
    Object& o = Node(parent, "control");
    Want(o, -1, theme::kTouch);
    // The right margin of 340 keeps the label off the control; the widest one, the slider, takes
    // 320.
    Overlay(o, std::move(label), theme::kBodySize, theme::kText, eui::Align::Start, false, 8, 340);
    return o;
}

// The anchor picks the side, and the knob is set 8 inwards from it. In the switch, 80 high, its 64
// leave the same 8 above and below.
Object& Knob(Object& parent, Vec2 anchor, Color color, std::string name) {
    Object& knob = Node(parent, std::move(name));
    knob.Get<eui::RectTransform>()->At(anchor, {64, 64}, {anchor.x < 0.5f ? 8.0f : -8.0f, 0});
    Paint(knob, theme::kPillSprite, color);
    return knob;
}

}  // namespace

eui::Toggle& Toggle(Object& parent, std::string label, bool on) {
    Object& row = ControlRow(parent, std::move(label));
    Object& sw = Node(row, "switch");
    sw.Get<eui::RectTransform>()->At({1, 0.5f}, {150, 80});
    Paint(sw, {}, {1, 1, 1, 0}, true);  // the whole switch is the target
    // Off and on are two complete pictures stacked in the same place, each with its own knob, and
    // switching shows one and hides the other.
    Object& offLook = Node(sw, "off");
    offLook.Get<eui::RectTransform>()->Stretch();
    Paint(offLook, theme::kPillSprite, theme::kInk);
    Knob(offLook, {0, 0.5f}, theme::kMuted, "knob");
    Object& onLook = Node(sw, "on");
    onLook.Get<eui::RectTransform>()->Stretch();
    Paint(onLook, theme::kPillSprite, theme::kCyan);
    Knob(onLook, {1, 0.5f}, theme::kText, "knob");
    auto& toggle = sw.Add<eui::Toggle>();
    toggle.onLook = &onLook;
    toggle.offLook = &offLook;
    toggle.SetOn(on, false);
    // Set here as well, so that exactly one picture is visible from the start whatever SetOn did
    // with them.
    onLook.SetActive(on);
    offLook.SetActive(!on);
    return toggle;
}

eui::Slider& Slider(Object& parent, std::string label, float value) {
    Object& row = ControlRow(parent, std::move(label));
    Object& track = Node(row, "slider");
    track.Get<eui::RectTransform>()->At({1, 0.5f}, {320, 80});
    Paint(track, {}, {1, 1, 1, 0}, true);
    Object& groove = Node(track, "groove");
    groove.Get<eui::RectTransform>()->At({0.5f, 0.5f}, {320, 24});
    // From here the groove's fixed width gives way to anchors at both ends of the track: a width
    // of 0 then means exactly as wide as the track, and only the height of 24 is fixed.
    groove.Get<eui::RectTransform>()->anchorMin = {0, 0.5f};
    groove.Get<eui::RectTransform>()->anchorMax = {1, 0.5f};
    groove.Get<eui::RectTransform>()->size = {0, 24};
    Paint(groove, theme::kPillSprite, theme::kInk);
    Object& fill = Node(groove, "fill");
    auto& fillRect = *fill.Get<eui::RectTransform>();
    // Left anchor and zero size leave the fill's width to its right anchor alone, which the
    // callback below moves.
    fillRect.anchorMin = {0, 0};
    fillRect.pivot = {0, 0.5f};
    fillRect.size = {0, 0};
    fillRect.position = {0, 0};
    Paint(fill, theme::kPillSprite, theme::kCyan);
    Object& handle = Node(track, "handle");
    auto& handleRect = *handle.Get<eui::RectTransform>();
    handleRect.size = {60, -16};
    Paint(handle, theme::kPillSprite, theme::kText);
    auto& slider = track.Add<eui::Slider>();
    slider.handle = &handleRect;
    // The callback outlives this function, so it holds handles and tests them before use instead
    // of keeping references to the two parts.
    Handle<eui::RectTransform> fillHandle = &fillRect;
    // The value passed in is ignored: the anchor needs the share of the range from 0 to 1, which
    // Normalized gives for other ranges too.
    auto follow = [fillHandle, s = Handle<eui::Slider>(&slider)](float) {
        if (fillHandle && s) fillHandle->anchorMax = {s->Normalized(), 1};
    };
    slider.onChanged.Subscribe(slider, follow);
    slider.SetValue(value);
    // Called by hand, so that the fill is right even if setting the value raised no change.
    follow(value);
    return slider;
}

eui::InputField& TextInput(Object& parent, std::string placeholder, eui::InputField::Content content,
                           size_t limit) {
    Object& o = Node(parent, "input");
    Want(o, -1, theme::kTouch);
    Paint(o, theme::kPillOutlineSprite, {1, 1, 1, 1}, true);
    eui::Text& view = Overlay(o, "", theme::kBodySize, theme::kText, eui::Align::Start, false, 44, 44);
    // What the user types is shown as it is, never read as rich text.
    view.plain = true;
    auto& field = o.Add<eui::InputField>();
    field.view = &view;
    field.placeholder = std::move(placeholder);
    field.placeholderColor = theme::kMuted;
    field.textColor = theme::kText;
    field.content = content;
    field.charLimit = limit;
    return field;
}

}  // namespace content::kit
