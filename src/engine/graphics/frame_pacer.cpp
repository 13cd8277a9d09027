/*
 * Limits how far the GPU can fall behind by setting a fence after each presented frame and waiting
 * on the oldest once more than kFramesInFlight are held. The constructor looks up the three fence
 * calls and leaves them null if a check fails, which turns Presented into a no-op. Fences are
 * made, waited on and deleted only while a GL context is current.
 */
#include "engine/graphics/frame_pacer.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstring>

namespace engine {
namespace {
constexpr GLuint64 kWaitNanoseconds = 1'000'000'000ull;

// Fences are core from OpenGL 3.2 and OpenGL ES 3.0, and an extension before.
bool HasFences() {
    // Desktop GL is judged by the extension alone. The version text serves ES: "OpenGL ES 3.2" has
    // '3' at index 10 and passes, "OpenGL ES 2.0" does not.
    if (SDL_GL_ExtensionSupported("GL_ARB_sync")) return true;
    auto getString =
        reinterpret_cast<const GLubyte*(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* version = getString ? reinterpret_cast<const char*>(getString(GL_VERSION)) : nullptr;
    return version && std::strncmp(version, "OpenGL ES ", 10) == 0 && version[10] >= '3';
}

PFNGLFENCESYNCPROC FenceSync(void* fn) {
    return reinterpret_cast<PFNGLFENCESYNCPROC>(fn);
}
PFNGLCLIENTWAITSYNCPROC ClientWaitSync(void* fn) {
    return reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(fn);
}
PFNGLDELETESYNCPROC DeleteSync(void* fn) {
    return reinterpret_cast<PFNGLDELETESYNCPROC>(fn);
}
}  // namespace

FramePacer::FramePacer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return;
    if (std::strncmp(info.name, "opengl", 6) != 0) return;  // "opengl" and "opengles2"
    if (!SDL_GL_GetCurrentContext() || !HasFences()) return;
    void* fenceSync = SDL_GL_GetProcAddress("glFenceSync");
    void* clientWaitSync = SDL_GL_GetProcAddress("glClientWaitSync");
    void* deleteSync = SDL_GL_GetProcAddress("glDeleteSync");
    if (!fenceSync || !clientWaitSync || !deleteSync) return;
    // Stored only once all three are found, so testing one pointer vouches for the others.
    fenceSync_ = fenceSync;
    clientWaitSync_ = clientWaitSync;
    deleteSync_ = deleteSync;
}

FramePacer::~FramePacer() {
    if (!deleteSync_ || !SDL_GL_GetCurrentContext()) return;  // the context took its fences with it
    for (void* fence : fences_) DeleteSync(deleteSync_)(static_cast<GLsync>(fence));
}

void FramePacer::Presented() {
    if (!fenceSync_ || !SDL_GL_GetCurrentContext()) return;
    if (GLsync fence = FenceSync(fenceSync_)(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) fences_.push_back(fence);
    while (fences_.size() > kFramesInFlight) {
        // A wait that times out or fails lets the frame go on: pacing is never worth a hang.
        auto oldest = static_cast<GLsync>(fences_.front());
        // The flush bit submits the fence; without it the wait could last its full second on a
        // command the driver still holds.
        ClientWaitSync(clientWaitSync_)(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        DeleteSync(deleteSync_)(oldest);
        fences_.pop_front();
    }
}

}  // namespace engine
