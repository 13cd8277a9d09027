// The menu remembers where a level was started and reopens that screen.
#include "game/menus/last_menu_handler.hpp"

#include "menu_world.hpp"

namespace menus_test {
namespace {

using Menu = game::LastMenuHandler::PrevMenu;
using game::LastMenuHandler;

// Drives LastMenuHandler in a bare engine. One test builds a handler with its own rows and checks
// which objects Load switches on, another moves between a menu and a play scene to see when a
// recorded value becomes readable, and the last pins two names and a number. prevMenu1 is static
// and outlives handlers and scenes, so the fixture puts it back to no before each test.
class LastMenuTest : public MenuWorld {};

TEST_F(LastMenuTest, LoadShowsTheFirstMatchingRowOnly) {
    struct Row {
        Menu menu;
        int object;
        bool hideStory;
    };
    struct Case {
        const char* name;
        Menu recorded;
        std::vector<Row> rows;
        std::vector<bool> shown;  // objects 0..2
        bool storyShown;
    };
    // The second case records playTraining: row 0 does not match, row 1 shows object 1 and leaves
    // the story up, and row 2, which would hide the story, is passed over.
    const Case cases[] = {
        {"first launch uses the row for no",
         Menu::no,
         {{Menu::playTraining, 0, true}, {Menu::no, 1, true}},
         {false, true, false},
         false},
        {"a later row of the same value is never used",
         Menu::playTraining,
         {{Menu::playOnline, 0, true}, {Menu::playTraining, 1, false}, {Menu::playTraining, 2, true}},
         {false, true, false},
         true},
        {"no matching row changes nothing",
         Menu::playStory,
         {{Menu::playTraining, 0, true}},
         {false, false, false},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object* objects[3];
        for (auto*& o : objects) {
            o = &engine.CreateObject("screen");
            // All three start hidden, so an object found active afterwards was shown by Load.
            o->SetActive(false);
        }
        engine::Object& story = engine.CreateObject("story");
        LastMenuHandler::prevMenu1 = c.recorded;
        auto& handler = engine.CreateObject("handler").Add<LastMenuHandler>();
        handler.startStoryScreen = story;
        for (const Row& row : c.rows) {
            handler.menuScreens.push_back({row.menu, {*objects[row.object]}, row.hideStory});
        }
        LastMenuHandler::Load();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[i]->ActiveSelf(), c.shown[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(story.ActiveSelf(), c.storyShown);
        // Load is static and is told no handler, so each case clears its own handler and screens
        // before the next one builds new ones.
        for (auto* o : objects) engine.Destroy(*o);
        engine.Destroy(story);
        engine.Destroy(handler.GetObject());
        Frames();
    }
}

TEST_F(LastMenuTest, PlayModeSeesTheValueTheMenuHadUntilTheMenuOpensAgain) {
    engine.RegisterScene(2, "Menu",
                         [](engine::Engine& e) { e.CreateObject("handler").Add<LastMenuHandler>(); });
    engine.RegisterScene(3, "Playmode", [](engine::Engine&) {});
    engine.LoadScene(2);
    Frames();
    LastMenuHandler::SaveMenu(Menu::playTraining);
    EXPECT_EQ(LastMenuHandler::GetPrevMenu(), Menu::playTraining);

    engine.LoadScene(3);
    Frames();
    EXPECT_EQ(LastMenuHandler::GetPrevMenu(), Menu::playTraining) << "readable after the menu has gone";
    // The two reads part here: prevMenu1 takes playStory at once, while GetPrevMenu still answers
    // playTraining, the level being played. Loading scene 2 again brings them together.
    LastMenuHandler::SaveMenu(Menu::playStory);  // the win screen's next story level
    EXPECT_EQ(LastMenuHandler::prevMenu1, Menu::playStory);
    EXPECT_EQ(LastMenuHandler::GetPrevMenu(), Menu::playTraining);

    engine.LoadScene(2);
    Frames();
    EXPECT_EQ(LastMenuHandler::GetPrevMenu(), Menu::playStory);
}

TEST(LastMenuNames, EveryValueHasItsName) {
    EXPECT_EQ(LastMenuHandler::Name(Menu::playChallengle), "playChallengle");
    EXPECT_EQ(LastMenuHandler::Name(Menu::playLevelOf7Day), "playLevelOf7Day");
    // Pins the number as well as the name, so a value inserted ahead of this one fails here.
    EXPECT_EQ(static_cast<int>(Menu::playLevelOf7Day), 11);
}

}  // namespace
}  // namespace menus_test
