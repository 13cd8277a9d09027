// The palette comes from the catalogue: each template is assembled once on a hidden object to
// read how it looks and turns in the editor.
#include "content/blocks/block_catalogue.hpp"
#include "content/editor/editor_scene.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace content {

// Returns one entry list per group, in the order of BlockGroups() and even for an empty group,
// because the panels use the index as the group's number.
std::vector<game::PaletteGroupEntries> EditorPalette(engine::Engine& engine) {
    std::vector<game::PaletteGroupEntries> palette;
    engine::Object& probe = engine.CreateObject("PaletteProbe");
    probe.SetActive(false);
    for (const game::BlockGroup& group : BlockGroups()) {
        game::PaletteGroupEntries& entries = palette.emplace_back();
        for (const game::BlockTemplate* tmpl : group.blocks) {
            game::PaletteEntry entry;
            entry.tmpl = tmpl;
            entry.blockType = tmpl->blockType;
            // The catalogue's values come first as a fallback; an assembled behaviour overrides
            // them below.
            if (const BlockKind* kind = FindKind(tmpl->blockType)) {
                entry.sprite = SpritePath(*kind);
                entry.blockLayer = kind->layer;
            }
            engine::Object& object = engine.CreateObject(tmpl->name, &probe);
            // A template without an assemble function leaves a bare object, so its entry keeps the
            // catalogue's values.
            if (tmpl->assemble) tmpl->assemble(object);
            if (auto* block = object.GetInChildren<game::BlockBehaviour>()) {
                entry.blockLayer = block->blockLayer;
                entry.delay = block->delay;
                entry.rotations = block->blockRotations;
                entry.dragToRotate = block->dragToRotate;
                entry.color = block->SpriteColor();
                const std::string ui = block->GetUISprite();
                // An empty UI sprite means no special picture, and the catalogue's stays.
                if (!ui.empty()) entry.sprite = ui;
            }
            entries.push_back(std::move(entry));
        }
    }
    // Removes the probe with all the objects assembled under it, so it must come after the last
    // read.
    engine.Destroy(probe);
    return palette;
}

}  // namespace content
