// The level's settings over the editor (while shown no tool works): the three limits, the kinds
// that must be cleared to open the finish, and the background. Also the clear confirmation and
// the notice of a failed save.
#include "content/blocks/block_catalogue.hpp"
#include "content/editor/editor_scene.hpp"
#include "content/editor/editor_widgets.hpp"
#include "content/playmode/backgrounds.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/background_selecter.hpp"
#include "game/editor/constructor.hpp"
#include "game/editor/constructor_ui_manager.hpp"
#include "game/editor/constructor_win_condition.hpp"
#include "game/foundation/screen.hpp"
#include "game/online/level_info_screen.hpp"

namespace content {
namespace {

using engine::Object;
namespace eui = engine::ui;
using game::BlockType;

Object& IconRow(Object& parent, float height) {
    Object& row = kit::Node(parent, "icons");
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Grid;
    layout.cellSize = {height, height};
    layout.gridSpacing = {16, 16};
    return row;
}

// Searches group by group and returns the first entry of that kind, or null when the palette does
// not offer it. The pointer leads into editor.palette, so it holds only while that list is left
// unchanged.
const game::PaletteEntry* PaletteEntryOf(const game::Constructor& editor, BlockType type) {
    for (const auto& group : editor.palette) {
        for (const game::PaletteEntry& entry : group) {
            if (entry.blockType == type) return &entry;
        }
    }
    return nullptr;
}

// Builds one labelled number field and stores it in the limit passed in, which is how the UI
// manager reaches it. The fixed label width of 420 lets the fields of all three rows line up.
void Limit(Object& panel, const std::string& label, game::ConstructorUIManager::LimitInput& limit,
           const char* name) {
    Object& row = kit::ButtonRow(panel, theme::kTouch);
    eui::Text& text = kit::Label(row, label, theme::kBodySize, theme::kMuted);
    kit::Want(text.GetObject(), 420, theme::kTouch);
    eui::InputField& field = kit::TextInput(row, "0", eui::InputField::Content::Integer, 4);
    field.GetObject().name = name;
    kit::Want(field.GetObject(), -1, theme::kTouch, 1);
    limit.input = field;
}

// Builds the level screen once and leaves it hidden. It hands the manager its fields and Publish
// button, and the editor the screen as menuPanel; Publishing later picks the button up from the
// manager.
void Settings(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Object& screen = kit::Screen(engine, 60, theme::kInk.WithAlpha(0.8f));
    screen.name = "LevelSettings";
    Object& panel = kit::Panel(screen, {60, 200, 960, 0});
    kit::Title(panel, "Level");
    Limit(panel, "Time, s", ui.inputTime, "TimeLimit");
    Limit(panel, "All jumps", ui.inputAllJumps, "AllJumpsLimit");
    Limit(panel, "Ground jumps", ui.inputGroundJumps, "GroundJumpsLimit");
    eui::Text& prompt = kit::Label(panel, "", theme::kSmallSize, theme::kCyan, eui::Align::Center);
    // Frame and text are two links to the same label: one to show or hide it, one to write in it.
    // It starts empty and hidden.
    ui.inputLimitsFrame = prompt.GetObject();
    ui.inputLimitsText = prompt;
    prompt.GetObject().SetActive(false);

    kit::Label(panel, "Open the finish when none are left", theme::kSmallSize, theme::kMuted);
    // Every kind that can leave the level, in a scrolling grid of three rows in view.
    kit::List& winList = kit::MakeList(panel, 3 * 120 + 2 * 16 + 20, "", "");
    winList.GetObject().name = "WinConditions";
    Object& wins = winList.Rows();
    // The list's rows already have a layout group, so it is switched to a grid instead of adding
    // another. Three rows of 120 and two gaps of 16 make 392; the 20 extra bring the list to the
    // 412 asked for above.
    auto& grid = *wins.Get<eui::LayoutGroup>();
    grid.kind = eui::LayoutGroup::Kind::Grid;
    grid.cellSize = {120, 120};
    grid.gridSpacing = {16, 16};
    winList.Show(kit::List::State::Ready);
    for (BlockType type : WinConditionKinds()) {
        const BlockKind* kind = FindKind(type);
        if (!kind) continue;
        // Drawn as the palette draws it: enemies and tinted kinds have their own picture.
        const game::PaletteEntry* look = PaletteEntryOf(editor, type);
        // With a palette entry, its sprite and tint are used, with alpha forced to 1 so that a
        // half-transparent tint still gives a solid icon; without one, the catalogue's sprite is
        // shown in white.
        eui::Toggle& toggle = editor_ui::IconToggle(
            wins, std::string("Win ") + std::string(kind->name), look ? look->sprite : SpritePath(*kind), 120,
            look ? look->color.WithAlpha(1) : engine::Color{1, 1, 1, 1});
        auto& condition = toggle.GetObject().Add<game::ConstructorWinCondition>();
        condition._blockType = type;
        condition._constructor = editor;
        condition._toggle = toggle;
        condition.startOrder = 20;  // after the editor, which copies the win condition when it starts
    }

    kit::Label(panel, "Background", theme::kSmallSize, theme::kMuted);
    // Six backgrounds in one row at the smallest touch size.
    Object& backs = IconRow(panel, 120);
    // Six cells of 120 with five gaps of 16 need 800 across, within the panel's 960, so the height
    // of a single row is enough.
    kit::Want(backs, -1, 120);
    auto& group = backs.Add<eui::ToggleGroup>();
    const auto& icons = BackgroundIcons().backgrounds;
    for (size_t i = 0; i < icons.size(); ++i) {
        eui::Toggle& toggle =
            editor_ui::IconToggle(backs, "Background " + std::to_string(i), icons[i].Icon, 120, {1, 1, 1, 1});
        auto& picker = toggle.GetObject().Add<game::BackgroundToggle>();
        picker._toggle = toggle;
        // The number given is the icon's place in the background list, so reordering that list
        // changes which background each number means.
        picker.Initialize(group, static_cast<int>(i));
    }
    Object& buttons = kit::ButtonRow(panel);
    eui::Button& publish = kit::DarkButton(buttons, "Publish");
    publish.GetObject().name = "Publish";
    ui.publishButton = publish;
    kit::MainButton(buttons, "Done").onClick.Subscribe(editor, [&screen, &editor] {
        screen.SetActive(false);
        editor.DelayCanDo(0.1f);
    });
    // Tagging comes after all children are added, since TagTree reaches only what is already under
    // the screen.
    editor_ui::TagTree(screen, "IgnoreTools");
    screen.SetActive(false);
    editor.menuPanel = screen;
}

// Buttons come back in the order of their labels, so made[0] is Clear and made[1] is Cancel. Both
// go through the manager, which holds the frame, instead of hiding it here.
void Dialogs(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    std::vector<eui::Button*> made;
    Object& confirm = kit::Dialog(engine, "Clear the level?", "Every block goes. Undo brings them back.",
                                  {"Clear", "Cancel"}, &made);
    confirm.name = "ClearConfirm";
    made[0]->GetObject().name = "ConfirmClear";
    made[0]->onClick.Subscribe(editor, [&ui] { ui.OnConfirmDelete(); });
    made[1]->onClick.Subscribe(editor, [&ui] { ui.CloseConfirmFrame(); });
    editor_ui::TagTree(confirm, "IgnoreTools");
    confirm.SetActive(false);
    ui.confirmFrame = confirm;

    // The vector is reused; emptying it makes sure index 0 means the OK button of the second
    // dialog.
    made.clear();
    Object& failed = kit::Dialog(engine, "Not saved", "", {"OK"}, &made);
    failed.name = "SaveFailed";
    made[0]->onClick.Subscribe(editor, [&failed, &editor] {
        failed.SetActive(false);
        editor.DelayCanDo(0.1f);
    });
    editor_ui::TagTree(failed, "IgnoreTools");
    failed.SetActive(false);
    eui::Text* body = nullptr;
    std::vector<eui::Text*> texts;
    // The body is found by position: the title is taken to be the first text and the body the
    // second. With fewer than two texts the handle stays empty and the callback shows the dialog
    // without a reason.
    failed.CollectInChildren(texts);
    if (texts.size() > 1) body = texts[1];
    engine::Handle<eui::Text> bodyHandle =
        body ? engine::Handle<eui::Text>(*body) : engine::Handle<eui::Text>();
    editor.onSaveFailed = [&failed, bodyHandle](const std::string& reason) {
        if (bodyHandle) bodyHandle->text = "Your level stays open. " + reason;
        failed.SetActive(true);
    };
}

/// A notice with one OK button, hidden, as a screen the share button shows.
game::Screen& Notice(engine::Engine& engine, game::Constructor& editor, const char* name, std::string title,
                     std::string body, eui::Text** bodyText = nullptr) {
    std::vector<eui::Button*> made;
    Object& notice = kit::Dialog(engine, std::move(title), std::move(body), {"OK"}, &made);
    notice.name = name;
    auto& screen = notice.Add<game::Screen>();
    made[0]->onClick.Subscribe(editor, [&screen, &editor] {
        screen.Hide();
        editor.DelayCanDo(0.1f);
    });
    // Only a caller whose text changes later asks for the body; it gets null when the dialog has
    // fewer than two texts.
    if (bodyText) {
        std::vector<eui::Text*> texts;
        notice.CollectInChildren(texts);
        *bodyText = texts.size() > 1 ? texts[1] : nullptr;
    }
    editor_ui::TagTree(notice, "IgnoreTools");
    notice.SetActive(false);
    return screen;
}

/// The settings' Publish button: saves the level, then sends it to the shared world.
void Publishing(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    // If no Publish button has been stored, there is nothing to attach to, and the notices are not
    // built either.
    eui::Button* button = ui.publishButton.Get();
    if (!button) return;
    auto& share = button->GetObject().Add<game::ShareButton>();
    share.shareButton = *button;
    share.uploadSuccess = Notice(engine, editor, "Published", "Published",
                                 "Your level is in the shared world. Other players can find it by its "
                                 "name or yours.");
    share.NotLoggedIn =
        Notice(engine, editor, "SignInToPublish", "Sign in to publish",
               "Publishing needs an account. Sign in from the menu's profile, then try again.");
    eui::Text* reason = nullptr;
    share.uploadFailed = Notice(engine, editor, "NotPublished", "Not published", "", &reason);
    if (reason) share.failedText = *reason;
    share.beforeShare = [&editor] { return editor.SaveLvl(); };
}

}  // namespace

// Settings has to run first: it creates the Publish button that Publishing looks for, and without
// it Publishing returns at once.
void BuildEditorSettings(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Settings(engine, editor, ui);
    Dialogs(engine, editor, ui);
    Publishing(engine, editor, ui);
}

}  // namespace content
