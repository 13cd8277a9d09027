/*
 * Checks clips, sources, music and volumes by playing short silent .wav files and asking what is
 * still playing. WriteWav() puts each file in a temporary asset folder and returns the relative
 * name that AudioClip::Load() looks up. Most tests use AudioFixture, whose Audio system has silent
 * output, so playback moves on with the frames that Frames() runs. The last test opens the default
 * output instead, with SDL's dummy driver unless the environment already names one.
 */
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.hpp"
#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Writes a mono 16-bit .wav of silence lasting `seconds` under a temporary assets folder.
std::string WriteWav(const std::string& name, float seconds) {
    // Made by the first call and shared by later ones; the process id in its name keeps test
    // programs running side by side out of each other's files.
    struct Folder {  // removed when the tests end
        fs::path path = fs::temp_directory_path() / ("bopvex-audio-" + std::to_string(::getpid()));
        Folder() {
            fs::create_directories(path / "sounds");
            // Registering the folder is what lets Load() find "sounds/..." without a full path.
            paths::AddAssetFolder(path);
        }
        ~Folder() { fs::remove_all(path); }
    };
    static const Folder temporary;
    const fs::path& folder = temporary.path;
    // Half a second gives 11025 samples of two bytes each, 22050 bytes. A fraction of a sample is
    // cut off.
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate), bytes = samples * 2;
    std::ofstream out(folder / "sounds" / name, std::ios::binary);
    // Numbers go out in the machine's own byte order, which must be little-endian, as the format
    // demands.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The commas run left to right, so the fields land in file order. The first size is 36 + bytes
    // because it leaves out the eight bytes before it in a file with a 44-byte header.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
        u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    std::string zeros(bytes, '\0');
    out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    // The stream closes as the function returns, so the file is complete before the caller loads
    // it.
    return "sounds/" + name;
}

struct AudioFixture : ::testing::Test {
    // The order of the members matters: audio is added to this engine, so the engine must be built
    // first and destroyed last.
    Engine engine;
    Audio& audio = engine.AddSystem<Audio>(Audio::Output::Silent);
    std::shared_ptr<AudioClip> blip = AudioClip::Load(WriteWav("blip.wav", 0.5f));
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame(Time::kStep);
    }
};

TEST(AudioClip, LoadsHeaderAndRefusesOthers) {
    // The load of a file that does not exist, below, is expected to fail, so the log is silenced.
    log::SetQuiet(true);
    auto clip = AudioClip::Load(WriteWav("long.wav", 1.25f));
    ASSERT_TRUE(clip);
    // 1.25 s is 27562.5 samples, cut to 27562, so the length comes out slightly short of 1.25.
    EXPECT_NEAR(clip->Length(), 1.25f, 1e-3f);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // Compares the pointers: a second load of the same name must give the same clip, not an equal
    // copy.
    EXPECT_EQ(AudioClip::Load("sounds/long.wav"), clip);  // shared
    EXPECT_FALSE(AudioClip::Load("sounds/none.wav"));
}

TEST_F(AudioFixture, SourcePlaysLoopsStopsAndEndsWithItsObject) {
    auto& object = engine.CreateObject("robot");
    auto& source = object.Add<AudioSource>();
    source.clip = blip;
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Frames(40);  // 0.67 s: the clip has ended
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    // Two seconds, four times the clip's length, so only looping can keep it playing.
    Frames(120);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // One-shots overlap instead of replacing each other, so both are counted.
    source.PlayOneShot();
    source.PlayOneShot(blip, 0.5f);
    EXPECT_EQ(audio.PlayingCount(), 2);
    source.SetEnabled(false);  // disabling stops it
    EXPECT_EQ(audio.PlayingCount(), 0);
    source.Play();  // and a disabled source does not play
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    source.Play();
    // Destroying the object without stopping the source first must still silence it by the next
    // frame.
    engine.Destroy(object);
    Frames(1);
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioFixture, PausesWithTheGameUnlessAskedNot) {
    auto& object = engine.CreateObject("level");
    auto& held = object.Add<AudioSource>();
    auto& free = object.Add<AudioSource>();
    held.clip = free.clip = blip;
    free.pauseWithGame = false;
    held.Play();
    free.Play();
    // A time scale of 0 pauses the game while frames go on running in real time, which is what
    // separates the two sources.
    engine.GetTime().timeScale = 0.0f;
    Frames(60);                     // 1 s of real time
    EXPECT_TRUE(held.IsPlaying());  // held, not ended
    EXPECT_FALSE(free.IsPlaying());
    EXPECT_TRUE(audio.GamePaused());

    held.Pause();  // a pause of its own outlasts the game's
    // The game resumes, but the source's own pause still holds. A paused source counts as playing,
    // so a second later it has neither ended nor moved on.
    engine.GetTime().timeScale = 1.0f;
    Frames(60);
    EXPECT_TRUE(held.IsPlaying());
    held.UnPause();
    // 0.67 s is more than the whole half-second clip, so whatever was left of it has run out.
    Frames(40);
    EXPECT_FALSE(held.IsPlaying());
}

TEST_F(AudioFixture, MusicAndGroupVolumes) {
    auto tune = AudioClip::Load(WriteWav("tune.wav", 0.2f));
    audio.PlayMusic(tune);
    // One second is five times the tune's length, so music loops by default.
    Frames(60);
    EXPECT_TRUE(audio.MusicPlaying());  // loops
    audio.PlayMusic(tune);
    EXPECT_EQ(audio.Music(), tune);
    // Asking for the tune already playing changes nothing, not even its looping: the false is
    // ignored, and it still plays a second later.
    audio.PlayMusic(tune, false);  // the same tune goes on as it was
    Frames(60);
    EXPECT_TRUE(audio.MusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());

    // Volumes are held to at most 1, so 2 is stored as 1.
    audio.SetGroupVolume(AudioGroup::Music, 2.0f);
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Music), 1.0f);
    audio.SetGroupVolume(AudioGroup::Sound, 0.25f);
    EXPECT_EQ(audio.GroupVolume(AudioGroup::Sound), 0.25f);
    audio.PlayOneShot(blip);
    EXPECT_EQ(audio.PlayingCount(), 1);
    // A null clip is ignored and takes no voice.
    audio.PlayOneShot(nullptr);
    EXPECT_EQ(audio.PlayingCount(), 1);
}

TEST(AudioDevice, OpensOrFallsBackWithoutFailing) {
    log::SetQuiet(true);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine engine;
    auto& audio = engine.AddSystem<Audio>();
    auto clip = AudioClip::Load(WriteWav("device.wav", 0.1f));
    audio.PlayOneShot(clip);
    audio.PlayMusic(clip);
    auto& source = engine.CreateObject("o").Add<AudioSource>();
    source.clip = clip;
    // Looping keeps the check below from depending on how fast the device gets through a 0.1 s
    // clip.
    source.loop = true;
    source.Play();
    engine.RunFrame(Time::kStep);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
