#pragma once
// The restarts of the current level, counted across scene loads. The pause screen shows the count,
// the fail screen the count plus one (the number of this try). Winning or leaving the level resets it.
#include "game/foundation/singleton.hpp"

namespace game {

class RetryCounter : public Singleton<RetryCounter> {
  public:
    /// Restarts of the current level so far; 0 at launch.
    static inline int retries = 0;

    static void ResetTries() { retries = 0; }

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
