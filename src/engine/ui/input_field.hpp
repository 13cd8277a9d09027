#pragma once
// A line of text the player types. A click focuses it (the event system then feeds it the
// frame's text and keys); it takes characters up to a limit, filtered by its content type,
// shows a blinking caret at the end, masks a password and raises onSubmit on Enter.
// What it shows is always plain text: markup a player types is not interpreted.
#include <string>

#include "engine/input/input.hpp"
#include "engine/scene/event.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

class InputField : public Component {
  public:
    enum class Content { Standard, Integer, Name, Email, Password };
    Content content = Content::Standard;
    size_t charLimit = 0;  // 0: none
    bool interactable = true;
    std::string placeholder;
    Color textColor{1, 1, 1, 1}, placeholderColor{0.6f, 0.65f, 0.8f, 1};
    Handle<Text> view;
    Event<const std::string&> onChanged, onSubmit;

    [[nodiscard]] const std::string& Value() const { return text_; }
    void SetValue(const std::string& text);
    [[nodiscard]] bool Focused() const { return focused_; }
    /// What the view shows now (masked, with the caret when focused and lit).
    [[nodiscard]] std::string Shown() const;

    void Insert(const std::string& utf8);
    void Backspace();
    void Submit();
    void SetFocused(bool focused);

    void Start() override { Refresh(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnFrame() override;

  private:
    [[nodiscard]] bool Accepts(char32_t c) const;
    void Refresh();
    std::string text_;
    bool focused_ = false;
    float blink_ = 0.0f;
};

}  // namespace engine::ui
