#pragma once

#include "engine/render/shader.h"

namespace engine {

/// A shader with values for its properties. `New<Material>(*other)` makes an independent copy.
class Material : public base::Object, public ShaderValues {
public:
    /// Throws for an empty shader.
    explicit Material(Ptr<Shader> shader);
    /// Loads the material that an asset id names, or reads one that is written in place:
    /// `{shader: Sprite, _Color: gold, _MainTex: art/leaf, keywords: [TINT_ON], queue: 3100}`.
    static Ptr<Material> FromJson(const base::Json& json);
    /// A material of the shader with that `#name`, made once and shared by all who ask.
    static Ptr<Material> Shared(std::string_view shaderName);

    const Ptr<Shader>& GetShader() const { return _shader; }
    /// Keeps the values that are already set.
    void SetShader(Ptr<Shader> shader);

    /// The shader's, unless one was set here.
    int Queue() const { return _queue.value_or(_shader->Queue()); }
    void SetQueue(int queue) { _queue = queue; }

    std::string Name;

private:
    Ptr<Shader> _shader;
    std::optional<int> _queue;
};

}  // namespace engine
