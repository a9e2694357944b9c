#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace mm {

class Json;
struct Texture;

// A width along each side of a rectangle.
struct Margins {
    constexpr Margins(float all = 0) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    vec2 LowerLeft() const { return {left, bottom}; }
    vec2 UpperRight() const { return {right, top}; }
    vec2 Total() const { return LowerLeft() + UpperRight(); }

    float left, top, right, bottom;
};

// A picture in the atlas, or none: as cheap to hold and copy as a pointer. Its key is its path below
// art/sprites without the extension, such as "icons/coin".
class Sprite {
public:
    struct Facts {
        std::string key;
        vec2 size;
        Margins border;
        Box uv;
    };

    Sprite() = default;
    // An empty key gives no sprite; an unknown one throws std::invalid_argument.
    explicit Sprite(std::string_view key);
    Sprite(const char* key) : Sprite(std::string_view(key)) {}
    Sprite(const std::string& key) : Sprite(std::string_view(key)) {}

    explicit operator bool() const { return facts != nullptr; }
    bool operator==(const Sprite&) const = default;
    std::string_view Key() const { return facts ? std::string_view(facts->key) : std::string_view(); }

    // No sprite answers these as a plain white square.
    // The native size and the nine-slice border, in canvas units.
    vec2 Size() const { return FactsOrWhite().size; }
    Margins Border() const { return FactsOrWhite().border; }
    // The texture coordinates of the picture's lower left (min) and upper right (max) corners.
    Box Uv() const { return FactsOrWhite().uv; }

private:
    const Facts& FactsOrWhite() const;

    const Facts* facts = nullptr;
};

// The one texture that holds every sprite and every glyph.
const Texture& AtlasTexture();

// In JSON a sprite is its key.
void Read(const Json& json, Sprite& sprite);

}  // namespace mm
