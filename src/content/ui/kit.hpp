#pragma once
// The themed UI kit: builder functions that make a screen read like its picture.
//
//   Object& screen = kit::Screen(engine);
//   Object& panel = kit::Panel(screen, {90, 300, 900, 0});      // a column that fits its rows
//   kit::Title(panel, "Clock Tower");
//   kit::InfoRow(panel, "Jumps", "7 / <color=#F6BF31>5</color>");
//   Object& buttons = kit::ButtonRow(panel);
//   kit::DarkButton(buttons, "Exit").onClick.Subscribe(owner, ...);
//   kit::MainButton(buttons, "Next");
//
// Children of a panel or a row are stacked by its layout; each builder gives its piece the
// size the theme wants. Text that players wrote goes through PlayerText, never Label.
#include <functional>
#include <string>
#include <vector>

#include "content/ui/theme.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace content::kit {

using engine::Object;
namespace eui = engine::ui;

/// A full-window canvas with the backdrop colour.
Object& Screen(engine::Engine& engine, int sortOrder = 0, engine::Color backdrop = theme::kBackdrop);
/// A rectangle placed by the top left corner on the canvas (or in a parent without layout). On
/// the canvas, a tall window moves it with the nearer edge (see kit_basics.cpp).
Object& Place(Object& parent, engine::Rect area, std::string name = "area");
/// A rounded panel whose children stack in a column; a height of 0 fits its content.
Object& Panel(Object& parent, engine::Rect area);
/// An invisible column or row inside a layout.
Object& Column(Object& parent, float spacing = theme::kGap);
Object& ButtonRow(Object& parent, float height = theme::kButtonHeight);

eui::Text& Label(Object& parent, std::string text, float size = theme::kBodySize,
                 engine::Color color = theme::kText, eui::Align align = eui::Align::Start, bool bold = false);
eui::Text& Title(Object& parent, std::string text, engine::Color color = theme::kGold);
/// Text another player wrote: shown as typed.
eui::Text& PlayerText(Object& parent, std::string text, float size = theme::kBodySize);

enum class Style { Main, Cyan, Dark };
eui::Button& Button(Object& parent, std::string label, Style style = Style::Dark);
inline eui::Button& MainButton(Object& parent, std::string label) {
    return Button(parent, std::move(label), Style::Main);
}
inline eui::Button& DarkButton(Object& parent, std::string label) {
    return Button(parent, std::move(label), Style::Dark);
}
/// Gives a kit button another style's face and label colour (its label keeps its size).
void Restyle(eui::Button& button, Style style);
/// Shows the chosen one of the panels, each under its tab, and marks its tab cyan.
void SelectTab(const std::vector<eui::Button*>& tabs, const std::vector<Object*>& panels, size_t chosen);
eui::Button& IconButton(Object& parent, const char* icon, engine::Color tint = theme::kText);

/// Label on the left, value (rich text) on the right, on a raised strip.
Object& InfoRow(Object& parent, std::string label, std::string value);
/// A row with a coloured edge on the left (difficulty), a name and a tag on the right.
Object& LevelRow(Object& parent, std::string name, std::string tag, engine::Color band);
/// The small gold pill of a new record.
Object& Badge(Object& parent, std::string text, engine::Color color = theme::kGold);
Object& CoinCounter(Object& parent, int coins);

class ProgressBar : public engine::Component {
  public:
    engine::Handle<eui::RectTransform> fill;
    void Set(float fraction);
};
ProgressBar& Progress(Object& parent, float fraction, engine::Color color = theme::kCyan);

eui::Toggle& Toggle(Object& parent, std::string label, bool on);
eui::Slider& Slider(Object& parent, std::string label, float value);
eui::InputField& TextInput(Object& parent, std::string placeholder,
                           eui::InputField::Content content = eui::InputField::Content::Standard,
                           size_t limit = 24);

/// A scroll view of rows that shows one of its states.
class List : public engine::Component {
  public:
    enum class State { Loading, Empty, Failed, Ready };
    engine::Handle<Object> content, loading, empty, failed;
    void Show(State state);
    [[nodiscard]] State Current() const { return state_; }
    /// Where rows go.
    [[nodiscard]] Object& Rows() const { return *content; }
    void Clear();

  private:
    State state_ = State::Loading;
};
List& MakeList(Object& parent, float height, std::string emptyText, std::string failedText);

/// A modal panel over a dimmed screen: a title, a body and a row of buttons (the first is the
/// main action). Returns the dialog's canvas object; each button closes nothing by itself.
Object& Dialog(engine::Engine& engine, std::string title, std::string body,
               const std::vector<std::string>& buttons, std::vector<eui::Button*>* made = nullptr);

}  // namespace content::kit
