// The robot's look: eyes by power-up, squeezes under a low ceiling, and the dash trail.
#include "engine/graphics/sprite_renderer.hpp"
#include "game/player/player_animator.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

using Look = RobotWorld;

// Every row drops the strongest power-up of the row before, so the six rows together fix the whole
// order: invincible, rage, propeller, bunny hop, anti-gravity, then the plain eyes.
TEST_F(Look, TheEyesShowTheStrongestPowerUp) {
    struct Case {
        bool invincible, rage, propeller, bhop, antigrav;
        const char* eyes;
    };
    const Case cases[] = {
        {true, true, true, true, true, "eyes_red"},         {false, true, true, true, true, "eyes_purple"},
        {false, false, true, true, true, "eyes_propeller"}, {false, false, false, true, true, "eyes_green"},
        {false, false, false, false, true, "eyes_white"},   {false, false, false, false, false, "eyes"},
    };
    Floor(-3, 3);
    Robot({0, 0});
    game::PlayerAnimator& look = *robot->Animator();
    for (const Case& c : cases) {
        look.IsInvicible = c.invincible;
        look.IsRage = c.rage;
        look.IsBhop = c.bhop;
        look.IsAntigrav = c.antigrav;
        // The propeller is switched through its animation calls and not by a flag like the others.
        // The rows share one robot, so it has to be stopped again once a row goes without it.
        if (c.propeller) {
            look.StartPropellerAnim();
        } else {
            look.StopPropellerAnim();
        }
        // Called after all the switches are set, so the sprite is chosen from the whole row.
        look.SetDefaultSprites();
        EXPECT_EQ(look.eyes->sprite, std::string("sprites/robot/") + c.eyes + ".svg");
    }
}

// Runs the same squeeze twice, first in the open and then under a ceiling, so only the rewind may
// end differently.
TEST_F(Look, TheSqueezeStaysDownUnderALowCeiling) {
    for (bool ceiling : {false, true}) {
        SCOPED_TRACE(ceiling);
        Floor(-3, 3);
        if (ceiling) Floor(-3, 3, 1);  // one cell above the floor: the robot just fits
        Robot({0, 0});
        game::PlayerAnimator& look = *robot->Animator();
        // The head's resting height, taken before the squeeze, is what the rewind has to restore
        // in the open.
        const float up = look.head->GetTransform().LocalPosition().y;
        look.PlaySqueezeDownAnimation();
        Seconds(0.3f);
        EXPECT_NEAR(look.head->GetTransform().LocalPosition().y, look.headDownY, 1e-3f);
        look.RewindSqueezeDownAnimation();
        Seconds(0.3f);
        // With a ceiling the rewind leaves the head at headDownY, since there is no room to rise.
        EXPECT_NEAR(look.head->GetTransform().LocalPosition().y, ceiling ? look.headDownY : up, 1e-3f);
        ClearWorld();
    }
}

TEST_F(Look, TheDashTrailStopsAtDeath) {
    Robot({0, 9});
    game::PlayerAnimator& look = *robot->Animator();
    // Names each trail object so that the counter below can tell it from the rest of the world.
    look.dashTrail = [](engine::Object& o) { o.name = "trail"; };
    auto trails = [this] {
        size_t n = 0;
        for (auto* o : engine.FindWithTag("")) n += o->name == "trail";
        return n;
    };
    look.StartDashAnimation();
    Seconds(0.2f);
    size_t during = trails();
    EXPECT_GE(during, 3u);
    robot->Die();
    Seconds(0.2f);
    // Equal counts mean that no trail was added after Die, although the same 0.2 seconds gave at
    // least three before it.
    EXPECT_EQ(trails(), during);
}

}  // namespace
}  // namespace player_test
