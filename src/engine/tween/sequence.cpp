#include <algorithm>

#include "engine/tween/node.hpp"

namespace engine::tween_detail {

void SequenceNode::Clear() {
    Node::Clear();
    ease = Ease::Linear;
    children.clear();
    calls.clear();
    lastStart = 0.0;
    shown = -1.0;
    shownLoop = 0;
}

void SequenceNode::Add(Node& child, double at) {
    // A child's delay places it later; a child that would loop for ever plays once.
    at += child.delay;
    child.delay = child.delayLeft = 0.0f;
    if (child.loops < 0) child.loops = 1;
    child.parent = this;
    child.playing = false;
    children.push_back({&child, at});
    duration = std::max(duration, static_cast<float>(at + child.Total()));
}

void SequenceNode::RenderTime(double loopTime, int loop) {
    if (shown >= 0.0 && loop > shownLoop && loopType != LoopType::Yoyo) {
        // A new loop: finish the old one, then start the children again (from their start values
        // when restarting, from where they are when incremental).
        Show(shown, duration);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (loopType == LoopType::Restart && it->node->started) it->node->Goto(0.0);
            it->node->Reset(loopType == LoopType::Restart);
        }
        shown = -1.0;
    }
    Show(shown, loopTime);
    shown = loopTime;
    shownLoop = loop;
}

void SequenceNode::Show(double from, double to) {
    auto visit = [to](const Child& child) {
        Node& node = *child.node;
        double local = to - child.at;
        if (!node.OwnerAlive()) return;
        // Not yet reached and not to be taken back: untouched, so that it reads its start values
        // when it is reached. Unchanged: not shown again.
        if (local < 0.0 && node.position <= 0.0) return;
        double target = std::clamp(local, 0.0, node.Total());
        if (node.started && target == node.position) return;
        node.Goto(target);
    };
    if (to >= from) {
        for (const Call& call : calls) {
            if (call.at > from && call.at <= to && call.fn) call.fn();
            if (killed) return;
        }
        for (size_t i = 0; i < children.size() && !killed; ++i) visit(children[i]);
    } else {
        for (size_t i = children.size(); i-- > 0 && !killed;) visit(children[i]);
    }
}

void SequenceNode::OnKilled() {
    for (const Child& child : children) {
        child.node->killed = true;
        child.node->OnKilled();
    }
}

}  // namespace engine::tween_detail
