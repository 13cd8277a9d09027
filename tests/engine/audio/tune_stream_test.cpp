/*
 * Reads known samples through TuneStream and compares what comes out, to show that loops join
 * without a gap, a finished tune turns to silence and unreadable clips are refused. Ramp() writes
 * a rising .wav and describes it in an AudioClip built by hand, without going through
 * AudioClip::Load(). ReadFrames() then drains a stream in uneven pieces and also reports how many
 * frames came from the clip itself.
 */
#include "engine/audio/tune_stream.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/scene/log.hpp"

using engine::AudioClip;
using engine::audio_detail::TuneStream;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit .wav whose samples are 1, 2, 3, ...: a skipped, doubled or zeroed sample shows.
std::shared_ptr<AudioClip> Ramp(const std::string& name, int samples) {
    struct Folder {  // removed when the tests end
        fs::path path = fs::temp_directory_path() / ("bopvex-tune-" + std::to_string(::getpid()));
        Folder() { fs::create_directories(path / "sounds"); }
        ~Folder() { fs::remove_all(path); }
    };
    // One folder for all calls, created by the first and kept until the program ends, because
    // streams open their files from it.
    static const Folder temporary;
    const fs::path& folder = temporary.path;
    const uint32_t rate = 44100, bytes = static_cast<uint32_t>(samples) * 2;
    std::ofstream out(folder / "sounds" / name, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate),
        u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    // Starts at 1 so that 0 can only mean silence. The lengths used here, up to 4410, stay well
    // within the signed 16-bit range.
    for (int i = 1; i <= samples; ++i) u16(static_cast<uint16_t>(i));
    // Closed by hand so that the whole file is on disk before anything opens it.
    out.close();
    engine::log::SetQuiet(true);
    // The format must match the bytes written above: the samples begin right after the 44-byte
    // header.
    return std::make_shared<AudioClip>(name, (folder / "sounds" / name).string(),
                                       AudioClip::Format{44100, 1, 16, 44, bytes});
}

// Reads stereo frames in pieces of uneven sizes, as the mixer asks for them.
std::vector<int16_t> ReadFrames(TuneStream& stream, int frames, int* clipFrames = nullptr) {
    // Two samples a frame, for left and right.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    // Sizes that don't divide the clip's length, so a loop's seam falls inside a read and not at
    // its edge. In the 7500-frame run the seam at frame 3000 lies in the 4096 piece, which covers
    // frames 1287 to 5382.
    const int pieces[] = {1, 7, 256, 1023, 4096};
    int at = 0, given = 0;
    for (int i = 0; at < frames; ++i) {
        // The last piece is cut down so as not to write past the end of the buffer.
        const int n = std::min(pieces[i % 5], frames - at);
        // Read() counts in bytes, four to a stereo frame: two channels of two bytes.
        given += stream.Read(out.data() + static_cast<size_t>(at) * 2, n * 4) / 4;
        // Moves on by the full piece even when Read() gave less, so the loop also ends on a stream
        // that has run out.
        at += n;
    }
    if (clipFrames) *clipFrames = given;
    return out;
}

TEST(TuneStream, LoopsWithoutAGapAndEndsWithSilenceWhenNotLooping) {
    constexpr int kSamples = 3000;
    auto clip = Ramp("ramp.wav", kSamples);

    auto looping = TuneStream::Open(*clip, 44100, 2, TuneStream::Signed16(), true);
    ASSERT_TRUE(looping);
    // Two and a half times through the clip, 7500 frames with two seams.
    const std::vector<int16_t> played = ReadFrames(*looping, kSamples * 5 / 2);
    for (int frame = 0; frame < kSamples * 5 / 2; ++frame) {
        // Frame 2999 must hold 3000, and frame 3000 must hold 1 again. A gap or a repeat at the
        // seam would shift every sample after it.
        const int16_t expected = static_cast<int16_t>(frame % kSamples + 1);
        // The clip is mono, so both channels must carry the same sample.
        ASSERT_EQ(played[static_cast<size_t>(frame) * 2], expected) << "frame " << frame;
        ASSERT_EQ(played[static_cast<size_t>(frame) * 2 + 1], expected) << "frame " << frame;
    }
    EXPECT_FALSE(looping->Ended());

    auto once = TuneStream::Open(*clip, 44100, 2, TuneStream::Signed16(), false);
    ASSERT_TRUE(once);
    int clipFrames = 0;
    // The last piece asks for 2213 frames when only 1713 are left, so a single read has to cross
    // from the clip into silence.
    const std::vector<int16_t> tail = ReadFrames(*once, kSamples + 500, &clipFrames);
    // The 500 silent frames are not counted as coming from the clip.
    EXPECT_EQ(clipFrames, kSamples);
    EXPECT_TRUE(once->Ended());
    EXPECT_EQ(tail[static_cast<size_t>(kSamples - 1) * 2], kSamples);
    for (size_t i = static_cast<size_t>(kSamples) * 2; i < tail.size(); ++i) ASSERT_EQ(tail[i], 0);
}

TEST(TuneStream, ResamplesALoopWithoutSilenceAndRefusesWhatItCannotRead) {
    constexpr int kSamples = 4410;  // 0.1 s
    auto clip = Ramp("resampled.wav", kSamples);
    auto stream = TuneStream::Open(*clip, 48000, 2, TuneStream::Signed16(), true);
    ASSERT_TRUE(stream);
    int clipFrames = 0;
    // At 48000 a second the 0.1 s clip becomes 4800 frames, so this is three times round, and each
    // frame must come from the clip.
    const std::vector<int16_t> played = ReadFrames(*stream, 4800 * 3, &clipFrames);
    EXPECT_EQ(clipFrames, 4800 * 3);
    int silentRun = 0, longestAfterStart = 0;
    // Skips the first 100 frames, so zeros as the resampler starts up don't count as a gap.
    for (size_t i = 200; i < played.size(); ++i) {
        silentRun = played[i] == 0 ? silentRun + 1 : 0;
        longestAfterStart = std::max(longestAfterStart, silentRun);
    }
    // Up to seven zero samples in a row, less than four stereo frames, are let through.
    EXPECT_LT(longestAfterStart, 8);  // the ramp never rests at 0: a run of silence is a gap

    AudioClip missing("gone.wav", "/nonexistent/gone.wav", AudioClip::Format{44100, 1, 16, 44, 100});
    EXPECT_FALSE(TuneStream::Open(missing, 44100, 2, TuneStream::Signed16(), true));
    // Points at a file that exists, so the refusal must come from the 24-bit format and not from a
    // failed open; 99 bytes are 33 whole samples of that size.
    AudioClip packed("packed.wav", clip->Path(), AudioClip::Format{44100, 1, 24, 44, 99});
    EXPECT_FALSE(TuneStream::Open(packed, 44100, 2, TuneStream::Signed16(), true));
}

}  // namespace
