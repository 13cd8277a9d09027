#pragma once
// The device's services: opening web links, network reachability, the device's model and id, the
// screen and its safe area, quitting and the frame rate. Thin enough to port: each call is the
// one place that knows how this platform does it.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/math.hpp"

namespace engine {
class Engine;
}

namespace engine::platform {

/// Whether a URL may be opened: http or https, a host, no spaces or control characters.
[[nodiscard]] bool IsOpenableUrl(const std::string& url);
/// Opens an http(s) URL in the desktop's browser, without a shell. Refuses any other URL.
bool OpenUrl(const std::string& url);
/// Replaces what OpenUrl starts (tests and the harness record the URL instead); empty restores it.
void SetUrlOpener(std::function<bool(const std::string&)> opener);

/// Puts text on the desktop's clipboard; false without a window system that takes it.
bool CopyToClipboard(const std::string& text);

/// Whether an interface other than loopback is up with an address: a cheap guess that the
/// network can be reached, not a promise.
[[nodiscard]] bool NetworkReachable();
/// Forces the answer of NetworkReachable (offline runs in tests); nullopt asks the system again.
void SetNetworkOverride(std::optional<bool> reachable);

/// A readable model name ("LENOVO ThinkPad X1", else "Linux PC").
[[nodiscard]] std::string DeviceModel();
/// A random id made on first use and kept in the data folder: 32 lowercase hex digits.
[[nodiscard]] std::string DeviceId();

/// The window's size in pixels and the part of it that is safe from notches and rounded corners,
/// in window pixels with the origin at the top left. The window code keeps it up to date.
struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 160.0f;
};
[[nodiscard]] const Screen& GetScreen();
void SetScreen(const Screen& screen);

/// Asks the engine to quit at the end of the frame.
void Quit(Engine& engine);

/// The frame rate the main loop aims at (60 unless set; values are kept within 10..240).
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::platform
