#include "game/editor/delete_all_tool.hpp"

#include "game/editor/constructor.hpp"

namespace game {

DeleteAllTool::DeleteAllTool(Constructor& constructor) {
    const std::vector<Vector3Int> cells = constructor.tilesPos;
    for (const Vector3Int& cell : cells) {
        auto eraser = std::make_unique<EraseTool>(constructor, cell);
        if (eraser->Do()) history.push_back(std::move(eraser));
    }
}

void DeleteAllTool::UnDo() {
    while (!history.empty()) {
        history.back()->UnDo();
        history.pop_back();
    }
}

}  // namespace game
