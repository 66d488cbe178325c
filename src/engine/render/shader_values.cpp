/*
 * Stores shader values and keywords under numbers instead of names. `NumberOf` gives each new name
 * the next number from one table for the whole program, so ids made from the same name in
 * different places match. The setters store one of three kinds of value, and the getters go
 * through `Find`, falling back to zero or an empty texture.
 */
#include "engine/render/shader_values.h"

#include "engine/scene/frame.h"

#include <map>

namespace engine {

namespace {

const ShutdownStep ForgetGlobals{[] { ShaderGlobals() = {}; }};

int NumberOf(std::string_view name)
{
    // Being local, the table is ready even for an id that is built during static initialisation
    // elsewhere.
    static std::map<std::string, int, std::less<>> numbers;
    if (const auto found = numbers.find(name); found != numbers.end())
        return found->second;
    // The size is read before the insertion, so the first name gets 0 and the second 1.
    return numbers.emplace(name, static_cast<int>(numbers.size())).first->second;
}

}  // namespace

PropertyId::PropertyId(std::string_view name)
    : _number(NumberOf(name))
{
}

// Lets a string stand directly where an id is expected; by way of `string_view` it would take two
// user-defined conversions, which C++ does not chain.
PropertyId::PropertyId(const std::string& name)
    : _number(NumberOf(name))
{
}

PropertyId::PropertyId(const char* name)
    : _number(NumberOf(name))
{
}

void ShaderValues::SetFloat(PropertyId name, float value)
{
    SetVector(name, {value, 0, 0, 0});
}

void ShaderValues::SetVector(PropertyId name, Vec4 value)
{
    _values[name.Number()] = value;
}

void ShaderValues::SetColor(PropertyId name, Color value)
{
    SetVector(name, value.ToVec4());
}

void ShaderValues::SetMatrix(PropertyId name, const Mat4& value)
{
    // A single matrix is a list of one, so `Find` has just one matrix kind to deal with.
    SetMatrices(name, {value});
}

void ShaderValues::SetMatrices(PropertyId name, std::vector<Mat4> values)
{
    _values[name.Number()] = std::move(values);
}

void ShaderValues::SetTexture(PropertyId name, Ptr<Texture> texture)
{
    _values[name.Number()] = std::move(texture);
}

Vec4 ShaderValues::GetVector(PropertyId name) const
{
    // `Find` gives null for an unset name and `get_if` passes that on, so unset and wrong kind
    // both read as zero.
    const auto* vector = std::get_if<Vec4>(Find(name));
    return vector ? *vector : Vec4(0);
}

Color ShaderValues::GetColor(PropertyId name) const
{
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Mat4 ShaderValues::GetMatrix(PropertyId name) const
{
    const auto* matrices = std::get_if<std::vector<Mat4>>(Find(name));
    return matrices && !matrices->empty() ? matrices->front() : Mat4(0);
}

Ptr<Texture> ShaderValues::GetTexture(PropertyId name) const
{
    const auto* texture = std::get_if<Ptr<Texture>>(Find(name));
    return texture ? *texture : nullptr;
}

const ShaderValues::Value* ShaderValues::Find(PropertyId name) const
{
    const auto found = _values.find(name.Number());
    return found == _values.end() ? nullptr : &found->second;
}

void ShaderValues::SetKeyword(PropertyId keyword, bool on)
{
    if (on)
        _keywords.insert(keyword.Number());
    else
        _keywords.erase(keyword.Number());
}

void ShaderValues::FillFrom(const ShaderValues& defaults)
{
    // `insert` leaves existing keys alone, which keeps the values set here. Keywords are not taken
    // over.
    _values.insert(defaults._values.begin(), defaults._values.end());
}

ShaderValues& ShaderGlobals()
{
    static ShaderValues globals;
    return globals;
}

}  // namespace engine
