#pragma once
// Whether this run has a full backend account: set by any successful backend login, read by every
// feature that needs one (backend saves, uploads, votes, the daily modes, the remote settings). The
// manager also hosts the player-data load and hands its parsed results to the main thread.
#include "game/foundation/singleton.hpp"

namespace game::Login {

class States : public Singleton<States> {
  public:
    bool isFullAccount = false;

    static void SetAccount(bool full);
    [[nodiscard]] static bool IsFullAcc();

    void OnFrame() override;

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game::Login
