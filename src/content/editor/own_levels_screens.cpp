/*
 * Builds the screens where players pick, create and delete their own levels, and the menu button
 * that opens the editor's list. BuildEditorEntry makes two lists from one builder, one for editing
 * and one for playing; only the editing one leads on to the name dialog and from there to the size
 * dialog. Rows come from a template function that each list is given. Deletion runs through a
 * shared hook that opens a confirmation and refreshes the visible lists. The screens are built
 * once and start hidden, while the delete dialog is made anew for each request and destroyed
 * afterwards.
 */
#include "content/editor/own_levels_screens.hpp"

#include <functional>
#include "content/editor/editor_widgets.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/create_new_level_screen.hpp"
#include "game/editor/levels_info_screen.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/online/online_hooks.hpp"

namespace content {
namespace {

using engine::Object;
namespace eui = engine::ui;

// Template for one level: creates a row with blank texts under the given list and returns the
// component, its label and two buttons linked. The row itself is the open button and Delete is a
// smaller one on top.
game::ConstructorLevelButton& Row(Object& list) {
    Object& row = kit::LevelRow(list, "", "", theme::kNormal);
    row.name = "LevelRow";
    auto& button = row.Add<game::ConstructorLevelButton>();
    std::vector<eui::Text*> texts;
    row.CollectInChildren(texts);
    if (!texts.empty()) button.text = *texts[0];
    button.levelButton = row.Add<eui::Button>();
    eui::Button& remove =
        editor_ui::PictureButton(row, "Delete", "sprites/editor/clear.svg", 96, theme::kRed);
    auto& rect = *remove.GetObject().Get<eui::RectTransform>();
    rect.At({1, 0.5f}, {96, 96}, {-60, 0});
    // Keeps the row's layout from moving the button, which is pinned to the right edge by the
    // anchor above.
    remove.GetObject().Add<eui::LayoutElement>().ignoreLayout = true;
    button.deleteButton = remove;
    return button;
}

/// A level goes only after the player confirms; the lists on screen then show the files as they are.
// Asks before a level of the player's is deleted; once it is gone, `deleted` runs and the lists on
// screen are built again.
void ConfirmDelete(const std::string& name, const std::function<void()>& deleted,
                   engine::Handle<game::LevelsInfoScreen> edit, engine::Handle<game::LevelsInfoScreen> play) {
    std::vector<eui::Button*> made;
    Object& dialog = kit::Dialog(engine::World(), "Delete level?", name + " will be gone for good.",
                                 {"Delete level", "Keep"}, &made);
    dialog.name = "DeleteConfirm";
    // A handle, because the dialog is destroyed by its own buttons; each checks it before
    // destroying.
    engine::Handle<Object> handle(dialog);
    // Everything is captured by value: the click comes after this function has returned, when
    // references to name and deleted could dangle.
    made[0]->onClick.Subscribe(dialog, [handle, name, deleted, edit, play] {
        try {
            // If DeleteLevel throws, deleted is not called; the failure is logged, and the refresh
            // and the closing below still happen.
            game::SaveManager::DeleteLevel(name);
            if (deleted) deleted();
        } catch (const std::exception& e) {
            engine::log::Error("level {} not deleted: {}", name, e.what());
        }
        // Both lists may show the deleted level, but only one that still exists and is visible is
        // rebuilt.
        for (const auto& list : {edit, play}) {
            if (list && list->GetObject().ActiveInHierarchy()) list->Refresh();
        }
        if (handle) engine::World().Destroy(*handle);
    });
    made[1]->onClick.Subscribe(dialog, [handle] {
        if (handle) engine::World().Destroy(*handle);
    });
}

// A slider's number, just left of its track.
eui::Text& SliderValue(eui::Slider& slider) {
    // Added beside the slider under its parent, so the slider must already be in its row.
    Object& value = kit::Node(*slider.GetObject().Parent(), "value");
    value.Get<eui::RectTransform>()->At({1, 0.5f}, {100, 80}, {-340, 0});
    return kit::Overlay(value, "", theme::kBodySize, theme::kCyan, eui::Align::End, true);
}

game::ChooseSizeScreen& SizeDialog(engine::Engine& engine) {
    Object& screen = kit::Screen(engine, 80, theme::kInk.WithAlpha(0.85f));
    screen.name = "ChooseSize";
    auto& dialog = screen.Add<game::ChooseSizeScreen>();
    Object& panel = kit::Panel(screen, {90, 420, 900, 0});
    kit::Title(panel, "Level size");
    eui::Text& name = kit::PlayerText(panel, "");
    name.horizontal = eui::Align::Center;
    dialog._levelName = name;
    eui::Slider& width = kit::Slider(panel, "Screens across", 10);
    // The lowest value is 1 both ways, so a level cannot be given zero screens.
    width.min = 1;
    width.GetObject().name = "WidthSlider";
    eui::Slider& height = kit::Slider(panel, "Screens down", 5);
    height.min = 1;
    height.GetObject().name = "HeightSlider";
    dialog._widthSlider = width;
    dialog._heightSlider = height;
    Object& row = kit::ButtonRow(panel, 150);
    Object* gears[4];
    for (int i = 0; i < 4; ++i) {
        Object& gear = kit::Node(row, "gear");
        kit::Want(gear, 120, 120);
        // Indexes 0 and 1 are cyan and turn with the width, 2 and 3 are gold and turn with the
        // height.
        kit::Paint(gear, theme::Icon("gear"), i < 2 ? theme::kCyan : theme::kGold);
        gears[i] = &gear;
    }
    dialog._toRotateWidth[0] = *gears[0];
    dialog._toRotateWidth[1] = *gears[1];
    dialog._toRotateHeight[0] = *gears[2];
    dialog._toRotateHeight[1] = *gears[3];
    dialog._size = kit::Label(panel, "", theme::kHeadingSize, theme::kText, eui::Align::Center, true);
    dialog._widthText = SliderValue(width);
    dialog._heightText = SliderValue(height);
    eui::Button& go = kit::MainButton(panel, "Create");
    go.GetObject().name = "CreateLevel";
    dialog._confirmButton = go;
    dialog.Wire();
    screen.SetActive(false);
    return dialog;
}

// Takes the size dialog because Next leads there, so that one has to be built first. The list
// screen later adds its own New level and Back buttons to the returned dialog.
game::CreateNewLevelScreen& NameDialog(engine::Engine& engine, game::ChooseSizeScreen& size) {
    Object& screen = kit::Screen(engine, 70, theme::kInk.WithAlpha(0.85f));
    screen.name = "NewLevel";
    auto& dialog = screen.Add<game::CreateNewLevelScreen>();
    Object& panel = kit::Panel(screen, {90, 560, 900, 0});
    kit::Title(panel, "New level");
    // A level's name may hold blanks and signs; the dialog says which names it refuses, and why.
    eui::InputField& input = kit::TextInput(panel, "Level name", eui::InputField::Content::Standard, 24);
    input.GetObject().name = "LevelName";
    dialog.inputField = input;
    eui::Text& reason = kit::Label(panel, "", theme::kSmallSize, theme::kRed, eui::Align::Center, true);
    reason.GetObject().name = "NameRefused";
    reason.plain = true;  // it quotes the player's text
    reason.wrap = true;
    reason.GetObject().SetActive(false);
    dialog.reasonText = reason;
    Object& buttons = kit::ButtonRow(panel);
    eui::Button& cancel = kit::DarkButton(buttons, "Cancel");
    eui::Button& next = kit::MainButton(buttons, "Next");
    dialog.cancelButton = cancel;
    dialog.confirmButton = next;
    dialog.sizeScreen = size;
    dialog.Wire();
    screen.SetActive(false);
    return dialog;
}

}  // namespace

// One builder serves both lists: with forPlay true the title and empty text change and there is no
// New level button, so the two creation dialogs are not built.
game::LevelsInfoScreen& BuildOwnLevelsScreen(engine::Engine& engine, bool forPlay) {
    Object& screen = kit::Screen(engine, 30);
    screen.name = forPlay ? "MyLevelsToPlay" : "MyLevels";
    Object& panel = kit::Panel(screen, {60, 120, 960, 0});
    kit::Title(panel, forPlay ? "My levels" : "Level editor");
    kit::List& list = kit::MakeList(
        panel, 1260,
        forPlay ? "No levels yet. Build one in the editor." : "No levels yet. Tap New level to build one.",
        "");
    list.Show(kit::List::State::Ready);
    Object& buttons = kit::ButtonRow(panel);
    eui::Button& back = kit::DarkButton(buttons, "Back");
    back.GetObject().name = "Back";

    auto& levels = screen.Add<game::LevelsInfoScreen>();
    levels.forPlay = forPlay;
    levels.layout = list.Rows();
    levels.noLevels = list.empty;
    levels.buttonTemplate = Row;
    back.onClick.Subscribe(levels, [&levels] { levels.Hide(); });
    if (!forPlay) {
        eui::Button& create = kit::MainButton(buttons, "New level");
        create.GetObject().name = "NewLevelButton";
        levels.createNewLevelButton = create;
        game::ChooseSizeScreen& size = SizeDialog(engine);
        game::CreateNewLevelScreen& name = NameDialog(engine, size);
        name.createNewLevelButton = create.GetObject();
        name.backButton = back.GetObject();
        levels.createNewLevelScreen = name;
    }
    // Comes after the branch, so that the editing list's New level button and dialog are in place
    // when wiring runs.
    levels.Wire();
    screen.SetActive(false);
    return levels;
}

OwnLevelsEntry BuildEditorEntry(engine::Engine& engine) {
    Object& canvas = editor_ui::Overlay(engine, "EditorEntry", 5);
    // Beside the menu's Play button; the list to play them is the Menu tab's "Your levels".
    Object& area = kit::Place(canvas, {720, 720, 300, 150});
    area.Add<eui::LayoutGroup>().kind = eui::LayoutGroup::Kind::Row;
    eui::Button& open = kit::DarkButton(area, "Editor");
    open.GetObject().name = "Editor";
    game::LevelsInfoScreen& edit = BuildOwnLevelsScreen(engine, false);
    game::LevelsInfoScreen& toPlay = BuildOwnLevelsScreen(engine, true);
    open.onClick.Subscribe(edit, [&edit] { edit.Show(); });
    // The hook is static and may outlive these screens, so it keeps handles, which can be tested,
    // instead of references. Running BuildEditorEntry again replaces it.
    game::OnlineHooks::confirmDelete = [e = engine::Handle<game::LevelsInfoScreen>(edit),
                                        p = engine::Handle<game::LevelsInfoScreen>(toPlay)](
                                           const std::string& name, const std::function<void()>& deleted) {
        ConfirmDelete(name, deleted, e, p);
    };
    return {edit, toPlay};
}

}  // namespace content
