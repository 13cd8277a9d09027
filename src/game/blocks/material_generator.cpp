/*
 * Keeps one debris texture per block type, filled from the catalogue in Start and on demand in
 * GetMaterial. The static getters go through the singleton instance and return an empty result
 * when there is none.
 */
#include "game/blocks/material_generator.hpp"

#include "engine/graphics/sprite_renderer.hpp"

namespace game {

void MaterialGenerator::Start() {
    // Has to run before the catalogue loop, because CacheBlockMaterial looks here for an override.
    // If a type is listed twice, the last entry wins.
    for (const BlockTexture& entry : blockTextures) textures[entry.type] = entry.texture;
    materials = {};
    for (const CatalogueEntry& entry : blockGroups) {
        if (entry.canExplode) CacheBlockMaterial(entry.type, entry.sprite);
    }
}

std::string MaterialGenerator::CacheBlockMaterial(BlockType type, const std::string& sprite) {
    auto overridden = textures.find(type);
    std::string material = overridden != textures.end() ? overridden->second : sprite;
    materials.emplace(type, material);  // the first template of a kind wins
    return material;
}

const engine::Template* MaterialGenerator::GetParticleSystem() {
    MaterialGenerator* self = _instance.Get();
    return self && self->defaultParticleSystem ? &self->defaultParticleSystem : nullptr;
}

std::string MaterialGenerator::GetMaterial(const BlockBehaviour& block) {
    MaterialGenerator* self = _instance.Get();
    if (!self) return {};
    auto found = self->materials.find(block.blockType);
    if (found != self->materials.end()) return found->second;
    const engine::SpriteRenderer* sprite = block.spriteRenderer.Get();
    // The type was just found missing, so the texture returned is also the one recorded.
    return self->CacheBlockMaterial(block.blockType, sprite ? sprite->sprite : std::string{});
}

}  // namespace game
