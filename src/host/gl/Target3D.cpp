/*
 * Draws a 3D part off screen, smooths its edges and brings it to the screen. Begin binds and
 * clears the surfaces, BeginView separates the views by depth, BeginFlat prepares for flat
 * batches, and End delivers the picture. Multisampled parts are resolved by a blit; filtered ones
 * pass through a shader, either at End or before their first flat batch. The route depends on
 * IsPlain, and `isFiltered` and `isDepthClear` record what has already been done since Begin.
 */
#include "host/gl/Target3D.h"

#include <array>
#include <string_view>

namespace mm::gl {
namespace {

// The least that OpenGL ES 3 promises.
constexpr GLsizei kSamples = 4;
constexpr GLuint kScreen = 0;

void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, ivec2 size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachPicture(const TextureName& picture, ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, picture);
    // Storage made this way cannot be resized, so another size needs new Surfaces.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

// Draws one triangle without vertex data. The caller sets the framebuffer, the blending and the
// scissor that confines it.
void DrawOverArea(const Program& program, const VertexArray& noVertices, const TextureName& picture) {
    program.Use();
    glBindVertexArray(noVertices);
    glBindTexture(GL_TEXTURE_2D, picture);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

Antialiasing AffordableAntialiasing() {
    constexpr std::array kSoftware{"llvmpipe", "softpipe", "SwiftShader"};
    // glGetString returns null on an error, and the empty name then falls through to Multisampled.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (const std::string_view software : kSoftware)
        if (renderer.find(software) != std::string_view::npos) return Antialiasing::Filtered;
    return Antialiasing::Multisampled;
}

Target3D::Surfaces::Surfaces(ivec2 size, Antialiasing antialiasing) : size(size) {
    const bool isFiltered = antialiasing == Antialiasing::Filtered;
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    if (isFiltered)
        AttachPicture(drawnPicture, size);
    else
        Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, kSamples);
    // All attachments of a framebuffer need the same number of samples; 0 matches the plain
    // texture of the filtered way.
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, isFiltered ? 0 : kSamples);

    glBindFramebuffer(GL_FRAMEBUFFER, finished);
    AttachPicture(picture, size);
    // Sharing the depth lets flat batches drawn after the filter still be hidden by the meshes
    // before them.
    if (isFiltered) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
}

Target3D::Target3D(Antialiasing antialiasing) : antialiasing(antialiasing) {
    GLint alphaBits = 0;
    // Describes the framebuffer bound now, so the screen has to be bound when a Target3D is made.
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    screenHasAlpha = alphaBits == 8;
}

void Target3D::Begin(const DrawList::Begin3D& part, ivec2 screenSize) {
    // The surfaces are kept between parts and frames, and made anew only when the screen's size
    // changes.
    if (!surfaces || surfaces->size != screenSize) surfaces.emplace(screenSize, antialiasing);
    current = part;
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces->drawn);
    Scissor(part.area);
    glClearColor(part.background.r, part.background.g, part.background.b, part.background.a);
    // glClear leaves depth alone while its mask is off, and flat batches turn it off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    isDepthClear = true;
    isFiltered = false;
}

void Target3D::BeginView() {
    // A flat batch may have left a narrower clip, which would limit the clear below.
    Scissor(current.area);
    // The first view after Begin finds the depth already cleared; a later one clears it, so that
    // it covers the earlier views whatever their distance.
    if (std::exchange(isDepthClear, false)) return;
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

bool Target3D::BeginFlat() {
    if (antialiasing != Antialiasing::Filtered) return false;
    if (IsPlain()) return true;
    if (!isFiltered) {
        // Filter leaves the finished picture bound, so this batch and those after it are drawn
        // there, over pixels that are already filtered.
        Filter(surfaces->finished);
        // Filter turned the depth test off, and the flat batches still need it.
        glEnable(GL_DEPTH_TEST);
    }
    return false;
}

void Target3D::End() {
    glDisable(GL_DEPTH_TEST);
    Scissor(current.area);
    const bool isMultisampled = antialiasing == Antialiasing::Multisampled;
    // A plain part is filtered straight onto the screen, with its flat batches already in the
    // picture.
    if (!isMultisampled && IsPlain()) return Filter(kScreen);
    // Without flat batches nothing has run the filter yet, and the composite below reads its
    // result.
    if (!isMultisampled && !isFiltered) Filter(surfaces->finished);
    const GLuint last = isMultisampled ? surfaces->drawn : surfaces->finished;
    if (screenHasAlpha && IsPlain()) return Copy(last, kScreen);

    if (isMultisampled) Copy(last, surfaces->finished);
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
    composite.Use();
    glUniform4fv(tint, 1, &current.tint.r);
    SetBlending(current.background.a < 1);
    DrawOverArea(composite, noVertices, surfaces->picture);
}

bool Target3D::IsPlain() const {
    return current.background.a >= 1 && current.tint == kWhite;
}

// The filter reads the neighbours of each pixel, and keeps to the part's own.
void Target3D::Filter(GLuint destination) {
    isFiltered = true;
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    Scissor(current.area);
    glDisable(GL_DEPTH_TEST);
    SetBlending(false);
    const FilterProgram& filter = destination == kScreen ? filterOntoScreen : filterInPlace;
    // The last pixel is inclusive: an area from 10.4 to 50.6 becomes 10 to 50.
    const ivec2 low = glm::round(current.area.min), high = ivec2(glm::round(current.area.max)) - 1;
    filter.program.Use();
    glUniform4i(filter.area, low.x, low.y, high.x, high.y);
    DrawOverArea(filter.program, noVertices, surfaces->drawnPicture);
}

void Target3D::Copy(GLuint source, GLuint destination) const {
    const ivec2 size = surfaces->size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Both rectangles are the whole surface, as resolving samples requires, but the scissor limits
    // what is written to the part's area.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
}

}  // namespace mm::gl
