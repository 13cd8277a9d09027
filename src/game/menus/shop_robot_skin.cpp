/*
 * The static functions read and write the stored choice, and SetCurrentSkin turns it into sprites
 * on one robot through Put. Changing the choice alone redraws nothing: SetCurrentSkin has to run
 * afterwards. It also remembers the worn skin for OnLateFrame, which repairs the world pieces
 * during play.
 */
#include "game/menus/shop_robot_skin.hpp"

#include "engine/storage/preferences.hpp"

namespace game {

namespace {
engine::Preferences& Prefs() {
    return engine::Preferences::Shared();
}
}  // namespace

std::tuple<int, int, int> RobotSkin::GetCurrentSkin() {
    return {Prefs().GetInt(RobotSkinKey), Prefs().GetInt(RobotHatKey), Prefs().GetInt(RobotFlagKey)};
}

void RobotSkin::ChangeSkin(int index) {
    Prefs().SetInt(RobotSkinKey, index);
}
void RobotSkin::ChangeHat(int index) {
    Prefs().SetInt(RobotHatKey, index);
}
void RobotSkin::ChangeFlag(int index) {
    Prefs().SetInt(RobotFlagKey, index);
}

std::string RobotSkin::AvatarText(int skin, int hat) {
    return std::to_string(skin) + "|" + std::to_string(hat);
}

// Fills the slot in whichever list has it, so one robot may use renderers, images or both. An
// empty sprite name disables the piece, which is how a hat is taken off.
void RobotSkin::Put(size_t slot, const std::string& sprite) {
    if (slot < renderers.size()) {
        if (auto* r = renderers[slot].Get()) {
            r->sprite = sprite;
            r->SetEnabled(!sprite.empty());
        }
    }
    if (slot < images.size()) {
        if (auto* i = images[slot].Get()) {
            i->sprite.asset = sprite;
            i->SetEnabled(!sprite.empty());
        }
    }
}

void RobotSkin::SetCurrentSkin() {
    auto [s, h, f] = GetCurrentSkin();
    // A choice this robot does not know (an older or newer item list) falls back to the first.
    if (s < 0 || s >= static_cast<int>(skins.size())) s = 0;
    if (h < 0 || h >= static_cast<int>(Hat_sprites.size())) h = 0;
    haveHat = h > 0;
    worn_ = s;
    if (!skins.empty()) {
        Put(0, skins[s].head);
        Put(1, skins[s].torso);
        Put(2, skins[s].legs);
    }
    Put(3, haveHat && !Hat_sprites.empty() ? Hat_sprites[h] : std::string());
}

void RobotSkin::OnLateFrame() {
    // Skin 0 is the robot's own look, so there is nothing to put back over it.
    if (worn_ <= 0 || worn_ >= static_cast<int>(skins.size())) return;
    const Skin& own = skins[0];
    const Skin& worn = skins[worn_];
    const std::string* from[] = {&own.head, &own.torso, &own.legs};
    const std::string* to[] = {&worn.head, &worn.torso, &worn.legs};
    for (size_t slot = 0; slot < 3 && slot < renderers.size(); ++slot) {
        // Only a piece showing exactly skin 0's sprite is swapped; another sprite set by an
        // animation stays visible. The hat slot is not touched here.
        if (auto* r = renderers[slot].Get(); r && r->sprite == *from[slot]) r->sprite = *to[slot];
    }
}

}  // namespace game
