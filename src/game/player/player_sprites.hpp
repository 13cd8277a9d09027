#pragma once
// The robot's sprite set: heads, faces, eyes by power-up, bodies and legs (asset paths).
#include <string>

namespace game {

struct PlayerSprites {
    std::string Head, DashHead, Face, DashFace;
    std::string Eyes, NarrowEyes, GreenEyes, DashEyes, PurpleEyes, PurpleNarrowEyes, RedEyes, RedNarrowEyes,
        PropellerEyes, WhiteEyes, WhiteNarrowEyes;
    std::string Body, DashBody, Legs, DashLegs;
};

}  // namespace game
