// The classification of block kinds that the robot, the enemies, the turret, play mode and the
// sokoban box share.
#include <initializer_list>

#include "game/blocks/block_behaviour.hpp"

namespace game {
namespace {

using T = BlockType;

// Kinds are compared by number, so the lists below depend on the values in BlockType: renumbering
// the enum changes what they match.
bool In(T type, std::initializer_list<int> values) {
    for (int v : values) {
        if (static_cast<int>(type) == v) return true;
    }
    return false;
}

// Both ends are included.
bool Between(T type, int first, int last) {
    int v = static_cast<int>(type);
    return v >= first && v <= last;
}

}  // namespace

bool BlockBehaviour::IsGlass(T type) {
    return In(type, {7, 47, 58});
}
bool BlockBehaviour::IsMoving(T type) {
    return In(type, {69, 70, 82, 83});
}
// Includes the icy slopes: kind 10 is both slope and ice, while kind 8 is ice but not a slope.
bool BlockBehaviour::IsSlope(T type) {
    return Between(type, 3, 6) || Between(type, 9, 12);
}
bool BlockBehaviour::IsIce(T type) {
    return Between(type, 8, 12);
}
bool BlockBehaviour::IsPlatform(T type) {
    return Between(type, 17, 20);
}
bool BlockBehaviour::IsPlatformHorizontal(T type) {
    return In(type, {17, 19});
}

// Of the four kinds in IsMoving, 69 and 82 are hard, 70 and 83 are not.
bool BlockBehaviour::IsBlockHard(T type) {
    return Between(type, 1, 22) || In(type, {34, 35, 47, 49, 50, 53, 58, 61, 62, 64, 65,  66,  67, 69,
                                             71, 72, 73, 76, 79, 80, 81, 82, 91, 99, 100, 101, 102});
}

// Differs from IsBlockHard in seven kinds: 50, 61, 65, 72 and 80 are hard but let the beam
// through, while 94 and 95 stop it without being hard. A new solid kind usually needs a decision
// in both lists.
bool BlockBehaviour::IsBlockHardLaser(T type) {
    return Between(type, 1, 22) || In(type, {34, 35, 47, 49, 53, 58, 62, 64, 66, 67,  69,  71,
                                             73, 76, 79, 81, 82, 91, 94, 95, 99, 100, 101, 102});
}

// Only the component against the platform's side matters: for the top platform (0, -1) is refused,
// while (1, 0) and a zero direction pass.
bool BlockBehaviour::CheckPlatformDir(T type, engine::Vec2 dir) {
    switch (type) {
        case T::platformTopBlock:
            return !(dir.y < 0);
        case T::platformRightBlock:
            return !(dir.x < 0);
        case T::platformBottomBlock:
            return !(dir.y > 0);
        case T::platformLeftBlock:
            return !(dir.x > 0);
        default:
            return true;
    }
}

}  // namespace game
