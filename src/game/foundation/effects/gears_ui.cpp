/*
 * Keeps two shared lists of gears, one from creation to destruction and one only while enabled, so
 * a static call can recolour the shown ones without searching the scene.
 */
#include "game/foundation/effects/gears_ui.hpp"

#include <algorithm>

namespace game {
namespace {

// Also sweeps out handles whose gear is already gone, so the lists don't gather dead entries.
void Drop(std::vector<engine::Handle<GearsUI>>& list, const GearsUI* gear) {
    std::erase_if(list, [gear](const engine::Handle<GearsUI>& h) { return !h || h.Get() == gear; });
}

}  // namespace

void GearsUI::SetColorsToActive(engine::Color color) {
    for (const auto& gear : activeGears) {
        if (!gear) continue;
        if (engine::ui::Image* image = gear->top.Get()) image->color = color;
        if (engine::ui::Image* image = gear->bottom.Get()) image->color = color;
    }
}

void GearsUI::OnCreate() {
    allGears.emplace_back(this);
}

void GearsUI::OnDestroyed() {
    Drop(allGears, this);
    Drop(activeGears, this);
}

void GearsUI::OnEnable() {
    // Keeps a gear from being listed twice.
    if (std::none_of(activeGears.begin(), activeGears.end(),
                     [this](const auto& h) { return h.Get() == this; }))
        activeGears.emplace_back(this);
}

void GearsUI::OnDisable() {
    Drop(activeGears, this);
}

}  // namespace game
