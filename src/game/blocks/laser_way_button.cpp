/*
 * A press switches off the button's own box for a second, so contact cannot repeat at once, and
 * passes the button's up direction to the blocks in the shared laser group.
 */
#include "game/blocks/laser_way_button.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

void LaserWayButton::Contact() {
    StartRoutine(Disabling());
    const engine::Vec2 up = GetTransform().Up();
    for (const auto& laser : PlaymodeManager::_Laser.blocks) {
        if (BlockBehaviour* b = laser.Get()) b->Change(up);
    }
}

engine::Routine LaserWayButton::Disabling() {
    // Held by handle because the box may be gone when the wait ends.
    engine::Handle<engine::BoxCollider> box(GetObject().Get<engine::BoxCollider>());
    if (box.Get()) box->SetEnabled(false);
    co_await engine::Wait::Seconds(1.0f);
    if (box.Get()) box->SetEnabled(true);
}

}  // namespace game
