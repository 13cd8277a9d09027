/*
 * Decides each frame which drawables the views cover and tells their components when that changes.
 * Each registered drawable owns a slot in entries_, found either in active_, where its bounds are
 * refreshed every frame, or in the grid, where they stay as stored. Update first wakes resting
 * slots whose pose changed, then sends long-still ones to the grid, then tests both groups, and
 * raises events last.
 */
#include "engine/graphics/drawable_index.hpp"

#include <cmath>
#include <exception>

#include "engine/graphics/drawable.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

namespace engine {
namespace {
constexpr int kMaxGridCells = 256;  // larger drawables are tested every frame

int CellOf(float v) {
    // Floor keeps negative positions in their own cells: -0.5 falls in cell -1, where a plain cast
    // would put it in cell 0 with 0.5.
    return static_cast<int>(std::floor(v / DrawableIndex::kCellSize));
}

// Works on handles to a copied component list, because a handler may destroy components or change
// the list while it is walked. An exception is logged and the remaining handlers still run.
template <class Fn>
void Raise(const std::vector<Handle<Drawable>>& targets, Fn&& fn) {
    for (const auto& handle : targets) {
        Drawable* d = handle.Get();
        if (!d) continue;
        std::vector<Handle<Component>> components;
        for (const auto& c : d->GetObject().Components()) components.emplace_back(c.get());
        for (auto& c : components) {
            if (Component* live = c.Get()) {
                try {
                    fn(*live);
                } catch (const std::exception& e) {
                    log::Error("visibility handler of {} failed: {}", d->GetObject().name, e.what());
                }
            }
        }
    }
}
}  // namespace

DrawableIndex& DrawableIndex::Get() {
    static DrawableIndex index;
    return index;
}

uint64_t DrawableIndex::PoseKey(const Drawable& d) {
    uint64_t key = d.changes_;
    // Parents count too, so moving an ancestor changes the key although the drawable's own
    // transform did not move.
    for (const Transform* t = &d.GetTransform(); t; t = t->Parent()) key += t->Version();
    return key;
}

void DrawableIndex::Add(Drawable& drawable) {
    if (drawable.registered_) return;
    drawable.registered_ = true;
    size_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = entries_.size();
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    // A reused slot must not keep its former owner's stamps, still count or large flag.
    e = Entry{};
    e.drawable = &drawable;
    e.poseKey = PoseKey(drawable);
    e.bounds = drawable.WorldBounds();
    drawable.indexSlot_ = slot;
    ++registeredCount_;
    // New drawables start out active and earn their place in the grid by keeping still.
    Activate(slot);
    dirty_ = true;
}

void DrawableIndex::Remove(Drawable& drawable, bool notify) {
    if (!drawable.registered_) return;
    drawable.registered_ = false;
    const size_t slot = drawable.indexSlot_;
    if (slot >= entries_.size() || entries_[slot].drawable != &drawable) return;
    --registeredCount_;
    // A resting drawable is in the grid, any other among the active ones.
    if (entries_[slot].resting) {
        Erase(slot);
    } else {
        Deactivate(slot);
    }
    // A null drawable marks the slot as free; the wake pass and Test skip it.
    entries_[slot].drawable = nullptr;
    free_.push_back(slot);
    if (drawable.visible_) {
        drawable.visible_ = false;
        Handle<Drawable> self(drawable);
        std::erase(wasVisible_, self);
        // Raised last, when the index no longer holds the drawable, so a handler may enable it
        // again. An object being destroyed gets no event.
        if (notify && !drawable.GetObject().Destroying())
            Raise({self}, [](Component& c) { c.OnBecameInvisible(); });
    }
}

void DrawableIndex::Insert(size_t slot) {
    Entry& e = entries_[slot];
    // The cell range is inclusive and kept for Erase: x 6 with width 4 spans 6 to 10, so cells 0
    // and 1.
    e.cx0 = CellOf(e.bounds.x);
    e.cy0 = CellOf(e.bounds.y);
    e.cx1 = CellOf(e.bounds.x + e.bounds.w);
    e.cy1 = CellOf(e.bounds.y + e.bounds.h);
    if (static_cast<int64_t>(e.cx1 - e.cx0 + 1) * (e.cy1 - e.cy0 + 1) > kMaxGridCells) {
        // Here resting stays false, so Update leaves the slot in active_. 16 by 16 cells still fit
        // the grid; 17 by 16 do not.
        e.large = true;
        return;
    }
    e.large = false;
    e.resting = true;
    for (int cx = e.cx0; cx <= e.cx1; ++cx) {
        for (int cy = e.cy0; cy <= e.cy1; ++cy) grid_[CellKey(cx, cy)].push_back(slot);
    }
}

void DrawableIndex::Activate(size_t slot) {
    entries_[slot].activeAt = active_.size();
    active_.push_back(slot);
}

// Fills the gap with the last slot, so the order of active_ is not kept. The moved slot's activeAt
// must be updated, or its own later removal would miss it.
void DrawableIndex::Deactivate(size_t slot) {
    const size_t at = entries_[slot].activeAt;
    if (at >= active_.size() || active_[at] != slot) return;
    active_[at] = active_.back();
    entries_[active_[at]].activeAt = at;
    active_.pop_back();
}

void DrawableIndex::Erase(size_t slot) {
    Entry& e = entries_[slot];
    // Walks the cells stored by Insert, so the slot is found even though the drawable has moved
    // since.
    for (int cx = e.cx0; cx <= e.cx1; ++cx) {
        for (int cy = e.cy0; cy <= e.cy1; ++cy) {
            auto it = grid_.find(CellKey(cx, cy));
            if (it == grid_.end()) continue;
            std::erase(it->second, slot);
            if (it->second.empty()) grid_.erase(it);
        }
    }
    e.resting = false;
}

void DrawableIndex::Test(size_t slot, const std::vector<Rect>& views) {
    Entry& e = entries_[slot];
    // A drawable can be listed in several cells and reached from several views. One test per frame
    // is enough, as it compares against all the views, and it keeps visible_ free of duplicates.
    if (e.seen == stamp_ || !e.drawable) return;
    e.seen = stamp_;
    ++stats_.boundsTested;
    for (const Rect& view : views) {
        if (e.bounds.Overlaps(view)) {
            visible_.push_back(e.drawable);
            e.visibleStamp = stamp_;
            return;
        }
    }
}

const std::vector<Drawable*>& DrawableIndex::Update(const std::vector<Rect>& views) {
    // Raised before any test, so the stamp is at least 1 and never equals the 0 of a fresh entry.
    ++stamp_;
    stats_ = {};
    // Wake resting drawables that moved. Nothing to do in a frame where no transform changed.
    uint64_t epoch = Transform::Epoch();
    if (epoch != lastEpoch_ || dirty_) {
        lastEpoch_ = epoch;
        dirty_ = false;
        for (size_t slot = 0; slot < entries_.size(); ++slot) {
            Entry& e = entries_[slot];
            if (!e.drawable || !e.resting) continue;
            uint64_t key = PoseKey(*e.drawable);
            if (key == e.poseKey) continue;
            e.poseKey = key;
            Erase(slot);
            e.stillFrames = 0;
            Activate(slot);
        }
    }
    // Moving (and large) drawables: fresh bounds; those that kept still go to rest.
    for (size_t i = 0; i < active_.size();) {
        size_t slot = active_[i];
        Entry& e = entries_[slot];
        uint64_t key = PoseKey(*e.drawable);
        if (key != e.poseKey) {
            e.poseKey = key;
            e.stillFrames = 0;
        } else {
            ++e.stillFrames;
        }
        e.bounds = e.drawable->WorldBounds();
        // At the 30th update in a row with an unchanged key the slot tries the grid.
        if (!e.large && e.stillFrames >= kRestFrames) {
            Insert(slot);
            if (e.resting) {
                Deactivate(slot);  // the last one moves into place i
                continue;
            }
        }
        ++i;
    }
    // What the views see.
    visible_.clear();
    for (const Rect& view : views) {
        int cx0 = CellOf(view.x), cy0 = CellOf(view.y);
        int cx1 = CellOf(view.x + view.w), cy1 = CellOf(view.y + view.h);
        for (int cx = cx0; cx <= cx1; ++cx) {
            for (int cy = cy0; cy <= cy1; ++cy) {
                auto it = grid_.find(CellKey(cx, cy));
                if (it == grid_.end()) continue;
                for (size_t slot : it->second) Test(slot, views);
            }
        }
    }
    for (size_t slot : active_) Test(slot, views);

    // Events, raised once everything is known: handlers may add, remove or move drawables.
    std::vector<Handle<Drawable>> appeared, vanished;
    std::vector<Handle<Drawable>>& now = nowVisible_;
    now.clear();
    for (Drawable* d : visible_) {
        now.emplace_back(d);
        if (!d->visible_) appeared.emplace_back(d);
    }
    for (Drawable* d : visible_) d->visible_ = true;
    for (const auto& h : wasVisible_) {
        Drawable* d = h.Get();
        if (!d || !d->visible_ || !d->registered_) continue;
        // The entry was not stamped in this update, so no view covers it any more.
        if (entries_[d->indexSlot_].visibleStamp != stamp_) {
            d->visible_ = false;
            vanished.push_back(h);
        }
    }
    wasVisible_.swap(now);

    stats_.registered = registeredCount_;
    stats_.moving = active_.size();
    // Every registered slot is in active_ or in the grid, so the rest of the count is resting.
    stats_.resting = registeredCount_ - active_.size();
    stats_.visible = visible_.size();
    Raise(vanished, [](Component& c) { c.OnBecameInvisible(); });
    Raise(appeared, [](Component& c) { c.OnBecameVisible(); });
    return visible_;
}

}  // namespace engine
