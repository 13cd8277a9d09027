#pragma once
// The menu's coin pill: shows the balance, grouped by thousands, and follows every change of it.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

/// The balance grouped in thousands ("1,250"); "0" for nothing.
std::string CoinsText(int coins);

class CoinPill : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> label;
    void Start() override { Refresh(); }
    void OnFrame() override { Refresh(); }

  private:
    void Refresh();
    int shown_ = -1;
};

}  // namespace game
