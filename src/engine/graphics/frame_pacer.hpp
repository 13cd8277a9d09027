#pragma once
// Keeps the frames a GPU driver has queued but not yet drawn to a few. A driver that does not wait
// at present (an offscreen surface, vsync off, a software rasteriser on threads) otherwise takes
// every frame the game hands it and holds each one's commands and copied vertices until it is
// drawn: the queue, and the memory, grow for as long as the game outruns the rasteriser.
//
// Works on the OpenGL renderers through fences; on any other renderer it does nothing.
#include <cstddef>
#include <deque>

struct SDL_Renderer;

namespace engine {

class FramePacer {
  public:
    /// At most this many presented frames wait to be drawn.
    static constexpr size_t kFramesInFlight = 2;

    explicit FramePacer(SDL_Renderer* renderer);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    /// After a frame is presented: marks it, and waits until the oldest marked frames beyond
    /// kFramesInFlight have been drawn.
    void Presented();
    [[nodiscard]] bool Active() const { return fenceSync_ != nullptr; }

  private:
    // The driver's entry points and fences, typed in the source file.
    void* fenceSync_ = nullptr;
    void* clientWaitSync_ = nullptr;
    void* deleteSync_ = nullptr;
    std::deque<void*> fences_;
};

}  // namespace engine
