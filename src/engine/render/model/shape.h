#pragma once

#include "base/list.h"
#include "engine/scene/color.h"

namespace engine {

/// One entry of a model file, read and checked: a solid, a soft patch, something baked into its neighbours, or a
/// group of more shapes. docs/graphics.md describes the keys.
struct Shape {
    enum class Kind {
        Group,
        Ball,
        Box,
        Cylinder,
        Lathe,
        Tube,
        Plate,
        Ground,
        Field,
        Halo,
        Spot,
        Light,
        Shade,
        Paint,
        Mound
    };

    /// What the members of a group inherit.
    struct Style {
        Color Bottom;
        Color Top;
        /// For the faces that look up.
        std::optional<Color> Cover;
        float Glow = 0;
        float Shine = 0;
        float Sway = 0;
        float Rough = 0;
        float Vary = 0;
        bool Smooth = false;
        int Sides = 8;
        std::string Bone;
    };

    Kind Type = Kind::Group;
    Vec3 Size{1};
    /// Of an outline or a path.
    List<Vec4> Points;
    float Bevel = 0;
    float Taper = 1;
    float Thickness = 0.05f;
    float Strength = 1;
    Style Look;
    List<Shape> Members;

    List<Vec3> Places{Vec3()};
    Vec3 Turn;
    Vec3 Scale{1};
    bool Mirror = false;
    int Copies = 1;
    Vec3 Step;
    /// Degrees about the y axis: of the first copy, and from each to the next.
    float FirstSpin = 0;
    float Spin = 0;
    Vec3 Scatter;
    /// How much the copies differ in size; any but 0 also turns them at random.
    float Jumble = 0;
    int Seed = 0;
};

/// "LeftArm" for "RightArm" and the other way round; any other name as it is.
std::string MirroredBone(const std::string& name);

}  // namespace engine
