#pragma once
// Events with owned subscriptions. A subscriber whose owner has been destroyed is dropped.
// Subscribing, unsubscribing or clearing while the event is being raised is safe: handlers added
// during a raise first run at the next raise; removed ones are not called again.
#include <exception>
#include <functional>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/log.hpp"

namespace engine {

using SubscriptionId = uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes a handler that lives as long as its owner (any object or component).
    SubscriptionId Subscribe(const Tracked& owner, Handler handler) {
        return Add(owner.HandleId(), true, std::move(handler));
    }
    /// Subscribes a handler that only an explicit Unsubscribe or Clear removes.
    SubscriptionId SubscribeForever(Handler handler) { return Add({}, false, std::move(handler)); }

    void Unsubscribe(SubscriptionId id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.handler = nullptr;
        }
        Compact();
    }
    /// Removes every subscription of the owner.
    void UnsubscribeAll(const Tracked& owner) {
        for (Entry& entry : entries_) {
            if (entry.owned && entry.owner == owner.HandleId()) entry.handler = nullptr;
        }
        Compact();
    }
    void Clear() {
        for (Entry& entry : entries_) entry.handler = nullptr;
        Compact();
    }
    /// Makes room for this many subscriptions now, so that subscribing later in play (once an
    /// idle begins) takes no new memory.
    void Reserve(size_t count) { entries_.reserve(count); }
    [[nodiscard]] size_t Count() const {
        size_t n = 0;
        for (const Entry& entry : entries_) n += IsLive(entry) ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (!IsLive(entries_[i])) continue;
            Handler handler = entries_[i].handler;  // a copy: the handler may unsubscribe itself
            try {
                handler(args...);
            } catch (const std::exception& e) {
                log::Error("event handler failed: {}", e.what());
            }
        }
        --raising_;
        Compact();
    }

  private:
    struct Entry {
        SubscriptionId id;
        HandleTable::Id owner;
        bool owned;
        Handler handler;
    };

    SubscriptionId Add(HandleTable::Id owner, bool owned, Handler handler) {
        SubscriptionId id = ++nextId_;
        entries_.push_back({id, owner, owned, std::move(handler)});
        return id;
    }
    static bool IsLive(const Entry& entry) {
        if (!entry.handler) return false;
        return !entry.owned || HandleTable::Instance().Resolve(entry.owner) != nullptr;
    }
    void Compact() {
        if (raising_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !IsLive(e); });
    }

    std::vector<Entry> entries_;
    SubscriptionId nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
