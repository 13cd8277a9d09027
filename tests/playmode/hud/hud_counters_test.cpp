// What the HUD writes while a level runs: counters, the countdown, power-up icons, the hint and
// the tap test.
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/standing_state.hpp"
#include "hud_fixture.hpp"

namespace playmode_test {
namespace {

using game::Bonuses;

// SetUp starts a level, so every test begins with the HUD already running. A test that needs
// another level edits it and calls Play() again.
class HudCounters : public HudFixture {
  protected:
    void SetUp() override { Play(); }
    // Counts icons that are switched on, whether charged or spent.
    static int ShownCount(const std::vector<engine::Handle<engine::ui::Image>>& icons) {
        int n = 0;
        for (const auto& icon : icons) n += icon->GetObject().ActiveSelf() ? 1 : 0;
        return n;
    }
    // Compares the picture only: the first sprite of the set is the charged one. A hidden icon can
    // be charged too, so visibility needs its own check.
    static bool Charged(const engine::Handle<engine::ui::Image>& icon, const game::BonusSprites& sprites) {
        return icon->sprite.asset == sprites[0].asset;
    }
};

TEST_F(HudCounters, LimitTextsShowTheLimitThenTheCount) {
    PlaymodeUIManager::SetAllJumpsLimitText(3);
    PlaymodeUIManager::SetGroundJumpsLimitText(2);
    PlaymodeUIManager::SetScore(7);
    // The number given to the setter comes after the slash; the 12 and the 8 are the level's own
    // limits.
    EXPECT_EQ(Hud().allJumpsLimitText->text, "12/3");
    EXPECT_EQ(Hud().groundJumpsLimitText->text, "8/2");
    EXPECT_EQ(Hud().scoreText->text, "7");
    // Play mode starts with three extra lives; a pickup's life shows at once.
    ASSERT_EQ(Hud().extraLifeTexts.size(), 1u);
    EXPECT_EQ(Hud().extraLifeTexts[0]->text, "3 x");
    // No frame is run before the check, so the setter itself has to update the text.
    PlaymodeManager::Lifes(PlaymodeManager::Lifes() + 1);
    EXPECT_EQ(Hud().extraLifeTexts[0]->text, "4 x");
}

TEST_F(HudCounters, TheLastTenSecondsBlinkRedOnEvenNumbers) {
    // Read before the first case paints over it, as this is the colour the odd numbers must return
    // to.
    const engine::Color own = Hud().timeLimitColor;
    const engine::Color red{1, 0, 0, 1};
    const engine::Color marked{0, 1, 0, 1};
    struct Case {
        float left;
        const char* text;
        engine::Color colour;
    };
    // From 10 down, even numbers are red and the rest take the text's own colour; 9.5 is not even,
    // so it does too. At 11 and 12 the marker colour must survive, which shows that the colour was
    // not written at all.
    for (Case c : {Case{12, "12", marked}, Case{11, "11", marked}, Case{10, "10", red}, Case{9, "9", own},
                   Case{8, "8", red}, Case{0, "0", red}, Case{9.5f, "9.5", own}}) {
        SCOPED_TRACE(c.text);
        // Painted again for each case, so that a colour left by the case before cannot pass for a
        // result.
        Hud().timeLimitText->color = marked;  // above 11 the colour is left alone
        PlaymodeUIManager::SetTimeLimitText(c.left);
        EXPECT_EQ(Hud().timeLimitText->text, c.text);
        EXPECT_EQ(Hud().timeLimitText->color, c.colour);
    }
}

TEST_F(HudCounters, RowIconsShowUseAndRecharge) {
    PlaymodeUIManager& hud = Hud();
    ASSERT_EQ(hud.jumpBonuses.size(), 2u);
    // The number is two ahead of the icon's index: 2 lights icon 0 and 3 lights icon 1. So 9 falls
    // past the end of the row and 1 before its start, and the count stays at 2.
    PlaymodeUIManager::AddBonus(Bonuses::LightBlue, 2);  // the first stored extra jump
    EXPECT_TRUE(hud.jumpBonuses[0]->GetObject().ActiveSelf());
    PlaymodeUIManager::AddBonus(Bonuses::LightBlue, 3);
    PlaymodeUIManager::AddBonus(Bonuses::LightBlue, 9);  // beyond the row: ignored
    PlaymodeUIManager::AddBonus(Bonuses::LightBlue, 1);
    EXPECT_EQ(ShownCount(hud.jumpBonuses), 2);

    PlaymodeUIManager::UseBonus(Bonuses::LightBlue);  // the last charged one goes first
    EXPECT_TRUE(Charged(hud.jumpBonuses[0], hud.jumpBonusSprite));
    EXPECT_FALSE(Charged(hud.jumpBonuses[1], hud.jumpBonusSprite));
    // Spending runs from the right, so after this second use both icons are still shown but
    // neither is charged.
    PlaymodeUIManager::UseBonus(Bonuses::LightBlue);
    EXPECT_FALSE(Charged(hud.jumpBonuses[0], hud.jumpBonusSprite));

    PlaymodeUIManager::RechargeBonus(Bonuses::LightBlue, 1);  // only from index 1 up
    EXPECT_FALSE(Charged(hud.jumpBonuses[0], hud.jumpBonusSprite));
    EXPECT_TRUE(Charged(hud.jumpBonuses[1], hud.jumpBonusSprite));

    // Puts something in the dash row as well, so that clearing is tested on both rows at once.
    PlaymodeUIManager::AddBonus(Bonuses::Yellow, 1);
    PlaymodeUIManager::ClearBonuses();
    EXPECT_EQ(ShownCount(hud.jumpBonuses) + ShownCount(hud.dashBonuses), 0);
    EXPECT_TRUE(Charged(hud.jumpBonuses[0], hud.jumpBonusSprite)) << "cleared icons come back charged";
}

TEST_F(HudCounters, SingleIconsAndTheRageCondition) {
    PlaymodeUIManager& hud = Hud();
    // One violet aura is still required to win. Using the rage takes that requirement away and
    // ending it puts it back, so the number is followed through the whole test.
    PlaymodeManager::NeedToWin[game::BlockType::violetAura] = 1;
    PlaymodeUIManager::UseBonus(Bonuses::Purple);  // not stored: nothing
    EXPECT_EQ(PlaymodeManager::NeedToWin[game::BlockType::violetAura], 1);

    PlaymodeUIManager::AddBonus(Bonuses::Purple, 0);
    PlaymodeUIManager::UseBonus(Bonuses::Purple);
    EXPECT_FALSE(Charged(hud.rageBonus, hud.rageBonusSprites));
    EXPECT_EQ(PlaymodeManager::NeedToWin[game::BlockType::violetAura], 0) << "rage in use opens the finish";
    // Were a spent rage counted again, the requirement would drop from 0 to -1.
    PlaymodeUIManager::UseBonus(Bonuses::Purple);
    EXPECT_EQ(PlaymodeManager::NeedToWin[game::BlockType::violetAura], 0) << "used once";

    // Ending the rage both hides the icon and restores the requirement to 1.
    PlaymodeUIManager::DeactivateRage();
    EXPECT_FALSE(hud.rageBonus->GetObject().ActiveSelf());
    EXPECT_EQ(PlaymodeManager::NeedToWin[game::BlockType::violetAura], 1);

    // Anti-gravity is never recharged; the propeller is.
    PlaymodeUIManager::AddBonus(Bonuses::White, 0);
    PlaymodeUIManager::AddBonus(Bonuses::Blue, 0);
    PlaymodeUIManager::UseBonus(Bonuses::White);
    PlaymodeUIManager::UseBonus(Bonuses::Blue);
    // The same call is made for both icons, so the difference below comes from the kind of
    // power-up and not from the arguments.
    PlaymodeUIManager::RechargeBonus(Bonuses::White, 0);
    PlaymodeUIManager::RechargeBonus(Bonuses::Blue, 0);
    EXPECT_FALSE(Charged(hud.whiteGearBonus, hud.whiteGearBonusSprites));
    EXPECT_TRUE(Charged(hud.propellerBonus, hud.propellerBonusSprites));
    // Removal also resets the picture, so the next one picked up does not appear already spent.
    PlaymodeUIManager::RemoveWhiteGearBonus();
    EXPECT_FALSE(hud.whiteGearBonus->GetObject().ActiveSelf());
    EXPECT_TRUE(Charged(hud.whiteGearBonus, hud.whiteGearBonusSprites));
}

TEST_F(HudCounters, HintShowsForASecondAndIsNotRestartedWhileShowing) {
    engine::Object* hint = Hud().winConditionText.Get();
    PlaymodeUIManager::ShowWinConditionText();
    EXPECT_TRUE(hint->ActiveSelf());
    Seconds(0.5f);
    PlaymodeUIManager::ShowWinConditionText();  // touched again while it shows
    // This is 1.1 s after the first touch but only 0.6 s after the second, so a hint whose second
    // had been restarted would still be showing.
    Seconds(0.6f);
    EXPECT_FALSE(hint->ActiveSelf()) << "a second after the first touch";
    // Once hidden, the hint can be shown again; only a touch during the showing is ignored.
    PlaymodeUIManager::ShowWinConditionText();
    EXPECT_TRUE(hint->ActiveSelf());
}

TEST_F(HudCounters, InvincibilitySecondsPulseOnlyNearTheEnd) {
    PlaymodeUIManager::ActivateInvicibilityTimeLeftText(10);
    engine::ui::Text& text = *Hud().invicibilityTimeLeftText.Get();
    auto& rect = *text.GetObject().Get<engine::ui::RectTransform>();
    EXPECT_TRUE(text.GetObject().ActiveSelf());
    // At 5 the number changes without any pulse, so the scale must still be 1 a quarter of a
    // second later.
    PlaymodeUIManager::SetInvicibilityTimeLeftText(5);
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(rect.scale, 1.0f);
    EXPECT_EQ(text.text, "5");
    // At 3 the text swells to 1.5 times its size in about a quarter of a second and is back to 1
    // by 0.55 s, the sum of the two waits.
    PlaymodeUIManager::SetInvicibilityTimeLeftText(3);
    Seconds(0.25f);
    EXPECT_NEAR(rect.scale, 1.5f, 0.05f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(rect.scale, 1.0f);
    PlaymodeUIManager::DeactivateInvicibilityTimeLeftText();
    EXPECT_FALSE(text.GetObject().ActiveSelf());
}

TEST_F(HudCounters, TapsOnTheHudDoNotReachTheRobot) {
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    Frames(1);  // laid out
    // The pause button's centre in window pixels (the window is half the reference size).
    const engine::Vec2 onPause = camera->ScreenToWorld({495, 50});
    // IsTappedToScreen takes world points, as the robot's taps do, so every window position is
    // first converted through the camera.
    const engine::Vec2 onField = camera->ScreenToWorld({270, 600});
    EXPECT_FALSE(PlaymodeUIManager::IsTappedToScreen(onPause.x, onPause.y));
    EXPECT_TRUE(PlaymodeUIManager::IsTappedToScreen(onField.x, onField.y));
    PlaymodeUIManager::ShowWinConditionText();
    // The hint was only just switched on; a frame lets it be laid out before the point on it is
    // tested.
    Frames(1);
    const engine::Vec2 onHint = camera->ScreenToWorld({270, 380});
    EXPECT_TRUE(PlaymodeUIManager::IsTappedToScreen(onHint.x, onHint.y)) << "the hint lets taps through";
}

TEST_F(HudCounters, TheRobotsPowerUpsShowOnTheHudAndAButtonTapIsTheButtonsAlone) {
    // Edits the level and plays it again, since SetUp has already started one without this floor.
    // The robot spawns in row 2, right above the blocks in row 1.
    level.StructInfo.PlayerSpawnPoint = {8, 2, 0};
    level.StructInfo.FinishPosition = {16, 6, 0};
    for (int x = 0; x < 18; ++x) {
        game::Block floor;
        floor.BlockType = game::BlockType::defaultBlock;
        floor.BlockPosition = {x, 1, 0};
        floor.ConnectedBlockPos = {-1, -1, -1};
        level.StructInfo.BlockTiles.push_back(floor);
    }
    Play();
    // The gestures need an InputManager in the world to turn pointer events into taps; the test
    // adds its own, with its thresholds set by hand.
    auto& gestures = world.CreateObject("InputManager").Add<game::InputManager>();
    gestures._swipeThreshold = 0.2f;
    gestures._swipeMinLength = 0.5f;
    gestures._swipeMinLength2 = 10.0f;
    Seconds(1.0f);  // on the floor
    // Fetched after the second Play(), because the robot and the HUD of the first run are not the
    // ones in use now.
    game::PlayerController& robot = *PlaymodeManager::_instance->player.Get();
    game::BonusManager& bonus = *robot.bonusManager;
    PlaymodeUIManager& hud = Hud();
    EXPECT_EQ(ShownCount(hud.jumpBonuses), 0) << "a fresh inventory shows no power-ups";

    bonus.AddJump();
    bonus.AddRage();
    ASSERT_EQ(ShownCount(hud.jumpBonuses), 1);
    EXPECT_TRUE(Shown(hud.rageBonus));
    // The argument is the number of jumps already made: 0 is the jump from the ground, which
    // spends nothing, and 1 is the first in the air, which uses up the stored charge.
    EXPECT_TRUE(bonus.TryJump(0));
    EXPECT_TRUE(Charged(hud.jumpBonuses[0], hud.jumpBonusSprite)) << "the ground jump is free";
    EXPECT_TRUE(bonus.TryJump(1));
    EXPECT_FALSE(Charged(hud.jumpBonuses[0], hud.jumpBonusSprite));
    // One jump is already held, so this one fills the row of two and the next has no place left
    // and turns into score.
    bonus.AddJump();
    bonus.AddJump();  // beyond the cap: a point of score
    EXPECT_EQ(hud.scoreText->text, "1");

    // A slanting tap above the standing robot slides it; a tap on a power-up icon is the HUD's.
    ASSERT_TRUE(robot.StateIs<game::StandingState>());
    int taps = 0;
    // Counting the taps proves that the gesture was recognised. Without it, a robot that stays
    // standing could just mean that the pointer events were lost.
    game::InputManager::OnTap.Subscribe(hud, [&taps](engine::Vec2) { ++taps; });
    auto* input = world.GetSystem<engine::Input>();
    const engine::Vec2 onIcon{35, 107};  // the first icon, in window pixels
    input->Queue({engine::RawPointer::Kind::Down, 0, onIcon});
    // Down and up go into separate frames, so that the press is seen before the release.
    Frames(1);
    input->Queue({engine::RawPointer::Kind::Up, 0, onIcon});
    Frames(1);
    ASSERT_EQ(taps, 1) << "the tap was raised";
    EXPECT_TRUE(robot.StateIs<game::StandingState>());

    // Resets the score as well as the power-ups: the point earned above goes back to 0.
    bonus.SetDefault();  // a reset block
    EXPECT_EQ(ShownCount(hud.jumpBonuses), 0);
    EXPECT_FALSE(Shown(hud.rageBonus));
    EXPECT_EQ(hud.scoreText->text, "0");
}

}  // namespace
}  // namespace playmode_test
