#pragma once

#include <optional>

#include "host/gl/GlObjects.h"

namespace mm::gl {

// How the edges of the 3D parts of a frame are smoothed.
enum class Antialiasing {
    // Four samples a pixel: the finest, and close to free on a graphics card.
    Multisampled,
    // One sample a pixel, and then a pass that softens the steps along edges. A software rasteriser pays for
    // every sample and cannot afford four.
    Filtered,
};

// What the rasteriser of the current context can afford.
Antialiasing AffordableAntialiasing();

// The surfaces, with depth, on which the 3D parts of a frame are drawn before they go on the screen. The UI
// has smooth edges of its own and never pays for them; so have the flat batches of a 3D part, and the filter
// leaves them as they are.
class Target3D {
public:
    explicit Target3D(Antialiasing antialiasing);

    void Begin(const DrawList::Begin3D& part, ivec2 screenSize);
    // Lets what follows cover what is there.
    void BeginView();
    // From here on flat batches are drawn, with the depth of what came before. Returns whether they must take
    // away the alpha beneath them, so that the filter leaves their pixels as they are.
    bool BeginFlat();
    void End();

private:
    struct Surfaces {
        Surfaces(ivec2 size, Antialiasing antialiasing);

        ivec2 size;
        // Where meshes are drawn: multisampled, or a picture for the filter to read.
        Framebuffer drawn;
        Renderbuffer color;
        Renderbuffer depth;
        TextureName drawnPicture;
        // Where the part is finished: the resolved samples, or the filtered picture with the same depth.
        Framebuffer finished;
        TextureName picture;
    };

    // Opaque and untinted: it may go straight onto the screen. Filtered, it is so at its end, and its flat
    // batches mark their pixels in its alpha. Any other is filtered before its flat batches, into a picture
    // that is then laid on the screen.
    bool IsPlain() const;
    void Filter(GLuint destination);
    // Onto the screen, or onto the finished picture for a composite.
    void Copy(GLuint source, GLuint destination) const;

    struct FilterProgram {
        explicit FilterProgram(std::string_view definition) : program("inset", definition) {}

        Program program;
        GLint area = program.Uniform("area");
    };

    Antialiasing antialiasing;
    Program composite{"inset"};
    GLint tint = composite.Uniform("tint");
    FilterProgram filterInPlace{"SOFTEN"};
    FilterProgram filterOntoScreen{"SOFTEN_ONTO_SCREEN"};
    VertexArray noVertices;
    // Samples can be resolved straight onto a screen only if it has their format.
    bool screenHasAlpha = false;
    std::optional<Surfaces> surfaces;
    DrawList::Begin3D current{};
    bool isDepthClear = false;
    bool isFiltered = false;
};

}  // namespace mm::gl
