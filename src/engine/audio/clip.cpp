/*
 * Reads a .wav file's chunk headers to find its format and where its samples lie, without reading
 * the samples. Load asks its cache first, then walks the chunks until it meets the samples; the
 * format chunk has to come before them. A failure is logged and not cached, so the next call tries
 * the file again.
 */
#include "engine/audio/clip.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/device/paths.hpp"
#include "engine/scene/log.hpp"

namespace engine {
namespace {

uint32_t Le32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    // Lowest byte first: 44 AC 00 00 in hex gives 44100. The top byte is cast before its shift, as
    // it could overflow a signed int.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}
uint16_t Le16(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& asset) {
    // Weak pointers let a clip go with its last holder; a later load then replaces the expired
    // entry.
    static std::map<std::string, std::weak_ptr<AudioClip>> cache;
    if (auto it = cache.find(asset); it != cache.end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    auto path = paths::FindAsset(asset);
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) {
        log::Warning("no sound {}", asset);
        return nullptr;
    }
    // RIFF header, then chunks: "fmt " gives the format, "data" the samples.
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        log::Warning("{} is not a .wav", asset);
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            char fmt[16];
            in.read(fmt, 16);
            if (Le16(fmt) != 1) break;  // PCM only
            channels = Le16(fmt + 2);
            rate = static_cast<int>(Le32(fmt + 4));
            bits = Le16(fmt + 14);
            // Skips what follows the 16 bytes read, plus the pad byte after an odd size: a chunk
            // of 18 skips 2.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0 && channels > 0 && rate > 0 && bits > 0 &&
                   bits % 8 == 0) {
            // The stream stands at the first sample now, so the offset is taken before the seek to
            // the end.
            AudioClip::Format format{rate, channels, bits, static_cast<long>(in.tellg()),
                                     static_cast<long>(size)};
            in.seekg(0, std::ios::end);
            // A file cut short keeps the samples it has, whole frames of them.
            const long frame = static_cast<long>(channels) * (bits / 8);
            format.dataBytes = std::min(format.dataBytes, static_cast<long>(in.tellg()) - format.dataOffset);
            // With 4-byte frames, a header claiming 1000 bytes and 998 present, 996 are kept. The
            // frame is never 0, since channels and bits were checked above.
            format.dataBytes -= format.dataBytes % frame;
            auto clip = std::make_shared<AudioClip>(asset, path.string(), format);
            cache[asset] = clip;
            return clip;
        } else {
            // Also passes over samples that come before any usable format.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    // Reached when the format is not PCM or the chunks run out.
    log::Warning("{} is not a PCM .wav", asset);
    return nullptr;
}

}  // namespace engine
