#pragma once
// An editor action made per gesture. Do performs it; true means it goes on the undo history.
#include "engine/scene/math.hpp"

namespace game {

enum class ToolsIndex { None = 0, Brush = 1, Erase = 2, Hand = 3, DeleteAll = 4, Rotate = 5, Selection = 6 };

class Tool {
  public:
    virtual ~Tool() = default;
    virtual bool Do() = 0;
    virtual bool Do(engine::Vec2 touchPos) = 0;
    virtual void UnDo() = 0;
};

}  // namespace game
