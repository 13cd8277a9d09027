#pragma once
// An orthographic view of the world. Its transform gives the centre; orthographicSize is half
// the visible height in world units (the game shows 35 cells of height). Screen positions are
// window pixels with the origin at the top left; the camera fills the game's viewport, which
// the renderer keeps portrait (letterboxed when the window is wide).
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/math.hpp"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 17.5f;
    Color background = Color::Hex(0x9db8e6);
    /// Among enabled cameras the one with the highest depth is the main one.
    int depth = 0;

    /// The main camera, or nullptr when none is enabled.
    static Camera* Main();
    /// Every enabled camera.
    static const std::vector<Camera*>& All();

    /// The part of the window the game's view covers (window pixels); the renderer sets it.
    static void SetViewport(Rect pixels);
    static Rect Viewport();

    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const;
    /// What it sees, in world units (lower-left corner and size).
    [[nodiscard]] Rect ViewRect() const;
    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] float Aspect() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace engine
