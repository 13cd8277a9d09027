#pragma once
// Dresses a robot in the chosen skin and hat, in the menu and in play. The choice lives in the
// preferences; hat 0 is no hat. Slots: 0 head, 1 torso, 2 legs, 3 hat.
#include <string>
#include <tuple>
#include <vector>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/image.hpp"

namespace game {

class RobotSkin : public engine::Component {
  public:
    static constexpr const char* RobotSkinKey = "RobotSkinKey";
    static constexpr const char* RobotHatKey = "RobotHatKey";
    static constexpr const char* RobotFlagKey = "RobotFlagKey";

    struct Skin {
        std::string head, torso, legs;
    };

    static inline engine::Handle<RobotSkin> instance;
    /// World pieces (play) or interface pictures (the shop's preview), by slot.
    std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
    std::vector<engine::Handle<engine::ui::Image>> images;
    std::vector<std::string> Hat_sprites;
    std::vector<Skin> skins;
    bool haveHat = false;

    /// (skin, hat, flag) from the preferences.
    static std::tuple<int, int, int> GetCurrentSkin();
    static void ChangeSkin(int index);
    static void ChangeHat(int index);
    static void ChangeFlag(int index);
    /// The text the ladders show for the player: skin, "|", hat.
    static std::string AvatarText(int skin, int hat);

    void SetCurrentSkin();
    void OnCreate() override { instance = engine::Handle<RobotSkin>(this); }
    void Start() override { SetCurrentSkin(); }
    /// In play the animator puts the robot's own pieces back after a dash or a power-up; the
    /// skin goes back over them.
    void OnLateFrame() override;

  private:
    void Put(size_t slot, const std::string& sprite);
    int worn_ = 0;
};

}  // namespace game
