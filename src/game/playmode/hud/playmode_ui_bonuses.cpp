// The power-up icons. Every icon shows one of two pictures, charged or used; a hidden icon is a
// charge the robot does not hold.
#include <exception>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {
namespace {

using Icons = std::vector<engine::Handle<eui::Image>>;

// Null when there is no HUD, so each caller tests the result before touching an icon.
PlaymodeUIManager* Hud() {
    return PlaymodeUIManager::_instance.Get();
}

bool Shown(const eui::Image& icon) {
    return icon.GetObject().ActiveSelf();
}
// The picture itself is the state: no separate flag says whether a charge is used. The two
// pictures of a pair must therefore be different assets, or a used icon would still read as
// charged.
bool Charged(const eui::Image& icon, const BonusSprites& sprites) {
    return icon.sprite.asset == sprites[0].asset;
}
// Entry 0 is the charged picture and entry 1 the used one, the order Charged relies on.
void SetCharged(eui::Image& icon, const BonusSprites& sprites, bool charged) {
    icon.sprite = sprites[charged ? 0 : 1];
}
void Show(eui::Image& icon, bool shown) {
    icon.GetObject().SetActive(shown);
}

// A view into the HUD's own lists for one power-up that has several icons. It owns nothing and is
// valid only while the HUD lives, so it is built anew in each call.
struct Row {
    Icons* icons;
    const BonusSprites* sprites;
    int firstIndex;  // the stored count the first icon stands for
};

// Returns false for a power-up without a row and leaves row as it was, with null pointers, so the
// result must be tested before row is used.
bool RowOf(PlaymodeUIManager& hud, Bonuses bonus, Row& row) {
    switch (bonus) {
        case Bonuses::LightBlue:
            // With a first index of 2, a stored count of 2 maps to icon 0 and 3 to icon 1. The
            // rows below begin at 1, so there a count of 1 maps to icon 0.
            row = {&hud.jumpBonuses, &hud.jumpBonusSprite, 2};
            return true;
        case Bonuses::Yellow:
            row = {&hud.dashBonuses, &hud.dashBonusSprite, 1};
            return true;
        case Bonuses::Green:
            row = {&hud.bhopBonuses, &hud.bhopBonusSprite, 1};
            return true;
        default:
            return false;
    }
}

struct Single {
    eui::Image* icon;
    const BonusSprites* sprites;
};

// The icon is null both for a power-up that has no single icon and for an empty handle, so callers
// test it before use.
Single SingleOf(PlaymodeUIManager& hud, Bonuses bonus) {
    switch (bonus) {
        case Bonuses::Purple:
            return {hud.rageBonus.Get(), &hud.rageBonusSprites};
        case Bonuses::Red:
            return {hud.invicibilityBonus.Get(), &hud.invicibilityBonusSprites};
        case Bonuses::Blue:
            return {hud.propellerBonus.Get(), &hud.propellerBonusSprites};
        case Bonuses::White:
            return {hud.whiteGearBonus.Get(), &hud.whiteGearBonusSprites};
        default:
            return {nullptr, nullptr};
    }
}

/// Hides a single icon and leaves it charged for its next pickup.
void Reset(const Single& single) {
    if (!single.icon) return;
    SetCharged(*single.icon, *single.sprites, true);
    Show(*single.icon, false);
}

}  // namespace

void PlaymodeUIManager::AddBonus(Bonuses bonus, int index) {
    PlaymodeUIManager* hud = Hud();
    if (!hud) return;
    try {
        Row row{};
        if (RowOf(*hud, bonus, row)) {
            const int at = index - row.firstIndex;
            // For LightBlue an index of 1 gives 1 - 2 = -1, which is logged and ignored instead of
            // reaching the list.
            if (at < 0 || at >= static_cast<int>(row.icons->size())) {
                engine::log::Warning("AddBonus: no icon {} for power-up {}", index, static_cast<int>(bonus));
                return;
            }
            // Only visibility changes here. The icon shows as charged because the functions that
            // hide icons also put the charged picture back.
            if (eui::Image* icon = (*row.icons)[static_cast<size_t>(at)].Get()) Show(*icon, true);
            return;
        }
        if (eui::Image* icon = SingleOf(*hud, bonus).icon) Show(*icon, true);
    } catch (const std::exception& e) {
        engine::log::Error("AddBonus: {}", e.what());
    }
}

