// The hints over the play field: the kinds left to clear before the finish opens, and the hint
// of a training level.
#include <algorithm>
#include <vector>

#include "content/blocks/block_catalogue.hpp"
#include "content/hud/hud_parts.hpp"
#include "content/menus/training_levels.hpp"
#include "content/ui/kit_parts.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/playmode/hud/need_to_win_checker.hpp"
#include "game/playmode/hud/training_texts.hpp"

namespace content::hud {
namespace {

/// A marker of one kind: its block picture on a tile.
void Marker(Object& row, game::BlockType type) {
    Object& marker = kit::Node(row, "marker");
    kit::Want(marker, 120, 120);
    // The checker sits on the marker itself, so each tile carries the kind it stands for.
    marker.Add<NeedToWinChecker>()._blockType = type;
    kit::Paint(marker, theme::kRaisedSprite, {1, 1, 1, 1});
    // A type without a catalogue entry still gets its tile and checker, just no picture.
    if (const BlockKind* kind = FindKind(type)) {
        Object& picture = kit::Place(marker, {20, 16, 80, 80}, "picture");
        kit::Paint(picture, {SpritePath(*kind), {64, 64}, 0}, {1, 1, 1, 1});
    }
}

}  // namespace

// Reads the win condition from the static level while the HUD is built, so that level must be set
// beforehand; a later change to it adds no markers.
void BuildWinConditionHint(Object& hud, game::PlaymodeUIManager& manager) {
    Object& panel = kit::Panel(hud, {140, 640, 800, 0});
    panel.Get<eui::Image>()->raycastTarget = false;  // a tap meant for the robot goes through
    kit::Label(panel, "Clear these to open the finish", theme::kBodySize, theme::kText, eui::Align::Center,
               true);
    Object& row = kit::Node(panel, "kinds");
    kit::Want(row, -1, 120);
    auto& layout = row.Add<eui::LayoutGroup>();
    layout.kind = eui::LayoutGroup::Kind::Row;
    layout.spacing = 16;
    layout.mainAlign = 0.5f;
    layout.stretchCross = false;
    std::vector<game::BlockType> kinds;
    for (game::BlockType type : game::LevelBuilder::_LevelForBuild.StructInfo.WinCondition) {
        // The condition may name a type more than once, but each gets one marker, in order of
        // first appearance: A, B, A gives A, B.
        if (std::find(kinds.begin(), kinds.end(), type) == kinds.end()) kinds.push_back(type);
    }
    for (game::BlockType type : kinds) Marker(row, type);
    // The panel starts hidden even when there are kinds to show; the manager holds it from here
    // on.
    panel.SetActive(false);
    manager.winConditionText = panel;
}

// Needs no manager: the TrainingTexts component holds the hints and the three pieces it works on.
// The boxes nest with even margins, 60 + 960 + 60 = 1080 for the panel and 50 + 860 + 50 = 960 for
// the text.
void BuildTrainingHint(Object& hud) {
    Object& area = kit::Place(hud, {0, 1440, 1080, 360}, "training hint");
    auto& hints = area.Add<TrainingTexts>();
    hints.texts = TrainingHints();
    Object& band = kit::Node(area, "fader");
    band.Get<eui::RectTransform>()->Stretch();
    hints.fader = kit::Paint(band, {}, theme::kInk.WithAlpha(0.35f));
    Object& panel = kit::Place(area, {60, 40, 960, 280}, "rect");
    hints.rect = kit::Paint(panel, theme::kPanelSprite, {1, 1, 1, 1});
    eui::Text& text =
        PlacedText(panel, {50, 30, 860, 220}, "", theme::kBodySize, theme::kText, eui::Align::Center, false);
    text.wrap = true;
    hints.text = text;
}

}  // namespace content::hud
