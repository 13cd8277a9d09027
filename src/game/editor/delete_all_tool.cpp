/*
 * Erases through one EraseTool per listed cell and keeps those that removed something, so UnDo can
 * run them back, last first.
 */
#include "game/editor/delete_all_tool.hpp"

#include "game/editor/constructor.hpp"

namespace game {

DeleteAllTool::DeleteAllTool(Constructor& c) : constructor(c) {
    {
        Constructor::QuietSounds quiet(constructor);
        // A copy, because erasing unlists cells during the loop. A cell already emptied as a
        // partner makes its own eraser return false.
        const std::deque<Vector3Int> cells = constructor.tilesPos;
        for (const Vector3Int& cell : cells) {
            auto eraser = std::make_unique<EraseTool>(constructor, cell);
            if (eraser->Do()) history.push_back(std::move(eraser));
        }
    }
    if (!history.empty()) constructor.PlaySound(constructor.RemoveBlock);
}

void DeleteAllTool::UnDo() {
    const bool any = !history.empty();
    {
        Constructor::QuietSounds quiet(constructor);
        while (!history.empty()) {
            history.back()->UnDo();
            history.pop_back();
        }
    }
    if (any) constructor.PlaySound(constructor.SetBlock);
}

}  // namespace game
