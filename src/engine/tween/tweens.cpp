/*
 * Moves each playing tween along its timeline once a frame and frees the dead ones. Advance hands
 * a node its time step; Goto turns the new position into a loop and a time within it, renders
 * that, then runs the callbacks. Killing only sets a flag, and Sweep frees the flagged nodes after
 * the pass. Handles name a slot and its generation, which rises on every free, so old handles
 * resolve to null.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/log.hpp"
#include "engine/tween/node.hpp"

namespace engine {
namespace tween_detail {

// The delay is waited only when going forwards. The frame that ends it passes on the rest: with
// 0.01 s left and a step of 0.03 s, the tween moves 0.02 s at once.
void Node::Advance(double dt) {
    if (!backwards && delayLeft > 0.0f) {
        delayLeft -= static_cast<float>(dt);
        if (delayLeft > 0.0f) return;
        dt = -delayLeft;
        delayLeft = 0.0f;
    }
    Goto(position + (backwards ? -dt : dt));
}

void Node::Goto(double target) {
    const double total = Total();
    target = std::clamp(target, 0.0, total);
    // Begin waits for the first move, and runs again after a Reset that drops the start.
    if (!started) {
        started = true;
        Begin();
    }
    const double old = position;
    position = target;

    int loop = 0;
    double loopTime = 0.0;
    // At the very end the division would name a loop past the last: 3 loops of 1 s at 3.0 must
    // give loop 2 at 1 s.
    if (duration <= 0.0f || target >= total) {
        loop = std::max(loops, 1) - 1;
        loopTime = duration;
    } else {
        loop = static_cast<int>(std::floor(target / duration));
        loopTime = target - static_cast<double>(loop) * duration;
        // With loops of 1 s, going from 1.9 to 2.0 shows loop 1 at 1 s; coming back from 2.1 to
        // 2.0 shows loop 2 at 0.
        if (loopTime <= 0.0 && loop > 0 && target > old) {  // just reached a loop's end: show that end
            --loop;
            loopTime = duration;
        }
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) loopTime = duration - loopTime;

    RenderTime(loopTime, loop);
    if (onUpdate) onUpdate();
    if (target > old && duration > 0.0f && onStepComplete) {
        // A long step can pass several loop ends: from 0.5 to 2.25 with loops of 1 s makes 2
        // calls, fewer if one of them kills the tween.
        auto crossed =
            static_cast<long>(std::floor(target / duration)) - static_cast<long>(std::floor(old / duration));
        for (long i = 0; i < crossed && !killed; ++i) onStepComplete();
    } else if (duration <= 0.0f && !complete && onStepComplete) {
        onStepComplete();
    }
    // The flag lets onComplete run once per arrival; moving back below the total arms it again.
    if (target >= total && !complete) {
        complete = true;
        if (!parent) playing = false;
        if (onComplete) onComplete();
    } else if (target < total) {
        complete = false;
    }
    if (target <= 0.0 && old > 0.0) {
        if (!parent && backwards) playing = false;
        if (onRewind) onRewind();
    }
}

// Sweep calls this before sparing a node, so nothing of the old tween may stay behind. The kind is
// left alone, as it picks the spare list.
void Node::Clear() {
    owner = {};
    duration = delay = 0.0f;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Ease::OutQuad;
    relative = unscaled = false;
    autoKill = true;
    onUpdate = nullptr;
    onStepComplete = nullptr;
    onComplete = nullptr;
    onRewind = nullptr;
    position = 0.0;
    delayLeft = 0.0f;
    playing = true;
    backwards = started = complete = killed = false;
    parent = nullptr;
}

void Node::Reset(bool keepStart) {
    position = 0.0;
    complete = false;
    started = started && keepStart;
}

}  // namespace tween_detail

using tween_detail::Node;

namespace {
Tweens* g_tweens = nullptr;
}

Tweens::Tweens() {
    g_tweens = this;
}

Tweens::~Tweens() {
    // A system made later may have taken the pointer over; that one stays current.
    if (g_tweens == this) g_tweens = nullptr;
}

Tweens* Tweens::Current() {
    return g_tweens;
}

void Tweens::OnTweens(Engine& engine) {
    const Time& time = engine.GetTime();
    Advance(time.deltaTime, time.unscaledDeltaTime);
}

void Tweens::Advance(float scaledSeconds, float unscaledSeconds) {
    advancing_ = true;
    const size_t count = slots_.size();  // tweens made from here on wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // The node stays put when a callback adds tweens and slots_ reallocates, but a reference
        // to the slot would not.
        Node* node = slots_[i].node.get();
        if (!node || node->killed || node->parent) continue;
        if (!node->OwnerAlive()) {
            node->killed = true;  // dropped with its owner, without callbacks
            continue;
        }
        if (!node->playing) continue;
        try {
            node->Advance(node->unscaled ? unscaledSeconds : scaledSeconds);
        } catch (const std::exception& e) {
            log::Error("tween failed: {}", e.what());
        } catch (...) {
            log::Error("tween failed");
        }
        // Read after the callbacks: an onComplete that moves the tween back below its total clears
        // the flag and so keeps it.
        if (node->complete && node->autoKill) node->killed = true;
    }
    advancing_ = false;
    Sweep();
}

void Tweens::Sweep() {
    // A killed sequence takes its children (and theirs) with it.
    for (Slot& slot : slots_) {
        if (slot.node && slot.node->killed && !slot.node->parent) slot.node->OnKilled();
    }
    // Decide before freeing anything: a child's parent may sit in an earlier slot.
    std::vector<uint32_t>& gone = gone_;
    gone.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        // A killed child keeps its slot for as long as its sequence is not killed.
        const Node* node = slots_[i].node.get();
        if (node && node->killed && (!node->parent || node->parent->killed))
            gone.push_back(static_cast<uint32_t>(i));
    }
    for (uint32_t i : gone) {
        std::unique_ptr<Node> node = std::move(slots_[i].node);
        ++slots_[i].generation;
        free_.push_back(i);
        // A freed node waits for the next tween of its kind; its callbacks go now, as they may
        // hold what their owner held.
        node->Clear();
        std::vector<std::unique_ptr<Node>>& spare = spare_[static_cast<size_t>(node->kind)];
        // Past the limit the node is destroyed here instead.
        if (spare.size() < kSparePerKind) spare.push_back(std::move(node));
    }
}

std::unique_ptr<Node> Tweens::Reuse(tween_detail::Kind kind) {
    static_assert(std::tuple_size_v<decltype(spare_)> == static_cast<size_t>(tween_detail::Kind::Count));
    std::vector<std::unique_ptr<Node>>& spare = spare_[static_cast<size_t>(kind)];
    if (spare.empty()) return nullptr;
    std::unique_ptr<Node> node = std::move(spare.back());
    spare.pop_back();
    return node;
}

TweenHandle Tweens::Add(std::unique_ptr<Node> node) {
    node->delayLeft = node->delay;
    uint32_t index = 0;
    // A free slot ahead of the running loop would be advanced in this same frame, so during a pass
    // new tweens go to the end.
    if (!free_.empty() && !advancing_) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].node = std::move(node);
    return {index, slots_[index].generation};
}

Node* Tweens::Resolve(TweenHandle handle) const {
    // Generations start at 1, so the 0 of an empty handle matches no slot.
    if (handle.generation_ == 0 || handle.index_ >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index_];
    if (slot.generation != handle.generation_ || !slot.node || slot.node->killed) return nullptr;
    if (!slot.node->parent && !slot.node->OwnerAlive()) return nullptr;
    return slot.node.get();
}

// A killed tween turns stale at once and is freed at the end of the next advance, so that a
// callback may kill the tween that is calling it.
void Tweens::Release(Node& node) {
    node.killed = true;
}

// Only marks them; the next Advance frees them. A sequence counts as one, and its children are
// passed over even if this owner has them.
int Tweens::KillAll(const Tracked& owner, bool complete) {
    int killed = 0;
    for (Slot& slot : slots_) {
        Node* node = slot.node.get();
        if (!node || node->killed || node->parent || node->owner.Id() != owner.HandleId()) continue;
        if (complete && node->loops >= 0) node->Goto(node->Total());
        node->killed = true;
        ++killed;
    }
    return killed;
}

// Paused tweens and completed ones kept for replay count too.
int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) {
        return s.node && !s.node->killed && !s.node->parent;
    }));
}

}  // namespace engine
