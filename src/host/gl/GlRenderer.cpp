/*
 * Plays a draw list onto the window by visiting its commands in order with Passes. Draw first lets
 * the flat and mesh passes upload the list's buffers; then Begin3D turns drawing to the 3D target,
 * batches go to their pass, and End3D puts the part on the screen. Capture relies on the size that
 * the last Draw stored.
 */
#include "host/gl/GlRenderer.h"

#include <stb_image_write.h>

#include "host/gl/MeshPass.h"
#include "host/gl/Pass2D.h"
#include "host/gl/Target3D.h"

namespace mm {

struct GlRenderer::Passes {
    explicit Passes(gl::Antialiasing antialiasing) : target(antialiasing) {}

    // Each returns its number of draw calls.
    int operator()(const DrawList::Batch2D& batch) {
        // BeginFlat is asked only inside a 3D part, and before the batch is drawn, since it may
        // run the filter and change the bound framebuffer.
        flat.Draw(batch, isIn3D && target.BeginFlat());
        return 1;
    }
    int operator()(const DrawList::Begin3D& part) {
        target.Begin(part, size);
        isIn3D = true;
        return 0;
    }
    int operator()(const DrawList::View3D& view) {
        target.BeginView();
        meshes.SetView(view);
        return 0;
    }
    int operator()(const DrawList::MeshBatch& batch) {
        meshes.Draw(batch);
        return 1;
    }
    int operator()(const DrawList::End3D&) {
        target.End();
        isIn3D = false;
        return 1;
    }

    ivec2 size{0};
    bool isIn3D = false;
    // Declared before `flat`, which is constructed with a reference to it.
    gl::Textures textures;
    gl::Pass2D flat{textures};
    gl::MeshPass meshes;
    gl::Target3D target;
};

GlRenderer::GlRenderer() : GlRenderer(gl::AffordableAntialiasing()) {}

GlRenderer::GlRenderer(gl::Antialiasing antialiasing) : passes(std::make_unique<Passes>(antialiasing)) {}

GlRenderer::~GlRenderer() = default;

int GlRenderer::Draw(const DrawList& list) {
    passes->size = list.screenSize;
    glViewport(0, 0, list.screenSize.x, list.screenSize.y);
    const auto* world =
        list.commands.empty() ? nullptr : std::get_if<DrawList::Begin3D>(&list.commands.front());
    if (!world || world->background.a < 1) {
        // glClear obeys the scissor, so a clip left by the last frame would keep part of the
        // screen from being cleared.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(list.background.r, list.background.g, list.background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    passes->flat.Begin(list);
    passes->meshes.Begin(list);
    int drawCalls = 0;
    for (const DrawList::Command& command : list.commands)
        drawCalls += std::visit(*passes, command);
    return drawCalls;
}

void GlRenderer::Finish() {
    glFinish();
}

Screenshot GlRenderer::Capture() {
    Screenshot shot(passes->size);
    glReadPixels(0, 0, shot.size.x, shot.size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    for (PackedColor& pixel : shot.pixels)
        pixel.back() = 0xff;
    return shot;
}

void Screenshot::Save(const std::string& path) const {
    // The rows are held bottom first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(path.c_str(), size.x, size.y, sizeof(PackedColor), pixels.data(), 0))
        throw std::runtime_error(path + " cannot be written");
}

}  // namespace mm
