#pragma once
// The enemies' ambience in play mode: one looping sound per enemy kind, running exactly while an
// enemy of that kind, red or black, is alive in the level. Each loop plays at the effects volume
// times its own share in audioClipVolumes. Nothing is switched on while the game is paused.
#include <array>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "game/foundation/block_type.hpp"
#include "game/foundation/singleton.hpp"

namespace game {

struct EnemySound {
    BlockType r_type = BlockType::none;
    BlockType b_type = BlockType::none;
    engine::Handle<engine::AudioSource> source;
    int r = 0;
    int b = 0;
    int count = 0;
    bool active = false;
};

class AudioController : public Singleton<AudioController> {
  public:
    /// The share of the effects volume of each entry of enemySounds, in the same order.
    std::array<float, 3> audioClipVolumes{0.2f, 0.8f, 0.8f};
    std::vector<EnemySound> enemySounds;

    /// Re-reads the enemy counts; every enemy calls it when it starts, switches colour, dies or
    /// is destroyed.
    static void OnBlockCountChange();
    void Refresh();

    void Start() override;

  protected:
    void Initialize() override {}

  private:
    engine::Routine FirstRefresh();
};

}  // namespace game
