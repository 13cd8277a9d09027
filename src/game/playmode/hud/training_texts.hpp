#pragma once
// The hint of a training level. It fades out, in real time (also while paused), after the first
// finger lets go; every release starts another fade from the colours of that moment. Levels with
// no hint hide it at the start.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class TrainingTexts : public engine::Component {
  public:
    /// One hint per training level, by its index.
    std::vector<std::string> texts;
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::Image> fader;
    engine::Handle<engine::ui::Image> rect;
    float fadeTime = 1.5f;

    void Start() override;
    void OnFrame() override;

  private:
    engine::Routine fadeIn(float time, engine::Color colorEnd);
};
