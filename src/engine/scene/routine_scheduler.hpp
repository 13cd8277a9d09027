#pragma once
// Runs routines: resumes each when its wait is over and drops it with its owner.
#include <memory>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/time.hpp"

namespace engine {

using RoutineId = uint64_t;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    /// Runs the routine at once up to its first wait. Returns 0 when it ended right away.
    RoutineId Start(HandleTable::Id owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(HandleTable::Id owner);
    /// Resumes every routine whose wait of one of these kinds is over.
    void ResumeFrameWaits();
    void ResumeStepWaits();
    void ResumeEndOfFrameWaits();
    [[nodiscard]] size_t Count() const;

    /// Called by WaitAwaiter while a routine of this scheduler is running.
    static void RecordWait(std::coroutine_handle<> at, WaitCondition condition);

  private:
    struct Entry {
        RoutineId id = 0;
        HandleTable::Id owner;
        Routine::HandleType top;
        std::coroutine_handle<> resumeAt;
        WaitCondition wait;
        bool stopped = false;
        bool running = false;
    };
    void Resume(Entry& entry);
    bool Due(const Entry& entry, bool steps, bool endOfFrame) const;
    void ResumeDue(bool steps, bool endOfFrame);
    void Finish(Entry& entry);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // Entries of ended routines, for the next starts.
    std::vector<std::unique_ptr<Entry>> spare_;
    RoutineId nextId_ = 0;
    int resuming_ = 0;
};

}  // namespace engine
