#include "engine/graphics/sprite_renderer.hpp"
#include "robot_world.hpp"

namespace player_test {
namespace {

class RobotTemplate : public RobotWorld {};

// The wall and ground probes are placed by the head's and legs' sprite widths, so those must stay
// close to the collider's or the probes miss the walls the body touches.
TEST_F(RobotTemplate, HeadAndLegsAreAsWideAsTheBody) {
    PlayerController& robot = Robot({0, 5});
    auto* box = robot.GetObject().Get<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const float bodyHalf = box->Size().x * 0.5f;
    for (const char* part : {"head", "legs"}) {
        engine::Object* o = robot.GetObject().FindChild(part);
        ASSERT_NE(o, nullptr) << part;
        auto* sprite = o->Get<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << part;
        EXPECT_NEAR(sprite->size.x * 0.5f, bodyHalf, 0.1f) << part;
    }
}

}  // namespace
}  // namespace player_test
