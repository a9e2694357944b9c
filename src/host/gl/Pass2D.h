#pragma once

#include "host/gl/GlObjects.h"

namespace mm::gl {

// Draws the flat batches of a draw list.
class Pass2D {
public:
    explicit Pass2D(Textures& textures);

    void Begin(const DrawList& list);
    // A batch that `isKeptFromFilter` takes away the alpha beneath it, which tells the filter of the 3D part
    // to leave its pixels as they are.
    void Draw(const DrawList::Batch2D& batch, bool isKeptFromFilter = false);

private:
    struct Shader {
        explicit Shader(std::string_view definition) : program("flat", definition) {}

        Program program;
        GLint screenSize = program.Uniform("screenSize");
    };

    Textures& textures;
    Shader pictures{""};
    Shader plain{"PLAIN"};
    VertexArray layout;
    Buffer vertices;
    Buffer indices;
};

}  // namespace mm::gl
