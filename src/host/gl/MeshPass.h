#pragma once

#include <unordered_map>

#include "host/gl/GlObjects.h"

namespace mm::gl {

// Draws the meshes of a draw list, toon shaded and outlined.
class MeshPass {
public:
    void Begin(const DrawList& list);
    void SetView(const DrawList::View3D& view);
    void Draw(const DrawList::MeshBatch& batch);

private:
    struct Shader {
        explicit Shader(std::string_view definition) : program("toon", definition) {}
        void SetView(const DrawList::View3D& view) const;

        Program program;
        GLint bones = program.Uniform("bones");
        GLint color = program.Uniform("_Color");
        GLint hit = program.Uniform("_Hit");
    };
    struct Copy {
        Lifetime source;
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    // Uploads the mesh at its first use.
    void Bind(const Mesh& mesh);

    Shader jointed{""};
    Shader instanced{"INSTANCED"};
    Buffer instances;
    std::span<const MeshPose> poses;
    std::unordered_map<const Mesh*, Copy> copies;
};

}  // namespace mm::gl
