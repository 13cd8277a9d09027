// Lists and dialogs of the kit.
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_view.hpp"

namespace content::kit {

using namespace engine;

// Shows one of the four objects and hides the others; a handle whose object is gone is skipped.
// Rows are visible only in Ready, so they can be filled in before the switch.
void List::Show(State state) {
    state_ = state;
    if (Object* o = loading.Get()) o->SetActive(state == State::Loading);
    if (Object* o = empty.Get()) o->SetActive(state == State::Empty);
    if (Object* o = failed.Get()) o->SetActive(state == State::Failed);
    if (Object* o = content.Get()) o->SetActive(state == State::Ready);
}

// Destroys the rows but leaves the state alone, so the caller still has to choose what to show
// next.
void List::Clear() {
    if (Object* o = content.Get()) {
        for (Object* row : o->Children()) Engine::Current().Destroy(*row);
    }
}

namespace {

/// A thin pill at the right edge of a list that shows where in its rows the view is.
eui::RectTransform& ScrollIndicator(Object& view) {
    Object& bar = Node(view, "scroll indicator");
    auto& rect = *bar.Get<eui::RectTransform>();
    // Pinned to the top of the right edge with no height, and hidden: its length and place are
    // left to the scroll view it is given to.
    rect.anchorMin = rect.anchorMax = {1, 0};
    rect.pivot = {1, 0};
    rect.size = {10, 0};
    rect.position = {-4, 0};
    Paint(bar, theme::kPillSprite, theme::kMuted.WithAlpha(0.55f));
    bar.SetActive(false);
    return rect;
}

}  // namespace

List& MakeList(Object& parent, float height, std::string emptyText, std::string failedText) {
    Object& view = Node(parent, "list");
    Want(view, -1, height);
    Paint(view, {}, {1, 1, 1, 0}, true);  // drags on the gaps between rows scroll too
    view.Add<eui::Mask>();
    auto& scroll = view.Add<eui::ScrollView>();
    Object& content = Node(view, "rows");
    auto& rect = *content.Get<eui::RectTransform>();
    // The rows hang from the top edge at the full width of the view. The height starts at 0 and
    // comes from the fitter, growing downwards since the pivot is at the top.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0, 0};
    rect.size = {0, 0};
    content.Add<eui::LayoutGroup>().spacing = 16;
    content.Add<eui::ContentSizeFitter>();
    scroll.content = &rect;
    scroll.indicator = &ScrollIndicator(view);
    // The messages are children of the view, not of the rows, so Clear does not destroy them and
    // hiding the rows does not hide them.
    auto state = [&](std::string text, Color color) -> Object& {
        eui::Text& t =
            Overlay(view, std::move(text), theme::kBodySize, color, eui::Align::Center, false, 40, 40);
        t.wrap = true;
        return t.GetObject();
    };
    auto& list = view.Add<List>();
    list.content = &content;
    list.loading = &state("Loading\xE2\x80\xA6", theme::kMuted);
    list.empty = &state(std::move(emptyText), theme::kMuted);
    list.failed = &state(std::move(failedText), theme::kRed);
    // All four objects start out active, so this call is needed although the state is already
    // Loading, and it must come after the handles are set.
    list.Show(List::State::Loading);
    return list;
}

Object& Dialog(Engine& engine, std::string title, std::string body, const std::vector<std::string>& buttons,
               std::vector<eui::Button*>* made) {
    // Order 100 puts the dialog over screens of the default order 0, and as the backdrop is
    // see-through, Screen makes it catch touches.
    Object& screen = Screen(engine, 100, theme::kInk.WithAlpha(0.75f));
    Object& panel = Panel(screen, {90, 0, 900, 0});
    auto& rect = *panel.Get<eui::RectTransform>();
    // Replaces the corner placement made by Panel. With the pivot in the middle, the panel stays
    // centred while its height follows the content.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.position = {0, 0};
    Title(panel, std::move(title), theme::kText);
    eui::Text& text = Label(panel, std::move(body), theme::kBodySize, theme::kMuted, eui::Align::Center);
    text.wrap = true;
    Object& row = ButtonRow(panel);
    // The main action (the first) stands on the right, as on every screen.
    std::vector<eui::Button*> order(buttons.size());
    // Buttons stand in the row in the order they are made, so the first is made last. The list
    // still follows the caller's order: for "Yes", "No" the screen shows No, Yes, while the list
    // holds Yes, No.
    for (size_t i = 1; i < buttons.size(); ++i) order[i] = &Button(row, buttons[i], Style::Dark);
    if (!buttons.empty()) order[0] = &Button(row, buttons[0], Style::Main);
    // Appended to what the caller's vector already holds, which is not cleared.
    if (made) made->insert(made->end(), order.begin(), order.end());
    return screen;
}

}  // namespace content::kit
