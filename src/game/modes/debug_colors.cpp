/*
 * Ties the menu's developer widgets to the shared preferences. ColorChoose fills its fields in
 * Start, and its Apply checks them and passes them on to CameraColor's static values and the
 * parallax parameters. BackColor sends its buttons through its own Apply, which keeps one stored
 * palette index. FpsOverlay counts frames by itself and is switched through SwitchOverlay.
 */
#include "game/modes/debug_colors.hpp"

#include <fmt/format.h>
#include <charconv>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"

namespace game {

namespace {

// The order must match Fields(), since one index picks both field and key; Apply treats 0 to 2 as
// colour and 3 to 5 as parallax.
constexpr const char* kKeys[6] = {"red", "green", "blue", "x", "y", "size"};

engine::Preferences& Prefs() {
    return engine::Preferences::Shared();
}

/// The field's number, or -1 when it is no number within 0 to 1.
float ReadUnit(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "0.5" is read, but "0.5x", "1.5" and an empty field give -1.
    // The negated test also refuses NaN.
    if (error != std::errc() || ptr != end || !(value >= 0.0f && value <= 1.0f)) return -1.0f;
    return value;
}

}  // namespace

void FpsOverlay::OnFrame() {
    elapsed_ += engine::World().GetTime().unscaledDeltaTime;
    ++frames_;
    // Averages over at least half a second of unscaled time: 30 frames in 0.5 seconds read "60
    // fps".
    if (elapsed_ < 0.5f) return;
    if (engine::ui::Text* t = text.Get()) t->text = fmt::format("{:.0f} fps", frames_ / elapsed_);
    elapsed_ = 0.0f;
    frames_ = 0;
}

void ColorChoose::Start() {
    auto fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (engine::ui::InputField* field = fields[i].Get()) {
            field->SetValue(fmt::format("{}", Prefs().GetFloat(kKeys[i], 0.0f)));
        }
    }
    if (engine::ui::Toggle* toggle = techInfo.Get()) {
        toggle->onChanged.Subscribe(*this, [this](bool on) { SwitchOverlay(on); });
        const bool on = Prefs().GetInt("tech", 0) == 1;
        toggle->SetOn(on, false);
        // Brings the overlay in line with the stored switch at start.
        SwitchOverlay(on);
    }
}

void ColorChoose::SwitchOverlay(bool on) {
    if (FpsOverlay* overlay = _overlayManager.Get()) overlay->GetObject().SetActive(on);
    Prefs().SetInt("tech", on ? 1 : 0);
}

void ColorChoose::Apply() {
    float values[6];
    auto fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        engine::ui::InputField* field = fields[i].Get();
        values[i] = field ? ReadUnit(field->Value()) : -1.0f;
        // A refused field is emptied, which shows the user which one failed.
        if (field && values[i] < 0.0f) field->SetValue("");
    }
    cred = values[0], cgreen = values[1], cblue = values[2], xv = values[3], yv = values[4],
    sizev = values[5];
    for (int i = 0; i < 3; ++i) Prefs().SetFloat(kKeys[i], values[i]);
    // One bad colour field is enough to ask for a picture; the previous colour then stays in
    // place.
    if (cred < 0 || cgreen < 0 || cblue < 0) {
        CameraColor::needPic = true;
    } else {
        CameraColor::color = {cred / 255.0f, cgreen / 255.0f, cblue / 255.0f, 1.0f};
        CameraColor::needPic = false;
    }
    // All or nothing: one bad number leaves both the stored and the live parallax values as they
    // were.
    if (xv >= 0 && yv >= 0 && sizev >= 0) {
        for (int i = 3; i < 6; ++i) Prefs().SetFloat(kKeys[i], values[i]);
        if (parallax) {
            parallax->FirstX = cred;
            parallax->FirstY = cgreen;
            parallax->FirstSize = cblue;
            parallax->XDelta = xv;
            parallax->YDelta = yv;
            parallax->SizeDelta = sizev;
        }
    }
    GetObject().SetActive(false);
}

void BackColor::OnEnable() {
    if (!cam) {
        if (engine::Camera* camera = engine::World().FindComponent<engine::Camera>())
            cam = engine::Handle(camera);
    }
    Apply(Prefs().GetInt("LastColorBackground", 0));
    // Bound once: the handlers of an earlier enabling would otherwise pile up.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (engine::ui::Button* b = buttons[i].Get()) {
            b->onClick.UnsubscribeAll(*this);
            b->onClick.Subscribe(*this, [this, i] { Apply(static_cast<int>(i)); });
        }
    }
    if (engine::ui::Button* b = switch_button.Get()) {
        b->onClick.UnsubscribeAll(*this);
        // The index is read at click time. With five colours, 4 + 1 = 5 is past the end and Apply
        // turns it into 0.
        b->onClick.Subscribe(*this, [this] { Apply(Prefs().GetInt("LastColorBackground", 0) + 1); });
    }
}

void BackColor::Apply(int index) {
    if (colors.empty()) return;
    // Corrected before it is stored, so a negative index or one from a longer palette does not
    // persist.
    if (index < 0 || index >= static_cast<int>(colors.size())) index = 0;
    if (engine::Camera* camera = cam.Get()) camera->background = colors[static_cast<size_t>(index)];
    Prefs().SetInt("LastColorBackground", index);
}

}  // namespace game
