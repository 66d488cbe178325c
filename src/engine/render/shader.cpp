/*
 * Finds shaders by name, compiles their passes on demand and feeds them their values. `Use` is the
 * path of a draw: it gathers the active keywords into a bit set, gets the program for that set
 * from the pass, makes it current and sends each uniform the first value found in the layers, the
 * globals or the defaults. Compiled variants stay with their pass, and found shaders stay in a map
 * shared by all lookups.
 */
#include "engine/render/shader.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"
#include "engine/render/shader_parser.h"
#include "engine/scene/frame.h"

namespace engine {

using platform::gpu::Program;

namespace {

// GLSL wants `#version` before all else, so this text comes first, with no newline ahead of it,
// and the keyword defines follow it.
constexpr std::string_view Preamble = R"(#version 300 es
precision highp float;
uniform mat4 _Model;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec3 _CameraRight;
uniform vec3 _CameraUp;
uniform vec2 _TargetSize;
uniform float _Time;
)";

// Defining `varying` as `out` here and as `in` for the fragment stage lets one shared declaration
// serve both.
constexpr std::string_view VertexPreamble = R"(#define varying out
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in vec4 a_Extra;
in vec4 a_Extra2;
)";

constexpr std::string_view FragmentPreamble = R"(#define varying in
out vec4 o_Color;
)";

constexpr std::string_view Ending = ".shader";

std::map<std::string, Ptr<Shader>> byName;

const ShutdownStep ForgetNames{[] { byName.clear(); }};

Ptr<Shader> ReadShader(const ContentFile& file)
{
    return New<Shader>(file.Bytes(), file.Path());
}

const AssetKind Shaders{Ending, ReadShader};

/// Searching the files is much cheaper than loading them all.
bool HasName(const ContentFile& file, std::string_view name)
{
    // The newline is part of the search, so that looking for `Zanth/Flat` does not stop at a file
    // named `Zanth/FlatLit`.
    return base::Contains(file.Bytes(), fmt::format("#name {}\n", name));
}

// A missing value and one of the wrong kind end alike, since `get_if` gives null for both: zeros
// for vectors and matrices, white for textures. Each sampler takes the next unit, so two of them
// get 0 and 1.
void Send(const Program::Uniform& uniform, const ShaderValues::Value* value, int& nextUnit)
{
    switch (uniform.Type) {
    case Program::Uniform::Kind::Vector: {
        const auto* vector = std::get_if<Vec4>(value);
        Program::Set(uniform, vector ? *vector : Vec4(0));
        break;
    }
    case Program::Uniform::Kind::Matrix: {
        const Mat4 zero(0);
        const auto* matrices = std::get_if<std::vector<Mat4>>(value);
        Program::Set(uniform, matrices ? std::span(*matrices) : std::span(&zero, 1));
        break;
    }
    case Program::Uniform::Kind::Sampler: {
        const auto* texture = std::get_if<Ptr<Texture>>(value);
        (texture && *texture ? *texture : Texture::White())->Bind(nextUnit);
        Program::SetUnit(uniform, nextUnit++);
        break;
    }
    }
}

}  // namespace

// The file's stem is the name until a `#name` directive replaces it during parsing.
Shader::Shader(std::string_view source, std::string_view file)
    : _name(std::filesystem::path(file).stem().string())
{
    ShaderParser::Parse(*this, source, file);
}

Shader::~Shader() = default;

Ptr<Shader> Shader::Find(std::string_view name)
{
    // Makes an empty entry for a new name. It stays empty when no file matches, so a later call
    // searches again. The reference survives other insertions, as map nodes do not move.
    Ptr<Shader>& shader = byName[std::string(name)];
    if (shader)
        return shader;
    const auto isWanted = [name](const ContentFile* file) { return HasName(*file, name); };
    if (const ContentFile* file = ContentIndex::Files({}, Ending).Find(isWanted))
        shader = Content::Load<Shader>(file->Key());
    return shader;
}

