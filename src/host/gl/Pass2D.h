#pragma once

#include "host/gl/GlObjects.h"

namespace mm::gl {

// Draws the flat batches of a draw list.
class Pass2D {
public:
    explicit Pass2D(Textures& textures);

    void Begin(const DrawList& list);
    void Draw(const DrawList::Batch2D& batch);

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
