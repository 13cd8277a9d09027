/*
 * Ties a drawable's life to the scene index: enabling adds it, disabling or destroying removes it,
 * and each gets a number in order of creation.
 */
#include "engine/graphics/drawable.hpp"

#include "engine/graphics/drawable_index.hpp"
#include "engine/graphics/sorting_layers.hpp"

namespace engine {
namespace {
uint64_t g_nextSceneOrder = 1;
}

Drawable::Drawable() : sceneOrder_(g_nextSceneOrder++) {}
Drawable::~Drawable() {
    DrawableIndex::Get().Remove(*this);
}

void Drawable::SetSortingLayer(std::string_view name) {
    sortingLayer = SortingLayerIndex(name);
}

void Drawable::MarkChanged() {
    ++changes_;
    // An unregistered drawable needs no check: Add reads its bounds afresh.
    if (registered_) DrawableIndex::Get().MarkDirty();
}

void Drawable::OnEnable() {
    DrawableIndex::Get().Add(*this);
}
void Drawable::OnDisable() {
    DrawableIndex::Get().Remove(*this);
}

}  // namespace engine
