/*
 * Keeps the robot's stock of bonuses and reports changes to the HUD. A pickup goes to an Add
 * method, which raises a counter or sets a flag, and becomes a point when that bonus can hold no
 * more; antigravity alone has no limit. The Try methods lower no counter: for jumps, dashes and
 * bhops the caller passes how many it has made, and that is compared with the stock. Rage and
 * invicibility last until their Deactivate call or SetDefault.
 */
#include "game/player/bonus_manager.hpp"

#include <algorithm>

#include "game/blocks/trap_block_black.hpp"
#include "game/blocks/ultraviolet_block.hpp"
#include "game/modes/many_lives.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"

namespace game {

BonusManager::BonusManager(const PlayerParameters& params) : playerParams(&params) {
    SetDefault();
}

int BonusManager::BhopCap() const {
    // Four forces give a cap of 3. The size becomes an int before the subtraction, so an empty
    // list gives -1, raised to 0, and not a huge unsigned number.
    return std::max(static_cast<int>(playerParams->bunnyhopJumpForces.size()) - 1, 0);
}

void BonusManager::SetDefault() {
    // Each reset costs a point, but the score stops at 0.
    score = std::max(score - 1, 0);
    antigravity = 0;
    bhopCount = 0;
    dashCount = 0;
    // This one is the jump from the ground, which TryJump lets through without spending a bonus.
    jumpCount = 1;
    rage = false;
    invicibility = false;
    propeller = false;
    PlaymodeUIManager::SetScore(score);
    PlaymodeUIManager::ClearBonuses();
}

bool BonusManager::AddJump() {
    if (jumpCount < playerParams->maxJumpsInRow) {
        ++jumpCount;
        PlaymodeUIManager::AddBonus(Bonuses::LightBlue, jumpCount);
        return true;
    }
    AddScore();
    return false;
}

bool BonusManager::AddDash() {
    if (dashCount < playerParams->maxDashInRow) {
        ++dashCount;
        PlaymodeUIManager::AddBonus(Bonuses::Yellow, dashCount);
        return true;
    }
    AddScore();
    return false;
}

void BonusManager::AddBhop() {
    if (bhopCount < BhopCap()) {
        ++bhopCount;
        PlaymodeUIManager::AddBonus(Bonuses::Green, bhopCount);
    } else {
        AddScore();
    }
}

void BonusManager::AddRage() {
    if (rage) return AddScore();
    rage = true;
    PlaymodeUIManager::AddBonus(Bonuses::Purple, 0);
}

void BonusManager::AddPropeller() {
    if (propeller) return AddScore();
    propeller = true;
    PlaymodeUIManager::AddBonus(Bonuses::Blue, 0);
}

void BonusManager::AddInvicibility() {
    if (invicibility) return AddScore();
    invicibility = true;
    PlaymodeUIManager::AddBonus(Bonuses::Red, 0);
}

void BonusManager::AddAntigrav() {
    ++antigravity;
    PlaymodeUIManager::AddBonus(Bonuses::White, 0);
}

void BonusManager::AddGold() {
    // Stays false only if everything gold fills is already full, and the pickup is then worth one
    // point. Antigravity is not part of it.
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
    PlaymodeUIManager::SetScore(score);
    // Each point is also a gear of the X-lives run (counted outside a run too; a run start resets).
    if (ManyLives* run = ManyLives::_instance.Get()) run->AddGears();
}

// With jumpCount 3, jumpsMade 0 is free, 1 and 2 spend a bonus and 3 is refused. Any antigravity
// lifts the limit and spends nothing here.
bool BonusManager::TryJump(int jumpsMade) {
    if (antigravity != 0) return true;
    if (jumpsMade >= jumpCount) return false;
    // The ground jump is free; every jump after it spends a stored one.
    if (jumpsMade > 0) PlaymodeUIManager::UseBonus(Bonuses::LightBlue);
    return true;
}

bool BonusManager::TryDash(int dashesMade) {
    // Unlike jumps there is no free dash: with a dashCount of 0 the first one is refused.
    if (dashesMade >= dashCount) return false;
    PlaymodeUIManager::UseBonus(Bonuses::Yellow);
    return true;
}

// With bhopCount 2, steps 0 and 1 spend a bonus, step 2 still passes without spending, and step 3
// fails. With none stored, step 0 fails too.
bool BonusManager::TryBhop(int chainStep) {
    if (chainStep < bhopCount) {
        PlaymodeUIManager::UseBonus(Bonuses::Green);
        return true;
    }
    return chainStep == bhopCount && chainStep != 0;
}

bool BonusManager::TryRage() {
    if (rage) {
        UltravioletBlock::Set(true);
        PlaymodeUIManager::UseBonus(Bonuses::Purple);
    }
    return rage;
}

void BonusManager::DeactivateRage() {
    rage = false;
    PlaymodeUIManager::DeactivateRage();
    UltravioletBlock::Set(false);
}

bool BonusManager::TryInvicibility() {
    if (invicibility) {
        TrapBlockBlack::SetAllBlocks(true);
        PlaymodeUIManager::UseBonus(Bonuses::Red);
    }
    return invicibility;
}

void BonusManager::DeactivateInvicibility() {
    invicibility = false;
    TrapBlockBlack::SetAllBlocks(false);
    PlaymodeUIManager::DeactivateInvicibility();
}

bool BonusManager::TryPropeller() {
    if (propeller) PlaymodeUIManager::UseBonus(Bonuses::Blue);
    return propeller;
}

void BonusManager::ActivateAntigrav() {
    PlaymodeUIManager::UseBonus(Bonuses::White);
}

}  // namespace game
