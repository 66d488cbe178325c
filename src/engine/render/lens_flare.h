#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Spots of light over the picture, strung on the line from a bright object through the middle of the view.
class LensFlare : public Renderer {
public:
    /// One spot.
    struct Element {
        static void Describe(base::Type<Element>& type);

        /// 0 on the object, 1 in the middle of the view, 2 opposite the object.
        float Offset = 0;
        /// In heights of the view.
        Vec2 Size{0.3f};
        Color Tint;
    };

    static void Describe(base::Type<LensFlare>& type);

    /// A core, a streak and two ghosts, unless content says otherwise.
    List<Element> Elements = DefaultElements();
    float Scale = 1;
    float Brightness = 1;
    Color Tint;

    /// Adds the flare as the camera sees its source, drawn in the view of another camera.
    void DrawAs(const View& view, const Camera& seer, DrawList& draws);

protected:
    void Collect(const View& view, DrawList& draws) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static List<Element> DefaultElements();

    TriangleBuffer _triangles;
};

}  // namespace engine
