#pragma once
// Debris of an exploding block looks like the block: its particles are drawn with the block's own
// sprite, or with a texture set for the kind. The explodable kinds of the catalogue are prepared
// when the manager starts; any other kind the first time one of its blocks explodes. The manager
// lives for the whole run.
#include <map>
#include <string>
#include <vector>

#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

class MaterialGenerator : public Singleton<MaterialGenerator> {
  public:
    /// What the manager needs to know of one template of the catalogue.
    struct CatalogueEntry {
        BlockType type = BlockType::none;
        std::string sprite;
        bool canExplode = false;
    };
    struct BlockTexture {
        BlockType type = BlockType::none;
        std::string texture;
    };

    /// The catalogue's templates, group by group.
    std::vector<CatalogueEntry> blockGroups;
    /// The debris drawn where a block explodes (an object with a particle system).
    engine::Template defaultParticleSystem;
    /// The debris texture per kind.
    std::map<BlockType, std::string> materials;
    /// Textures that stand in for a kind's sprite.
    std::map<BlockType, std::string> textures;
    std::vector<BlockTexture> blockTextures;

    static const engine::Template* GetParticleSystem();
    /// The debris texture of the block's kind; empty without a manager.
    static std::string GetMaterial(const BlockBehaviour& block);

    void Start() override;
    /// Records the kind's debris texture unless it has one; returns the texture made now.
    std::string CacheBlockMaterial(BlockType type, const std::string& sprite);

  protected:
    void Initialize() override { KeepAcrossScenes(); }
};

}  // namespace game
