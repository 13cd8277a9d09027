// The menu's developer colour panel, opened as a developer would and used by touch.
#include <gtest/gtest.h>

#include "engine/graphics/camera.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/modes/debug_colors.hpp"
#include "support/game_launch.hpp"

namespace modes_test {
namespace {

using game::CameraColor;

// Drives the developer colour panel in a running game, from the menu, and reads the results back
// from the statics of CameraColor, the camera's background and the shared preferences. Both tests
// open the panel through OpenPanel, which finds it by its component, switches its object on and
// lets three frames pass before handing it over. One test types into the fields and presses Apply;
// the other steps through the background colours with the buttons. Stored preferences matter to
// both, so what is written before a press decides what the checks see.
game::ColorChoose& OpenPanel(support::Harness& game) {
    engine::Object* panel = nullptr;
    for (game::ColorChoose* c : engine::World().FindComponents<game::ColorChoose>()) panel = &c->GetObject();
    panel->SetActive(true);
    game.Frames(3);
    return *panel->Get<game::ColorChoose>();
}

TEST(DebugColors, ApplyStoresValidNumbersAndAnEmptyColourFieldAsksForAPicture) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    game::ColorChoose& panel = OpenPanel(game);
    game.Screenshot("panel");
    struct Case {
        const char* what;
        std::array<const char*, 6> fields;
        bool needPic;
        engine::Color colour;
    } cases[] = {
        {"all valid", {"1", "0.5", "0", "0.2", "0.3", "0.4"}, false, {1 / 255.0f, 0.5f / 255.0f, 0, 1}},
        {"empty blue", {"1", "0.5", "", "0.2", "0.3", "0.4"}, true, {1 / 255.0f, 0.5f / 255.0f, 0, 1}},
        {"out of range", {"2", "0.5", "0", "x", "0.3", "0.4"}, true, {1 / 255.0f, 0.5f / 255.0f, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Apply hides the panel at the end of a round, so it has to be shown again before the next
        // fields are typed.
        panel.GetObject().SetActive(true);
        game.Frames(2);
        // The order here must match the order of the strings in a case's fields, since i pairs
        // them by position: the fourth string goes to x, the sixth to size.
        auto fields = {panel.red, panel.green, panel.blue, panel.x, panel.y, panel.size};
        size_t i = 0;
        for (const auto& field : fields) field->SetValue(c.fields[i++]);
        ASSERT_TRUE(game.Press("Apply"));
        EXPECT_EQ(CameraColor::needPic, c.needPic);
        // Typed numbers are divided by 255, so a red of 1 is stored as 1/255. The second and third
        // cases expect that same colour because they are refused and the static keeps what the
        // first one set.
        EXPECT_EQ(CameraColor::color, c.colour) << "a refused colour leaves the last one";
        EXPECT_FALSE(panel.GetObject().ActiveSelf()) << "Apply hides the panel";
    }
    EXPECT_EQ(panel.red->Value(), "") << "a refused field is emptied";
    // The last case typed a red of 2, which is refused: the preference reads -1 where a valid
    // number would have been kept.
    EXPECT_EQ(engine::Preferences::Shared().GetFloat("red"), -1.0f);
    EXPECT_FLOAT_EQ(engine::Preferences::Shared().GetFloat("x"), 0.2f)
        << "the last valid parallax numbers stay";
}

TEST(DebugColors, TheSwitchButtonWrapsFromTheLastColourToTheFirst) {
    support::Harness game(support::Game());
    ASSERT_TRUE(support::ReachMenu(game));
    // Index 4 is the last colour. It is stored before the panel opens because the first check
    // expects the camera to show colors[4] before any button is pressed; the next step then gives
    // 0, not 5.
    engine::Preferences::Shared().SetInt("LastColorBackground", 4);
    OpenPanel(game);
    auto* back = engine::World().FindComponent<game::BackColor>();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->cam.Get(), nullptr);
    EXPECT_EQ(back->cam->background, back->colors[4]);
    ASSERT_TRUE(game.Press("Next colour"));
    EXPECT_EQ(engine::Preferences::Shared().GetInt("LastColorBackground"), 0);
    EXPECT_EQ(back->cam->background, back->colors[0]);
    ASSERT_TRUE(game.Press("Swatch2"));
    EXPECT_EQ(back->cam->background, back->colors[2]);
    EXPECT_EQ(engine::Preferences::Shared().GetInt("LastColorBackground"), 2);
}

}  // namespace
}  // namespace modes_test
