#pragma once
// Tweens: values that move over time towards a target, run by the Tweens system in the tweens
// phase of the frame.
//
// Every tween has an owner (an object or component) and is dropped, without callbacks, when the
// owner is destroyed; a transform tween is owned by the transform's object. A tween plays at once
// (after its delay) with the ease OutQuad and is killed when it completes, unless SetAutoKill(false)
// keeps it for replay. Start values are read when the tween first runs, after its delay.
// A TweenHandle is a weak reference: once its tween is killed it is stale and every call on it is
// ignored. Tweens made during a frame's tweens phase first advance in the next frame.
//
//   Tween::LocalMoveY(head, -0.1f, 0.15f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   auto s = Tween::Sequence(owner);
//   s.Append(Tween::Scale(t, 1.2f, 0.1f)).Append(Tween::Scale(t, 1.0f, 0.1f)).SetLoops(-1);
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/math.hpp"
#include "engine/scene/routine.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

class Transform;

enum class LoopType {
    Restart,      // each loop starts again from the start
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop goes on from where the last one ended
};

class TweenHandle {
  public:
    TweenHandle() = default;

    /// Not killed (a completed tween kept with SetAutoKill(false) is still active).
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsBackwards() const;
    /// Progress of the whole tween (all loops), 0..1; 0 for an infinite one.
    [[nodiscard]] float ElapsedPercentage() const;
    /// One loop's duration (without the delay).
    [[nodiscard]] float Duration() const;

    // Set-up: chainable, meant right after creation.
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    /// A count of -1 loops for ever.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The target is taken as an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    /// Runs on real time: goes on while the time scale is 0.
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& OnUpdate(std::function<void()> fn);
    /// Each loop's end (also the last).
    TweenHandle& OnStepComplete(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    /// Back at the start: rewound, or played backwards to the start.
    TweenHandle& OnRewind(std::function<void()> fn);

    // Control.
    TweenHandle& Pause();
    /// Resumes in the current direction.
    TweenHandle& Play();
    TweenHandle& PlayForward();
    TweenHandle& PlayBackwards();
    /// Goes back to the start and pauses there (the delay will be waited again).
    TweenHandle& Rewind();
    /// Goes back to the start and plays forward.
    TweenHandle& Restart();
    /// Jumps to the end (of the last loop), with its callbacks. An infinite tween is left alone.
    void Complete();
    /// Stops it where it is (or at its end when complete is set). It turns stale.
    void Kill(bool complete = false);

    // Sequences: a tween put into a sequence is played by it and no longer on its own.
    /// Adds a tween after everything in the sequence so far. A tween joins a sequence only before it
    /// first runs (in the frame it was made).
    TweenHandle& Append(TweenHandle tween);
    /// Adds a tween starting with the one appended or inserted last.
    TweenHandle& Join(TweenHandle tween);
    TweenHandle& Insert(float atSeconds, TweenHandle tween);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> fn);
    TweenHandle& InsertCallback(float atSeconds, std::function<void()> fn);

    /// For routines: co_await tween.WaitForCompletion() (also ends when the tween is killed).
    [[nodiscard]] WaitAwaiter WaitForCompletion() const;

    bool operator==(const TweenHandle&) const = default;

  private:
    friend class Tweens;
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0: empty
};

/// Makes tweens. All need a Tweens system in the running engine; without one they are stale.
struct Tween {
    static TweenHandle To(Tracked& owner, std::function<float()> get, std::function<void(float)> set,
                          float end, float duration);
    static TweenHandle To(Tracked& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                          float duration);
    static TweenHandle To(Tracked& owner, std::function<Color()> get, std::function<void(Color)> set,
                          Color end, float duration);
    static TweenHandle Move(Transform& transform, Vec2 end, float duration);
    static TweenHandle LocalMove(Transform& transform, Vec2 end, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float end, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float end, float duration);
    static TweenHandle Scale(Transform& transform, Vec2 end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration) {
        return Scale(transform, Vec2{end, end}, duration);
    }
    /// World angle in degrees, the short or long way as the numbers say (no wrapping).
    static TweenHandle Rotate(Transform& transform, float endDegrees, float duration);
    static TweenHandle LocalRotate(Transform& transform, float endDegrees, float duration);
    /// An empty sequence; fill it with Append, Join, Insert and the interval and callback calls.
    static TweenHandle Sequence(Tracked& owner);
    /// Calls fn after a delay; a tween of nothing.
    static TweenHandle DelayedCall(Tracked& owner, float seconds, std::function<void()> fn);
};

namespace tween_detail {
struct Node;
enum class Kind;
}  // namespace tween_detail

class Tweens : public System {
  public:
    Tweens();
    ~Tweens() override;

    static Tweens* Current();
    void OnTweens(Engine& engine) override;
    /// Advances every tween by these durations, as a frame does.
    void Advance(float scaledSeconds, float unscaledSeconds);
    /// Kills every tween of this owner.
    int KillAll(const Tracked& owner, bool complete = false);
    [[nodiscard]] int ActiveCount() const;

    // For TweenHandle and Tween.
    TweenHandle Add(std::unique_ptr<tween_detail::Node> node);
    [[nodiscard]] tween_detail::Node* Resolve(TweenHandle handle) const;
    void Release(tween_detail::Node& node);
    /// A freed node of this kind, cleared, or null when there is none.
    std::unique_ptr<tween_detail::Node> Reuse(tween_detail::Kind kind);

  private:
    struct Slot {
        std::unique_ptr<tween_detail::Node> node;
        uint32_t generation = 1;
    };
    void Sweep();
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> gone_;  // kept for its capacity: the slots a sweep frees
    // Freed nodes by kind, so that a tween started again and again (an effect's ring) is made
    // without new memory: its node and its sequence's lists are reused.
    static constexpr size_t kSparePerKind = 64;
    std::array<std::vector<std::unique_ptr<tween_detail::Node>>, 4> spare_;
    bool advancing_ = false;
};

}  // namespace engine
