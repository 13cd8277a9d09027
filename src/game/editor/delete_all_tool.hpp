#pragma once
// Erases every listed tile at once, front layer first where a cell holds two; constant blocks
// stay. One undo entry brings everything back.
#include <memory>
#include <vector>

#include "game/editor/erase_tool.hpp"

namespace game {

class DeleteAllTool : public Tool {
  public:
    explicit DeleteAllTool(Constructor& constructor);
    bool Do() override { return false; }
    bool Do(engine::Vec2) override { return false; }
    void UnDo() override;

  private:
    Constructor& constructor;
    std::vector<std::unique_ptr<EraseTool>> history;
};

}  // namespace game
