#pragma once
// The rate-the-game prompt of the main menu. It counts menu starts from 20 and shows itself when
// the count reaches 31 (the twelfth start of a new install), starting the count again from 0, so
// that it comes back every 32nd start until the player says yes. Yes records "rated" and opens
// the game's store page when the build names one; a later start never shows it again.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"

namespace game {

class RateGame : public engine::Component {
  public:
    static constexpr const char* kRatedKey = "rated";
    static constexpr const char* kCountKey = "noRateCount";

    engine::Handle<engine::ui::Button> yes;
    /// Closes the prompt without rating.
    engine::Handle<engine::ui::Button> later;

    void Start() override;

  private:
    void Rate();
};

}  // namespace game
