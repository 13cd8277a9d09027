/*
 * Each leg is a one-second wait followed by a linear tween, whose completion starts the next leg,
 * so the travel keeps itself going. Riders are registered by Contact and shifted in OnLateFrame by
 * the difference between the current position and prevPos. The static movedT list is shared by all
 * movers.
 */
#include "game/blocks/moving_block_behaviour.hpp"

#include <algorithm>
#include <utility>

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"

namespace game {

void MovingBlockBehaviour::OnCreate() {
    BlockBehaviour::OnCreate();
    // Starting from the real position keeps the first OnLateFrame from seeing a jump.
    prevPos = tempPos = GetTransform().Position();
}

void MovingBlockBehaviour::Initialization() {
    BlockBehaviour* partner = connectedBlock.Get();
    if (!partner) return;
    // The block's own position goes into entry 1 because Co_SwitchDirection swaps first, which
    // makes the partner the first target.
    _positions = {partner->GetTransform().Position(), GetTransform().Position()};
    StartRoutine(Co_SwitchDirection());
    tempPos = GetTransform().Position();
}

void MovingBlockBehaviour::SwitchDirection() {
    StartRoutine(Co_SwitchDirection());
}

engine::Routine MovingBlockBehaviour::Co_SwitchDirection() {
    std::swap(_positions[0], _positions[1]);
    co_await engine::Wait::Seconds(1.0f);
    // Derived from the distance so that the speed is the same for any span: ends 6 cells apart at
    // _speed 2 take 3 seconds.
    const float duration = (_positions[1] - _positions[0]).Length() / _speed;
    _move = engine::Tween::Move(GetTransform(), _positions[1], duration)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { SwitchDirection(); });
}

void MovingBlockBehaviour::OnLateFrame() {
    const engine::Vec2 now = GetTransform().Position();
    const engine::Vec2 step = now - prevPos;
    // By what the block moved, not by whether its move still runs: the frame that ends a leg
    // moves it too, and a rider left behind by that step stands inside it at every stop.
    if (!(step == engine::Vec2{}) && !_transforms.empty()) {
        for (const engine::Handle<engine::Object>& handle : _transforms) {
            engine::Object* rider = handle.Get();
            if (!rider || std::find(movedT.begin(), movedT.end(), handle) != movedT.end()) continue;
            if (auto* body = rider->Get<engine::Rigidbody>()) body->AddForce({0.0f, 1.0f});
            rider->GetTransform().Translate(step);
            movedT.push_back(handle);
        }
    }
    // Updated even without riders; otherwise one that steps on later would be shifted by all the
    // movement since the last update.
    prevPos = tempPos = now;
}

void MovingBlockBehaviour::Contact(engine::Transform& tr) {
    engine::Handle<engine::Object> rider(tr.GetObject());
    // Contact repeats while a rider stays, so it is added only once and a single erase in
    // UnContact removes it.
    if (std::find(_transforms.begin(), _transforms.end(), rider) == _transforms.end())
        _transforms.push_back(rider);
}

void MovingBlockBehaviour::UnContact(engine::Transform& tr) {
    std::erase(_transforms, engine::Handle<engine::Object>(tr.GetObject()));
}

void MovingBlockBehaviour::PlayMove() {
    _move.Play();
}

void MovingBlockBehaviour::PauseMove() {
    _move.Pause();
}

}  // namespace game
