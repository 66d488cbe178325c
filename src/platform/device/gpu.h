#pragma once

#include "platform/device/bitmap.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// A thin skin over OpenGL ES 3. Nothing here but `IsAvailable` may be called without a window. Coordinates and rows
/// count from the bottom, and textures hold colours multiplied by their alpha.
namespace platform::gpu {

bool IsAvailable();
std::string DeviceName();
/// Whether the processor does the drawing.
bool IsSoftware();
void OnContextCreated();
void OnContextLost();

/// The one layout of all geometry. Shaders read the members as `a_Position`, `a_Normal` and so on.
struct Vertex {
    glm::vec3 Position{};
    glm::vec3 Normal{};
    glm::vec2 Uv{};
    glm::vec4 Color{1};
    /// These two mean what the shader wants them to.
    glm::vec4 Extra{};
    glm::vec4 Extra2{};
};

enum class Blend { Off, Alpha, Multiply };
/// Front faces run clockwise.
enum class Cull { Off, Back, Front };
enum class Depth { Off, Test, Write };

struct DrawState {
    Blend Blending = Blend::Off;
    Cull Culling = Cull::Back;
    Depth DepthMode = Depth::Write;
};

struct Sampling {
    bool Smooth = true;
    bool Repeat = false;
    bool Mipmaps = false;

    bool operator==(const Sampling&) const = default;
};

/// Something that lives in one context, and is gone with it.
class Resource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    /// False once the window that it was made for has closed.
    bool IsValid() const;

protected:
    Resource();
    ~Resource() = default;

private:
    int _context;
};

/// A picture that shaders can sample.
class Texture : public Resource {
public:
    /// A depth texture holds, in red, the depth of what was drawn: 0 on the near plane, 1 on the far. It is only ever
    /// sampled point by point, for depths cannot be blended.
    explicit Texture(glm::ivec2 size, bool holdsDepth = false);
    ~Texture();

    /// Puts the bitmap's bottom-left corner at `corner`.
    void Write(const Bitmap& bitmap, glm::ivec2 corner);
    void Bind(int unit, Sampling sampling);

private:
    friend class Target;

    unsigned _id = 0;
    bool _holdsDepth;
    std::optional<Sampling> _sampling;
    bool _mipmapsStale = true;
};

/// A texture that can be drawn into.
class Target : public Resource {
public:
    /// With `depthSampled`, the depth buffer is kept where shaders can sample it, as `DepthPicture`.
    Target(glm::ivec2 size, bool hasDepth, int samples, bool depthSampled = false);
    ~Target();

    /// Sends the following draws here.
    void Bind();
    /// What has been drawn so far.
    Texture& Picture();
    /// The depth of what has been drawn so far; only with `depthSampled`.
    Texture& DepthPicture();
    Bitmap Read();
    /// With `withDepth`, the depth too, which both must have, at one size.
    void CopyTo(Target& other, bool withDepth = false);
    /// Scales the picture onto the window.
    void CopyToWindow(glm::ivec2 windowSize);

private:
    unsigned AttachBuffer(unsigned attachment, unsigned format, int samples);
    void Resolve();

    glm::ivec2 _size;
    Texture _picture;
    std::unique_ptr<Texture> _depthPicture;
    unsigned _frame = 0;
    /// Only with multisampling: where the draws go until they are resolved into `_frame`.
    unsigned _sampledFrame = 0;
    unsigned _sampledColor = 0;
    unsigned _depth = 0;
    bool _unresolved = false;
};

/// Carries the compiler's complaints.
class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A linked pair of shaders.
class Program : public Resource {
public:
    struct Uniform {
        enum class Kind { Vector, Matrix, Sampler };

        std::string Name;
        Kind Type;
        int Location;
        /// Of a vector, 1 to 4.
        int Components;
    };

    /// Throws `ProgramError`.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    ~Program();

    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    void Use();

    /// These three act on the program in use.
    static void Set(const Uniform& uniform, const glm::vec4& value);
    static void Set(const Uniform& uniform, std::span<const glm::mat4> matrices);
    static void SetUnit(const Uniform& uniform, int unit);

private:
    void ListUniforms();

    unsigned _id = 0;
    std::vector<Uniform> _uniforms;
};

/// Vertices and the triangles between them.
class Buffer : public Resource {
public:
    Buffer();
    ~Buffer();

    void Write(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    /// Draws with the program in use into the bound target.
    void Draw(int firstIndex, int indexCount, DrawState state);

private:
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
};

/// Clears the bound target.
void Clear(std::optional<glm::vec4> color, bool depth);

}  // namespace platform::gpu
