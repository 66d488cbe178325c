#pragma once

#include "engine/ui/quad.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Material;

/// Something that a canvas draws in its object's rectangle, and that the pointer can touch. An object has one at most.
class Graphic : public UiComponent {
public:
    static void Describe(base::Type<Graphic>& type);

    Color GetColor() const { return _color; }
    virtual void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Rect Area() const;

    /// What to draw where a unit covers so many pixels. It is only worked out again after a change.
    const std::vector<Quad>& Quads(float pixelsPerUnit);

    /// These three lie over the colour; they are for code that shades a whole subtree.
    Color Tint;
    /// From 0 to 1, which is grey.
    float Desaturation = 0;
    /// From -1, which is black, to 1, which is white.
    float Brightness = 0;
    /// Adds light in place of covering. Light takes no hits.
    bool Additive = false;
    /// Draws it in place of the canvas's own, at the cost of a draw call. Its shader includes "shaders/canvas.glsl".
    Ptr<Material> CustomMaterial;
    bool TakesHits = true;
    /// Makes the area that takes hits larger than the rectangle.
    Insets HitMargin;

protected:
    virtual void Build(std::vector<Quad>& quads, float pixelsPerUnit) = 0;
    /// True where the quads are out of date for a reason of its own.
    virtual bool IsOutdated() const { return false; }

    /// Stores a value that the quads depend on.
    template<class T>
    void SetForDrawing(T& member, const T& value)
    {
        if (std::exchange(member, value) != value)
            InvalidateQuads();
    }

    void InvalidateQuads() { _builtFor.reset(); }

private:
    struct Circumstances {
        bool operator==(const Circumstances&) const = default;

        Rect area;
        float pixelsPerUnit = 0;
        int atlasGeneration = 0;
    };

    Color _color;
    std::vector<Quad> _quads;
    std::optional<Circumstances> _builtFor;
};

/// Takes hits and shows nothing.
class HitArea : public Graphic {
private:
    void Build(std::vector<Quad>&, float) override {}
};

}  // namespace engine
