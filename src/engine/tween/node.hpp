#pragma once
// The inside of a tween: a timeline position moved by the Tweens system. Private to the tween folder.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween_detail {

/// The concrete kinds, each kept in a pool of its own once freed.
enum class Kind { Float, Vec2, Color, Sequence, Count };

struct Node {
    explicit Node(Kind k) : kind(k) {}
    virtual ~Node() = default;
    const Kind kind;

    /// Back to a freshly made node for reuse; lists keep their memory.
    virtual void Clear();

    // Set-up.
    Handle<Tracked> owner;
    float duration = 0.0f;  // one loop
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onUpdate, onStepComplete, onComplete, onRewind;

    // State.
    double position = 0.0;  // 0 .. Total(), without the delay
    float delayLeft = 0.0f;
    bool playing = true;
    bool backwards = false;
    bool started = false;  // start values have been read
    bool complete = false;
    bool killed = false;
    Node* parent = nullptr;  // the sequence playing this one

    [[nodiscard]] double Total() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
    }
    [[nodiscard]] bool OwnerAlive() const { return owner.Alive(); }

    /// Moves along the timeline by dt (in the current direction), after the delay.
    void Advance(double dt);
    /// Puts the timeline at a position and shows it, with callbacks.
    void Goto(double target);
    /// Back to the start without showing it. Unless keepStart, start values are read again.
    void Reset(bool keepStart);

    /// Reads start values; runs once, before the first Render.
    virtual void Begin() {}
    /// Shows one loop at progress t (0..1, eased) of loop number `loop` (counted from 0).
    virtual void Render(float eased, int loop) = 0;
    /// Shows raw time within a loop; sequences use it instead of the eased progress.
    virtual void RenderTime(double loopTime, int loop) {
        float t = duration > 0.0f ? static_cast<float>(loopTime / duration) : 1.0f;
        Render(Evaluate(ease, t), loop);
    }
    virtual void OnKilled() {}
};

/// Plays its children on one timeline, and calls functions at set times.
struct SequenceNode : Node {
    struct Child {
        Node* node;
        double at;
    };
    struct Call {
        double at;
        std::function<void()> fn;
    };
    std::vector<Child> children;
    std::vector<Call> calls;
    double lastStart = 0.0;  // where the last appended or inserted child starts (for Join)
    double shown = -1.0;     // the loop time last shown; -1 before the first
    int shownLoop = 0;

    SequenceNode() : Node(Kind::Sequence) { ease = Ease::Linear; }
    void Clear() override;
    void Add(Node& child, double at);
    void Render(float, int) override {}
    void RenderTime(double loopTime, int loop) override;
    void OnKilled() override;

  private:
    void Show(double from, double to);
};

}  // namespace engine::tween_detail
