/*
 * Makes materials from content or by shader name. JSON that is a string goes to the content
 * loader; otherwise the shader is found first, because the remaining keys are checked against the
 * properties it declares. Materials made by shader name stay in one map until a shutdown step
 * clears it.
 */
#include "engine/render/material.h"

#include "base/error.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"

namespace engine {

namespace {

std::map<std::string, Ptr<Material>, std::less<>> shared;

const ShutdownStep ForgetShared{[] { shared.clear(); }};

void ReadProperty(Material& material, const std::string& name, const base::Json& value)
{
    const ShaderValues::Value* declared = material.Find(name);
    if (!declared)
        value.Fail(fmt::format("the shader {} has no property \"{}\"", material.GetShader()->Name(), name));
    // Only a texture goes by its declared type; other values go by the form they are written in. A
    // pair such as `[2, 3]` becomes the vector (2, 3, 0, 0).
    if (std::holds_alternative<Ptr<Texture>>(*declared))
        material.SetTexture(name, Content::Require<Texture>(value));
    else if (value.IsNumber())
        material.SetFloat(name, value.AsFloat());
    else if (value.Size() == 2)
        material.SetVector(name, {value.Items().front().AsFloat(), value.Items().back().AsFloat(), 0, 0});
    else
        material.SetColor(name, Color::FromJson(value));
}

Ptr<Material> ReadMaterial(const ContentFile& file)
{
    const Ptr<Material> material = Material::FromJson(file.Yaml());
    material->Name = AssetKind::NameOf(file);
    return material;
}

const AssetKind Materials{".mat.yaml", ReadMaterial};

}  // namespace

Material::Material(Ptr<Shader> shader)
{
    SetShader(std::move(shader));
    Name = _shader->Name();
}

Ptr<Material> Material::FromJson(const base::Json& json)
{
    if (json.IsString())
        return Content::Require<Material>(json);

    const base::Json& shaderName = json.At("shader");
    // A shader known by that name wins; only when there is none is the same text taken as an asset
    // id.
    const Ptr<Shader> shader = Shader::Find(shaderName.AsString());
    const Ptr<Material> material = New<Material>(shader ? shader : Content::Require<Shader>(shaderName));
    for (const auto& [key, value] : json.Members()) {
        if (key == "queue") {
            material->SetQueue(value.AsInt());
        } else if (key == "keywords") {
            for (const base::Json& keyword : value.Items())
                material->EnableKeyword(keyword.AsString());
        } else if (key != "shader") {
            ReadProperty(*material, key, value);
        }
    }
    return material;
}

Ptr<Material> Material::Shared(std::string_view shaderName)
{
    // All who ask get the same object, so a value set on it shows wherever it is used.
    if (const auto found = shared.find(shaderName); found != shared.end())
        return found->second;
    const Ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader)
        throw base::Error(fmt::format("There is no shader named '{}'", shaderName));
    return shared.emplace(shaderName, New<Material>(shader)).first->second;
}

void Material::SetShader(Ptr<Shader> shader)
{
    // Must come before the move, which leaves `shader` empty.
    FillFrom(shader->Properties());
    _shader = std::move(shader);
}

}  // namespace engine
