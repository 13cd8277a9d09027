// The level's settings over the editor (while shown no tool works): the three limits, the kinds
// that must be cleared to open the finish, and the background. Also the clear confirmation and
// the notice of a failed save.
#include <array>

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

namespace content {
namespace {

using engine::Object;
namespace eui = engine::ui;
using game::BlockType;

/// The kinds a win condition may name, in the order of the toggles.
constexpr std::array kWinKinds{BlockType::goldBonus, BlockType::jumpBonus,  BlockType::dashBonus,
                               BlockType::redWalker, BlockType::redCrowler, BlockType::redFlyer,
                               BlockType::redJumper, BlockType::redShooter, BlockType::redSpiker};

Object& IconRow(Object& parent, float height) {
    Object& row = kit::Node(parent, "icons");
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Grid;
    layout.cellSize = {height, height};
    layout.gridSpacing = {16, 16};
    return row;
}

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

void Settings(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Object& screen = kit::Screen(engine, 60, theme::kInk.WithAlpha(0.8f));
    screen.name = "LevelSettings";
    Object& panel = kit::Panel(screen, {60, 200, 960, 0});
    kit::Title(panel, "Level");
    Limit(panel, "Time, s", ui.inputTime, "TimeLimit");
    Limit(panel, "All jumps", ui.inputAllJumps, "AllJumpsLimit");
    Limit(panel, "Ground jumps", ui.inputGroundJumps, "GroundJumpsLimit");
    eui::Text& prompt = kit::Label(panel, "", theme::kSmallSize, theme::kCyan, eui::Align::Center);
    ui.inputLimitsFrame = prompt.GetObject();
    ui.inputLimitsText = prompt;
    prompt.GetObject().SetActive(false);

    kit::Label(panel, "Open the finish when none are left", theme::kSmallSize, theme::kMuted);
    Object& wins = IconRow(panel, 120);
    kit::Want(wins, -1, 2 * 120 + 16);
    for (BlockType type : kWinKinds) {
        const BlockKind* kind = FindKind(type);
        if (!kind) continue;
        eui::Toggle& toggle = editor_ui::IconToggle(wins, std::string("Win ") + std::string(kind->name),
                                                    SpritePath(*kind), 120, {1, 1, 1, 1});
        auto& condition = toggle.GetObject().Add<game::ConstructorWinCondition>();
        condition._blockType = type;
        condition._constructor = editor;
        condition._toggle = toggle;
        condition.startOrder = 20;  // after the editor, which copies the win condition when it starts
    }

    kit::Label(panel, "Background", theme::kSmallSize, theme::kMuted);
    // Six backgrounds in one row at the smallest touch size.
    Object& backs = IconRow(panel, 120);
    kit::Want(backs, -1, 120);
    auto& group = backs.Add<eui::ToggleGroup>();
    const auto& icons = BackgroundIcons().backgrounds;
    for (size_t i = 0; i < icons.size(); ++i) {
        eui::Toggle& toggle =
            editor_ui::IconToggle(backs, "Background " + std::to_string(i), icons[i].Icon, 120, {1, 1, 1, 1});
        auto& picker = toggle.GetObject().Add<game::BackgroundToggle>();
        picker._toggle = toggle;
        picker.Initialize(group, static_cast<int>(i));
    }
    Object& buttons = kit::ButtonRow(panel);
    kit::MainButton(buttons, "Done").onClick.Subscribe(editor, [&screen, &editor] {
        screen.SetActive(false);
        editor.DelayCanDo(0.1f);
    });
    editor_ui::TagTree(screen, "IgnoreTools");
    screen.SetActive(false);
    editor.menuPanel = screen;
}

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
    failed.CollectInChildren(texts);
    if (texts.size() > 1) body = texts[1];
    engine::Handle<eui::Text> bodyHandle =
        body ? engine::Handle<eui::Text>(*body) : engine::Handle<eui::Text>();
    editor.onSaveFailed = [&failed, bodyHandle](const std::string& reason) {
        if (bodyHandle) bodyHandle->text = "Your level stays open. " + reason;
        failed.SetActive(true);
    };
}

}  // namespace

void BuildEditorSettings(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Settings(engine, editor, ui);
    Dialogs(engine, editor, ui);
}

}  // namespace content
