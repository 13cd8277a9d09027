/*
 * Formats 16 random bytes from libsodium as a version 4 UUID, or gives an empty string when
 * libsodium cannot start.
 */
#include "services/common/random_id.hpp"

#include <sodium.h>

namespace services {

std::string NewRandomId() {
    if (sodium_init() < 0) return "";
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    raw[6] = static_cast<unsigned char>((raw[6] & 0x0f) | 0x40);  // version 4
    // Fixes the top two bits to 10: 0xff becomes 0xbf, so the fourth group begins with 8, 9, a or
    // b.
    raw[8] = static_cast<unsigned char>((raw[8] & 0x3f) | 0x80);
    char hex[33];
    sodium_bin2hex(hex, sizeof hex, raw, sizeof raw);
    std::string h(hex, 32);
    return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
           h.substr(20);
}

}  // namespace services
