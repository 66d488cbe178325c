#pragma once

#include "engine/render/shader.h"

namespace engine {

/// Splits a shader file into its settings and the GLSL of its passes.
class ShaderParser {
public:
    static void Parse(Shader& shader, std::string_view source, std::string_view file);

private:
    using Words = std::vector<std::string>;

    enum class Section { Common, Vertex, Fragment };

    explicit ShaderParser(Shader& shader);

    void ReadSource(std::string_view source, std::string_view file, int depth);
    /// False for a directive of GLSL's own.
    bool ReadDirective(const Words& words);
    void Declare(const Words& words, ShaderValues& defaults);
    void StartPass();
    void NoteKeywords(const Words& words);
    void Append(std::string_view line);

    Shader& _shader;
    Section _section = Section::Common;
    std::string _common;
    std::string _vertex;
    platform::gpu::DrawState _state;
};

}  // namespace engine
