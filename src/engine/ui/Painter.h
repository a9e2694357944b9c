#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponent.h"

namespace mm {

struct DrawList;

// Draws pieces of the atlas for one graphic, in its object's own units. Masks and fills cut the geometry
// rather than the pixels, so that a whole screen stays one draw call, but for its large plain areas.
class Painter {
public:
    // A colour that changes evenly across the object's rectangle.
    struct Shade {
        Color atMin, atMax;
        Axis axis;
    };

    // Where the object's origin and its two unit steps fall on the screen, in pixels; z is Vertex2D's depth.
    struct Frame {
        vec3 origin, right, up;

        static Frame OnCanvas(const mat4& world) {
            return {{vec2(world[3]), -1}, {vec2(world[0]), 0}, {vec2(world[1]), 0}};
        }
    };

    Painter(DrawList& list, const RectTransform& rect, const UiScope& scope);
    Painter(DrawList& list, const Frame& frame, Box localBox, const UiScope& scope);

    // These act on everything drawn afterwards.
    float additive = 0;  // How far the colour adds light rather than covers.
    std::optional<Shade> shade;
    float cornerRadius = 0;  // Cuts off what lies outside the object's rectangle with corners this round.
    // Keeps only the side of the line through `point` that `normal` points to. At most two at a time.
    void Cut(vec2 point, vec2 normal) { cuts.at(cutCount++) = {point, normal}; }
    void ClearCuts() { cutCount = 0; }

    void Stretched(Sprite sprite, Box box, Color color) { Quad(box, sprite.Uv(), color); }
    // The border keeps its native size times `borderScale`, or shrinks evenly where that does not fit.
    void Sliced(Sprite sprite, Box box, Color color, float borderScale = 1);
    // Turned counter-clockwise about its centre.
    void Turned(Sprite sprite, vec2 center, vec2 size, float degrees, Color color);
    // For `ramp` see Vertex2D.
    void Quad(Box box, Box uv, Color color, vec2 ramp = {1, 0});

    const Box& LocalBox() const { return localBox; }
    float PixelsPerUnit() const;
    // For a graphic that adds commands of its own.
    DrawList& List() const { return list; }
    const UiScope& Scope() const { return scope; }

private:
    struct Corner {
        vec2 position;
        vec2 uv;
    };
    struct Line {
        vec2 point;
        vec2 normal;
    };
    class Polygon;

    void Fill(const std::array<Corner, 4>& corners, Color color, vec2 ramp);
    void RoundCorners(Polygon& polygon) const;
    void CutToClip(Polygon& polygon, const Box& bounds) const;
    void Emit(std::span<const Corner> corners, Color color, vec2 ramp);
    // Whether only the atlas's white is shown.
    bool IsPlain(std::span<const Corner> corners) const;
    vec3 ToScreen(vec2 local) const { return origin + right * local.x + up * local.y; }

    DrawList& list;
    const Texture& texture;
    UiScope scope;
    Box localBox;
    vec3 origin, right, up;
    std::array<Line, 2> cuts{};
    size_t cutCount = 0;
};

}  // namespace mm
