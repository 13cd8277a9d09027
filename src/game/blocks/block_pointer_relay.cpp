/*
 * Turns each frame's raw pointer events into enter, drag and down calls on blocks, remembering for
 * each pressed finger the block it was last over. Events are handled in order, so several from one
 * finger in a frame each compare with the block left by the one before.
 */
#include "game/blocks/block_pointer_relay.hpp"

#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas_system.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {
namespace {

BlockBehaviour* BlockAt(engine::Vec2 world) {
    // Hits with no block on them or their parents are passed over; the first that has one wins, in
    // the order physics returns them.
    for (engine::Collider* c : engine::Physics::OverlapPointAll(world)) {
        if (auto* block = c->GetObject().GetInParent<BlockBehaviour>()) return block;
    }
    return nullptr;
}

}  // namespace

void BlockPointerRelay::OnFrame() {
    engine::Engine& world = engine::World();
    auto* input = world.GetSystem<engine::Input>();
    engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera || input->EventsThisFrame().empty()) return;
    auto* canvases = world.GetSystem<engine::ui::CanvasSystem>();
    for (const engine::RawPointer& raw : input->EventsThisFrame()) {
        using Kind = engine::RawPointer::Kind;
        if (raw.kind == Kind::Up || raw.kind == Kind::Cancel) {
            under_.erase(raw.fingerId);
            continue;
        }
        // A move counts only for a finger with an entry. A press creates one even over empty
        // space, so the finger can still slide onto a block, while a hovering pointer does
        // nothing.
        if (raw.kind == Kind::Wheel || (raw.kind == Kind::Move && !under_.contains(raw.fingerId))) continue;
        BlockBehaviour* block = canvases && canvases->Raycast(raw.position)
                                    ? nullptr
                                    : BlockAt(camera->ScreenToWorld(raw.position));
        const engine::PointerEvent event{.fingerId = raw.fingerId, .screenPosition = raw.position};
        // Read before the entry is overwritten below. Pressing A and then moving over A and on to
        // B gives enter and down on A, drag on A, then enter on B.
        const bool entered = block && (raw.kind == Kind::Down || under_[raw.fingerId].Get() != block);
        under_[raw.fingerId] = block;
        if (entered) block->OnPointerEnter(event);
        if (block && !entered) block->OnDrag(event);  // the finger stays on it
        if (block && raw.kind == Kind::Down) block->OnPointerDown(event);
    }
}

}  // namespace game
