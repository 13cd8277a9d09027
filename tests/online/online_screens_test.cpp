// The world screen, the level list and the information screen over the starter world, as a
// player sees and presses them.
#include <gtest/gtest.h>

#include "content/online/online_screens.hpp"
#include "content/ui/kit.hpp"
#include "engine/device/paths.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/online_hooks.hpp"
#include "game/online/story_mode_list.hpp"
#include "services/client/connect.hpp"
#include "support/harness.hpp"

namespace {

// Filled anew whenever the "Menu" scene is built, so these are usable only after a launch and
// refer to the screens of the latest one.
content::online::OnlineScreens g_screens;
engine::Handle<game::StoryScreen> g_story;

// The starter world in the launch's data folder, its answers delivered at the start of each frame.
class StarterWorld : public engine::System {
  public:
    explicit StarterWorld(services::ServiceFaults faults) {
        services::Error error;
        client_ = services::Connect(
            {"", engine::paths::DataFolder().string(), BOPVEX_WORLD_SEED_DIR, "", faults}, queue_, &error);
        game::LevelCloud::SetStore(client_.get());
    }
    ~StarterWorld() override {
        // LevelCloud holds a bare pointer to the client, so it lets go before the client is
        // destroyed. Answers still queued are then run off while the queue exists.
        game::LevelCloud::SetStore(nullptr);
        client_.reset();
        while (queue_.Pump() > 0) {
        }
    }
    void OnInput(engine::Engine&) override { queue_.Pump(); }

  private:
    // Declared before the client, which is given a reference to it: members are destroyed in
    // reverse order, so the queue outlives its user.
    services::MainThreadQueue queue_;
    std::unique_ptr<services::WorldClient> client_;
};

support::LaunchOptions Menu(services::ServiceFaults faults = {}) {
    return {.configure =
                [](engine::Engine& engine) {
                    // The order matters: the reset comes before the system that sets the store,
                    // and the store is in place before the scene adds the managers that read from
                    // it.
                    game::LevelCloud::ResetForTests();
                    // The lambda captures nothing, so it gets the faults from the running harness,
                    // which received them through the options below.
                    engine.AddSystem<StarterWorld>(support::Harness::Current()->Faults());
                    engine.RegisterScene(2, "Menu", [](engine::Engine& e) {
                        content::online::AddOnlineManagers(e);
                        g_screens = content::online::BuildOnlineScreens(e);
                        g_story = content::online::BuildStoryScreen(e);
                    });
                    engine.RegisterScene(3, "Playmode", [](engine::Engine&) {});
                    engine.LoadScene(2);
                },
            .faults = faults};
}

// The default argument is evaluated at each call, so it names the list screen of the current
// launch and not the one from program start.
content::kit::List* ListView(const engine::Handle<game::OnlineLevelListScreen>& screen = g_screens.list) {
    return screen->GetObject().GetInChildren<content::kit::List>();
}

TEST(OnlineScreens, BrowseALevelAndOpenItsInformation) {
    support::Harness game(Menu());
    // The catalogue arrives some frames after the launch; the count on the world screen is checked
    // only once there are levels to count.
    ASSERT_TRUE(
        game.WaitUntil([] { return !game::LevelCloud::onlineMapNames().empty(); }, 600, "the catalogue"));
    g_screens.world->Show();
    game.Frames(2);
    EXPECT_EQ(g_screens.world->mediumLevelsCountLabel->text, "2");
    game.Screenshot("world");

    game.Press("Medium");
    ASSERT_TRUE(game.WaitUntil([] { return ListView()->Current() == content::kit::List::State::Ready; }, 120,
                               "the medium list"));
    EXPECT_EQ(g_screens.list->filtered.size(), 2u);
    game.Frames(2);
    game.Screenshot("medium list");

    game.Press("First Hop");
    ASSERT_TRUE(game.WaitUntil([] { return g_screens.info->IsActive(); }, 300, "the information screen"));
    EXPECT_TRUE(game::LevelBuilder::onlineLevel);
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, "First Hop");
    game.Frames(2);
    game.Screenshot("information");
    EXPECT_NE(game.Engine().Find("votes panel"), nullptr) << "a shared level takes votes";
    EXPECT_EQ(game.Engine().Find("Publish level"), nullptr) << "and is published already";
    game.Press("Close info");
    EXPECT_FALSE(g_screens.info->IsActive());

    // Typing in the filter fields lists again; a name nothing matches empties the list.
    auto* filter = g_screens.list->GetObject().Get<game::NameFilter>();
    // The filter ignores case: "HOP" finds "First Hop" and drops the other medium level.
    filter->inputField->SetValue("HOP");
    EXPECT_EQ(g_screens.list->filtered, (std::vector<std::string>{"online_mapFirst Hop (by Bopvex)"}));
    // The name filter still holds "HOP", so both fields apply together. First Hop passes the name
    // but its creator is Bopvex, which leaves nothing.
    filter->inputCreatorField->SetValue("someone");
    EXPECT_EQ(ListView()->Current(), content::kit::List::State::Empty);
}

TEST(OnlineScreens, AListWithoutTheCatalogueShowsItFailed) {
    services::ServiceFaults down;
    down.always_fail = true;
    support::Harness game(Menu(down));
    // The catalogue and the challenges are separate reads with a failure flag each. Both must have
    // failed before the loop, or one of the lists could still be loading.
    ASSERT_TRUE(game.WaitUntil(
        [] { return game::LevelCloud::catalogueReadFailed && game::LevelCloud::challengesReadFailed; }, 600,
        "failed reads"));
    for (const auto& screen : {g_screens.list, g_screens.challenges}) {
        screen->Show();
        game.Frames(2);
        EXPECT_EQ(ListView(screen)->Current(), content::kit::List::State::Failed) << screen->GetObject().name;
        game.Screenshot(screen->GetObject().name);
        screen->Hide();
    }
}

TEST(OnlineScreens, TheChallengeListOpenedBeforeItsReadFillsWhenItArrives) {
    // The 400 ms delay holds the answers back long enough for the two frames below to find the
    // list still loading.
    support::Harness game(Menu({.delay = std::chrono::milliseconds(400)}));
    g_screens.challenges->Show();
    game.Frames(2);
    EXPECT_EQ(ListView(g_screens.challenges)->Current(), content::kit::List::State::Loading);
    // The screen is not shown a second time: the open list has to move from Loading to Ready by
    // itself.
    ASSERT_TRUE(game.WaitUntil(
        [] { return ListView(g_screens.challenges)->Current() == content::kit::List::State::Ready; }, 600,
        "the challenges"));
    EXPECT_EQ(g_screens.challenges->filtered, (std::vector<std::string>{"online_mapFirst Hop (by Bopvex)"}));
}

TEST(OnlineScreens, TheStoryListsTheNextLevelAndPlaysIt) {
    support::Harness game(Menu());
    // The story holds two levels, so the single button checked below comes from the player's
    // progress and not from a short list.
    ASSERT_TRUE(
        game.WaitUntil([] { return game::StoryModeList::getLevelList().size() == 2; }, 600, "the story"));
    g_story->Show();
    game.Frames(2);
    EXPECT_EQ(g_story->buttons.size(), 1u);  // nothing won yet: the first level only
    game.Screenshot("story");
    game.Press("First Hop");
    ASSERT_TRUE(game.WaitForScene(3));
    // Play mode is empty here, so the choice of level is read from LevelBuilder, where pressing
    // the button left it.
    EXPECT_TRUE(game::LevelBuilder::storyLevel);
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.LevelName, "First Hop");
}

}  // namespace
