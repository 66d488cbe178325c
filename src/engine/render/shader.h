#pragma once

#include "base/list.h"
#include "engine/render/shader_values.h"
#include "platform/device/gpu.h"

#include <map>
#include <span>

namespace engine {

/// Draws are made by rising queue. Those from `Transparent` on go by sorting order first, then from far to near.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// GLSL ES 3.00 with a few directives of our own; docs/graphics.md lists them.
///
///     #name Zanth/Flat
///     #queue 3000
///     #blend alpha
///     #depth test
///     #cull off
///     #property sampler2D _MainTex
///     varying vec2 v_Uv;
///     #vertex
///     void main() { v_Uv = a_Uv; gl_Position = _ViewProjection * _Model * vec4(a_Position, 1.0); }
///     #fragment
///     void main() { o_Color = texture(_MainTex, v_Uv); }
///
/// Each `#fragment` makes a pass. Every name after `#ifdef`, `#ifndef` or `defined` is a keyword, and a variant is
/// compiled for each set of them when it is first drawn.
class Shader : public base::Object {
public:
    /// The values of one draw, the most specific first. The globals come after them.
    using Layers = std::span<const ShaderValues* const>;

    /// Throws for a malformed directive, with `file` and the line. `#include` takes an asset id.
    Shader(std::string_view source, std::string_view file);
    ~Shader() override;

    /// The shader in the content whose `#name` this is, or none.
    static Ptr<Shader> Find(std::string_view name);
    static List<Ptr<Shader>> All();

    const std::string& Name() const { return _name; }
    int Queue() const { return _queue; }
    /// Empty when the shader has no such tag.
    std::string Tag(std::string_view name) const;
    int PassCount() const { return static_cast<int>(_passes.size()); }
    /// What a new material starts with.
    const ShaderValues& Properties() const { return _properties; }
    /// False when a window is open and its device cannot compile a pass.
    bool IsSupported();

    /// Readies the device to draw a pass. Gives nothing for one that does not compile, which is logged once.
    std::optional<platform::gpu::DrawState> Use(int pass, Layers layers);

private:
    friend class ShaderParser;

    struct Variant {
        std::unique_ptr<platform::gpu::Program> program;
        std::vector<PropertyId> uniformNames;
    };

    struct Pass {
        std::string vertex;
        std::string fragment;
        platform::gpu::DrawState state;
        /// By the set of keywords that are on, a bit each.
        std::map<std::uint64_t, Variant> variants;
    };

    std::uint64_t ActiveKeywords(Layers layers) const;
    const Variant& VariantOf(Pass& pass, std::uint64_t keywords);
    const ShaderValues::Value* FindValue(PropertyId name, Layers layers) const;

    std::string _name;
    int _queue = RenderQueue::Opaque;
    std::map<std::string, std::string, std::less<>> _tags;
    ShaderValues _properties;
    ShaderValues _globalDefaults;
    std::vector<std::pair<std::string, PropertyId>> _keywords;
    std::vector<Pass> _passes;
};

}  // namespace engine
