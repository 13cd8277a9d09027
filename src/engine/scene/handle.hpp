#pragma once
// Generation-checked handles. Game rules keep references to objects and components that may be
// destroyed at any time; they hold a Handle and ask it whether the target still exists.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

/// The process-wide table of live objects and components. A slot's generation changes when its
/// occupant is released, so every handle to the old occupant turns stale.
class HandleTable {
  public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never names a live entry
        constexpr bool operator==(const Id&) const = default;
    };

    static HandleTable& Instance();

    Id Acquire(void* target);
    void Release(Id id);
    [[nodiscard]] void* Resolve(Id id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.target : nullptr;
    }
    [[nodiscard]] size_t LiveCount() const { return slots_.size() - free_.size(); }

  private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

/// Anything that lives in the handle table. Objects and components derive from it.
class Tracked {
  public:
    Tracked() : id_(HandleTable::Instance().Acquire(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { HandleTable::Instance().Release(id_); }
    [[nodiscard]] HandleTable::Id HandleId() const { return id_; }

  private:
    HandleTable::Id id_;
};

/// A weak, typed reference to a tracked object. Empty or stale handles resolve to nullptr.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Handle(T* target) : id_(target ? target->HandleId() : HandleTable::Id{}) {}  // NOLINT
    Handle(T& target) : id_(target.HandleId()) {}                                // NOLINT
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other) : id_(other.Id()) {}  // NOLINT

    [[nodiscard]] T* Get() const {
        return static_cast<T*>(static_cast<Tracked*>(HandleTable::Instance().Resolve(id_)));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    [[nodiscard]] bool Alive() const { return Get() != nullptr; }
    [[nodiscard]] HandleTable::Id Id() const { return id_; }
    bool operator==(const Handle& o) const { return id_ == o.id_; }
    void Reset() { id_ = {}; }

  private:
    HandleTable::Id id_{};
};

}  // namespace engine
