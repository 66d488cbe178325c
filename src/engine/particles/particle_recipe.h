#pragma once

#include "base/describe.h"
#include "engine/scene/curve.h"
#include "engine/scene/gradient.h"
#include "engine/ui/art/sprite.h"

namespace engine {

/// A number that is drawn anew for each particle. In content it is one number or `[least, most]`.
struct Spread {
    static Spread FromJson(const base::Json& json);

    float Draw() const;

    float Min = 0;
    float Max = 0;
};

/// Where particles are born. `Ring` and `Disc` lie on the ground; `Circle` stands upright, for the canvas.
enum class EmitterShape { Sphere, Shell, Ring, Disc, Circle, Box };
DESCRIBE_ENUM(EmitterShape, Sphere, Shell, Ring, Disc, Circle, Box);

/// How a particle's picture is turned: to the viewer, along its flight, or flat in its object's x-z plane.
enum class ParticleFacing { Camera, Velocity, Ground };
DESCRIBE_ENUM(ParticleFacing, Camera, Velocity, Ground);

/// One live particle, in its system's space: the world's, or that of the system's object.
struct Particle {
    float Progress() const { return Age / Lifetime; }

    Vec3 Position;
    Vec3 Velocity;
    float Age = 0;
    float Lifetime = 1;
    float Size = 1;
    float Angle = 0;
    float Spin = 0;
    /// From 0 to 1; keeps particles from swaying in step.
    float Phase = 0;
    Color Tint;
};

/// The space that particles are being drawn in.
struct ParticleStage {
    /// From the space that the particles live in.
    Mat4 ToStage{1};
    float Scale = 1;
    /// The viewer's.
    Vec3 Right = Axis::Right;
    Vec3 Up = Axis::Up;
    /// The emitting object's.
    Quat Rotation;
    /// The length, in widths, of a particle that faces along its flight.
    float LengthScale = 1;
};

/// How particles are born, move and look over their life. Lengths are in the units of the emitting object.
struct ParticleRecipe {
    static void Describe(base::Type<ParticleRecipe>& type);

    /// A new particle in the emitting object's space.
    Particle Spawn() const;
    Color ColorOf(const Particle& particle) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> CornersOf(const Particle& particle, const ParticleStage& stage) const;
    TextureRegion PictureRegion() const;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    Vec3 BoxSize{1};
    /// Zero sends particles outwards.
    Vec3 Direction;
    /// Degrees by which a particle may miss the direction.
    float Cone = 0;

    Spread Lifetime{1, 1};
    Spread Speed;
    Spread Size{0.2f, 0.2f};
    Spread Angle;
    Spread Spin;

    /// Downwards; a negative one lifts.
    float Gravity = 0;
    /// The share of its speed that a particle loses in a second, compounded.
    float Drag = 0;
    /// The speed of an aimless drift.
    float Wander = 0;
    /// Degrees a second about the object's up axis.
    float Swirl = 0;

    /// A soft dot when there is none.
    Ptr<Sprite> Picture;
    /// From 0, which covers what lies behind, to 1, which only adds light.
    float Glow = 0;
    ParticleFacing Facing = ParticleFacing::Camera;
    /// A particle that faces along its flight is longer by the way that it flies in so many seconds.
    float Stretch = 0;
    /// Turns a second about the picture's own upright axis, as of a falling leaf.
    float Tumble = 0;

    /// Each particle draws one colour from it.
    Gradient StartColor;
    /// These three run over a particle's life, and multiply what it was born with.
    Gradient Tint;
    Curve Alpha{List<CurveKey>{{0, 0}, {0.1f, 1}, {0.5f, 1}, {1, 0}}};
    Curve Growth = Curve::Constant(1);
};

}  // namespace engine
