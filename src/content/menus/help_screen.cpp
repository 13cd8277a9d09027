// The help book: the palette groups as a grid of buttons, the chosen group's blocks as tiles
// below them, and a text frame over everything for the tapped block's help.
#include "game/menus/help_screen.hpp"
#include "content/blocks/block_catalogue.hpp"
#include "content/menus/settings_screens.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"

namespace content::menus {

using engine::Object;
namespace eui = engine::ui;

namespace {

// The groups area is 940 wide, or 880 inside the padding, so five cells fit in a row: 5 * 164 + 4
// * 8 = 852. Two rows need 2 * 164 + 8 + 60 = 396 of the area's 398, which gives room for ten
// groups. An eleventh needs a taller area or smaller cells.
constexpr engine::Vec2 kGroupCell{164, 164};
// With a gap of 14, five tiles take 736 of the 880 inside the padding, while six would need 886.
constexpr engine::Vec2 kTileCell{136, 136};

eui::LayoutGroup& Grid(Object& o, engine::Vec2 cell, float gap) {
    auto& grid = o.Add<eui::LayoutGroup>();
    grid.kind = eui::LayoutGroup::Kind::Grid;
    grid.cellSize = cell;
    grid.gridSpacing = {gap, gap};
    grid.padding = {30, 30, 30, 30};
    return grid;
}

// A raised square with the block's picture in it; the tap target is the whole square.
void PictureButton(Object& o, float inset) {
    o.Add<eui::RectTransform>();
    kit::Paint(o, theme::kRaisedSprite, {1, 1, 1, 1}, true);
    Object& icon = kit::Node(o, "icon");
    // The last inset is 8 larger, so the picture sits off centre in the square. For a group cell
    // of 164 with an inset of 30 it is 104 wide and 96 high.
    icon.Get<eui::RectTransform>()->Stretch(inset, inset, inset, inset + 8);
    kit::Paint(icon, {"", {64, 64}, 0}, {1, 1, 1, 1});
    o.Add<eui::Button>();
}

// While the list is being filled, a group's index equals its PaletteGroup value, which is how each
// block finds its group. This needs the enum's values to run from 0 up to Count without holes.
std::vector<game::HelpGroup> Groups() {
    std::vector<game::HelpGroup> groups(static_cast<size_t>(PaletteGroup::Count));
    for (size_t g = 0; g < groups.size(); ++g) groups[g].name = GroupName(static_cast<PaletteGroup>(g));
    for (const BlockKind& kind : BlockKinds()) {
        groups[static_cast<size_t>(kind.group)].blocks.push_back({SpritePath(kind), std::string(kind.help)});
    }
    // Empty groups go last, since removing one shifts those after it: with group 2 gone, the group
    // of value 3 sits at index 2. The returned indices must therefore not be cast back to
    // PaletteGroup.
    std::erase_if(groups, [](const game::HelpGroup& g) { return g.blocks.empty(); });
    return groups;
}

// The frame is a canvas of its own at order 40, above the book's 20, and a separate Screen, so it
// is shown and hidden apart from the book. The manager gets the text here and the frame from the
// return value.
game::Screen& InfoFrame(engine::Engine& engine, game::HelpScreenManager& help) {
    Object& screen = kit::Screen(engine, 40, theme::kInk.WithAlpha(0.6f));
    screen.name = "HelpText";
    Object& panel = kit::Panel(screen, {90, 700, 900, 0});
    kit::Title(panel, "How it works", theme::kCyan);
    eui::Text& text = kit::Label(panel, "", theme::kBodySize, theme::kText, eui::Align::Center);
    text.wrap = true;
    text.plain = true;
    kit::Label(panel, "Tap anywhere to close", theme::kSmallSize, theme::kMuted, eui::Align::Center);
    help._infoText = text;
    auto& frame = screen.Add<game::Screen>();
    screen.SetActive(false);
    return frame;
}

}  // namespace

game::Screen& BuildHelpScreen(engine::Engine& engine) {
    Object& screen = kit::Screen(engine, 20);
    screen.name = "Help";
    auto& help = screen.Add<game::HelpScreenManager>();
    help.groups = Groups();

    Object& head = kit::Place(screen, {70, 140, 940, 200}, "head");
    // In the 200 high head the bottom inset of 80 keeps the title in the top 120, and the line
    // below it starts at 130, so the two do not overlap.
    kit::Overlay(head, "Blocks", theme::kTitleSize + 16, theme::kGold, eui::Align::Center, true, 0, 0, 0, 80);
    kit::Overlay(head, "Pick a group, then tap a block", theme::kBodySize, theme::kMuted, eui::Align::Center,
                 false, 0, 0, 130);

    Object& groups = kit::Place(screen, {70, 340, 940, 2 * kGroupCell.y + 70}, "groups");
    Grid(groups, kGroupCell, 8);
    help._groupSelectingWindow = groups;
    // The templates capture nothing, so they can run long after this builder has returned.
    help._groupSelectingTemplate = [](Object& o) { PictureButton(o, 30); };

    Object& windows = kit::Place(screen, {70, 780, 940, 860}, "blocks");
    kit::Paint(windows, theme::kPanelSprite, {1, 1, 1, 1});
    // Seen until a group is chosen; the group's own panel covers it.
    kit::Overlay(windows, "Tap a group above to see its blocks", theme::kBodySize, theme::kMuted,
                 eui::Align::Center, false, 40, 40);
    help._blockSelectingWindow = windows;
    help._blockSelectingWindowTemplate = [](Object& o) {
        o.Add<eui::RectTransform>().Stretch();
        kit::Paint(o, theme::kPanelSprite, {1, 1, 1, 1});
        Grid(o, kTileCell, 14);
    };
    help._tileSelectTemplate = [](Object& o) { PictureButton(o, 22); };
    help._infoFrame = InfoFrame(engine, help);

    Object& bottom = kit::Place(screen, {70, 1700, 940, theme::kButtonHeight}, "bottom");
    eui::Button& back = kit::DarkButton(bottom, "Back");
    back.GetObject().Get<eui::RectTransform>()->Stretch(220, 0, 220, 0);
    CloseWith(back, help, false);  // hiding the book clicks by itself

    screen.SetActive(false);
    return help;
}

}  // namespace content::menus
