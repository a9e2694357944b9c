#pragma once

#include <optional>

#include "host/gl/GlObjects.h"

namespace mm::gl {

// The multisampled surface, with depth, on which the 3D parts of a frame are drawn before they go on the
// screen. The UI has smooth edges of its own and never pays for it.
class Target3D {
public:
    Target3D();

    void Begin(const DrawList::Begin3D& part, ivec2 screenSize);
    // Lets what follows cover what is there.
    void BeginView();
    void End();

private:
    struct Surfaces {
        explicit Surfaces(ivec2 size);

        ivec2 size;
        Framebuffer multisampled;
        Renderbuffer color;
        Renderbuffer depth;
        Framebuffer resolved;
        TextureName picture;
    };

    void Resolve(GLuint destination) const;

    Program program{"inset"};
    GLint tint = program.Uniform("tint");
    VertexArray noVertices;
    // Samples can be resolved straight onto a screen only if it has their format.
    bool screenHasAlpha = false;
    std::optional<Surfaces> surfaces;
    DrawList::Begin3D current{};
    bool isDepthClear = false;
};

}  // namespace mm::gl
