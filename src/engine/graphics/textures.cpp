/*
 * Keeps a non-owning pointer to the current texture store; asking for it before one is set throws.
 */
#include "engine/graphics/textures.hpp"

#include <stdexcept>

namespace engine {
namespace {
TextureStore* g_store = nullptr;
}

TextureStore& Textures() {
    if (!g_store) throw std::logic_error("no texture store: the renderer has not started");
    return *g_store;
}

void SetTextureStore(TextureStore* store) {
    g_store = store;
}

}  // namespace engine
