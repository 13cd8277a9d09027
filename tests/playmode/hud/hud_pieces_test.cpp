// The training hint and the win-condition markers.
#include "game/playmode/hud/need_to_win_checker.hpp"
#include "game/playmode/hud/training_texts.hpp"
#include "hud_fixture.hpp"

namespace playmode_test {
namespace {

class HudPieces : public HudFixture {
  protected:
    // Looks the hint up anew at each call, and has to find it on an inactive object too: the tests
    // read it after it has hidden.
    TrainingTexts& Hint() { return *world.FindComponent<TrainingTexts>(); }
    engine::Object& HintObject() { return Hint().GetObject(); }
    // Down and up go in on separate frames, so the press is held for a frame before the release.
    void Release() {
        world.GetSystem<engine::Input>()->Queue({engine::RawPointer::Kind::Down, 0, {270, 600}});
        Frames(1);
        world.GetSystem<engine::Input>()->Queue({engine::RawPointer::Kind::Up, 0, {270, 600}});
        Frames(1);
    }
};

// Level id 1 picks the second text. Pausing stops game time, yet 0.75 s leaves the alpha near one
// half, and 0.8 s more, 1.55 s in all, has hidden the object.
TEST_F(HudPieces, TrainingHintFadesInRealTimeAfterTheFirstRelease) {
    LevelBuilder::SetTrainingLevel();
    LevelBuilder::trainingLevelID = 1;
    Play();
    EXPECT_TRUE(HintObject().ActiveSelf());
    EXPECT_EQ(Hint().text->text, Hint().texts[1]);
    Hud().OnPauseButtonCLick();  // the fade goes on while paused
    Release();
    Seconds(0.75f);
    ASSERT_TRUE(HintObject().ActiveSelf());
    EXPECT_NEAR(Hint().text->color.a, 0.5f, 0.05f);
    Seconds(0.8f);
    EXPECT_FALSE(HintObject().ActiveSelf());
}

TEST_F(HudPieces, OtherLevelsHaveNoHint) {
    struct Case {
        const char* name;
        void (*mode)();
    };
    // Id 99 is past the last hint text, and a training level without a text must behave like one's
    // own level.
    const Case cases[] = {
        {"own", [] { LevelBuilder::SetLocalLevel(); }},
        {"training past the hints",
         [] {
             LevelBuilder::SetTrainingLevel();
             LevelBuilder::trainingLevelID = 99;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.mode();
        Play();
        EXPECT_FALSE(HintObject().ActiveSelf());
    }
}

TEST_F(HudPieces, MarkersKeepOnlyTheKindsTheLevelNeeds) {
    level.StructInfo.WinCondition = {game::BlockType::violetAura, game::BlockType::violetAura};
    Play();
    // A marker of a kind the level does not list hides for good when the hint first shows.
    engine::Object& extra = world.CreateObject("extra", Hud().winConditionText->FindChild("kinds"));
    extra.Add<NeedToWinChecker>()._blockType = game::BlockType::defaultBlock;
    PlaymodeManager::NeedToWin[game::BlockType::violetAura] = 0;  // all gone: the marker stays
    PlaymodeUIManager::ShowWinConditionText();
    std::vector<NeedToWinChecker*> markers;
    // The collection includes inactive children: the two markers are the shared violet one and the
    // hidden extra.
    Hud().winConditionText->CollectInChildren(markers);
    ASSERT_EQ(markers.size(), 2u) << "a kind listed twice has one marker";
    for (NeedToWinChecker* marker : markers) {
        EXPECT_EQ(marker->GetObject().ActiveSelf(), marker->_blockType == game::BlockType::violetAura);
    }
    Seconds(1.1f);
    // A second showing must not bring the extra marker back.
    PlaymodeUIManager::ShowWinConditionText();
    EXPECT_FALSE(extra.ActiveSelf());
}

}  // namespace
}  // namespace playmode_test
