#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

// Owners of OpenGL's objects. All need a current context.
namespace mm::gl {

template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Describes a member of the vertices in the bound array buffer. Bytes are read as 0 to 1.
void SetAttribute(GLuint location, GLint components, GLenum type, size_t stride, size_t offset);
// Drawing keeps to this box from now on.
void Scissor(Box box);
// Colours are premultiplied.
void SetBlending(bool on);
// Blends colour, and takes the alpha beneath away as far as what is drawn covers it.
void BlendTakingAlpha();

// art/shaders/<name>.vert and .frag, with the macro `definition` if there is one. Throws when they do not
// compile.
class Program {
public:
    explicit Program(std::string_view name, std::string_view definition = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program;
};

// The backend's copies of textures, made at first use.
class Textures {
public:
    void Bind(const Texture& texture);

private:
    struct Copy {
        Lifetime source;
        TextureName name;
    };

    std::vector<Copy> copies;
};

}  // namespace mm::gl
