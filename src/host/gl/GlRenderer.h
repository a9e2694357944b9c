#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace mm {

// Draws a draw list with OpenGL ES 3, into the window whose context is current.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    // Returns the number of draw calls that it took.
    int Draw(const DrawList& list);
    // Returns when all that was asked for has been drawn.
    void Finish();
    // Writes what was last drawn as a PNG file. Throws when that fails.
    void SaveScreenshot(const std::string& path);

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
    ivec2 size{0};
};

}  // namespace mm
