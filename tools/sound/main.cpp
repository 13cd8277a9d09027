// bopvex-sound: renders a sound recipe (.sfx) or a tune (.tune) to a 16-bit mono .wav.
//   bopvex-sound RECIPE OUT.wav
// Prints the length and the peak, so that a build log shows what each sound came to.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "recipe.hpp"

namespace {

constexpr int kRate = 44100;

// Writes a mono 16-bit file under a temporary name and renames it once it is complete, so a failed
// write leaves an earlier file at path as it was.
bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path.string() + ".part";
    std::ofstream out(temporary, std::ios::binary);
    // WAV numbers go low byte first, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xff)), out.put(static_cast<char>(v >> 8)); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    // The 36 counts the header bytes after the RIFF size field: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's head. One second is 88200 data bytes, so that field holds
    // 88236.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(kRate),
        u32(kRate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    for (float v : samples) {
        // Clamped before scaling: 1.5 would otherwise come to 49151 and wrap to a negative sample.
        long s = std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f);
        u16(static_cast<uint16_t>(static_cast<int16_t>(s)));
    }
    // Closing flushes the last bytes, so a full disk shows up before the rename.
    out.close();
    if (!out) return false;
    std::filesystem::rename(temporary, path);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bopvex-sound RECIPE OUT.wav\n");
        return 2;
    }
    std::filesystem::path input = argv[1];
    std::ifstream in(input);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        sound::Recipe recipe = sound::Parse(text.str(), input.extension() == ".tune");
        std::vector<float> samples = sound::Render(recipe, kRate);
        if (!WriteWav(argv[2], samples)) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        // Taken before WriteWav's clamp, so a peak above 0 dBFS means samples were clipped. The
        // floor of 1e-9 makes silence print as -180.0 instead of minus infinity.
        float peak = 0.0f;
        for (float v : samples) peak = std::fmax(peak, std::fabs(v));
        std::printf("%s: %.3f s, peak %.1f dBFS%s\n", input.filename().c_str(),
                    static_cast<double>(samples.size()) / kRate, 20.0 * std::log10(std::fmax(peak, 1e-9f)),
                    recipe.loop ? ", loops" : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
