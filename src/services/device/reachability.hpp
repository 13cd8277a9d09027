#pragma once
// Whether the world can be reached: always in-process; over the network, until a call finds no server.
#include <functional>

namespace services {

enum class Reach { kNotReachable, kReachable };

class Reachability {
  public:
    explicit Reachability(std::function<bool()> probe) : probe_(std::move(probe)) {}
    Reach Current() const { return probe_ && probe_() ? Reach::kReachable : Reach::kNotReachable; }

  private:
    std::function<bool()> probe_;
};

}  // namespace services
