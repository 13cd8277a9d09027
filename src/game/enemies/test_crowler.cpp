/*
 * Runs the crawler's step: SwitchSprite and PressDown wait while it is rotating, but MoveC runs
 * every time.
 */
#include "game/enemies/test_crowler.hpp"

#include "engine/physics/rigidbody.hpp"

namespace game {

void TestCrowler::Initialization() {
    PlaceUpright();
}

void TestCrowler::OnStep() {
    Enemy::OnStep();
    if (!rotating) {
        SwitchSprite();
        PressDown();
    }
    if (rigidbody) velocity = rigidbody->Velocity();
    MoveC();
}

}  // namespace game
