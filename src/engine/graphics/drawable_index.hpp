#pragma once
// Finds what the cameras see. Drawables whose pose has not changed for a while rest in a grid
// of world cells and are only looked at when a camera's view covers their cell; moving ones are
// checked each frame. A frame in which no transform moved skips the pose check altogether.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Drawable;

class DrawableIndex {
  public:
    static DrawableIndex& Get();

    void Add(Drawable& drawable);
    /// Takes a drawable out; a visible one is told it became invisible when notify is set.
    void Remove(Drawable& drawable, bool notify = true);
    /// A drawable's bounds changed without a transform moving.
    void MarkDirty() { dirty_ = true; }

    /// Works out the visible set for these view rectangles and raises the visibility events.
    /// Returns the visible drawables (unsorted).
    const std::vector<Drawable*>& Update(const std::vector<Rect>& views);

    struct Stats {
        size_t registered = 0;
        size_t resting = 0;
        size_t moving = 0;
        size_t boundsTested = 0;  // bounds compared against a view this frame
        size_t visible = 0;
    };
    [[nodiscard]] const Stats& LastStats() const { return stats_; }

    static constexpr float kCellSize = 8.0f;
    static constexpr int kRestFrames = 30;  // still frames before a drawable goes to the grid

  private:
    struct Entry {
        Drawable* drawable = nullptr;
        uint64_t poseKey = 0;
        Rect bounds;
        int stillFrames = 0;
        bool resting = false;
        bool large = false;  // too big for the grid: tested each frame
        int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
        uint64_t seen = 0;          // frame stamp of the last test
        uint64_t visibleStamp = 0;  // frame stamp of the last time in view
        size_t activeAt = 0;        // its place in active_ while it is not resting
    };
    static uint64_t PoseKey(const Drawable& d);
    static int64_t CellKey(int cx, int cy) {
        return (static_cast<int64_t>(cx) << 32) ^ static_cast<uint32_t>(cy);
    }
    void Insert(size_t slot);
    void Erase(size_t slot);
    // Into and out of active_ in constant time: a level of 26,000 blocks is taken down one
    // drawable at a time, also before its blocks came to rest.
    void Activate(size_t slot);
    void Deactivate(size_t slot);
    void Test(size_t slot, const std::vector<Rect>& views);

    std::vector<Entry> entries_;
    std::vector<size_t> free_;
    size_t registeredCount_ = 0;  // a drawable knows its own slot: enabling one makes no map entry
    std::unordered_map<int64_t, std::vector<size_t>> grid_;
    std::vector<size_t> active_;  // moving or large
    std::vector<Drawable*> visible_;
    std::vector<Handle<Drawable>> wasVisible_;
    std::vector<Handle<Drawable>> nowVisible_;  // the next wasVisible_, kept for its capacity
    uint64_t lastEpoch_ = ~0ull;
    uint64_t stamp_ = 0;
    bool dirty_ = true;
    Stats stats_;
};

}  // namespace engine
