#pragma once

#include "engine/render/texture.h"
#include "engine/scene/color.h"

#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

/// The name of a shader value or keyword, turned into a number. Keep one where a name is used every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const std::string& name);
    PropertyId(const char* name);

    int Number() const { return _number; }

private:
    int _number;
};

/// Named values and keywords for shaders: a material's, a single draw's, or the global ones.
/// A float, a colour and a vector are one kind of value. Reading one that was never set gives zero.
class ShaderValues {
public:
    using Value = std::variant<Vec4, std::vector<Mat4>, Ptr<Texture>>;

    void SetFloat(PropertyId name, float value);
    void SetVector(PropertyId name, Vec4 value);
    void SetColor(PropertyId name, Color value);
    void SetMatrix(PropertyId name, const Mat4& value);
    void SetMatrices(PropertyId name, std::vector<Mat4> values);
    /// Shaders see an empty texture as white.
    void SetTexture(PropertyId name, Ptr<Texture> texture);

    bool HasProperty(PropertyId name) const { return Find(name) != nullptr; }
    float GetFloat(PropertyId name) const { return GetVector(name).x; }
    Vec4 GetVector(PropertyId name) const;
    Color GetColor(PropertyId name) const;
    Mat4 GetMatrix(PropertyId name) const;
    Ptr<Texture> GetTexture(PropertyId name) const;
    const Value* Find(PropertyId name) const;

    void SetKeyword(PropertyId keyword, bool on);
    void EnableKeyword(PropertyId keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(PropertyId keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(PropertyId keyword) const { return _keywords.contains(keyword.Number()); }

    /// Takes over the values of `defaults` that are not set here.
    void FillFrom(const ShaderValues& defaults);

private:
    std::unordered_map<int, Value> _values;
    std::unordered_set<int> _keywords;
};

/// The values that every shader sees unless its material has its own. A keyword is on when either has it on.
ShaderValues& ShaderGlobals();

}  // namespace engine
