/*
 * Draws mesh batches in one of two ways. A mesh with a single bound is rigid and is drawn once per
 * pose, with the poses read as instance attributes; any other is drawn once, with its poses as
 * bone matrices. Begin must come first in a frame as it takes the poses, then SetView, then Draw.
 * Mesh buffers are kept in `copies` from one frame to the next.
 */
#include "host/gl/MeshPass.h"

namespace mm::gl {
namespace {

// Bind uses locations 0 to 3 for the vertex itself, so the rows of a pose start at 4.
constexpr GLuint kPoseAttribute = 4;
constexpr GLuint kPoseRows = std::tuple_size_v<MeshPose>;

}  // namespace

void MeshPass::Shader::SetView(const DrawList::View3D& view) const {
    const Lighting& lighting = view.lighting;
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &view.viewProjection[0].x);
    glUniform3fv(program.Uniform("eye"), 1, &view.eye.x);
    glUniform1f(program.Uniform("outlineWidth"), view.outlineWidth);
    glUniform4fv(program.Uniform("_DirectionLighting"), 1, &lighting.towardsLight.x);
    glUniform4fv(program.Uniform("_ColorLighting"), 1, &lighting.lightColor.r);
    glUniform4fv(program.Uniform("_ColorGround"), 1, &lighting.groundColor.r);
    glUniform4fv(program.Uniform("_ShadowColor"), 1, &lighting.shadowColor.r);
    glUniform1f(program.Uniform("_ShadowStrength"), lighting.shadowStrength);
}

void MeshPass::Begin(const DrawList& list) {
    // This is a view into the list, not a copy, so the list must outlive the Draw calls that
    // follow.
    poses = list.poses;
    if (!poses.empty()) Upload(GL_ARRAY_BUFFER, instances, list.poses);
}

void MeshPass::SetView(const DrawList::View3D& view) {
    // Uniforms belong to a program, and a batch may use either, so both need the view.
    jointed.SetView(view);
    instanced.SetView(view);
}

void MeshPass::Draw(const DrawList::MeshBatch& batch) {
    const bool isRigid = batch.mesh->bounds.size() == 1;
    const Shader& shader = isRigid ? instanced : jointed;
    shader.program.Use();
    glUniform4fv(shader.color, 1, &batch.finish.tint.r);
    glUniform1f(shader.hit, batch.finish.hit);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDepthMask(GL_TRUE);
    SetBlending(!batch.finish.IsSolid());

    Bind(*batch.mesh);
    const auto poseCount = static_cast<GLsizei>(batch.poseCount);
    if (isRigid) {
        // Attribute pointers take the buffer bound at that moment, and Bind may have left another
        // one there.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint row = 0; row < kPoseRows; ++row) {
            // The offset is in bytes: with rows of 16 bytes and poses of 48, row 1 of pose 2
            // starts at 2 * 48 + 16 = 112. It is set again at each draw because the layout belongs
            // to the mesh, while firstPose belongs to the batch.
            SetAttribute(kPoseAttribute + row, 4, GL_FLOAT, sizeof(MeshPose),
                         batch.firstPose * sizeof(MeshPose) + row * sizeof(vec4));
            glVertexAttribDivisor(kPoseAttribute + row, 1);
        }
    } else {
        glUniformMatrix3x4fv(shader.bones, poseCount, GL_FALSE, &poses[batch.firstPose][0].x);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT,
                            nullptr, isRigid ? poseCount : 1);
}

void MeshPass::Bind(const Mesh& mesh) {
    // An address can be reused by a later mesh, so the lifetime has to match as well.
    if (const auto known = copies.find(&mesh); known != copies.end() && known->second.source == mesh.Life())
        return glBindVertexArray(known->second.layout);

    std::erase_if(copies, [](const auto& entry) { return !entry.second.source; });
    Copy& copy = copies[&mesh];
    copy.source = mesh.Life();
    // The layout records the index buffer and the attributes, so it is bound before they are set.
    glBindVertexArray(copy.layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, GL_STATIC_DRAW);
    Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices, GL_STATIC_DRAW);
    using Vertex = Mesh::Vertex;
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 3, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bone));
}

}  // namespace mm::gl
