/*
 * Keeps the layer names and a 32 by 32 bit matrix of colliding layers in one table shared by the
 * whole program. Names become indices, and indices become bits of a mask. Out-of-range indices
 * change nothing and read as an empty name or as not colliding.
 */
#include "engine/physics/layers.hpp"

#include <array>

namespace engine {
namespace {
struct Table {
    std::array<std::string, Layers::kCount> names;
    std::array<uint32_t, Layers::kCount> collides;
    Table() { collides.fill(kAllLayers); }
};
Table& table() {
    static Table t;
    return t;
}
bool valid(int i) {
    return i >= 0 && i < Layers::kCount;
}
}  // namespace

void Layers::Define(int index, std::string name) {
    if (valid(index)) table().names[static_cast<size_t>(index)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i) {
        if (table().names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string none;
    return valid(index) ? table().names[static_cast<size_t>(index)] : none;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int i = NameToLayer(n);
        if (i >= 0) mask |= 1u << i;
    }
    return mask;
}

// Writes both rows to keep the matrix symmetric: parting 1 and 3 clears bit 3 of row 1 and bit 1
// of row 3.
void Layers::SetCollision(int a, int b, bool collide) {
    if (!valid(a) || !valid(b)) return;
    auto& c = table().collides;
    if (collide) {
        c[static_cast<size_t>(a)] |= 1u << b;
        c[static_cast<size_t>(b)] |= 1u << a;
    } else {
        c[static_cast<size_t>(a)] &= ~(1u << b);
        c[static_cast<size_t>(b)] &= ~(1u << a);
    }
}

bool Layers::Collide(int a, int b) {
    if (!valid(a) || !valid(b)) return false;
    return (table().collides[static_cast<size_t>(a)] >> b) & 1u;
}

void Layers::Reset() {
    table() = Table{};
}

}  // namespace engine
