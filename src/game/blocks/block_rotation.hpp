#pragma once
// One rotation the editor offers for a block, with the tile sprite shown at that angle. Two
// entries are the same rotation when their angles are equal; the sprite does not count.
#include <cstddef>
#include <string>

namespace game {

struct BlockRotation {
    float ZAngle = 0.0f;
    std::string sprite;

    bool operator==(const BlockRotation& other) const { return ZAngle == other.ZAngle; }
};

struct BlockRotationHash {
    size_t operator()(const BlockRotation& rotation) const {
        return static_cast<size_t>(static_cast<int>(rotation.ZAngle));
    }
};

}  // namespace game
