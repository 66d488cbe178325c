#include "engine/render/material.h"

#include "base/error.h"
#include "engine/scene/frame.h"

namespace engine {

namespace {

std::map<std::string, Ptr<Material>, std::less<>> shared;

const ShutdownStep ForgetShared{[] { shared.clear(); }};

}  // namespace

Material::Material(Ptr<Shader> shader)
{
    SetShader(std::move(shader));
    Name = _shader->Name();
}

Ptr<Material> Material::Shared(std::string_view shaderName)
{
    if (const auto found = shared.find(shaderName); found != shared.end())
        return found->second;
    const Ptr<Shader> shader = Shader::Find(shaderName);
    if (!shader)
        throw base::Error(fmt::format("There is no shader named '{}'", shaderName));
    return shared.emplace(shaderName, New<Material>(shader)).first->second;
}

void Material::SetShader(Ptr<Shader> shader)
{
    FillFrom(shader->Properties());
    _shader = std::move(shader);
}

}  // namespace engine
