#include "host/gl/GlRenderer.h"

#include <stb_image_write.h>

#include "host/gl/Pass2D.h"

namespace mm {

struct GlRenderer::Passes {
    // Each returns its number of draw calls.
    int operator()(const DrawList::Batch2D& batch) {
        flat.Draw(batch);
        return 1;
    }

    gl::Textures textures;
    gl::Pass2D flat{textures};
};

GlRenderer::GlRenderer() : passes(std::make_unique<Passes>()) {}

GlRenderer::~GlRenderer() = default;

int GlRenderer::Draw(const DrawList& list) {
    size = list.screenSize;
    glViewport(0, 0, size.x, size.y);
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    passes->flat.Begin(list);
    int drawCalls = 0;
    for (const DrawList::Command& command : list.commands)
        drawCalls += std::visit(*passes, command);
    return drawCalls;
}

void GlRenderer::Finish() {
    glFinish();
}

void GlRenderer::SaveScreenshot(const std::string& path) {
    std::vector<PackedColor> pixels(static_cast<size_t>(size.x * size.y));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (PackedColor& pixel : pixels)
        pixel.back() = 0xff;
    stbi_flip_vertically_on_write(true);
    if (!stbi_write_png(path.c_str(), size.x, size.y, sizeof(PackedColor), pixels.data(), 0))
        throw std::runtime_error(path + " cannot be written");
}

}  // namespace mm
