/*
 * Reads a shader's text line by line and fills in the `Shader` as it goes. Our own directives
 * change settings or switch the section, while everything else is appended to the current section:
 * the common text, the vertex text or the latest pass's fragment. `#fragment` turns what has been
 * gathered so far into a pass, so the order of the directives matters. Included files run through
 * the same parser object and so share its section and state.
 */
#include "engine/render/shader_parser.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/content_index.h"

namespace engine {

using platform::gpu::Blend;
using platform::gpu::Cull;
using platform::gpu::Depth;

namespace {

constexpr int MaxIncludeDepth = 8;
// Each keyword takes one bit of the 64-bit key under which a pass keeps its variants.
constexpr size_t MaxKeywords = 64;

/// A mistake in one line, before its place is known.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const std::string& WordAt(const std::vector<std::string>& words, size_t index)
{
    if (index >= words.size())
        throw BadLine(words.front() + " needs more words");
    return words[index];
}

float NumberAt(const std::vector<std::string>& words, size_t index)
{
    const std::optional<float> number = base::ParseFloat(WordAt(words, index));
    if (!number)
        throw BadLine(fmt::format("'{}' is no number", words[index]));
    return *number;
}

template<class T>
T Choose(const std::vector<std::string>& words, std::initializer_list<std::pair<std::string_view, T>> choices)
{
    for (const auto& [name, value] : choices) {
        if (name == WordAt(words, 1))
            return value;
    }
    throw BadLine(fmt::format("{} does not know '{}'", words[0], words[1]));
}

}  // namespace

ShaderParser::ShaderParser(Shader& shader)
    : _shader(shader)
{
}

void ShaderParser::Parse(Shader& shader, std::string_view source, std::string_view file)
{
    ShaderParser(shader).ReadSource(source, file, 0);
    if (shader._passes.empty())
        throw base::Error(fmt::format("{}: a shader needs a #fragment", file));
}

void ShaderParser::ReadSource(std::string_view source, std::string_view file, int depth)
{
    int number = 0;
    for (const std::string& line : base::Split(source, '\n')) {
        ++number;
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] != '#') {
            Append(line);
            continue;
        }
        try {
            // Brackets, quotes and `!` count as gaps, so `#if !defined(FOO)` becomes `#if`,
            // `defined`, `FOO`, as `NoteKeywords` needs. There is always a first word, because the
            // line starts with `#`, which is no separator.
            const Words words = base::SplitAny(line.substr(0, line.find("//")), " ()!\"\r", base::EmptyParts::Skip);
            if (words[0] == "#include") {
                const ContentFile* included = ContentIndex::Find(WordAt(words, 1));
                // The main file has depth 0, so eight nested includes work and a ninth fails. This
                // also ends a file that includes itself.
                if (!included || depth == MaxIncludeDepth)
                    throw BadLine("cannot include " + words[1]);
                ReadSource(included->Bytes(), included->Path(), depth + 1);
            } else if (!ReadDirective(words)) {
                NoteKeywords(words);
                Append(line);
            }
        } catch (const BadLine& mistake) {
            // Mistakes in an included file are caught by the inner call, so they carry that file's
            // name and line, not those of the `#include`.
            throw base::Error(fmt::format("{}:{}: {}", file, number, mistake.what()));
        }
    }
}

bool ShaderParser::ReadDirective(const Words& words)
{
    const std::string& directive = words[0];
    // Joins all words after the first, so a name may contain spaces. `WordAt` makes sure that
    // there is at least one before the span is built.
    if (directive == "#name")
        _shader._name = base::Join(std::span(&WordAt(words, 1), words.size() - 1), " ");
    else if (directive == "#queue")
        _shader._queue = base::ToInt(NumberAt(words, 1));
    else if (directive == "#tag")
        _shader._tags[WordAt(words, 1)] = WordAt(words, 2);
    else if (directive == "#blend")
        _state.Blending
            = Choose<Blend>(words, {{"off", Blend::Off}, {"alpha", Blend::Alpha}, {"multiply", Blend::Multiply}});
    else if (directive == "#depth")
        _state.DepthMode = Choose<Depth>(words, {{"off", Depth::Off}, {"test", Depth::Test}, {"write", Depth::Write}});
    else if (directive == "#cull")
        _state.Culling = Choose<Cull>(words, {{"off", Cull::Off}, {"back", Cull::Back}, {"front", Cull::Front}});
    else if (directive == "#property")
        Declare(words, _shader._properties);
    else if (directive == "#global")
        Declare(words, _shader._globalDefaults);
    else if (directive == "#vertex") {
        // A further `#vertex` replaces the vertex text for the passes after it; those already made
        // keep their copy.
        _section = Section::Vertex;
        _vertex.clear();
    } else if (directive == "#fragment")
        StartPass();
    else
        return false;
    return true;
}

void ShaderParser::Declare(const Words& words, ShaderValues& defaults)
{
    constexpr size_t FirstNumber = 3;
    const std::string& type = WordAt(words, 1);
    const std::string& name = WordAt(words, 2);
    // The uniform lands in the current section: before `#vertex` both stages see it, later only
    // the one being written.
    Append(fmt::format("uniform {} {};", type, name));
    if (type == "sampler2D") {
        defaults.SetTexture(name, nullptr);
    } else if (type == "mat4") {
        defaults.SetMatrix(name, Mat4(1));
    } else {
        // Numbers left out stay zero: `#property vec4 _Tint 1 0.5` gives (1, 0.5, 0, 0).
        Vec4 value(0);
        for (int index = 0; index < Vec4::length() && FirstNumber + index < words.size(); ++index)
            value[index] = NumberAt(words, FirstNumber + index);
        defaults.SetVector(name, value);
    }
}

void ShaderParser::StartPass()
{
    if (_vertex.empty())
        throw BadLine("a #vertex must come before the first #fragment");
    _section = Section::Fragment;
    // The pass copies the state as it is now, so `#blend`, `#depth` and `#cull` must come before
    // the `#fragment` they are meant for, and hold for later passes until changed. The common text
    // goes into both stages.
    _shader._passes.push_back({.vertex = _common + _vertex, .fragment = _common, .state = _state, .variants = {}});
}

void ShaderParser::NoteKeywords(const Words& words)
{
    auto& keywords = _shader._keywords;
    for (size_t index = 1; index < words.size(); ++index) {
        const std::string& before = words[index - 1];
        const std::string& name = words[index];
        const bool isTested = before == "#ifdef" || before == "#ifndef" || before == "defined";
        // Looking at the word before finds several names in one line: `#if defined(A) &&
        // defined(B)` notes both. A known name is skipped, so it keeps its one bit.
        if (!isTested || std::ranges::any_of(keywords, [&](const auto& known) { return known.first == name; }))
            continue;
        if (keywords.size() == MaxKeywords)
            throw BadLine("too many keywords");
        keywords.emplace_back(name, name);
    }
}

void ShaderParser::Append(std::string_view line)
{
    // The fragment section is entered only in `StartPass`, which adds a pass at once, so `back()`
    // has one to give.
    std::string& text = _section == Section::Common ? _common
        : _section == Section::Vertex               ? _vertex
                                                    : _shader._passes.back().fragment;
    text.append(line).push_back('\n');
}

}  // namespace engine
