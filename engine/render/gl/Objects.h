#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

/// Thin owners of OpenGL objects. Only engine/render includes this folder.
namespace brumvex::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one object. Its end only marks the object for DeleteUnused, so it may outlive the context.
class Name {
public:
    explicit Name(Kind kind);
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return _id; }

    using Unused = std::vector<std::pair<Kind, GLuint>>;

private:
    Kind _kind;
    GLuint _id = 0;
    std::weak_ptr<Unused> _unused;
};

/// Deletes the objects whose owners have gone.
void DeleteUnused();

/// The list that DeleteUnused empties, for a thread with a context that shares the frame's objects: names made
/// there go on it without asking the engine, and must end while the frame's context is not deleting.
std::shared_ptr<Name::Unused> UnusedList();
void UseUnusedList(std::shared_ptr<Name::Unused> list);

/// Whether the processor does the drawing.
bool IsSoftware();

/// Whether shaders of version 3.1 can be compiled, which read four texels in one go.
bool HasGather();

class Program {
public:
    /// Each of `features` is #defined in both stages. Throws with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::span<const std::string_view> features = {},
            std::string_view version = "300 es");

    void Use() const { glUseProgram(_name); }

    /// These set a uniform of the program in use; one that it lacks is ignored. Names are string literals.
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, const Mat4& value);
    /// Which texture unit a sampler reads.
    void SetUnit(const char* sampler, int unit);

private:
    GLint Location(const char* uniform);

    Name _name{Kind::Program};
    std::unordered_map<const char*, GLint> _locations;
};

/// Something to draw into.
class Target {
public:
    enum class Layout {
        Color,
        ColorAndDepth,
        Multisampled, ///< Colour and depth, to be resolved into another target
        Shadow,       ///< A depth texture that compares
    };

    Target(glm::ivec2 size, Layout layout);

    /// Makes `target` anew unless it has this size and layout already. Returns whether it did.
    static bool Fit(std::unique_ptr<Target>& target, glm::ivec2 size, Layout layout);

    /// Draws into this from now on, over its whole size.
    void Bind() const;

    GLuint Framebuffer() const { return _framebuffer; }
    GLuint Texture() const { return _texture; }
    GLuint DepthBuffer() const { return _depth; }
    glm::ivec2 Size() const { return _size; }

private:
    glm::ivec2 _size;
    Layout _layout;
    Name _framebuffer{Kind::Framebuffer};
    Name _texture{Kind::Texture};
    Name _samples{Kind::Renderbuffer};
    Name _depth{Kind::Renderbuffer};
};

/// Returns to the framebuffer and viewport that were in use when it was made.
class SavedTarget {
public:
    SavedTarget();
    ~SavedTarget() { Bind(); }

    void Bind() const;
    GLuint Framebuffer() const { return _framebuffer; }
    glm::ivec2 Size() const { return {_viewport[2], _viewport[3]}; }

private:
    GLint _framebuffer = 0;
    GLint _viewport[4] = {};
};

/// Feeds a vertex attribute from the bound buffer. Bytes are read as 0 to 1.
void Attribute(GLuint index, int components, GLenum type, std::size_t stride, std::size_t offset);

/// Smooths the bound texture and keeps it from repeating.
void SetSampling(GLenum minification = GL_LINEAR);

} // namespace brumvex::gl
