#pragma once
// A world with physics and hand-made block templates: a plain block of any kind, with a collider.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace blocks_test {

/// A plain block that counts its one-time initialisations.
struct CountingBlock : game::BlockBehaviour {
    int initialised = 0;

  protected:
    void Initialization() override { ++initialised; }
};

class BlockWorld : public ::testing::Test {
  protected:
    BlockWorld() {
        world.AddSystem<engine::Physics>();
        game::BlockBehaviour::blockCount.clear();
        game::PlaymodeManager::NeedToWin.clear();
        game::LevelBuilder::ClearOnLevelBuildComplete();
        game::LevelBuilder::buildedLevel = true;
    }

    /// A template of a plain block of this kind, named as given.
    const game::BlockTemplate& Template(game::BlockType type, std::string name = "block") {
        templates.push_back(
            {.name = std::move(name), .blockType = type, .assemble = [type](engine::Object& o) {
                 o.Add<engine::BoxCollider>(engine::Vec2{1, 1}).SetTrigger(true);
                 o.Add<CountingBlock>().blockType = type;
             }});
        return templates.back();
    }
    CountingBlock& Make(const game::BlockTemplate& t, engine::Vec2 at = {}) {
        return *game::InstantiateBlock(t, at).Get<CountingBlock>();
    }
    CountingBlock& Make(game::BlockType type, engine::Vec2 at = {}) { return Make(Template(type), at); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Engine world;
    std::deque<game::BlockTemplate> templates;
};

}  // namespace blocks_test
