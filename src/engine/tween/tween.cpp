/*
 * Builds tween nodes and steers them through handles. A maker fills a node with an owner, a
 * getter, a setter and an end value, then hands it to the current Tweens system, which owns it
 * from then on. Every handle method looks its node up again and does nothing, or returns a neutral
 * value, when there is none. Sequences take over loose nodes by pointer, after which the control
 * methods ignore those nodes.
 */
#include "engine/tween/tween.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/node.hpp"

namespace engine {

using tween_detail::Node;
using tween_detail::SequenceNode;

namespace {

// Null covers both a handle that no longer resolves and the absence of a Tweens system, so callers
// need just one test.
Node* Find(TweenHandle handle) {
    Tweens* tweens = Tweens::Current();
    return tweens ? tweens->Resolve(handle) : nullptr;
}

// The cast gives null for a value tween as well as for a null node, so sequence calls on an
// ordinary tween are ignored.
SequenceNode* FindSequence(TweenHandle handle) {
    return dynamic_cast<SequenceNode*>(Find(handle));
}

// A tween that is free to join a sequence: alive, on its own and not yet run.
Node* FindLoose(TweenHandle handle, const SequenceNode* sequence) {
    // A node can have only one parent, and a sequence must not contain itself. A started node has
    // already read its start values, which would not fit its new place on the timeline.
    Node* node = Find(handle);
    return node && node != sequence && !node->parent && !node->started ? node : nullptr;
}

float Add(float a, float b) {
    return a + b;
}
Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
float Sub(float a, float b) {
    return a - b;
}
Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
// Channels are not clamped, because this result is a difference: going from 0.8 to 0.2 needs -0.6.
Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
float Mul(float a, float s) {
    return a * s;
}
Vec2 Mul(Vec2 a, float s) {
    return a * s;
}
Color Mul(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Only the three specialisations have a body, so another value type does not build until it is
// given a kind.
template <class T>
constexpr tween_detail::Kind KindOf();
template <>
constexpr tween_detail::Kind KindOf<float>() {
    return tween_detail::Kind::Float;
}
template <>
constexpr tween_detail::Kind KindOf<Vec2>() {
    return tween_detail::Kind::Vec2;
}
template <>
constexpr tween_detail::Kind KindOf<Color>() {
    return tween_detail::Kind::Color;
}

// A freed node of the kind when the system keeps one, else a new one.
template <class N>
std::unique_ptr<N> Acquire(Tweens& tweens, tween_detail::Kind kind) {
    // The static_cast is unchecked: N and kind must belong together, as they do in Make and
    // Sequence.
    if (std::unique_ptr<Node> spare = tweens.Reuse(kind))
        return std::unique_ptr<N>(static_cast<N*>(spare.release()));
    return std::make_unique<N>();
}

// Holds one animated value. Begin fixes the start and the change once, and Render then computes
// each value from them rather than from the last one shown, so rounding errors do not build up.
template <class T>
struct ValueNode : Node {
    ValueNode() : Node(KindOf<T>()) {}
    void Clear() override {
        Node::Clear();
        // Dropping the functions also frees whatever they captured while the node waits for reuse.
        get = nullptr;
        set = nullptr;
        end = start = change = T{};
    }

    std::function<T()> get;
    std::function<void(T)> set;
    T end{}, start{}, change{};

    // The start is read when the tween first runs, not when it is made, so a tween later in a
    // sequence starts from what the earlier ones left.
    void Begin() override {
        start = get();
        // With start 3 and end 10, the change is 7 and the tween finishes at 10; when relative,
        // the change is 10 and it finishes at 13.
        change = relative ? end : Sub(end, start);
    }
    void Render(float eased, int loop) override {
        // Incremental loops stack up: with start 3 and change 7, loop 2 has base 17, so half-way
        // through it gives 20.5. Other loop types keep the base at the start value.
        T base =
            loopType == LoopType::Incremental ? Add(start, Mul(change, static_cast<float>(loop))) : start;
        set(Add(base, Mul(change, eased)));
    }
};

template <class T>
TweenHandle Make(Tracked& owner, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    Tweens* tweens = Tweens::Current();
    // The empty handle can still be chained; its setters find no node.
    if (!tweens) return {};
    auto node = Acquire<ValueNode<T>>(*tweens, KindOf<T>());
    node->owner = Handle<Tracked>(owner);
    node->get = std::move(get);
    node->set = std::move(set);
    node->end = end;
    // A negative duration becomes 0, which Node::RenderTime shows as finished progress instead of
    // dividing by it.
    node->duration = std::max(duration, 0.0f);
    return tweens->Add(std::move(node));
}

}  // namespace

// ---- state

bool TweenHandle::IsActive() const {
    return Find(*this) != nullptr;
}
bool TweenHandle::IsPlaying() const {
    Node* n = Find(*this);
    if (!n) return false;
    // SequenceNode::Add clears the child's own flag, so the sequence's flag answers for it.
    return n->parent ? n->parent->playing : n->playing;
}
bool TweenHandle::IsComplete() const {
    Node* n = Find(*this);
    return n && n->complete;
}
bool TweenHandle::IsBackwards() const {
    Node* n = Find(*this);
    return n && n->backwards;
}
float TweenHandle::ElapsedPercentage() const {
    Node* n = Find(*this);
    // An endless tween has an infinite total, so no percentage exists.
    if (!n || n->loops < 0) return 0.0f;
    double total = n->Total();
    // Loops count: 3 seconds into three loops of 2 seconds is 0.5. With a zero total the complete
    // flag decides, which avoids dividing by zero.
    return total > 0.0 ? static_cast<float>(n->position / total) : (n->complete ? 1.0f : 0.0f);
}
float TweenHandle::Duration() const {
    Node* n = Find(*this);
    // The length of one loop, without delay or repeats; for a sequence, its length as built so
    // far.
    return n ? n->duration : 0.0f;
}

// ---- set-up

#define BOPVEX_TWEEN_SET(statement) \
    if (Node* n = Find(*this)) {    \
        statement;                  \
    }                               \
    return *this

// The setters share a macro that runs its statement only when the node is found and then returns
// this handle, so a chain on a dead handle is harmless.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    BOPVEX_TWEEN_SET(n->ease = ease);
}
// Set this before the tween joins a sequence: Add folds the delay into the child's start time once
// and then zeroes it.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    BOPVEX_TWEEN_SET(n->delay = n->delayLeft = std::max(seconds, 0.0f));
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    // Any negative count means endless and 0 becomes 1. A sequence reads the total length when the
    // tween joins, so loops set later do not lengthen the sequence.
    BOPVEX_TWEEN_SET(n->loops = count < 0 ? -1 : std::max(count, 1); n->loopType = type);
}
// Begin reads this flag, so changing it after the tween has started has no effect until start
// values are read again.
TweenHandle& TweenHandle::SetRelative(bool relative) {
    BOPVEX_TWEEN_SET(n->relative = relative);
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    BOPVEX_TWEEN_SET(n->unscaled = unscaled);
}
TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    BOPVEX_TWEEN_SET(n->autoKill = autoKill);
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    BOPVEX_TWEEN_SET(n->onUpdate = std::move(fn));
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    BOPVEX_TWEEN_SET(n->onStepComplete = std::move(fn));
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    BOPVEX_TWEEN_SET(n->onComplete = std::move(fn));
}
TweenHandle& TweenHandle::OnRewind(std::function<void()> fn) {
    BOPVEX_TWEEN_SET(n->onRewind = std::move(fn));
}

