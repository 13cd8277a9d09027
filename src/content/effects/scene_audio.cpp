/*
 * Creates the audio sources of a scene as child objects and wires them into the component that
 * controls them. Both the manager and the enemy ambience go through the helper Player, which
 * decides from the group whether a source starts by itself. The sources differ mainly in looping
 * and pausing: the manager's keep sounding while the game is paused, the enemy loops stop with it.
 */
#include "content/effects/scene_audio.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"

namespace content {
namespace {

engine::AudioSource& Player(engine::Object& parent, const std::string& name, const std::string& clip,
                            engine::AudioGroup group, bool loop, bool pauseWithGame) {
    auto& source = engine::World().CreateObject(name, &parent).Add<engine::AudioSource>();
    // An empty path skips the load and leaves the source without a clip of its own, as the shared
    // effect players need.
    if (!clip.empty()) source.clip = engine::AudioClip::Load(clip);
    source.group = group;
    source.loop = loop;
    // Music starts with the scene; a source of the Sound group waits until something plays it,
    // even when it loops.
    source.playOnStart = group == engine::AudioGroup::Music;
    source.pauseWithGame = pauseWithGame;
    return source;
}

}  // namespace

game::AudioManager& AddAudioManager(engine::Object& object, const SceneAudio& setup) {
    using engine::AudioGroup;
    auto& manager = object.Add<game::AudioManager>();
    manager._soundPlayer = Player(object, "sounds", "", AudioGroup::Sound, false, false);
    manager._soundPlayerLowPriority =
        Player(object, "sounds, low priority", "", AudioGroup::Sound, false, false);
    manager._music1Player = Player(object, "music 1", setup.music1, AudioGroup::Music, true, false);
    // Looks at the first character, so the text may be empty but must not be a null pointer.
    if (*setup.music2)
        manager._music2Player = Player(object, "music 2", setup.music2, AudioGroup::Music, true, false);
    manager.click = engine::AudioClip::Load("sounds/click.wav");
    manager.badClick = engine::AudioClip::Load("sounds/bad_click.wav");
    manager.exitButton = engine::AudioClip::Load("sounds/exit.wav");
    manager.playmode = setup.playmode;
    manager.needUpdateSounds = setup.followSettings;
    return manager;
}

game::AudioController& AddEnemyAmbience(engine::Object& object) {
    using engine::AudioGroup;
    using game::BlockType;
    auto& controller = object.Add<game::AudioController>();
    auto loop = [&](const char* name, const char* clip) {
        return engine::Handle<engine::AudioSource>(Player(object, name, clip, AudioGroup::Sound, true, true));
    };
    // Each row ties a red and a black kind to one shared loop. Rows follow the order of the
    // volumes, so a new row must keep the two in step.
    controller.enemySounds = {
        {BlockType::redFlyer, BlockType::blackFlyer, loop("flyers", "sounds/enemy_fly.wav")},
        {BlockType::redWalker, BlockType::BlakWalker, loop("walkers", "sounds/enemy_walk.wav")},
        {BlockType::redCrowler, BlockType::blackCrowler, loop("crawlers", "sounds/enemy_crawl.wav")},
    };
    return controller;
}

}  // namespace content
