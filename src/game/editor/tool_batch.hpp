#pragma once
// Several recorded steps taken back as one undo entry (a finished selection move).
#include <memory>
#include <vector>

#include "game/editor/tool.hpp"

namespace game {

class ToolBatch : public Tool {
  public:
    explicit ToolBatch(std::vector<std::shared_ptr<Tool>> steps) : steps_(std::move(steps)) {}
    bool Do() override { return false; }
    bool Do(engine::Vec2) override { return false; }
    void UnDo() override {
        while (!steps_.empty()) {
            steps_.back()->UnDo();
            steps_.pop_back();
        }
    }

  private:
    std::vector<std::shared_ptr<Tool>> steps_;
};

}  // namespace game
