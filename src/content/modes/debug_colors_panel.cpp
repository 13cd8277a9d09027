// The menu's developer panel: six number fields (a colour and three parallax numbers), the
// frame-rate switch and Apply; under them the row of background colours with its switch button.
// It is built hidden; the frame-rate overlay sits in the top left corner while it is on.
#include "content/hud/hud_parts.hpp"
#include "content/modes/many_lives_screens.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/scene/object.hpp"
#include "game/modes/debug_colors.hpp"

namespace content::modes {

using engine::Color;
using engine::Object;
namespace eui = engine::ui;

namespace {

// The menu backdrops to try: the game's own dusk blue, and four lighter and darker moods.
const Color kPalette[5] = {Color::Hex(0x9db8e6), Color::Hex(0xd9c8c2), Color::Hex(0x1f2847),
                           Color::Hex(0x7fc8c0), Color::Hex(0xe6b98a)};

game::FpsOverlay& BuildOverlay(engine::Engine& world) {
    Object& canvas = hud::Overlay(world, 200, "FrameRate");
    canvas.Get<eui::RectTransform>()->Stretch();
    Object& pill = kit::Place(canvas, {20, 180, 220, 70}, "fps");
    kit::Paint(pill, theme::kPillSprite, theme::kInk.WithAlpha(0.8f));
    auto& overlay = canvas.Add<game::FpsOverlay>();
    overlay.text = kit::Overlay(pill, "", theme::kSmallSize, theme::kCyan, eui::Align::Center, true);
    canvas.SetActive(false);
    return overlay;
}

}  // namespace

void BuildDebugColorPanel(engine::Engine& world) {
    world.CreateObject("CameraColor").Add<game::CameraColor>();
    game::FpsOverlay& overlay = BuildOverlay(world);

    Object& screen = kit::Screen(world, 150, theme::kInk.WithAlpha(0.8f));
    screen.name = "DebugColors";
    Object& panel = kit::Panel(screen, {90, 300, 900, 0});
    kit::Title(panel, "Colours", theme::kText);
    auto& choose = screen.Add<game::ColorChoose>();
    engine::Handle<eui::InputField>* fields[6] = {&choose.red, &choose.green, &choose.blue,
                                                  &choose.x,   &choose.y,     &choose.size};
    const char* hints[6] = {"red 0-1", "green 0-1", "blue 0-1", "x 0-1", "y 0-1", "size 0-1"};
    for (int i = 0; i < 6; ++i) {
        *fields[i] = kit::TextInput(panel, hints[i], eui::InputField::Content::Standard, 8);
    }
    choose.techInfo = kit::Toggle(panel, "Frame rate", false);
    choose._overlayManager = overlay;
    eui::Button& apply = kit::MainButton(panel, "Apply");
    apply.onClick.Subscribe(choose, [&choose] { choose.Apply(); });

    Object& row = kit::ButtonRow(panel);
    auto& back = panel.Add<game::BackColor>();
    // The menu draws only its canvases; the background colour is that of a camera of its own.
    // Until a colour is picked it shows the screens' own backdrop, so that the margins of a window
    // of another shape match the menu.
    if (world.FindComponent<engine::Camera>() == nullptr) {
        auto& camera = world.CreateObject("Camera").Add<engine::Camera>();
        camera.background = theme::kBackdrop;
        back.cam = camera;
    }
    for (int i = 0; i < 5; ++i) {
        eui::Button& swatch = kit::Button(row, "");
        swatch.GetObject().name = "Swatch" + std::to_string(i);
        kit::Want(swatch.GetObject(), 140, theme::kButtonHeight);
        Object& chip = kit::Node(swatch.GetObject(), "colour");
        chip.Get<eui::RectTransform>()->Stretch(16, 16, 16, 22);
        kit::Paint(chip, theme::kPillSprite, kPalette[i]).raycastTarget = false;
        back.colors[static_cast<size_t>(i)] = kPalette[i];
        back.buttons[static_cast<size_t>(i)] = swatch;
    }
    back.switch_button = kit::DarkButton(panel, "Next colour");
    screen.SetActive(false);
}

}  // namespace content::modes
