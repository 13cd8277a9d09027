#pragma once
// Resumable routines: C++20 coroutines that wait on game time, frames, physics steps or a
// condition. A routine runs at once up to its first wait; a wait of zero lasts a frame. Pass
// arguments by value and never capture in a coroutine lambda: the frame outlives the caller.
//
//   Routine Blink(Handle<Sprite> sprite) {
//       for (int i = 0; i < 3; ++i) { co_await Wait::Seconds(0.2f); ... }
//   }
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace routine_detail {
/// The memory of routine frames. Frames of ended routines are kept by size (a few of each, on
/// the thread that ended them) for the next routine of that size, so that a routine started in
/// play again and again (an idle blink) takes no new memory.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;
}  // namespace routine_detail

/// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { None, GameSeconds, RealSeconds, Frames, Steps, Until, EndOfFrame };
    Kind kind = Kind::None;
    double until = 0.0;  // GameSeconds / RealSeconds: the clock value to reach
    uint64_t count = 0;  // Frames / Steps: the counter value to reach
    uint64_t frame = 0;  // the frame in which the wait began (a wait always lasts past it)
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return routine_detail::AllocateFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routine_detail::FreeFrame(frame, size);
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] HandleType Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it as a child; the parent resumes when the child ends.
    struct Awaiter {
        HandleType child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    // The child frame stays owned by this Routine, which lives in the parent's frame while awaited.
    Awaiter operator co_await() & noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    HandleType handle_;
};

/// The awaitable a routine suspends on. The running scheduler records the condition.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

namespace Wait {
/// Waits for scaled game time (stops while the time scale is 0).
WaitAwaiter Seconds(float seconds);
/// Waits for real time, whatever the time scale.
WaitAwaiter RealSeconds(float seconds);
/// Waits until the routine phase of the n-th next frame (n >= 1).
WaitAwaiter Frames(int frames = 1);
inline WaitAwaiter NextFrame() {
    return Frames(1);
}
/// Waits for n physics steps; resumes right after the n-th step.
WaitAwaiter Steps(int steps = 1);
/// Checks the predicate each frame, from the next one on.
WaitAwaiter Until(std::function<bool()> predicate);
/// Resumes after drawing, at the end of this frame.
WaitAwaiter EndOfFrame();
}  // namespace Wait

}  // namespace engine
