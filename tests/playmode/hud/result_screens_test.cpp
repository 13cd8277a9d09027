// What a won or lost level writes and shows.
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/preferences.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/level_document.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/training_list.hpp"
#include "game/online/level_cloud.hpp"
#include "hud_fixture.hpp"

namespace playmode_test {
namespace {

using game::WinScreen;

class ResultScreens : public HudFixture {
  protected:
    // One's own level is offered for publishing once the catalogue says it is not listed yet.
    ResultScreens() { game::LevelCloud::catalogueRead = true; }
    // The flag is static, so it is put back for the tests that follow.
    ~ResultScreens() override { game::LevelCloud::catalogueRead = false; }
    /// Wins the running level with these counts, as play mode reports them.
    void WinWith(float time, int jumps, int groundJumps) {
        // Calls the screen directly and not through OnGameOver, so a test can choose its counts.
        // Init comes first, then the panels for the kind of level, then the screen is shown.
        Win().Init(time, jumps, groundJumps, LevelBuilder::onlineLevel);
        Win().SetPanels(LevelBuilder::onlineLevel);
        Win().Show();
    }
    // Records are read from LevelBuilder's static level, which stays across scene loads; the
    // fixture's `level` keeps the values it had before Play().
    game::Results& Records() { return LevelBuilder::_LevelForBuild.results; }
    static fs::path LevelFile(const std::string& name) {
        return engine::paths::DataFolder() / game::SaveManager::myLevelFilesFolder / (name + ".json");
    }
};

TEST(TimeFormat, MinutesSecondsMilliseconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Minutes run past 59 with no hours, so 6000 s is 100:00:000. Milliseconds are rounded and not
    // cut: 2.3f is stored slightly below 2.3 and would otherwise end in 299, and 59.9999 s rounds
    // up to 60.000 s and carries into the minutes.
    for (Case c : {Case{75.25f, "01:15:250"}, Case{0, "00:00:000"}, Case{9.5f, "00:09:500"},
                   Case{3599.5f, "59:59:500"}, Case{6000, "100:00:000"}, Case{12.483f, "00:12:483"},
                   Case{2.3f, "00:02:300"}, Case{59.9999f, "01:00:000"}}) {
        EXPECT_EQ(WinScreen::TimeFormat(c.seconds), c.text);
    }
}

// With no earlier best, the time, the jumps and the ground jumps are all records. The highlight
// colour wraps the new value, and the number after the slash is already the updated best.
TEST_F(ResultScreens, FirstWinSetsEveryRecordAndHighlightsThem) {
    Play();  // a new level: no records
    WinWith(12.5f, 7, 4);
    EXPECT_TRUE(Shown(Win()._newTimeRecord));
    EXPECT_TRUE(Shown(Win()._newJumpRecord));
    EXPECT_EQ(Win()._timeText->text, "<color=#F6BF31>00:12:500</color>");
    EXPECT_EQ(Win()._bestTimeText->text, "-") << "no earlier best: not a time of nought";
    EXPECT_EQ(Win()._jumpsText->text, "<color=#F6BF31>7</color> /  7");
    EXPECT_EQ(Win()._groundJumpText->text, "<color=#F6BF31>4</color> / 4");
    EXPECT_EQ(Records().TimeBestScore, 12.5f);
    EXPECT_EQ(Records().JumpBestScore, 7);
    EXPECT_EQ(Records().JumpLandBestScore, 4);
    EXPECT_EQ(Win()._levelName->text, "Clock Tower");
    EXPECT_TRUE(Win()._levelName->plain) << "a player's name is never markup";
    EXPECT_EQ(Win()._difficultyText->text, "Medium<color=#26D9E1> level</color>") << "too few tries: 20 %";
    EXPECT_EQ(Win()._levelName->color, game::DifficultyColors::Evaulate(20));
}

// A record has to be strictly lower: 10.0 against 10.0 and 5 against 5 are none, while 2 ground
// jumps against 3 are. The jump badge follows the total jumps and stays hidden although the ground
// record falls. Without a record the highlight moves to the best value.
TEST_F(ResultScreens, EqualIsNoRecordAndTheOldBestIsHighlighted) {
    level.results.TimeBestScore = 10.0f;
    level.results.JumpBestScore = 5;
    level.results.JumpLandBestScore = 3;
    Play();
    WinWith(10.0f, 5, 2);
    EXPECT_FALSE(Shown(Win()._newTimeRecord));
    EXPECT_FALSE(Shown(Win()._newJumpRecord));
    EXPECT_EQ(Win()._timeText->text, "00:10:000");
    EXPECT_EQ(Win()._bestTimeText->text, "<color=#F6BF31>00:10:000</color>");
    EXPECT_EQ(Win()._jumpsText->text, "5 /<color=#F6BF31> 5</color>");
    EXPECT_EQ(Win()._groundJumpText->text, "<color=#F6BF31>2</color> / 2") << "ground jumps: a record";
    EXPECT_EQ(Records().JumpLandBestScore, 2);
}

// 20.0 s beats 30.0 s while 9 jumps lose to 2, so the saved level must mix the new time with the
// old jump best. The three level names differ, so a file from one round cannot satisfy the check
// of the next.
TEST_F(ResultScreens, RecordsLandInTheLevelFileOnlyForOwnLevels) {
    struct Case {
        const char* name;
        void (*mode)();
        const char* progressKey;  // the preference a win sets, or none
    };
    const Case cases[] = {
        {"Own", [] { LevelBuilder::SetLocalLevel(); }, nullptr},
        {"Lesson", [] { LevelBuilder::SetTrainingLevel(); }, "trainingLesson"},
        {"Chapter", [] { LevelBuilder::SetStoryLevel(false); }, "storyonline_mapChapter (by Ana)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level = game::Level(c.name, "Ana");
        level.results.TimeBestScore = 30.0f;
        level.results.JumpBestScore = 2;
        level.results.JumpLandBestScore = 1;
        c.mode();
        Play();
        WinWith(20.0f, 9, 9);  // a better time only
        // A null key marks the own level: it is saved to a file, where the others set a preference
        // to 1. The key is a prefix followed by the level's name, as in "training" and "Lesson".
        const bool own = c.progressKey == nullptr;
        ASSERT_EQ(fs::exists(LevelFile(c.name)), own);
        if (own) {
            const game::Level saved = game::SaveManager::LoadLevel(c.name);
            EXPECT_EQ(saved.results.TimeBestScore, 20.0f);
            EXPECT_EQ(saved.results.JumpBestScore, 2);
        } else {
            EXPECT_EQ(engine::Preferences::Shared().GetInt(c.progressKey), 1);
        }
        // Own levels offer the editor; training and story levels do not.
        EXPECT_EQ(Shown(Win().editLevel), own);
    }
}

// The restart reloads from _LevelForBuild, where the first win left 20.0 s, 6 jumps and 3 ground
// jumps. Against these 25.0 s is no record and 5 jumps are one. Going through Play() again would
// put the empty results of `level` back.
TEST_F(ResultScreens, AReplayComparesWithTheRecordsJustSet) {
    Play();
    WinWith(20.0f, 6, 3);
    Hud().OnRestartButtonClick();
    Frames(2);
    WinWith(25.0f, 5, 3);
    EXPECT_FALSE(Shown(Win()._newTimeRecord));
    EXPECT_TRUE(Shown(Win()._newJumpRecord));
    EXPECT_EQ(Records().TimeBestScore, 20.0f);
    EXPECT_EQ(game::RetryCounter::retries, 0) << "a win resets the retries";
}

TEST_F(ResultScreens, TrainingOffersItsNextLevelAndTheLastOneKeepsItsExit) {
    // Names and documents are paired by index, and trainingLevelID is that index: it becomes 1 for
    // Second.
    auto& list = world.CreateObject("Training").Add<game::TrainingList>();
    list.levelsName = {"First", "Second"};
    list.levelsData = {game::level_document::Write(game::Level("First", "")),
                       game::level_document::Write(game::Level("Second", ""))};
    LevelBuilder::SetTrainingLevel();
    level = game::Level("First", "");
    Play();
    PlaymodeManager::OnGameOver(true);
    ASSERT_TRUE(Shown(Win()._nextTrainingButton));
    EXPECT_FALSE(Shown(Win().exit)) << "the way on is the next level";
    Win()._nextTrainingButton->onClick.Raise();
    Frames(2);
    EXPECT_EQ(LevelBuilder::_LevelForBuild.MetaData.LevelName, "Second");
    EXPECT_EQ(LevelBuilder::trainingLevelID, 1);
    EXPECT_TRUE(LevelBuilder::trainingLevel);
    EXPECT_EQ(game::LastMenuHandler::prevMenu1, game::LastMenuHandler::PrevMenu::playTraining);

    PlaymodeManager::OnGameOver(true);  // the last one
    EXPECT_FALSE(Shown(Win()._nextTrainingButton));
    EXPECT_TRUE(Shown(Win().exit));
}

TEST_F(ResultScreens, LeavingAFiniteStoryLevelRecordsTheMenuToReopen) {
    LevelBuilder::SetStoryLevel(false);
    Play();
    Hud().OnExitButtonClick();
    EXPECT_EQ(game::LastMenuHandler::prevMenu1, game::LastMenuHandler::PrevMenu::mainMenu);
}

// The cover is checked before a frame runs, because the frame after the click swaps the scene for
// the menu.
TEST_F(ResultScreens, WinExitGoesThroughTheHud) {
    Play();
    game::RetryCounter::retries = 2;
    EXPECT_FALSE(Shown(world.Find("ExitLoading")));
    PlaymodeManager::OnGameOver(true);
    ASSERT_TRUE(Shown(Win().exit));
    Win().exit->onClick.Raise();
    EXPECT_TRUE(Shown(world.Find("ExitLoading"))) << "the level is covered while the menu loads";
    Frames(1);
    EXPECT_EQ(world.SceneIndex(), game::scene_index::kMenu);
}

// 30 wins in 300 plays are 10 %, and 2 earlier retries make this the third try. The expected band
// comes from the Evaulate overload that writes the name through its second argument and returns
// the colour.
TEST_F(ResultScreens, FailScreenShowsTheTryAndTheBand) {
    level.results = {.plays = 300, .wins = 30, .fails = 270};  // 10 %: hard
    Play();
    game::RetryCounter::retries = 2;
    PlaymodeManager::OnGameOver(false);
    game::FailScreen& fail = Fail();
    EXPECT_EQ(fail._retriesText->text, "3");
    EXPECT_EQ(fail._levelName->text, "Clock Tower");
    std::string band;
    const engine::Color colour = game::DifficultyColors::Evaulate(10, band);
    EXPECT_EQ(fail._difficultyText->text, band + "<color=#26D9E1> level</color>");
    EXPECT_EQ(fail._levelName->color, colour);
    EXPECT_EQ(fail._difficultyText->color, colour);
    EXPECT_TRUE(Shown(fail.editLevel));
}

TEST_F(ResultScreens, PanelsFollowTheKindOfLevel) {
    struct Case {
        const char* name;
        void (*mode)();
        bool online, edit;
    };
    const Case cases[] = {
        {"own", [] { LevelBuilder::SetLocalLevel(); }, false, true},
        {"training", [] { LevelBuilder::SetTrainingLevel(); }, false, false},
        {"story", [] { LevelBuilder::SetStoryLevel(false); }, true, false},
        {"online", [] { LevelBuilder::SetOnlineLevel(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.mode();
        Play();
        Fail().SetPanels(c.online);
        Fail().Show();
        EXPECT_EQ(Shown(Fail().editLevel), c.edit);
        EXPECT_EQ(Shown(Fail().postLevel), c.edit) << "only one's own level is published";
        EXPECT_EQ(Shown(Fail().shareButton), c.online);
        // The win screen gets its flag from LevelBuilder::onlineLevel and not from the table, so
        // the mode setters are checked too: a story level has to share like an online one.
        WinWith(1.0f, 1, 1);
        EXPECT_EQ(Shown(Win().editLevel), c.edit);
        EXPECT_EQ(Shown(Win().postLevel), c.edit);
        EXPECT_EQ(Shown(Win().shareButton), c.online);
        EXPECT_TRUE(Shown(Win().exit)) << "without a next level the exit stays";
    }
}

TEST_F(ResultScreens, SharingAResultSaysWhetherItWasAWinOrALoss) {
    std::vector<std::string> sent;
    // The sink holds a reference to the local `sent`, so an empty one replaces it once the clicks
    // are done.
    game::analytics::SetSink([&](std::string_view name) { sent.emplace_back(name); });
    LevelBuilder::SetOnlineLevel();
    Play();
    PlaymodeManager::OnGameOver(false);
    ASSERT_TRUE(Shown(Fail().shareButton));
    Fail().shareButton->Get<engine::ui::Button>()->onClick.Raise();
    Hud().OnRestartButtonClick();
    Frames(2);
    PlaymodeManager::OnGameOver(true);
    ASSERT_TRUE(Shown(Win().shareButton));
    Win().shareButton->Get<engine::ui::Button>()->onClick.Raise();
    game::analytics::SetSink({});
    // Searching backwards from position 0 matches the prefix alone. Other events sent along the
    // way are dropped, and the order left is loss, then win.
    std::erase_if(sent, [](const std::string& name) { return name.rfind("ShareInGame", 0) != 0; });
    EXPECT_EQ(sent, (std::vector<std::string>{"ShareInGameLoss", "ShareInGameWin"}));
}

// Needs the catalogue flag set by ResultScreens, or the button would not be offered. The click
// shows the notice at once, with no frame run between.
TEST_F(ResultScreens, PublishingAnOwnLevelWithoutAnAccountAsksToSignIn) {
    Play();
    PlaymodeManager::OnGameOver(true);
    ASSERT_TRUE(Shown(Win().postLevel));
    Win().postLevel->onClick.Raise();
    engine::Object* notice = world.Find("SignInToPublish");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveSelf());
}

}  // namespace
}  // namespace playmode_test
