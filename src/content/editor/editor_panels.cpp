// The editor's controls. Everything but the four edge arrows blocks the tools under it.
#include <array>

#include "content/blocks/block_catalogue.hpp"
#include "content/editor/editor_scene.hpp"
#include "content/editor/editor_widgets.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "game/editor/constructor.hpp"
#include "game/editor/constructor_ui_manager.hpp"

namespace content {

void BuildEditorSettings(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui);

namespace {

using engine::Object;
namespace eui = engine::ui;
using game::ToolsIndex;

// Sizes are in units of a 1080 by 1920 layout.
constexpr float kBar = 170;
constexpr float kToolSide = 150;
constexpr float kGroupWidth = 196;
constexpr float kGroupHeight = 124;
// Height of both bottom panels together: 150 + 248 + 70 = 468. The tool strip takes 190 of it
// (kToolSide + 40) and the palette the remaining 278.
constexpr float kBottom = kToolSide + 2 * kGroupHeight + 70;

Object& Strip(Object& canvas, engine::Rect area, const char* name) {
    Object& strip = kit::Place(canvas, area, name);
    kit::Paint(strip, theme::kPanelSprite, {1, 1, 1, 1}, true);
    auto& row = strip.Add<eui::LayoutGroup>();
    row.kind = eui::LayoutGroup::Kind::Row;
    row.spacing = 14;
    row.padding = {24, 12, 24, 12};
    // Children keep their own height instead of being pulled to the strip's.
    row.stretchCross = false;
    return strip;
}

// Asks for no width of its own but takes a share of what is left over, which pushes whatever
// follows to the far end of the row.
Object& Spacer(Object& row) {
    Object& o = kit::Node(row, "space");
    kit::Want(o, 0, 10, 1);
    return o;
}

// The handlers hold references to the editor, so it has to outlive the bar.
void TopBar(Object& canvas, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Object& bar = Strip(canvas, {0, 0, 1080, kBar}, "TopBar");
    editor_ui::PictureButton(bar, "Exit", "sprites/ui/back.svg", 130).onClick.Subscribe(editor, [&editor] {
        editor.ExitToMenu();
    });
    editor_ui::PictureButton(bar, "Undo", "sprites/editor/undo.svg", 130)
        .onClick.Subscribe(editor, [&editor] { editor.UnDo(); });
    editor_ui::PictureButton(bar, "Camera", "sprites/editor/target.svg", 130)
        .onClick.Subscribe(editor, [&editor] { editor.CameraToPlayer(); });
    editor_ui::PictureButton(bar, "Settings", "sprites/editor/settings.svg", 130)
        .onClick.Subscribe(editor, [&editor] {
            // The panel is looked up at the press, not while the bar is built, since
            // BuildEditorSettings runs later than this function.
            if (editor.menuPanel) editor.menuPanel->SetActive(true);
        });
    Spacer(bar);
    eui::Button& play = kit::MainButton(bar, "Play");
    play.GetObject().name = "Play";
    kit::Want(play.GetObject(), 260, 130);
    play.onClick.Subscribe(editor, [&editor] { editor.PlayTest(); });
    (void)ui;
}

void Tools(Object& canvas, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Object& bar = Strip(canvas, {0, 1920 - kToolSide - 40, 1080, kToolSide + 40}, "Tools");
    // Wider than the strip's default of 14. Five tools and the clear button still fit: 6 × 150 + 5
    // × 24 + 48 of padding = 1068 out of 1080.
    bar.Get<eui::LayoutGroup>()->spacing = 24;
    auto& group = bar.Add<eui::ToggleGroup>();
    struct Entry {
        const char* name;
        const char* sprite;
        ToolsIndex index;
    };
    const std::array<Entry, 5> tools{{{"Hand", "sprites/editor/hand.svg", ToolsIndex::Hand},
                                      {"Brush", "sprites/editor/brush.svg", ToolsIndex::Brush},
                                      {"Erase", "sprites/editor/erase.svg", ToolsIndex::Erase},
                                      {"Rotate", "sprites/editor/rotate.svg", ToolsIndex::Rotate},
                                      {"Select", "sprites/editor/select.svg", ToolsIndex::Selection}}};
    for (const Entry& entry : tools) {
        eui::Image* picture = nullptr;
        eui::Toggle& toggle =
            editor_ui::IconToggle(bar, entry.name, entry.sprite, kToolSide, theme::kText, &picture);
        toggle.SetGroup(&group);
        // Taken as a plain number so that the handler can copy it; the entry belongs to a local
        // array that is gone by the time of a press.
        const int index = static_cast<int>(entry.index);
        toggle.onChanged.Subscribe(editor, [&editor, &ui, index](bool on) {
            // Runs for a toggle going off as well as on, so the first two calls apply to both
            // changes, while the tool is set just by the one that goes on.
            editor.DelayCanDo(0.1f);
            ui.HideBlockSelectingWindows();
            if (on) editor.SetTool(index);
        });
        // The hand is the tool shown as chosen when the editor opens.
        if (entry.index == ToolsIndex::Hand) toggle.SetOn(true, false);
        if (entry.index == ToolsIndex::Brush) {
            ui.brushToggle = toggle;
            // The brush shows the current pick in its corner.
            Object& pick = kit::Node(toggle.GetObject(), "pick");
            pick.Get<eui::RectTransform>()->At({1, 1}, {50, 50}, {-30, -34});
            // Starts without a sprite, as nothing has been picked yet; the manager keeps the image
            // so that it can be filled in later.
            ui.brushImage = kit::Paint(pick, {}, {1, 1, 1, 1});
        }
    }
    // An action and not a tool, so it stays out of the toggle group. It opens a confirmation
    // instead of clearing at once.
    editor_ui::PictureButton(bar, "Clear", "sprites/editor/clear.svg", kToolSide, theme::kRed)
        .onClick.Subscribe(editor, [&ui] { ui.ShowConfirmFrame(); });
}

// Builds a button and a window for each group that has entries. The editor's palette must be
// filled before this runs and left unchanged afterwards, because the handlers keep pointers into
// it.
void Palette(engine::Engine& engine, Object& canvas, game::Constructor& editor,
             game::ConstructorUIManager& ui) {
    Object& area = kit::Place(canvas, {0, 1920 - kBottom, 1080, kBottom - kToolSide - 40}, "Palette");
    kit::Paint(area, theme::kPanelSprite, {1, 1, 1, 1}, true);
    auto& grid = area.Add<eui::LayoutGroup>();
    grid.kind = eui::LayoutGroup::Kind::Grid;
    // Five cells fit across, 5 × 196 + 4 × 10 + 40 = 1060 of 1080, and two rows down, 2 × 114 + 10
    // + 28 = 266 of 278. That gives room for ten groups.
    grid.cellSize = {kGroupWidth, kGroupHeight - 10};
    grid.gridSpacing = {10, 10};
    grid.padding = {20, 14, 20, 14};
    for (size_t g = 0; g < editor.palette.size(); ++g) {
        const auto& entries = editor.palette[g];
        // An empty group gets neither button nor window. Its index is not reused, so the groups
        // after it keep their numbers.
        if (entries.empty()) continue;
        std::string name(GroupName(static_cast<PaletteGroup>(g)));
        eui::Image* picture = nullptr;
        // The group is represented by the picture and colour of its first kind.
        eui::Button& button = editor_ui::PictureButton(area, name, entries[0].sprite, kGroupHeight - 10,
                                                       entries[0].color, &picture);
        // Sized to all groups and not just those shown, so that g is a valid index; after the
        // first pass the resize changes nothing.
        ui.groupSelectingButtons.resize(editor.palette.size());
        ui.groupSelectingButtons[g] = *picture;
        button.onClick.Subscribe(editor, [&ui, g] { ui.ShowGroup(g); });
        kit::Want(button.GetObject(), kGroupWidth, kGroupHeight - 10);
        // The picture over its name, so that the name has the button's whole width.
        picture->GetObject().Get<eui::RectTransform>()->At({0.5f, 0}, {54, 54}, {0, 10});
        // The caption starts 64 down, just where the picture above it ends (10 + 54).
        eui::Text& caption = kit::Overlay(button.GetObject(), name, theme::kSmallSize - 6, theme::kText,
                                          eui::Align::Center, true, 8, 8, 64, 6);
        caption.minSize = 18;

        // The group's window: its kinds in a grid over the middle of the screen.
        Object& window = editor_ui::Overlay(engine, name + " window", 40);
        // Covers the whole screen behind the panel and acts as a button, so a press outside the
        // panel closes the window. It is made first so that the panel lies over it.
        Object& dim = kit::Node(window, "dim");
        dim.Get<eui::RectTransform>()->Stretch();
        kit::Paint(dim, {}, theme::kInk.WithAlpha(0.55f), true);
        eui::Button& close = dim.Add<eui::Button>();
        close.onClick.Subscribe(editor, [&ui] { ui.OnCloseButtonClick(); });
        Object& panel = kit::Panel(window, {60, 260, 960, 0});
        kit::Title(panel, name);
        Object& cells = kit::Node(panel, "kinds");
        auto& layout = cells.Add<eui::LayoutGroup>();
        layout.kind = eui::LayoutGroup::Kind::Grid;
        layout.cellSize = {150, 150};
        layout.gridSpacing = {20, 20};
        // Rounds up to whole rows of five: 10 entries give 2 rows, 11 give 3. Each row then asks
        // for 170, a cell of 150 and a gap of 20.
        const size_t rows = (entries.size() + 4) / 5;
        kit::Want(cells, -1, static_cast<float>(rows) * 170.0f);
        for (const game::PaletteEntry& entry : entries) {
            // A type missing from the catalogue still gets a button, with its number as the name.
            const BlockKind* kind = FindKind(entry.blockType);
            std::string kindName =
                kind ? std::string(kind->name) : std::to_string(static_cast<int>(entry.blockType));
            eui::Button& pick = editor_ui::PictureButton(cells, kindName, entry.sprite, 150, entry.color);
            // Points at the entry inside the editor's palette, not at a copy, so it stays good for
            // as long as that list is not resized or replaced.
            const game::PaletteEntry* e = &entry;
            pick.onClick.Subscribe(editor, [&ui, e] { ui.OnPaletteEntry(*e); });
        }
        kit::DarkButton(panel, "Close").onClick.Subscribe(editor, [&ui] { ui.OnCloseButtonClick(); });
        // Comes after the last child is added, so that the dimmer, the panel and all the buttons
        // exist when the tree is tagged.
        editor_ui::TagTree(window, "IgnoreTools");
        ui.blockSelectingWindows.resize(editor.palette.size());
        ui.blockSelectingWindows[g] = window;
    }
}

void Arrows(Object& canvas) {
    struct Arrow {
        const char* tag;
        engine::Vec2 anchor;
        engine::Vec2 offset;
        const char* sprite;
    };
    // Halfway between the top bar and the bottom panels, whatever the window's height.
    const float middle = (kBar - kBottom) / 2;
    const std::array<Arrow, 4> arrows{{{"NeedMoveCameraUp", {0.5f, 0}, {0, kBar + 60}, "up"},
                                       {"NeedMoveCameraDown", {0.5f, 1}, {0, -kBottom - 60}, "down"},
                                       {"NeedMoveCameraLeft", {0, 0.5f}, {60, middle}, "left"},
                                       {"NeedMoveCameraRight", {1, 0.5f}, {-60, middle}, "right"}}};
    for (const Arrow& a : arrows) {
        Object& o = kit::Node(canvas, a.tag);
        // The tag carries the arrow's direction, so these objects must not be given "IgnoreTools"
        // in its place.
        o.tag = a.tag;
        o.Get<eui::RectTransform>()->At(a.anchor, {96, 96}, a.offset);
        kit::Paint(o, {std::string("sprites/editor/arrow_") + a.sprite + ".svg", {64, 64}, 0},
                   theme::kInk.WithAlpha(0.35f), true);
    }
}

void Loading(Object& canvas, game::ConstructorUIManager& ui) {
    Object& screen = kit::Node(canvas, "Loading");
    screen.Get<eui::RectTransform>()->Stretch();
    kit::Paint(screen, {}, theme::kBackdrop, true);
    Object& column = kit::Place(screen, {90, 760, 900, 400});
    column.Add<eui::LayoutGroup>();
    eui::Text& text = kit::Label(column, "", theme::kHeadingSize, theme::kText, eui::Align::Center, true);
    text.plain = true;  // the level's name is the player's text
    kit::Want(text.GetObject(), -1, 300);
    // The manager receives the screen and its text, since the label is empty here and is filled in
    // when a level is entered.
    ui.entereScreen = screen;
    ui.entereScreenText = text;
}

}  // namespace

void BuildEditorPanels(engine::Engine& engine, game::Constructor& editor, game::ConstructorUIManager& ui) {
    Object& canvas = editor_ui::Overlay(engine, "EditorUI", 10);
    TopBar(canvas, editor, ui);
    Palette(engine, canvas, editor, ui);
    Tools(canvas, editor, ui);
    // Tags what the canvas holds so far. The arrows are added on the next line, after the tagging,
    // so that they keep their own tags.
    for (Object* child : canvas.Children()) editor_ui::TagTree(*child, "IgnoreTools");
    Arrows(canvas);
    BuildEditorSettings(engine, editor, ui);
    // A separate canvas at 200, above the panels at 10 and the group windows at 40, so that the
    // loading screen covers them all.
    Object& loadingCanvas = editor_ui::Overlay(engine, "LoadingUI", 200);
    Loading(loadingCanvas, ui);
    editor_ui::TagTree(loadingCanvas, "IgnoreTools");
}

}  // namespace content