// ---- control (ignored for a tween that a sequence plays)

TweenHandle& TweenHandle::Pause() {
    BOPVEX_TWEEN_SET(if (!n->parent) n->playing = false);
}
TweenHandle& TweenHandle::Play() {
    BOPVEX_TWEEN_SET(if (!n->parent) n->playing = true);
}
TweenHandle& TweenHandle::PlayForward() {
    BOPVEX_TWEEN_SET(if (!n->parent) {
        n->backwards = false;
        // A completed tween has nothing left to play forward, so it stays stopped.
        n->playing = !n->complete;
    });
}
TweenHandle& TweenHandle::PlayBackwards() {
    BOPVEX_TWEEN_SET(if (!n->parent) {
        n->backwards = true;
        // At position 0 there is nothing to play back.
        n->playing = n->position > 0.0;
    });
}
TweenHandle& TweenHandle::Rewind() {
    BOPVEX_TWEEN_SET(if (!n->parent) {
        // A tween that has not started has shown nothing, so there is no value to put back.
        if (n->started) n->Goto(0.0);
        n->complete = false;
        n->playing = false;
        // The full delay is waited again on the next play.
        n->delayLeft = n->delay;
    });
}
TweenHandle& TweenHandle::Restart() {
    // Rewind leaves the tween stopped and its direction unchanged, so both are set afterwards.
    Rewind();
    BOPVEX_TWEEN_SET(if (!n->parent) {
        n->backwards = false;
        n->playing = true;
    });
}

#undef BOPVEX_TWEEN_SET

void TweenHandle::Complete() {
    Node* n = Find(*this);
    // A child follows its sequence's timeline, and an endless tween has no end to jump to.
    if (!n || n->parent || n->loops < 0) return;
    n->delayLeft = 0.0f;
    n->Goto(n->Total());
    if (n->autoKill) Tweens::Current()->Release(*n);
}

void TweenHandle::Kill(bool complete) {
    Node* n = Find(*this);
    // The sequence holds a plain pointer to its child, so releasing the child alone would leave
    // that pointer dangling.
    if (!n || n->parent) return;
    // An endless tween is killed where it stands, even when completion was asked for.
    if (complete && n->loops >= 0) n->Goto(n->Total());
    Tweens::Current()->Release(*n);
}

WaitAwaiter TweenHandle::WaitForCompletion() const {
    // The condition is checked later, when this handle may be gone, so it works on a copy.
    TweenHandle self = *this;
    // Both tests are needed: a tween released on completion is no longer active, while one kept
    // alive only reports complete.
    return Wait::Until([self] { return !self.IsActive() || self.IsComplete(); });
}

