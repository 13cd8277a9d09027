#include "engine/input/input.hpp"

#include <algorithm>
#include <set>

namespace engine {

// How raw events become touches:
// - A touch shows Began on the frame its Down is applied, then Moved or Stationary while held, then
//   Ended (or Canceled) on the frame its Up is applied; the next frame drops it.
// - A touch that would begin and end in the same frame keeps Began for this frame and ends on the
//   next one, so a quick tap is never lost and every touch has at least one frame of Began.
// - Events that cannot show in this frame (a finger's Up right after its Down, or a new Down of a
//   finger that has just ended) wait, with that finger's later events, for the next frame.
//   Other fingers, the wheel, keys and text are not held back.

namespace {

bool Over(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void Input::CancelAll() {
    std::set<int> down;
    for (const Touch& t : touches_) {
        if (!Over(t.phase)) down.insert(t.fingerId);
    }
    for (const RawPointer& e : queued_) {
        if (e.kind == RawPointer::Kind::Down) down.insert(e.fingerId);
        if (e.kind == RawPointer::Kind::Up || e.kind == RawPointer::Kind::Cancel) down.erase(e.fingerId);
    }
    for (int finger : down) Queue({RawPointer::Kind::Cancel, finger, pointer_, 0.0f});
}

bool Input::KeyPressed(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void Input::OnInput(Engine& /*engine*/) {
    std::erase_if(touches_, [](const Touch& t) { return Over(t.phase); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    frameEvents_.clear();
    wheel_ = 0.0f;

    auto find = [this](int finger) {
        return std::find_if(touches_.begin(), touches_.end(),
                            [finger](const Touch& t) { return t.fingerId == finger; });
    };

    std::vector<RawPointer> later;
    std::set<int> heldBack;
    for (const RawPointer& e : queued_) {
        if (e.kind == RawPointer::Kind::Wheel) {
            wheel_ += e.wheel;
            frameEvents_.push_back(e);
            continue;
        }
        if (heldBack.count(e.fingerId)) {
            later.push_back(e);
            continue;
        }
        auto touch = find(e.fingerId);
        bool exists = touch != touches_.end();
        switch (e.kind) {
            case RawPointer::Kind::Down:
                if (exists && Over(touch->phase)) {
                    heldBack.insert(e.fingerId);
                    later.push_back(e);
                    continue;
                }
                if (!exists) {
                    touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
                } else {  // a second Down without an Up: treat it as a move
                    touch->deltaPosition += e.position - touch->position;
                    touch->position = e.position;
                    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                }
                break;
            case RawPointer::Kind::Move:
                if (exists && !Over(touch->phase)) {
                    touch->deltaPosition += e.position - touch->position;
                    touch->position = e.position;
                    if (touch->phase != TouchPhase::Began && touch->deltaPosition != Vec2{}) {
                        touch->phase = TouchPhase::Moved;
                    }
                }
                break;
            case RawPointer::Kind::Up:
            case RawPointer::Kind::Cancel:
                if (!exists || Over(touch->phase)) break;
                if (touch->phase == TouchPhase::Began) {
                    heldBack.insert(e.fingerId);
                    later.push_back(e);
                    continue;
                }
                if (e.kind == RawPointer::Kind::Cancel) {  // a cancel carries no position of its own
                    touch->phase = TouchPhase::Canceled;
                    frameEvents_.push_back(e);
                    continue;
                }
                touch->deltaPosition += e.position - touch->position;
                touch->position = e.position;
                touch->phase = TouchPhase::Ended;
                break;
            case RawPointer::Kind::Wheel:
                break;
        }
        pointer_ = e.position;
        frameEvents_.push_back(e);
    }
    queued_ = std::move(later);

    auto first = find(0);
    if (first != touches_.end()) pointer_ = first->position;

    keys_ = std::move(queuedKeys_);
    queuedKeys_.clear();
    text_ = std::move(queuedText_);
    queuedText_.clear();
}

}  // namespace engine
