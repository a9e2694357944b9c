/*
 * Opens an SDL window with an OpenGL ES context, presents its frames and turns SDL's events into
 * input, focus, pause and quit calls on the engine. Construction starts the video system, then
 * makes the window, then the context, each of which needs the one before; the members are declared
 * in that order, so they are torn down in reverse. Positions are handed on with y counted from the
 * bottom, where SDL counts from the top.
 */
#include "host/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <csignal>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"

#if __has_feature(address_sanitizer)
// What the graphics driver never frees is no leak of ours. By the time of the report it has been unloaded.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}
extern "C" const char* __lsan_default_options() {
    // Keeps the leak checker from listing the suppressions that matched.
    return "print_suppressions=0";
}
#endif

namespace mm {
namespace {

constexpr ivec2 kPhoneSize{540, 1170};
// The window stands for a phone of this many density-independent pixels, 160 to the inch.
constexpr vec2 kPhoneInDp{411, 731};
constexpr float kDpPerInch = 160;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Shrinks both sides by one factor, which keeps the shape, and never enlarges. With 1920 by 1040
// usable pixels the height decides: 1040 * 0.92 / 1170 is 0.818, so the window becomes 442 by 957.
ivec2 SizeThatFits() {
    constexpr float kShareOfDisplay = 0.92f;  // Leaves room for the title bar.
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kPhoneSize;
    const vec2 room = vec2(display.w, display.h) * kShareOfDisplay / vec2(kPhoneSize);
    return glm::round(vec2(kPhoneSize) * std::min({room.x, room.y, 1.0f}));
}

void DeliverWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Going out of sight takes away focus as well, but coming back lifts only the pause:
            // focus returns with an event of its own.
            engine.SetFocus(false);
            engine.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.SetPaused(false); break;
        default: break;
    }
}

void DeliverKey(const SDL_KeyboardEvent& event, Input& input) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // A held key sends repeats, and without this check one long press would go back
            // several times. Backspace and Enter keep their repeats.
            if (!event.repeat) input.Post(input::Key::Back);
            break;
        case SDLK_BACKSPACE: input.Post(input::Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.Post(input::Key::Enter); break;
        default: break;
    }
}

}  // namespace

struct Window::Video {
    explicit Video(Kind kind) {
        // A run without a window is ended by a signal like any other tool.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
        // The click that brings the window to the front also counts as a press; by default SDL
        // swallows it.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL would otherwise ask an X11 desktop to suspend compositing for this window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The override priority makes this win over a driver named in the environment.
        if (kind == Kind::Offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to show the game on");

        // Closing the terminal ends the game like SIGTERM, unless it was started to outlive that.
        const auto terminate = [](int) { std::raise(SIGTERM); };
        // The call returns the handler that was there before. If that was SIG_IGN, as under nohup,
        // it is put back at once.
        if (kind == Kind::Visible && std::signal(SIGHUP, terminate) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);

        // Left to itself, SDL falls back on a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that was asked for, by the hint above or in the environment, is accepted even
        // if it shows nothing.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // No destructor runs for an object whose constructor throws, so SDL has to be shut
            // down here.
            SDL_Quit();
            throw std::runtime_error("there is no display to show the game on");
        }
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

Window::Window(Kind kind, std::optional<ivec2> size)
    : video(std::make_unique<Video>(kind)),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    // These attributes apply to windows and contexts created afterwards, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const ivec2 pixels = size ? *size : SizeThatFits();
    window.reset(SDL_CreateWindow("Marblemarch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x,
                                  pixels.y, SDL_WINDOW_OPENGL));
    if (!window) Fail("the window cannot be opened");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3 is not available");
}

Window::~Window() = default;

ivec2 Window::Size() const {
    ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // Never below 1 by 1, so that code dividing by the screen's size gets no zero.
    return glm::max(size, 1);
}

// The tighter side decides. At 540 by 1170 the ratios are 540 / 411 = 1.314 and 1170 / 731 =
// 1.601, so the result is about 210, whatever the real display's density is.
float Window::Dpi() const {
    const vec2 pixelsPerDp = vec2(Size()) / kPhoneInDp;
    return std::min(pixelsPerDp.x, pixelsPerDp.y) * kDpPerInch;
}

void Window::SetVSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

// Empties the queue without waiting, in the order in which things happened.
void Window::DeliverEvents(Engine& engine) {
    Input& input = Shared<Input>();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: engine.Quit(); break;
            case SDL_WINDOWEVENT: DeliverWindowEvent(event.window, engine); break;
            case SDL_KEYDOWN: DeliverKey(event.key, input); break;
            case SDL_TEXTINPUT: input.Post(input::Typed{event.text.text}); break;
            case SDL_MOUSEMOTION: input.Post(input::Move{ToPixels(event.motion.x, event.motion.y)}); break;
            case SDL_MOUSEWHEEL:
                input.Post(
                    input::Wheel{ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                const vec2 position = ToPixels(event.button.x, event.button.y);
                // The two reports have different types, and naming Report in one branch gives the
                // conditional a common one.
                input.Post(event.button.state == SDL_PRESSED ? input::Report(input::Press{position})
                                                             : input::Lift{position});
                break;
            }
            default: break;
        }
    }
}

void Window::WaitForEvents() {
    constexpr int kMomentInMilliseconds = 250;
    // Given null, SDL leaves the event in the queue, where DeliverEvents will find it.
    SDL_WaitEventTimeout(nullptr, kMomentInMilliseconds);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

vec2 Window::ToPixels(int x, int y) const {
    // Flips y: in a window 1170 high, SDL's 100 becomes 1070. No scaling is applied, as the window
    // is opened without SDL's high-DPI flag.
    return {x, Size().y - y};
}

}  // namespace mm
