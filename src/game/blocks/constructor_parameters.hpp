#pragma once
// The level grid's geometry, shared by the editor and play mode, and the palette groups. Across,
// every screen has one separator column and one more closes the row; down, screens stack.
#include <vector>

#include "game/blocks/block_template.hpp"
#include "game/foundation/level.hpp"

namespace game {

struct ConstructorParameters {
    /// Cells across and down per screen.
    Vector2Int screenSize{19, 35};
    /// The palette groups in order; the help screen lists them too.
    std::vector<BlockGroup> blockGroups;

    /// The grid size in cells of a level of this many screens.
    [[nodiscard]] Vector2Int GetSize(Vector2Int screens) const {
        return {(screenSize.x + 1) * screens.x + 1, screenSize.y * screens.y};
    }
};

}  // namespace game