// ---- sequences

TweenHandle& TweenHandle::Append(TweenHandle tween) {
    SequenceNode* s = FindSequence(*this);
    Node* child = FindLoose(tween, s);
    if (s && child) {
        // Must be saved before Add extends the duration. After a 2 second tween, a 1 second one
        // starts at 2 and the length becomes 3; a following Join also starts at 2.
        s->lastStart = s->duration;
        s->Add(*child, s->duration);
    }
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle tween) {
    SequenceNode* s = FindSequence(*this);
    // Before any Append or Insert, lastStart is 0. The start excludes the previous child's delay,
    // and a longer joined tween extends the sequence.
    if (Node* child = FindLoose(tween, s); s && child) s->Add(*child, s->lastStart);
    return *this;
}

TweenHandle& TweenHandle::Insert(float atSeconds, TweenHandle tween) {
    SequenceNode* s = FindSequence(*this);
    if (Node* child = FindLoose(tween, s); s && child) {
        // A later Join lines up with this tween. Inserting 2 seconds at 0.5 into a 1 second
        // sequence makes it 2.5 long.
        s->lastStart = std::max(atSeconds, 0.0f);
        s->Add(*child, s->lastStart);
    }
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    // An interval is only extra length: the next Append starts after it, while Join still uses the
    // last child's start.
    if (SequenceNode* s = FindSequence(*this)) s->duration += std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> fn) {
    // The time is fixed at the present end, so tweens appended later play after the call. Calls
    // fire only while time moves forward.
    if (SequenceNode* s = FindSequence(*this)) s->calls.push_back({s->duration, std::move(fn)});
    return *this;
}

TweenHandle& TweenHandle::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (SequenceNode* s = FindSequence(*this)) {
        double at = std::max(atSeconds, 0.0f);
        s->calls.push_back({at, std::move(fn)});
        // Show reaches only times within the duration, so a later call has to stretch it.
        s->duration = std::max(s->duration, static_cast<float>(at));
    }
    return *this;
}

// ---- makers

TweenHandle Tween::To(Tracked& owner, std::function<float()> get, std::function<void(float)> set, float end,
                      float duration) {
    return Make<float>(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Tracked& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                      float duration) {
    return Make<Vec2>(owner, std::move(get), std::move(set), end, duration);
}
TweenHandle Tween::To(Tracked& owner, std::function<Color()> get, std::function<void(Color)> set, Color end,
                      float duration) {
    return Make<Color>(owner, std::move(get), std::move(set), end, duration);
}

// A transform tween is owned by the transform's object, which the system checks before each frame.
TweenHandle Tween::Move(Transform& t, Vec2 end, float duration) {
    // The functions keep this raw pointer, which is valid only while the object lives. Making the
    // object the owner lets a dead one be detected before they are called.
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->Position(); }, [p](Vec2 v) { p->SetPosition(v); }, end, duration);
}
TweenHandle Tween::LocalMove(Transform& t, Vec2 end, float duration) {
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->LocalPosition(); }, [p](Vec2 v) { p->SetLocalPosition(v); }, end,
        duration);
}
TweenHandle Tween::LocalMoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->LocalPosition().x; },
        [p](float x) {
            // The other axis is read afresh at each step, so an X and a Y tween can run together
            // without undoing each other.
            p->SetLocalPosition({x, p->LocalPosition().y});
        },
        end, duration);
}
TweenHandle Tween::LocalMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->LocalPosition().y; },
        [p](float y) {
            p->SetLocalPosition({p->LocalPosition().x, y});
        },
        end, duration);
}
TweenHandle Tween::Scale(Transform& t, Vec2 end, float duration) {
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->LocalScale(); }, [p](Vec2 v) { p->SetLocalScale(v); }, end, duration);
}
// Angles are subtracted as plain numbers, with no shortest way: read as 350 with an end of 10, the
// change is -340.
TweenHandle Tween::Rotate(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->Angle(); }, [p](float a) { p->SetAngle(a); }, end, duration);
}
TweenHandle Tween::LocalRotate(Transform& t, float end, float duration) {
    Transform* p = &t;
    return To(
        t.GetObject(), [p] { return p->LocalAngle(); }, [p](float a) { p->SetLocalAngle(a); }, end, duration);
}

// Starts empty with length 0 and grows as tweens are added. It plays by raw loop time, so SetEase
// does not shape it.
TweenHandle Tween::Sequence(Tracked& owner) {
    Tweens* tweens = Tweens::Current();
    if (!tweens) return {};
    auto node = Acquire<SequenceNode>(*tweens, tween_detail::Kind::Sequence);
    node->owner = Handle<Tracked>(owner);
    return tweens->Add(std::move(node));
}

TweenHandle Tween::DelayedCall(Tracked& owner, float seconds, std::function<void()> fn) {
    // The order matters: the interval first moves the end to the given time, and the call is then
    // placed there. For 2 seconds, both the length and the call time are 2.
    return Sequence(owner).AppendInterval(seconds).AppendCallback(std::move(fn));
}

}  // namespace engine
