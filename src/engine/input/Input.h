#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace mm {

// What the player does, as a device reports it. Positions are pixels from the lower left corner.
namespace input {

struct Press {
    vec2 position;
};
struct Move {
    vec2 position;
};
struct Lift {
    vec2 position;
};
struct Wheel {
    vec2 position;
    float notches;  // Positive away from the player.
};
struct Typed {
    std::string text;
};
enum class Key { Back, Backspace, Enter };

using Report = std::variant<Press, Move, Lift, Wheel, Typed, Key>;

}  // namespace input

// The one finger, the wheel and the keys, as they stand in this frame.
class InputState {
public:
    vec2 Pointer() const { return pointer; }
    bool IsHeld() const { return held; }
    // A press and its lift never share a frame.
    bool WasPressed() const { return frame.pressed; }
    bool WasLifted() const { return frame.lifted; }
    float WheelNotches() const { return frame.notches; }
    bool WasKeyPressed(input::Key key) const { return (frame.keys & Bit(key)) != 0; }
    const std::string& TypedText() const { return frame.typed; }

private:
    friend class Input;

    struct Happenings {
        bool pressed = false;
        bool lifted = false;
        float notches = 0;
        unsigned keys = 0;
        std::string typed;
    };

    static unsigned Bit(input::Key key) { return 1u << static_cast<unsigned>(key); }
    void Apply(const input::Press& press);
    void Apply(const input::Move& move);
    void Apply(const input::Lift& lift);
    void Apply(const input::Wheel& wheel);
    void Apply(const input::Typed& typed);
    void Apply(input::Key key);

    Happenings frame;
    vec2 pointer{0};
    bool held = false;
};

// The input as the game sees it. Reach it with Shared<Input>().
class Input : public InputState {
public:
    // While one exists, the game sees no input: for what covers the whole game. The UI still follows the
    // finger.
    class [[nodiscard]] Capture {
    public:
        Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        ~Capture();
    };
    bool IsCaptured() const { return captures > 0; }
    const InputState& Uncaptured() const { return actual; }

    // For devices: the report takes effect in the next frame.
    void Post(input::Report report) { pending.push_back(std::move(report)); }
    // For the engine.
    void BeginFrame();

private:
    std::vector<input::Report> pending;
    InputState actual;
    int captures = 0;
};

}  // namespace mm
