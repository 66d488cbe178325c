/*
 * Wraps OpenGL ES objects in owners that know which context they were made in. Shaders and
 * geometry agree on attribute positions through one shared table, so any program can draw any
 * buffer. Drawing goes into a target, possibly a multisampled one, and is resolved into a plain
 * texture only when someone wants the result. A draw needs the target bound and the program in use
 * beforehand, since these are global GL state; blending, culling and depth are set anew by every
 * draw.
 */
#include "platform/device/gpu.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace platform::gpu {

namespace {

struct Attribute {
    const char* name;
    int components;
    std::size_t offset;
};

// An entry's index is its attribute location, both when a program is linked and when a buffer
// describes its layout.
constexpr Attribute Attributes[] = {
    {"a_Position", 3, offsetof(Vertex, Position)},
    {"a_Normal", 3, offsetof(Vertex, Normal)},
    {"a_Uv", 2, offsetof(Vertex, Uv)},
    {"a_Color", 4, offsetof(Vertex, Color)},
    {"a_Extra", 4, offsetof(Vertex, Extra)},
    {"a_Extra2", 4, offsetof(Vertex, Extra2)},
};

// Contexts are numbered from 1 and numbers are not reused, so a resource from a closed window does
// not match a later one; 0 means that there is no context.
int contextsCreated = 0;
int currentContext = 0;

void Switch(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void Apply(DrawState state)
{
    Switch(GL_BLEND, state.Blending != Blend::Off);
    // Colours arrive already multiplied by alpha, hence GL_ONE for the source. Multiply gives
    // source * target + target * (1 - alpha): an opaque source yields the plain product, and a
    // fully transparent one leaves the target as it was.
    glBlendFunc(state.Blending == Blend::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.Culling != Cull::Off);
    glCullFace(state.Culling == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.DepthMode != Depth::Off);
    glDepthMask(state.DepthMode == Depth::Write);
}

/// Depth is only copied between frames of one size.
void CopyFrame(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize, bool withDepth = false)
{
    // The caller's draw target is put back at the end; that last bind makes it the read frame as
    // well.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // GL rejects a depth copy with linear filtering, and equal sizes select the nearest filter.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y,
        GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0), fromSize == toSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string& complaints)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zero-filled, so a shader without complaints adds an empty string.
    std::array<char, 4096> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    complaints += log.data();
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

bool IsAvailable()
{
    return currentContext != 0;
}

std::string DeviceName()
{
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

bool IsSoftware()
{
    const std::string name = DeviceName();
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void OnContextCreated()
{
    currentContext = ++contextsCreated;
    // A new context starts with GL's defaults, so these have to be set for each one. GL_LEQUAL
    // lets a second pass over the same geometry through at equal depth.
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void OnContextLost()
{
    currentContext = 0;
}

void Clear(std::optional<glm::vec4> color, bool depth)
{
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    // glClear obeys the depth mask, and a draw with Depth::Test leaves it off; the depth would
    // then stay uncleared.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

Resource::Resource()
    : _context(currentContext)
{
}

bool Resource::IsValid() const
{
    return _context == currentContext;
}

Texture::Texture(glm::ivec2 size, bool holdsDepth)
    : _holdsDepth(holdsDepth)
{
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    if (holdsDepth)
        glTexImage2D(
            GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture()
{
    // After a context is lost, the same number may name another texture in the new one, so a stale
    // id must not be deleted. The other destructors check for the same reason.
    if (IsValid())
        glDeleteTextures(1, &_id);
}

void Texture::Write(const Bitmap& bitmap, glm::ivec2 corner)
{
    // Bitmaps run from the top with plain colours; textures run from the bottom with multiplied
    // ones. Both steps work on copies, so the caller's bitmap is unchanged.
    const Bitmap rows = bitmap.UpsideDown().Premultiplied();
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, corner.x, corner.y, rows.Width(), rows.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rows.Data());
    _mipmapsStale = true;
}

void Texture::Bind(int unit, Sampling sampling)
{
    // Without this a depth texture is incomplete, and reads as black.
    if (_holdsDepth)
        sampling.Smooth = sampling.Mipmaps = false;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
    // The flag is cleared only when mipmaps are asked for, so several writes cost one rebuild, and
    // none if nobody samples them.
    if (sampling.Mipmaps && std::exchange(_mipmapsStale, false))
        glGenerateMipmap(GL_TEXTURE_2D);
    // GL stores these settings with the texture, so they are sent only on a change. `_sampling`
    // starts empty, which makes the first Bind send them.
    if (_sampling == sampling)
        return;
    _sampling = sampling;
    const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Target::Target(glm::ivec2 size, bool hasDepth, int samples, bool depthSampled)
    : _size(size)
    , _picture(size)
    , _depthPicture(depthSampled ? std::make_unique<Texture>(size, true) : nullptr)
{
    GLint bound = 0;
    GLint maxSamples = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // One sample or fewer means no multisampling, written as 0; larger requests are cut to what
    // the device offers.
    samples = samples > 1 ? std::min(samples, maxSamples) : 0;

    glGenFramebuffers(1, &_frame);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture._id, 0);
    if (_depthPicture)
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depthPicture->_id, 0);
    // New textures have undefined contents. This clears the plain frame, which is still the bound
    // one here.
    Clear(glm::vec4(0), _depthPicture != nullptr);
    if (samples > 0) {
        glGenFramebuffers(1, &_sampledFrame);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame);
        _sampledColor = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    // Multisampled depth is drawn into a buffer of its own, and resolved into the depth picture with the colours.
    if ((hasDepth || _depthPicture) && (samples > 0 || !_depthPicture))
        _depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

Target::~Target()
{
    if (!IsValid())
        return;
    // GL skips names that are 0, so parts that were not made need no check.
    glDeleteFramebuffers(2, std::array{_frame, _sampledFrame}.data());
    glDeleteRenderbuffers(2, std::array{_sampledColor, _depth}.data());
}

// Attaches to whichever frame is bound, so the constructor's order of binds decides where a buffer
// goes. With 0 samples the storage is an ordinary one.
unsigned Target::AttachBuffer(unsigned attachment, unsigned format, int samples)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Target::Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _sampledFrame ? _sampledFrame : _frame);
    glViewport(0, 0, _size.x, _size.y);
    // Binding counts as drawing: it marks the plain frame and the mipmaps as out of date, even if
    // no draw follows.
    _unresolved = _sampledFrame != 0;
    _picture._mipmapsStale = true;
}

void Target::Resolve()
{
    // Does nothing until the next Bind, so repeated calls cost one copy.
    if (std::exchange(_unresolved, false))
        CopyFrame(_sampledFrame, _size, _frame, _size, _depthPicture != nullptr);
}

Texture& Target::Picture()
{
    Resolve();
    return _picture;
}

Texture& Target::DepthPicture()
{
    if (!_depthPicture)
        throw std::logic_error("This target keeps no depth picture");
    Resolve();
    return *_depthPicture;
}

Bitmap Target::Read()
{
    // glReadPixels cannot read a multisampled frame, so the samples are resolved first.
    Resolve();
    Bitmap rows(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.Data());
    return std::move(rows).UpsideDown();
}

void Target::CopyTo(Target& other, bool withDepth)
{
    // Samples can be resolved straight into another frame only at equal size. `_unresolved` stays
    // set, because this target's own picture has not been updated. Other sizes need the resolve
    // first, as a multisampled copy cannot scale.
    if (_unresolved && _size == other._size) {
        CopyFrame(_sampledFrame, _size, other._frame, _size, withDepth);
        return;
    }
    Resolve();
    CopyFrame(_frame, _size, other._frame, other._size, withDepth);
}

void Target::CopyToWindow(glm::ivec2 windowSize)
{
    Resolve();
    // Frame 0 is the window's own.
    CopyFrame(_frame, _size, 0, windowSize);
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : _id(glCreateProgram())
{
    // A shader that fails to compile makes the link fail too, so one check covers both stages and
    // the error carries all the logs.
    std::string complaints;
    AttachStage(_id, GL_VERTEX_SHADER, vertexSource, complaints);
    AttachStage(_id, GL_FRAGMENT_SHADER, fragmentSource, complaints);
    // Locations take effect only at the next link, so this has to come before it.
    for (GLuint index = 0; index < std::size(Attributes); ++index)
        glBindAttribLocation(_id, index, Attributes[index].name);
    glLinkProgram(_id);

    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 4096> log{};
        glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(_id);
        throw ProgramError(complaints + log.data());
    }
    ListUniforms();
}

Program::~Program()
{
    if (IsValid())
        glDeleteProgram(_id);
}

void Program::ListUniforms()
{
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, index, name.size(), nullptr, &length, &type, name.data());
        const std::string_view declared = name.data();
        // GL reports an array under its first element, so `u_Items[0]` is listed as `u_Items`,
        // with the location looked up by the full name. The float vector types have consecutive
        // numbers: GL_FLOAT_VEC3 gives 1 + 2 = 3 components. For matrices and samplers the result
        // falls outside 1 to 4 and means nothing.
        _uniforms.push_back({
            .Name = std::string(declared.substr(0, declared.find('['))),
            .Type = type == GL_SAMPLER_2D ? Uniform::Kind::Sampler
                : type == GL_FLOAT_MAT4   ? Uniform::Kind::Matrix
                                          : Uniform::Kind::Vector,
            .Location = glGetUniformLocation(_id, name.data()),
            .Components = type == GL_FLOAT ? 1 : static_cast<int>(type) - GL_FLOAT_VEC2 + 2,
        });
    }
}

void Program::Use()
{
    glUseProgram(_id);
}

void Program::Set(const Uniform& uniform, const glm::vec4& value)
{
    static constexpr PFNGLUNIFORM1FVPROC setters[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    // The range check keeps uniforms that are not float vectors from indexing past the table. Only
    // the first `Components` values are read.
    if (uniform.Components >= 1 && uniform.Components <= 4)
        setters[uniform.Components - 1](uniform.Location, 1, &value.x);
}

void Program::Set(const Uniform& uniform, std::span<const glm::mat4> matrices)
{
    // Both glm and GL store matrices by column, so nothing is transposed.
    glUniformMatrix4fv(uniform.Location, static_cast<GLsizei>(matrices.size()), GL_FALSE,
        reinterpret_cast<const float*>(matrices.data()));
}

void Program::SetUnit(const Uniform& uniform, int unit)
{
    glUniform1i(uniform.Location, unit);
}

Buffer::Buffer()
{
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // The bound layout records the index buffer and, for each attribute, the vertex buffer bound
    // at that moment, so drawing later needs only the layout.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    for (GLuint index = 0; index < std::size(Attributes); ++index) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, Attributes[index].components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<const void*>(Attributes[index].offset));
    }
}

Buffer::~Buffer()
{
    if (!IsValid())
        return;
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(2, std::array{_vertices, _indices}.data());
}

void Buffer::Write(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    // The index buffer binding belongs to the layout, so binding the layout first keeps this from
    // writing into another buffer's indices.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(
        GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void Buffer::Draw(int firstIndex, int indexCount, DrawState state)
{
    Apply(state);
    glBindVertexArray(_layout);
    // GL wants the start in bytes: a first index of 6 becomes 24.
    glDrawElements(
        GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace platform::gpu
