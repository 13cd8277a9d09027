// Sound playing: the shared players, the music choice, the enemies' ambience and per-object sounds.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/device/paths.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/audio/audio_controller.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/audio/sound_player.hpp"
#include "game/playmode/background_manager.hpp"

namespace {

using engine::AudioGroup;
using engine::AudioSource;
using game::BlockType;

// Gives each test a silent audio system plus an empty data folder and preferences store of its
// own. Block counts, shared preferences and the data folder path are static state that outlives a
// test's engine, so the constructor resets them and the destructor puts them back.
class AudioPlaying : public ::testing::Test {
  protected:
    AudioPlaying() {
        engine::log::SetQuiet(true);
        previous_ = engine::paths::DataFolder();
        // The process id in the name keeps test programs running at the same time out of each
        // other's folder.
        folder_ =
            std::filesystem::temp_directory_path() / ("bopvex-audio-play-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::paths::SetDataFolder(folder_);
        // The folder is switched before this point, so the next call of Shared() works on the
        // temporary folder and DeleteAll does not reach the store that was in use before.
        engine::Preferences::CloseShared();
        engine::Preferences::Shared().DeleteAll();
        game::BlockBehaviour::blockCount.clear();
    }
    // This body runs before the members are destroyed, so the engine and its objects still exist
    // while the preferences are closed and the folder is removed.
    ~AudioPlaying() override {
        game::BlockBehaviour::blockCount.clear();
        engine::Preferences::CloseShared();
        engine::paths::SetDataFolder(previous_);
        std::filesystem::remove_all(folder_);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    // Multiplies the source's own volume by its group's, so a test checks the resulting level
    // without caring which of the two carries a setting. It needs a current Audio system, which
    // the fixture's audio member provides.
    static float Loudness(const AudioSource& source) {
        return source.Volume() * engine::Audio::Current()->GroupVolume(source.group);
    }
    AudioSource& Source(engine::Object& parent, const char* asset, AudioGroup group, bool loop) {
        auto& source = engine.CreateObject(asset, &parent).Add<AudioSource>();
        source.clip = engine::AudioClip::Load(asset);
        source.group = group;
        source.loop = loop;
        // Music gets false whatever its loop flag is. A sound gets its loop flag, so enemy loops
        // are marked to pause with the game and one-shot sounds are not.
        source.pauseWithGame = group == AudioGroup::Music ? false : loop;
        return source;
    }
    // Builds a manager with its four sources as children. The fields are filled after Add, so
    // tests run a frame before they check what the manager made of them. Of the click sounds only
    // click gets a clip; the test of PlayBadClick relies on that.
    game::AudioManager& Manager(bool playmode) {
        engine::Object& o = engine.CreateObject("audio");
        auto& manager = o.Add<game::AudioManager>();
        manager._soundPlayer = Source(o, "sounds/jump.wav", AudioGroup::Sound, false);
        manager._soundPlayerLowPriority = Source(o, "sounds/land.wav", AudioGroup::Sound, false);
        manager._music1Player = Source(o, "music/play.wav", AudioGroup::Music, true);
        manager._music2Player = Source(o, "music/menu.wav", AudioGroup::Music, true);
        manager.click = engine::AudioClip::Load("sounds/click.wav");
        manager.playmode = playmode;
        return manager;
    }

    engine::Engine engine;
    // Declared after engine because its initializer uses it. Both are built before the
    // constructor's body runs, so before the data folder is switched.
    engine::Audio& audio = engine.AddSystem<engine::Audio>(engine::Audio::Output::Silent);
    std::filesystem::path folder_, previous_;
};

TEST_F(AudioPlaying, VolumesComeFromTheSettingsAndFollowThemWhereAsked) {
    auto& manager = Manager(false);
    Frames();
    EXPECT_FLOAT_EQ(Loudness(*manager._soundPlayer), 1.0f);  // nothing stored: full volume
    EXPECT_FLOAT_EQ(Loudness(*manager._music1Player), 1.0f);

    engine::Preferences::Shared().SetFloat("Sound", 0.25f);
    engine::Preferences::Shared().SetFloat("Music", 0.5f);
    Frames();
    EXPECT_FLOAT_EQ(Loudness(*manager._soundPlayer), 1.0f);  // read once, at the start
    // Setting the flag makes the next frame read the stored values again. Both shared sound
    // sources then follow "Sound" and the music follows "Music".
    manager.needUpdateSounds = true;
    Frames();
    EXPECT_FLOAT_EQ(Loudness(*manager._soundPlayer), 0.25f);
    EXPECT_FLOAT_EQ(Loudness(*manager._soundPlayerLowPriority), 0.25f);
    EXPECT_FLOAT_EQ(Loudness(*manager._music1Player), 0.5f);
}

TEST_F(AudioPlaying, SharedPlayersFireTheirClipsAndNothingFailsWithoutAManager) {
    game::AudioManager::PlayClick();  // no manager yet
    game::AudioManager::PlaySound(engine::AudioClip::Load("sounds/coin.wav"));
    auto& manager = Manager(false);
    Frames();
    game::AudioManager::PlayClick();
    game::AudioManager::PlayBadClick();  // no clip set: silent
    game::AudioManager::PlaySoundLowPriority(engine::AudioClip::Load("sounds/coin.wav"));
    // The one voice is the second PlayClick. The calls made before the manager existed were not
    // kept for later, and PlayBadClick added nothing.
    EXPECT_EQ(manager._soundPlayer->PlayingVoices(), 1);
    EXPECT_EQ(manager._soundPlayerLowPriority->PlayingVoices(), 1);
}

// Two contacts of one step ask for the same sound: it starts once in a frame, on either shared
// source, and again in a later frame; another clip in the same frame still plays.
TEST_F(AudioPlaying, AClipAskedForTwiceInAFrameStartsOnce) {
    auto& manager = Manager(false);
    Frames();
    const auto hit = engine::AudioClip::Load("sounds/hit.wav");
    game::AudioManager::PlaySound(hit);
    game::AudioManager::PlaySound(hit);
    game::AudioManager::PlaySoundLowPriority(hit);
    EXPECT_EQ(manager._soundPlayer->PlayingVoices(), 1);
    EXPECT_EQ(manager._soundPlayerLowPriority->PlayingVoices(), 0);
    game::AudioManager::PlaySound(engine::AudioClip::Load("sounds/coin.wav"));
    EXPECT_EQ(manager._soundPlayer->PlayingVoices(), 2);
    Frames();
    game::AudioManager::PlaySound(hit);
    // One frame is too short for the earlier voices to end, so they add up: hit, coin, and the
    // second hit.
    EXPECT_EQ(manager._soundPlayer->PlayingVoices(), 3);
}

TEST_F(AudioPlaying, PlayModeMusicFollowsTheBackground) {
    struct Case {
        int background;
        bool first;
    };
    for (Case c : {Case{0, true}, Case{2, true}, Case{1, false}, Case{5, false}}) {
        SCOPED_TRACE(c.background);
        auto& back = engine.CreateObject("back").Add<game::BackgroundManager>();
        back.currentBackgroundLoadedId = c.background;
        // Set before the manager's first frame, so the background is known when the music is
        // chosen.
        game::BackgroundManager::instance = back;
        auto& manager = Manager(true);
        // Both tracks ask to play on start, so the check below also shows that the track not
        // chosen is held back.
        manager._music1Player->playOnStart = true;
        manager._music2Player->playOnStart = true;
        Frames();
        EXPECT_EQ(manager._music1Player->IsPlaying(), c.first);
        EXPECT_EQ(manager._music2Player->IsPlaying(), !c.first);
        engine.Destroy(back.GetObject());
        engine.Destroy(manager.GetObject());
        // Runs the destruction to its end, so the next case starts without this case's background
        // and manager.
        Frames();
    }
}

TEST_F(AudioPlaying, EnemyLoopsRunWhileTheirKindLivesAndNeverSwitchOnInAPause) {
    engine::Preferences::Shared().SetFloat("Sound", 0.5f);
    engine::Object& o = engine.CreateObject("enemy sounds");
    auto& controller = o.Add<game::AudioController>();
    // Each entry ties a pair of block types to one looping source. The flyers are entry 0 and the
    // walkers entry 1, which the references below depend on.
    controller.enemySounds = {
        {BlockType::redFlyer, BlockType::blackFlyer,
         Source(o, "sounds/propeller.wav", AudioGroup::Sound, true)},
        {BlockType::redWalker, BlockType::BlakWalker, Source(o, "sounds/land.wav", AudioGroup::Sound, true)},
    };
    // This test has no AudioManager, so it loads the stored volumes itself. The factor 0.5 in the
    // loudness checks comes from here.
    audio.LoadVolumes();
    game::BlockBehaviour::blockCount[BlockType::redWalker] = 2;
    Frames(3);  // the first refresh waits a frame after the game runs
    const game::EnemySound& walkers = controller.enemySounds[1];
    const game::EnemySound& flyers = controller.enemySounds[0];
    EXPECT_TRUE(walkers.active);
    EXPECT_EQ(walkers.count, 2);
    EXPECT_TRUE(walkers.source->IsPlaying());
    // The stored setting 0.5 times 0.8 for the loop itself gives 0.4, with two walkers alive.
    EXPECT_FLOAT_EQ(Loudness(*walkers.source), 0.5f * 0.8f);
    EXPECT_FALSE(flyers.active);
    EXPECT_FALSE(flyers.source->Enabled());

    // Writing to the map tells the controller nothing. The loop stops only once OnBlockCountChange
    // is called.
    game::BlockBehaviour::blockCount[BlockType::redWalker] = 0;  // both die
    EXPECT_TRUE(walkers.source->IsPlaying());                    // until the next count change
    game::AudioController::OnBlockCountChange();
    EXPECT_FALSE(walkers.source->IsPlaying());
    EXPECT_FALSE(walkers.source->Enabled());

    // A time scale of 0 is the pause. A flyer that appears now must leave its loop disabled, and
    // the count of 1 stays in the map.
    engine.GetTime().timeScale = 0;
    game::BlockBehaviour::blockCount[BlockType::blackFlyer] = 1;
    game::AudioController::OnBlockCountChange();
    EXPECT_FALSE(flyers.source->Enabled());
    engine.GetTime().timeScale = 1;
    // The count has not changed since the pause, yet the call is needed again to start the loop.
    // No frame has to run in between.
    game::AudioController::OnBlockCountChange();
    EXPECT_TRUE(flyers.source->IsPlaying());
    EXPECT_FLOAT_EQ(Loudness(*flyers.source), 0.5f * 0.2f);
}

TEST_F(AudioPlaying, SoundPlayersHoldForPausesAndOnlyListedOnesResume) {
    auto make = [&](const char* name) -> game::SoundPlayer& {
        auto& player = engine.CreateObject(name).Add<game::SoundPlayer>();
        player._clip = engine::AudioClip::Load("sounds/propeller.wav");
        return player;
    };
    game::SoundPlayer& kept = make("kept");
    game::SoundPlayer& dropped = make("dropped");
    Frames();
    // The test never assigns _audioSource; the player has it by the end of its first frame.
    ASSERT_TRUE(kept._audioSource);
    EXPECT_EQ(game::SoundPlayer::players.size(), 2u);
    EXPECT_FALSE(kept._audioSource->IsPlaying());  // not on start
    kept.Play();
    dropped.Play();
    EXPECT_TRUE(kept._audioSource->loop);

    game::SoundPlayer::PauseAll();
    // Disabling takes the player off the static list. It comes after PauseAll so that both sources
    // are paused first; UnPauseAll then reaches only kept, and dropped stays paused.
    dropped.SetEnabled(false);
    EXPECT_EQ(game::SoundPlayer::players.size(), 1u);
    game::SoundPlayer::UnPauseAll();
    EXPECT_FALSE(kept._audioSource->IsPaused());
    EXPECT_TRUE(dropped._audioSource->IsPaused());

    // Stopped first, so that IsPlaying below can only be true through the new Play. A Play during
    // the pause is dropped, not delayed, and has to be repeated afterwards.
    kept.Stop();
    engine.GetTime().timeScale = 0;
    kept.Play();
    EXPECT_FALSE(kept._audioSource->IsPlaying());
    engine.GetTime().timeScale = 1;
    kept.Play();
    EXPECT_TRUE(kept._audioSource->IsPlaying());
    engine.Destroy(kept.GetObject());
    engine.Destroy(dropped.GetObject());
    Frames();
    // One player was already off the list when it was destroyed and the other was still on it. The
    // list must end empty in both cases, since the next test in this process shares it.
    EXPECT_TRUE(game::SoundPlayer::players.empty());
}

}  // namespace
