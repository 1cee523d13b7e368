/*
 * Ties OpenGL objects, shader programs and framebuffers to C++ lifetimes without deleting anything
 * on the spot. A Name creates its object at once in the current context, but its destructor only
 * puts the id on a list, which DeleteUnused empties later. Program and Target are built out of
 * Names, so a constructor that throws halfway still hands back what it had made. Making or binding
 * a Target changes global GL state, and SavedTarget notes the framebuffer and viewport beforehand
 * to put them back.
 */
#include "engine/render/gl/Objects.h"

#include "engine/base/Services.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brumvex::gl {
namespace {

constexpr int kSamples = 4;

struct UnusedObjects {
    std::shared_ptr<Name::Unused> list = std::make_shared<Name::Unused>();
};

thread_local std::shared_ptr<Name::Unused> tUnused; ///< Set on threads other than the engine's

// Compiles one stage and attaches it. Deleting an attached shader only flags it, so it lives until
// the program goes; doing both before the check means that the throw leaves no stray shader
// behind.
void Attach(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("a shader does not compile: {}", message));
}

} // namespace

// Needs a current context, since the id is generated here. A thread that has called UseUnusedList
// never reaches the service lookup; any other thread takes the service's own list.
Name::Name(Kind kind) : _kind(kind), _unused(tUnused ? tUnused : Service<UnusedObjects>().list)
{
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
    }
}

Name::~Name()
{
    // The list is held weakly: if it has gone already, the id is dropped without any GL call.
    if (const auto unused = _unused.lock())
        unused->emplace_back(_kind, _id);
}

void DeleteUnused()
{
    // The exchange takes the entries but leaves the shared vector itself in place, so the weak
    // pointers in living Names stay valid and later entries land in the same list.
    for (const auto& [kind, id] : std::exchange(*Service<UnusedObjects>().list, {})) {
        switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
        }
    }
}

std::shared_ptr<Name::Unused> UnusedList()
{
    return Service<UnusedObjects>().list;
}

void UseUnusedList(std::shared_ptr<Name::Unused> list)
{
    tUnused = std::move(list);
}

bool IsSoftware()
{
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

bool HasGather()
{
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // So 3.0 gives false, while 3.1 and 4.0 give true.
    return major > 3 || (major == 3 && minor >= 1);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::span<const std::string_view> features,
                 std::string_view version)
{
    // GLSL wants #version ahead of everything else, and ES fragment shaders have no default
    // precision for float, so this header goes before the source of both stages.
    std::string header = fmt::format("#version {}\nprecision highp float;\nprecision highp sampler2D;\n", version);
    for (const std::string_view feature : features)
        header += fmt::format("#define {}\n", feature);
    Attach(_name, GL_VERTEX_SHADER, fmt::format("{}{}", header, vertex));
    Attach(_name, GL_FRAGMENT_SHADER, fmt::format("{}{}", header, fragment));

    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    // On a throw here the already built _name is still destroyed, which puts the program on the
    // unused list.
    if (!linked) {
        char message[1024] = {};
        glGetProgramInfoLog(_name, sizeof message, nullptr, message);
        throw std::runtime_error(fmt::format("a shader does not link: {}", message));
    }
}

// Looks a uniform up once and remembers the answer, including the -1 for a missing one, which
// glUniform calls ignore. The key is the pointer and not the text, so a name must keep its address
// and contents; equal literals at two addresses merely take two entries.
GLint Program::Location(const char* uniform)
{
    const auto [entry, isNew] = _locations.try_emplace(uniform);
    if (isNew)
        entry->second = glGetUniformLocation(_name, uniform);
    return entry->second;
}

void Program::Set(const char* uniform, float value)
{
    glUniform1f(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value)
{
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value)
{
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value)
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value)
{
    // Mat4 is stored column by column, as GL expects, so the 16 floats go over untransposed from
    // the first column on.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::SetUnit(const char* sampler, int unit)
{
    glUniform1i(Location(sampler), unit);
}

// Gives storage only to the attachments that the layout uses; the other names stay empty. A
// multisampled target therefore has nothing in Texture() and must be resolved before it can be
// sampled. The framebuffer and viewport come back through `before`, but the texture and
// renderbuffer bindings do not.
Target::Target(glm::ivec2 size, Layout layout) : _size(size), _layout(layout)
{
    const SavedTarget before;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);

    const auto attachBuffer = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Colour and depth of one framebuffer must agree in their sample count, so both take it
        // from the layout; 0 means ordinary storage.
        const int samples = layout == Layout::Multisampled ? kSamples : 0;
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    const auto attachTexture = [&](GLenum format, GLenum attachment) {
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        SetSampling();
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture, 0);
    };

    // A shadow map has no colour attachment at all. With the compare mode set, sampling it yields
    // the result of a depth comparison instead of the depth.
    if (layout == Layout::Shadow) {
        attachTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    if (layout == Layout::Multisampled)
        attachBuffer(_samples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    else
        attachTexture(GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (layout != Layout::Color)
        attachBuffer(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Storage from glTexStorage2D cannot be resized, hence a new object for a new size. True also
// tells the caller that the old contents are lost and the new ones undefined, which
// Renderer::Blurred relies on.
bool Target::Fit(std::unique_ptr<Target>& target, glm::ivec2 size, Layout layout)
{
    if (target && target->_size == size && target->_layout == layout)
        return false;
    target = std::make_unique<Target>(size, layout);
    return true;
}

void Target::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

SavedTarget::SavedTarget()
{
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
}

void SavedTarget::Bind() const
{
    // Sets the read binding too, although only the draw binding was saved.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
}

// The vertex array bound now records this layout together with the current GL_ARRAY_BUFFER, so
// both must be bound first. Normalising turns a byte of 255 into 1.0; floats pass unchanged.
void Attribute(GLuint index, int components, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

void SetSampling(GLenum minification)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace brumvex::gl
