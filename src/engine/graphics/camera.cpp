/*
 * Keeps a list of the enabled cameras and converts between world units and window pixels. The
 * conversions share one viewport, so SetViewport must run before them whenever the window's layout
 * changes.
 */
#include "engine/graphics/camera.hpp"

#include <algorithm>

#include "engine/scene/transform.hpp"

namespace engine {
namespace {
std::vector<Camera*> g_cameras;
Rect g_viewport{0, 0, 540, 960};
}  // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : g_cameras) {
        // The strict comparison lets the camera enabled first win among equal depths.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

const std::vector<Camera*>& Camera::All() {
    return g_cameras;
}
void Camera::SetViewport(Rect pixels) {
    g_viewport = pixels;
}
Rect Camera::Viewport() {
    return g_viewport;
}

float Camera::PixelsPerUnit() const {
    // Only the height sets the scale: 960 pixels over 2 * 17.5 units is about 27.4 pixels per
    // unit.
    return g_viewport.h / (2.0f * orthographicSize);
}
float Camera::Aspect() const {
    return g_viewport.h > 0 ? g_viewport.w / g_viewport.h : 1.0f;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    Vec2 d = world - GetTransform().Position();
    float ppu = PixelsPerUnit();
    // World y grows upwards and screen y downwards, hence the minus; ScreenToWorld undoes the same
    // steps.
    return {g_viewport.x + g_viewport.w * 0.5f + d.x * ppu, g_viewport.y + g_viewport.h * 0.5f - d.y * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    Vec2 c = GetTransform().Position();
    return {c.x + (screen.x - g_viewport.x - g_viewport.w * 0.5f) / ppu,
            c.y - (screen.y - g_viewport.y - g_viewport.h * 0.5f) / ppu};
}

Rect Camera::ViewRect() const {
    float h = 2.0f * orthographicSize;
    float w = h * Aspect();
    Vec2 c = GetTransform().Position();
    return {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
}

void Camera::OnEnable() {
    if (std::find(g_cameras.begin(), g_cameras.end(), this) == g_cameras.end()) g_cameras.push_back(this);
}
void Camera::OnDisable() {
    std::erase(g_cameras, this);
}
Camera::~Camera() {
    // Keeps a dead pointer out of the list; erasing an absent camera does nothing.
    std::erase(g_cameras, this);
}

}  // namespace engine
