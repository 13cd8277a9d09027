// The main menu's controller and its press-feel button.
#include "game/menus/main_menu_manager.hpp"

#include "game/menus/menu_button.hpp"
#include "menu_world.hpp"

namespace menus_test {
namespace {

using game::MenuButton;

// Tests two separate pieces, each with a fixture that wires it by hand. The button is driven by
// calling its pointer handlers and running frames, with clicks counting what onClick sends; the
// menu is driven by queued Back keys and direct calls, and judged by which of its screens are
// active. Both depend on frames being run, since the press animation and the key are handled there
// and not in the calls.
class MenuButtonTest : public MenuWorld {
  protected:
    MenuButtonTest() {
        engine::Object& o = engine.CreateObject("button");
        image = &o.Add<engine::ui::Image>();
        button = &o.Add<MenuButton>();
        // The first sprite is the resting look and the other two belong to the press, so showing
        // idle again means the press has ended.
        button->buttonSprites = {{"idle"}, {"press 1"}, {"press 2"}};
        button->onClick.SubscribeForever([this] { ++clicks; });
        Frames();
    }
    void Down() { button->OnPointerDown({}); }
    void Release() {
        // Up comes before click, and both arrive while the animation may still be running.
        button->OnPointerUp({});
        button->OnPointerClick({});
    }
    MenuButton* button;
    engine::ui::Image* image;
    int clicks = 0;
};

TEST_F(MenuButtonTest, ATapFiresOnlyAfterTheWholePress) {
    Down();
    EXPECT_EQ(image->sprite.asset, "press 1");
    Release();
    // The tap is released at once, yet at 0.25 s nothing has fired; the next 0.1 s crosses the 300
    // ms mark. The half second after that shows the click does not repeat.
    Seconds(0.25f);
    EXPECT_EQ(clicks, 0) << "three frames take 300 ms";
    EXPECT_EQ(image->sprite.asset, "press 2");
    Seconds(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->sprite.asset, "idle");
    Seconds(0.5f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuButtonTest, AHeldFingerFiresOnRelease) {
    Down();
    Seconds(1.0f);
    EXPECT_EQ(clicks, 0);
    Release();
    // The animation ended during the held second, so two frames are enough here, not another 300
    // ms.
    Frames(2);
    EXPECT_EQ(clicks, 1);
}

class MainMenuTest : public MenuWorld {
  protected:
    MainMenuTest() {
        menu = &engine.CreateObject("menu").Add<game::MainMenuManager>();
        engine::Object& exit = engine.CreateObject("exit");
        // Hidden from the start, so ExitShown can only become true through the Back key.
        exit.SetActive(false);
        menu->exitFrame = exit.Add<game::Screen>();
        engine::Object& load = engine.CreateObject("load");
        load.SetActive(false);
        menu->_loadScreen = load.Add<game::Screen>();
        menu->_loadText = load.Add<engine::ui::Text>();
        Frames();
    }
    void Back() {
        input.QueueKey(engine::Key::Back);
        Frames();
    }
    [[nodiscard]] bool ExitShown() const { return menu->exitFrame->GetObject().ActiveSelf(); }
    game::MainMenuManager* menu;
};

TEST_F(MainMenuTest, BackKeyAsksOnceBeforeLeaving) {
    Back();
    EXPECT_TRUE(ExitShown());
    Back();
    EXPECT_TRUE(ExitShown()) << "a second press does nothing more";
    menu->CloseExitFrame();
    EXPECT_FALSE(ExitShown());
    Back();
    EXPECT_TRUE(ExitShown());
    // Quit only raises a request that the engine reports; the test process goes on.
    menu->Quit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(MainMenuTest, LoadScreenNamesTheLevelAndItsCreatorOnlyForPlay) {
    // ShowLoadScreen is given no level: it takes the title and creator from this static, which has
    // to be set first.
    game::LevelBuilder::_LevelForBuild = game::Level("Clock Tower", "Ada");
    const struct {
        bool forPlay;
        const char* text;
    } cases[] = {{true, "Level: Clock Tower\nCreator: Ada\nLoading..."},
                 {false, "Constructor\nLevel: Clock Tower\nLoading..."}};
    for (const auto& c : cases) {
        game::MainMenuManager::ShowLoadScreen(c.forPlay);
        EXPECT_EQ(menu->_loadText->text, c.text);
        EXPECT_TRUE(menu->_loadScreen->IsActive());
    }
}

}  // namespace
}  // namespace menus_test
