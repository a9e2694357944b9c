#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace mm {
namespace gl {
enum class Antialiasing;
}  // namespace gl

// Pixels, the bottom row first.
struct Screenshot {
    explicit Screenshot(ivec2 size) : size(size), pixels(static_cast<size_t>(size.x * size.y)) {}

    PackedColor& At(ivec2 pixel) { return pixels.at(static_cast<size_t>(pixel.y * size.x + pixel.x)); }
    // As a PNG file. Throws when that fails.
    void Save(const std::string& path) const;

    ivec2 size;
    std::vector<PackedColor> pixels;
};

// Draws a draw list with OpenGL ES 3, into the window whose context is current.
class GlRenderer {
public:
    // With the antialiasing that the context's rasteriser can afford.
    GlRenderer();
    explicit GlRenderer(gl::Antialiasing antialiasing);
    ~GlRenderer();

    // Returns the number of draw calls that it took.
    int Draw(const DrawList& list);
    // Returns when all that was asked for has been drawn.
    void Finish();
    // What was last drawn.
    Screenshot Capture();
    void SaveScreenshot(const std::string& path) { Capture().Save(path); }

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace mm