List<Ptr<Shader>> Shader::All()
{
    return ContentIndex::Files({}, Ending).Map([](const ContentFile* file) {
        return Content::Load<Shader>(file->Key());
    });
}

std::string Shader::Tag(std::string_view name) const
{
    const auto found = _tags.find(name);
    return found == _tags.end() ? "" : found->second;
}

bool Shader::IsSupported()
{
    return !platform::gpu::IsAvailable() || std::ranges::all_of(_passes, [this](Pass& pass) {
        // Tries the variant for the global keywords alone, and keeps it for later draws.
        return VariantOf(pass, ActiveKeywords({})).program != nullptr;
    });
}

std::optional<platform::gpu::DrawState> Shader::Use(int pass, Layers layers)
{
    Pass& chosen = _passes.at(pass);
    const Variant& variant = VariantOf(chosen, ActiveKeywords(layers));
    if (!variant.program)
        return std::nullopt;

    variant.program->Use();
    int nextUnit = 0;
    // `uniformNames` runs parallel to the program's uniforms, so one index serves both.
    for (size_t index = 0; index < variant.uniformNames.size(); ++index)
        Send(variant.program->Uniforms()[index], FindValue(variant.uniformNames[index], layers), nextUnit);
    return chosen.state;
}

std::uint64_t Shader::ActiveKeywords(Layers layers) const
{
    std::uint64_t bits = 0;
    for (size_t index = 0; index < _keywords.size(); ++index) {
        const PropertyId keyword = _keywords[index].second;
        bool on = ShaderGlobals().IsKeywordEnabled(keyword);
        for (const ShaderValues* layer : layers)
            on = on || (layer && layer->IsKeywordEnabled(keyword));
        // The bit is the keyword's place in `_keywords`: with the first and third of three on, the
        // result is 1 + 4 = 5. A layer can turn a keyword on but cannot turn off one that is on
        // elsewhere.
        bits |= static_cast<std::uint64_t>(on) << index;
    }
    return bits;
}

const Shader::Variant& Shader::VariantOf(Pass& pass, std::uint64_t keywords)
{
    const auto [entry, isNew] = pass.variants.try_emplace(keywords);
    Variant& variant = entry->second;
    // An old entry without a program is a failed compile; returning it as it is avoids compiling
    // and logging again in every frame. A program that is no longer valid is built anew.
    if (!isNew && (!variant.program || variant.program->IsValid()))
        return variant;

    std::string head(Preamble);
    for (size_t index = 0; index < _keywords.size(); ++index) {
        if (keywords >> index & 1)
            head += fmt::format("#define {}\n", _keywords[index].first);
    }
    variant = {};
    try {
        variant.program = std::make_unique<Program>(fmt::format("{}{}{}", head, VertexPreamble, pass.vertex),
            fmt::format("{}{}{}", head, FragmentPreamble, pass.fragment));
        // Turning the names into ids once, here, spares `Use` the text lookups.
        for (const Program::Uniform& uniform : variant.program->Uniforms())
            variant.uniformNames.emplace_back(uniform.Name);
    } catch (const platform::gpu::ProgramError& error) {
        base::LogError("The shader '{}' does not compile: {}", _name, error.what());
    }
    return variant;
}

const ShaderValues::Value* Shader::FindValue(PropertyId name, Layers layers) const
{
    // The first holder of the name wins, even if its value is an empty texture or of another kind.
    // Empty layers are skipped.
    for (const ShaderValues* layer : layers) {
        if (const ShaderValues::Value* value = layer ? layer->Find(name) : nullptr)
            return value;
    }
    if (const ShaderValues::Value* value = ShaderGlobals().Find(name))
        return value;
    const ShaderValues::Value* fallback = _globalDefaults.Find(name);
    return fallback ? fallback : _properties.Find(name);
}

}  // namespace engine
