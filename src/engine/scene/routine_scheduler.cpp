/*
 * Drives coroutines through a list of heap-allocated entries, one per started routine. Resuming an
 * entry points two thread-local slots at it, and the co_await that suspends the routine writes its
 * condition and its innermost coroutine handle there. Later passes for frames, physics steps and
 * the end of the frame test those conditions and resume what is due. Ended entries stay in the
 * list until no resume is under way, then Compact removes them. Coroutine frames come from a
 * per-thread pool sorted by size class.
 */
#include "engine/scene/routine_scheduler.hpp"

#include <algorithm>
#include <array>
#include <new>

#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"

namespace engine {
namespace {
// Both point into the entry being resumed on this thread and are null when none is running, which
// is how RecordWait notices a wait made elsewhere.
thread_local WaitCondition* g_recordedWait = nullptr;
thread_local std::coroutine_handle<>* g_recordedAt = nullptr;

// Frames are kept in classes of 64 bytes up to 2 KiB, at most 32 of a class.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;
constexpr std::size_t kFramesKept = 32;

struct FramePool {
    std::array<std::array<void*, kFramesKept>, kFrameClasses> kept{};
    std::array<std::size_t, kFrameClasses> count{};
    ~FramePool();
};
// Set when the thread's pool is gone: frames ended after it (at exit) go straight back.
thread_local bool t_framePoolClosed = false;
thread_local FramePool t_framePool;

// The flag is set first, so that a frame freed from here on bypasses the pool being torn down.
FramePool::~FramePool() {
    t_framePoolClosed = true;
    for (std::size_t c = 0; c < kFrameClasses; ++c) {
        for (std::size_t i = 0; i < count[c]; ++i) ::operator delete(kept[c][i]);
    }
}

// The class of a frame of this size, or kFrameClasses when it is too big to keep.
std::size_t FrameClass(std::size_t size) {
    // Sizes 1 to 64 give class 0, 65 gives class 1 and 2048 gives class 31; 2049 gives 32, which
    // is kFrameClasses and means not pooled.
    return size == 0 ? 0 : std::min(kFrameClasses, (size - 1) / kFrameGrain);
}
}  // namespace

namespace routine_detail {
void* AllocateFrame(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c == kFrameClasses) return ::operator new(size);
    if (!t_framePoolClosed) {
        FramePool& pool = t_framePool;
        if (pool.count[c] > 0) return pool.kept[c][--pool.count[c]];
    }
    // The class's whole size: the frame may serve any routine of its class later.
    return ::operator new((c + 1) * kFrameGrain);
}

// The size must be the one passed to AllocateFrame, since it alone picks the class. A full class
// or a closed pool hands the memory back to the heap.
void FreeFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c < kFrameClasses && !t_framePoolClosed) {
        FramePool& pool = t_framePool;
        if (pool.count[c] < kFramesKept) {
            pool.kept[c][pool.count[c]++] = frame;
            return;
        }
    }
    ::operator delete(frame);
}
}  // namespace routine_detail

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::RecordWait(h, std::move(condition));
}

namespace Wait {
namespace {
WaitCondition Begin(WaitCondition::Kind kind) {
    WaitCondition c;
    c.kind = kind;
    // Due compares this with the current frame, so that a frame wait, even of zero seconds, cannot
    // end in the frame where it began.
    c.frame = World().GetTime().frameCount;
    return c;
}
}  // namespace
WaitAwaiter Seconds(float seconds) {
    WaitCondition c = Begin(WaitCondition::Kind::GameSeconds);
    c.until = World().GetTime().time + std::max(0.0f, seconds);
    return {std::move(c)};
}
WaitAwaiter RealSeconds(float seconds) {
    WaitCondition c = Begin(WaitCondition::Kind::RealSeconds);
    c.until = World().GetTime().unscaledTime + std::max(0.0f, seconds);
    return {std::move(c)};
}
WaitAwaiter Frames(int frames) {
    WaitCondition c = Begin(WaitCondition::Kind::Frames);
    // At frame 10, Frames(1) waits for frame 11; 0 and negative numbers count as 1.
    c.count = c.frame + static_cast<uint64_t>(std::max(1, frames));
    return {std::move(c)};
}
WaitAwaiter Steps(int steps) {
    WaitCondition c = Begin(WaitCondition::Kind::Steps);
    c.count = World().GetTime().stepCount + static_cast<uint64_t>(std::max(1, steps));
    return {std::move(c)};
}
WaitAwaiter Until(std::function<bool()> predicate) {
    WaitCondition c = Begin(WaitCondition::Kind::Until);
    c.predicate = std::move(predicate);
    return {std::move(c)};
}
WaitAwaiter EndOfFrame() {
    return {Begin(WaitCondition::Kind::EndOfFrame)};
}
}  // namespace Wait

// Destroying the outermost frame also destroys the child routines it is awaiting, because their
// Routine objects live inside it.
RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) {
        if (entry->top) entry->top.destroy();
    }
}

void RoutineScheduler::RecordWait(std::coroutine_handle<> at, WaitCondition condition) {
    if (!g_recordedWait) {
        log::Error("a routine waited outside the scheduler; it will not resume");
        return;
    }
    *g_recordedWait = std::move(condition);
    *g_recordedAt = at;
}

