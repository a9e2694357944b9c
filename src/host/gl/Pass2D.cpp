/*
 * Draws the flat batches from one vertex buffer and one index buffer that Begin fills for the
 * whole frame. Draw then picks the textured or the plain program, sets the blending and the clip,
 * and draws its range of indices.
 */
#include "host/gl/Pass2D.h"

namespace mm::gl {

Pass2D::Pass2D(Textures& textures) : textures(textures) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D), offsetof(Vertex2D, color));
    SetAttribute(3, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, ramp));
    SetAttribute(4, 1, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, depth));
}

void Pass2D::Begin(const DrawList& list) {
    // The index buffer's binding is stored in the bound layout; without this line the upload would
    // attach it to whichever layout was bound last.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, list.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, list.indices);
    for (const Shader* shader : {&pictures, &plain}) {
        shader->program.Use();
        glUniform2f(shader->screenSize, static_cast<float>(list.screenSize.x),
                    static_cast<float>(list.screenSize.y));
    }
}

void Pass2D::Draw(const DrawList::Batch2D& batch, bool isKeptFromFilter) {
    (batch.texture ? pictures : plain).program.Use();
    glBindVertexArray(layout);
    if (batch.texture) textures.Bind(*batch.texture);
    // Flat batches may be tested against depth but leave none, so they do not hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (isKeptFromFilter)
        BlendTakingAlpha();
    else
        SetBlending(!batch.isOpaque);
    Scissor(batch.clip);
    // The offset is in bytes: a batch whose firstIndex is 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace mm::gl
