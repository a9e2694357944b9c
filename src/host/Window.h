#pragma once

#include <memory>
#include <optional>

#include "engine/device/Devices.h"

struct SDL_Window;

namespace mm {

class Engine;

// A portrait window with an OpenGL ES 3 context. The mouse is the finger and Escape the back key.
class Window final : public IScreen {
public:
    enum class Kind { Visible, Offscreen };

    // Without a size, a 9:19.5 window that fits the display. Throws when there is no display to show it on.
    Window(Kind kind, std::optional<ivec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    ivec2 Size() const override;
    Box SafeArea() const override { return {{0, 0}, Size()}; }
    float Dpi() const override;
    void SetVSync(bool on) override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate; }

    // Tells the engine what has happened. Closing the window, SIGINT, SIGTERM and SIGHUP ask it to quit.
    void DeliverEvents(Engine& engine);
    // Sleeps until there is something to deliver, or for a moment.
    static void WaitForEvents();
    void Present();

private:
    struct Video;

    vec2 ToPixels(int x, int y) const;

    std::unique_ptr<Video> video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int targetFrameRate = 60;
};

}  // namespace mm