RoutineId RoutineScheduler::Start(HandleTable::Id owner, Routine routine) {
    if (!routine.Valid()) return 0;
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
        *entry = Entry{};
    }
    entry->id = ++nextId_;
    entry->owner = owner;
    entry->top = routine.Release();
    entry->resumeAt = entry->top;
    // The routine may start others while it runs and make entries_ reallocate; the entry itself
    // stays put on the heap, so this reference remains good.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    // Holds Compact back while the entry is in use, also when the routine calls Stop or starts
    // another routine.
    ++resuming_;
    Resume(ref);
    --resuming_;
    // Read before Compact, which may move an ended entry to spare_ or free it.
    RoutineId id = ref.top ? ref.id : 0;
    Compact();
    return id;
}

// Runs the entry until its next wait or its end. The outer slots are saved and put back because a
// running routine can start another one, which nests this call.
void RoutineScheduler::Resume(Entry& entry) {
    WaitCondition* outerWait = g_recordedWait;
    std::coroutine_handle<>* outerAt = g_recordedAt;
    g_recordedWait = &entry.wait;
    g_recordedAt = &entry.resumeAt;
    entry.wait = {};
    entry.running = true;
    // A copy, since the next wait overwrites resumeAt during the call. When a child routine waits,
    // resumeAt holds the child's handle, while top stays the outermost one.
    std::coroutine_handle<> at = entry.resumeAt;
    at.resume();
    entry.running = false;
    g_recordedWait = outerWait;
    g_recordedAt = outerAt;
    // A routine stopped during its own run is destroyed here, once it has suspended.
    if (entry.top.done() || entry.stopped) Finish(entry);
}

// Destroys the frame and marks the entry as ended; a second call does nothing, as top is empty by
// then. An exception that left the outermost routine is logged here and goes no further. One from
// a child is first rethrown in its parent, which may catch it.
void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.top) return;
    if (entry.top.done() && entry.top.promise().error) {
        try {
            std::rethrow_exception(entry.top.promise().error);
        } catch (const std::exception& e) {
            log::Error("routine failed: {}", e.what());
        } catch (...) {
            log::Error("routine failed");
        }
    }
    entry.top.destroy();
    entry.top = {};
    entry.stopped = true;
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& entry : entries_) {
        if (entry->id != id || entry->stopped) continue;
        entry->stopped = true;
        // A running frame must not be destroyed under its own feet: only the flag is set, and
        // Resume finishes it after control returns.
        if (!entry->running) Finish(*entry);
    }
    Compact();
}

void RoutineScheduler::StopAll(HandleTable::Id owner) {
    for (auto& entry : entries_) {
        if (entry->owner != owner || entry->stopped) continue;
        entry->stopped = true;
        if (!entry->running) Finish(*entry);
    }
    Compact();
}

// Each pass sees its own kinds: step and end-of-frame waits are settled first and fall to the
// default in the frame pass. Those two skip the frame check, so they can end in the frame in which
// they began.
bool RoutineScheduler::Due(const Entry& e, bool steps, bool endOfFrame) const {
    using Kind = WaitCondition::Kind;
    const WaitCondition& w = e.wait;
    if (steps) return w.kind == Kind::Steps && time_.stepCount >= w.count;
    if (endOfFrame) return w.kind == Kind::EndOfFrame;
    if (time_.frameCount <= w.frame) return false;
    switch (w.kind) {
        case Kind::GameSeconds:
            return time_.time >= w.until;
        case Kind::RealSeconds:
            return time_.unscaledTime >= w.until;
        case Kind::Frames:
            return time_.frameCount >= w.count;
        case Kind::Until:
            // An empty predicate counts as met, so the wait lasts just until the next frame.
            return !w.predicate || w.predicate();
        case Kind::None:
            return true;
        default:
            return false;
    }
}

void RoutineScheduler::ResumeDue(bool steps, bool endOfFrame) {
    ++resuming_;
    // Fixed before the loop: routines started during this pass are appended behind it and are not
    // visited until a later pass. Indices stay valid because Compact is held back.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped || !entry.top) continue;
        // The owner no longer resolves, so the routine ends without running again.
        if (HandleTable::Instance().Resolve(entry.owner) == nullptr) {
            Finish(entry);
            continue;
        }
        bool due = false;
        try {
            due = Due(entry, steps, endOfFrame);
        } catch (const std::exception& e) {
            // due stays false, so the routine remains suspended and its condition is tried again
            // in the next pass.
            log::Error("routine wait condition failed: {}", e.what());
        }
        if (due) Resume(entry);
    }
    --resuming_;
    Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
    ResumeDue(false, false);
}
void RoutineScheduler::ResumeStepWaits() {
    ResumeDue(true, false);
}
void RoutineScheduler::ResumeEndOfFrameWaits() {
    ResumeDue(false, true);
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped && e->top; }));
}

// Moves the live entries forward in their order. With A, B (ended) and C, B goes to spare_, C
// takes its slot and the leftover last slot is erased. Ended entries beyond the 64 spares are
// freed. A nested call returns at once, and the outermost resume compacts at its end.
void RoutineScheduler::Compact() {
    if (resuming_ > 0) return;
    constexpr size_t kSpareEntries = 64;
    auto kept = entries_.begin();
    for (auto& entry : entries_) {
        if (!entry->stopped || entry->running) {
            if (&*kept != &entry) *kept = std::move(entry);
            ++kept;
        } else if (spare_.size() < kSpareEntries) {
            if (spare_.capacity() == 0) spare_.reserve(kSpareEntries);
            entry->wait = {};  // lets go of what a condition held
            spare_.push_back(std::move(entry));
        }
    }
    entries_.erase(kept, entries_.end());
}

}  // namespace engine