void PlaymodeUIManager::UseBonus(Bonuses bonus) {
    PlaymodeUIManager* hud = Hud();
    if (!hud) return;
    Row row{};
    if (RowOf(*hud, bonus, row)) {
        // Searches from the last icon backwards and spends one charge per call. With three icons
        // shown and the last already used, the second is marked next.
        for (auto it = row.icons->rbegin(); it != row.icons->rend(); ++it) {
            eui::Image* icon = it->Get();
            if (icon && Shown(*icon) && Charged(*icon, *row.sprites)) {
                SetCharged(*icon, *row.sprites, false);
                return;
            }
        }
        return;
    }
    const Single single = SingleOf(*hud, bonus);
    // A hidden or already used icon stops here, so repeated calls for one rage charge lower the
    // win condition only once.
    if (!single.icon || !Shown(*single.icon) || !Charged(*single.icon, *single.sprites)) return;
    SetCharged(*single.icon, *single.sprites, false);
    // Rage in use opens the finish of a level that asks for it.
    if (bonus == Bonuses::Purple) PlaymodeManager::DecrementWinConditions(BlockType::violetAura);
}

void PlaymodeUIManager::RechargeBonus(Bonuses bonus, int count) {
    PlaymodeUIManager* hud = Hud();
    if (!hud) return;
    Row row{};
    if (RowOf(*hud, bonus, row)) {
        // The first count icons are left alone. With three icons and a count of 1, icons 2 and 1
        // are recharged and icon 0 keeps its picture. The test against 0 stops the loop for a
        // negative count.
        for (int i = static_cast<int>(row.icons->size()) - 1; i >= count && i >= 0; --i) {
            eui::Image* icon = (*row.icons)[static_cast<size_t>(i)].Get();
            if (icon && Shown(*icon) && !Charged(*icon, *row.sprites)) SetCharged(*icon, *row.sprites, true);
        }
        return;
    }
    if (bonus == Bonuses::White) return;  // anti-gravity is spent for good
    const Single single = SingleOf(*hud, bonus);
    if (single.icon && Shown(*single.icon) && !Charged(*single.icon, *single.sprites)) {
        SetCharged(*single.icon, *single.sprites, true);
    }
}

void PlaymodeUIManager::ClearBonuses() {
    PlaymodeUIManager* hud = Hud();
    if (!hud) return;
    for (Bonuses bonus : {Bonuses::LightBlue, Bonuses::Yellow, Bonuses::Green}) {
        Row row{};
        // The result can be ignored here because all three listed power-ups have a row.
        RowOf(*hud, bonus, row);
        for (const auto& handle : *row.icons) {
            if (eui::Image* icon = handle.Get()) {
                Show(*icon, false);
                // Hidden icons are left charged, since AddBonus does not set the picture when it
                // shows one again.
                SetCharged(*icon, *row.sprites, true);
            }
        }
    }
    // Rage goes through its own function rather than a plain Reset, because the win condition has
    // to be raised along with hiding the icon.
    DeactivateRage();
    DeactivateInvicibility();
    Reset(SingleOf(*hud, Bonuses::Blue));
    DeactivateAntigrav();
}

// The win condition is raised outside the HUD test, so it does not depend on an icon being there.
void PlaymodeUIManager::DeactivateRage() {
    if (PlaymodeUIManager* hud = Hud()) Reset(SingleOf(*hud, Bonuses::Purple));
    // Rage worn off closes the finish again.
    PlaymodeManager::IncrementWinConditions(BlockType::violetAura);
}

void PlaymodeUIManager::DeactivateInvicibility() {
    if (PlaymodeUIManager* hud = Hud()) Reset(SingleOf(*hud, Bonuses::Red));
}

void PlaymodeUIManager::DeactivateAntigrav() {
    if (PlaymodeUIManager* hud = Hud()) Reset(SingleOf(*hud, Bonuses::White));
}

// Has the same effect as DeactivateAntigrav: the White icon is hidden and set back to charged.
void PlaymodeUIManager::RemoveWhiteGearBonus() {
    if (PlaymodeUIManager* hud = Hud()) Reset(SingleOf(*hud, Bonuses::White));
}

}  // namespace game
