// The registration scene by touch: a guest goes on to the menu through the login service.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/scene/engine.hpp"
#include "support/game_launch.hpp"

namespace {

// The scene is loaded directly from the menu, so reaching Menu a second time has to come from the
// guest's own presses.
TEST(RegistrationJourney, AGuestPlaysOnAndIsReportedAsOne) {
    support::Harness game(support::Game({}));
    ASSERT_TRUE(support::ReachMenu(game));
    game.Engine().LoadScene("Registration");
    ASSERT_TRUE(game.WaitForScene("Registration"));
    game.Frames(5);
    ASSERT_TRUE(game.Press("Guest"));
    game.Frames(2);
    game.Screenshot("guest choice");
    ASSERT_TRUE(game.Press("GuestPlay"));
    ASSERT_TRUE(game.WaitForScene("Menu"));

    // The log is read only after the menu is back, when the login has been reported. A file that
    // could not be opened gives no text, so both searches below fail.
    std::ifstream file(game.DataFolder() / "analytics_game.jsonl");
    std::stringstream events;
    events << file.rdbuf();
    EXPECT_NE(events.str().find("OnLoginSuccess from Silent"), std::string::npos);
    EXPECT_NE(events.str().find("User plays as a Guest."), std::string::npos);
}

}  // namespace
