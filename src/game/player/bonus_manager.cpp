#include "game/player/bonus_manager.hpp"

#include <algorithm>

#include "game/blocks/trap_block_black.hpp"
#include "game/blocks/ultraviolet_block.hpp"
#include "game/modes/many_lives.hpp"

namespace game {

BonusManager::BonusManager(const PlayerParameters& params) : playerParams(&params) {
    SetDefault();
}

int BonusManager::BhopCap() const {
    return std::max(static_cast<int>(playerParams->bunnyhopJumpForces.size()) - 1, 0);
}

void BonusManager::SetDefault() {
    score = std::max(score - 1, 0);
    antigravity = 0;
    bhopCount = 0;
    dashCount = 0;
    jumpCount = 1;
    rage = false;
    invicibility = false;
    propeller = false;
}

bool BonusManager::AddJump() {
    if (jumpCount < playerParams->maxJumpsInRow) {
        ++jumpCount;
        return true;
    }
    AddScore();
    return false;
}

bool BonusManager::AddDash() {
    if (dashCount < playerParams->maxDashInRow) {
        ++dashCount;
        return true;
    }
    AddScore();
    return false;
}

void BonusManager::AddBhop() {
    if (bhopCount < BhopCap()) {
        ++bhopCount;
    } else {
        AddScore();
    }
}

void BonusManager::AddRage() {
    if (rage) return AddScore();
    rage = true;
}

void BonusManager::AddPropeller() {
    if (propeller) return AddScore();
    propeller = true;
}

void BonusManager::AddInvicibility() {
    if (invicibility) return AddScore();
    invicibility = true;
}

void BonusManager::AddAntigrav() {
    ++antigravity;
}

void BonusManager::AddGold() {
    bool added = false;
    while (jumpCount < playerParams->maxJumpsInRow) added |= AddJump();
    while (dashCount < playerParams->maxDashInRow) added |= AddDash();
    while (bhopCount < BhopCap()) {
        AddBhop();
        added = true;
    }
    if (!rage) {
        AddRage();
        added = true;
    }
    if (!propeller) {
        AddPropeller();
        added = true;
    }
    if (!added) AddScore();
}

void BonusManager::AddScore() {
    ++score;
    // Each point is also a gear of the X-lives run (counted outside a run too; a run start resets).
    if (ManyLives* run = ManyLives::_instance.Get()) run->AddGears();
}

bool BonusManager::TryJump(int jumpsMade) {
    if (antigravity != 0) return true;
    return jumpsMade < jumpCount;
}

bool BonusManager::TryDash(int dashesMade) {
    return dashesMade < dashCount;
}

bool BonusManager::TryBhop(int chainStep) {
    if (chainStep < bhopCount) return true;
    return chainStep == bhopCount && chainStep != 0;
}

bool BonusManager::TryRage() {
    if (rage) UltravioletBlock::Set(true);
    return rage;
}

void BonusManager::DeactivateRage() {
    rage = false;
    UltravioletBlock::Set(false);
}

bool BonusManager::TryInvicibility() {
    if (invicibility) TrapBlockBlack::SetAllBlocks(true);
    return invicibility;
}

void BonusManager::DeactivateInvicibility() {
    invicibility = false;
    TrapBlockBlack::SetAllBlocks(false);
}

bool BonusManager::TryPropeller() {
    return propeller;
}

void BonusManager::ActivateAntigrav() {}

}  // namespace game
