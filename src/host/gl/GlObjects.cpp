/*
 * Wraps the OpenGL ES calls for building shader programs from asset files, describing vertices,
 * setting scissor and blending, and keeping copies of textures. The state functions change the
 * current context, and their effect lasts until something sets it anew. A texture is uploaded when
 * it is first bound and found again by its source's lifetime; copies whose source is gone are
 * dropped the next time a new one has to be made.
 */
#include "host/gl/GlObjects.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/Files.h"

namespace mm::gl {
namespace {

using Message = std::array<char, 1024>;

void AttachShader(GLuint program, GLenum stage, const std::string& file, std::string_view definition) {
    auto source = ReadFile(AssetPath(file));
    if (!source) throw std::runtime_error(fmt::format("{}: cannot be read", file));
    // The version must stay on the first line.
    if (!definition.empty()) source->insert(source->find('\n') + 1, fmt::format("#define {}\n", definition));
    const GLuint shader = glCreateShader(stage);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts for as long as it is attached.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    // OpenGL cuts a longer log to this length and ends it with a zero.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("{}: {}", file, message.data()));
}

// Writes to level 0 of whichever texture is bound, so the binding and its storage must come first.
void UploadRows(const Texture& texture, int first, int count, const void* rows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

// In strips, so that the picture is never in memory twice.
void UploadFile(const Texture& texture) {
    constexpr int kStripRows = 64;
    const int rowBytes = texture.size.x * static_cast<int>(sizeof(PackedColor));
    std::vector<char> strip(static_cast<size_t>(rowBytes * kStripRows));
    // The file is read as bare rows of pixels from its first byte on, so the dimensions have to
    // come from the texture.
    std::ifstream file(texture.file, std::ios::binary);
    for (int row = 0; row < texture.size.y; row += kStripRows) {
        // The last strip may be shorter: 150 rows go up as 64, 64 and 22.
        const int count = std::min(kStripRows, texture.size.y - row);
        if (!file.read(strip.data(), rowBytes * count))
            throw std::runtime_error(texture.file + ": cannot be read");
        UploadRows(texture, row, count, strip.data());
    }
}

}  // namespace

void SetAttribute(GLuint location, GLint components, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // The offset travels as a pointer, which OpenGL takes as a distance into the bound array
    // buffer.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Scissor(Box box) {
    // The corners are rounded rather than the size, so boxes that share an edge still meet: 0 to
    // 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20. An inverted box ends up with size 0,
    // because glScissor rejects negative sizes.
    const ivec2 corner = glm::round(box.min);
    const ivec2 size = glm::max(ivec2(glm::round(box.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void SetBlending(bool on) {
    (on ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BlendTakingAlpha() {
    glEnable(GL_BLEND);
    // The source's own alpha is not added to the target: drawing with alpha 0.25 over 0.8 leaves
    // 0.8 * 0.75 = 0.6.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
}

Program::Program(std::string_view name, std::string_view definition) : program(glCreateProgram()) {
    AttachShader(program, GL_VERTEX_SHADER, fmt::format("art/shaders/{}.vert", name), definition);
    AttachShader(program, GL_FRAGMENT_SHADER, fmt::format("art/shaders/{}.frag", name), definition);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("art/shaders/{}: {}", name, message.data()));
}

void Textures::Bind(const Texture& texture) {
    for (const Copy& copy : copies)
        if (copy.source == texture.Life()) return glBindTexture(GL_TEXTURE_2D, copy.name);

    // Sweeping only when a copy is about to be added leaves the usual bind a plain search. Erasing
    // a copy also deletes its OpenGL texture, through the handle.
    std::erase_if(copies, [](const Copy& copy) { return !copy.source; });
    glBindTexture(GL_TEXTURE_2D, copies.emplace_back(texture.Life()).name);
    // Reserves all levels at a fixed size; the uploads below fill only the first.
    glTexStorage2D(GL_TEXTURE_2D, texture.levels, GL_RGBA8, texture.size.x, texture.size.y);
    if (texture.file.empty())
        UploadRows(texture, 0, texture.size.y, texture.pixels.data());
    else
        UploadFile(texture);
    // Derives the smaller levels from the first one, so it has to follow the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace mm::gl
