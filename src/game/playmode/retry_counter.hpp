#pragma once
// Counts the restarts of the current level across scene loads: the pause screen shows the count,
// the fail screen the count plus one; winning or leaving the level hands it on and resets it.
#include "game/foundation/singleton.hpp"

namespace game {

class RetryCounter : public Singleton<RetryCounter> {
  public:
    static inline int retries = 0;

    static void ResetTries() { retries = 0; }

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
