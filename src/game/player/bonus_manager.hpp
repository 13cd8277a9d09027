#pragma once
// The robot's power-ups for one level. Jumps, dashes and bunny hops are capacities per flight:
// spending one marks an icon used and landing recharges them. Rage and invincibility stay stored
// until they wear off, the propeller until a reset. A pickup that cannot be stored is a point of
// score instead; a reset takes one point away (never below 0) and empties the inventory. Every
// change shows on the play HUD's power-up icons and score.
#include "game/player/player_parameters.hpp"

namespace game {

class BonusManager {
  public:
    int score = 0;
    const PlayerParameters* playerParams = nullptr;
    /// Jumps allowed per flight: 1 is only the ground jump.
    int jumpCount = 1;
    int bhopCount = 0;
    int dashCount = 0;
    bool rage = false;
    bool invicibility = false;
    bool propeller = false;
    /// Anti-gravity charges; non-zero is active.
    int antigravity = 0;

    explicit BonusManager(const PlayerParameters& params);

    void SetDefault();
    bool AddJump();
    bool AddDash();
    void AddBhop();
    void AddRage();
    void AddPropeller();
    void AddInvicibility();
    void AddAntigrav();
    void AddGold();
    void AddScore();

    /// jumpsMade: jumps since landing. The ground jump (0 made) is free.
    bool TryJump(int jumpsMade);
    bool TryDash(int dashesMade);
    /// The chain may go on at its top step.
    bool TryBhop(int chainStep);
    [[nodiscard]] bool CanUpBhop(int chainStep) const { return chainStep < bhopCount; }
    bool TryRage();
    void DeactivateRage();
    bool TryInvicibility();
    void DeactivateInvicibility();
    bool TryPropeller();
    void ActivateAntigrav();

  private:
    [[nodiscard]] int BhopCap() const;
};

}  // namespace game
