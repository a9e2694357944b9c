#include "host/gl/Target3D.h"

namespace mm::gl {
namespace {

// The least that OpenGL ES 3 promises.
constexpr GLsizei kSamples = 4;
constexpr GLuint kScreen = 0;

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Target3D::Surfaces::Surfaces(ivec2 size) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);

    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

Target3D::Target3D() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    screenHasAlpha = alphaBits == 8;
}

void Target3D::Begin(const DrawList::Begin3D& part, ivec2 screenSize) {
    if (!surfaces || surfaces->size != screenSize) surfaces.emplace(screenSize);
    current = part;
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces->multisampled);
    Scissor(part.area);
    glClearColor(part.background.r, part.background.g, part.background.b, part.background.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    isDepthClear = true;
}

void Target3D::BeginView() {
    Scissor(current.area);
    if (std::exchange(isDepthClear, false)) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Target3D::End() {
    glDisable(GL_DEPTH_TEST);
    Scissor(current.area);
    if (screenHasAlpha && current.background.a >= 1) return Resolve(kScreen);

    Resolve(surfaces->resolved);
    program.Use();
    glUniform4fv(tint, 1, &current.tint.r);
    glBindVertexArray(noVertices);
    glBindTexture(GL_TEXTURE_2D, surfaces->picture);
    glDisable(GL_CULL_FACE);
    SetBlending(current.background.a < 1);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Target3D::Resolve(GLuint destination) const {
    const ivec2 size = surfaces->size;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

}  // namespace mm::gl
