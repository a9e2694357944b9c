/*
 * Makes a quad of the object's matrix: the first two columns, times the size, are the picture's
 * edges, the fourth its centre.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderPass.h"

namespace mm {

void SpriteRenderer::Draw(RenderPass& pass) const {
    const mat4 matrix = faceCamera ? pass.FacingLens(pass.MatrixOf(Node())) : pass.MatrixOf(Node());
    pass.AddQuad(AtlasTexture(), sprite.Uv(), matrix[3], matrix[0] * size.x, matrix[1] * size.y,
                 Premultiplied(color, additive), occluded);
}

}  // namespace mm
