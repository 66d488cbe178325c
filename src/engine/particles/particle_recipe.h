#pragma once

#include "base/describe.h"
#include "engine/scene/curve.h"
#include "engine/scene/gradient.h"

namespace engine {

/// A number that is drawn anew for each particle. In content it is one number or `[least, most]`.
struct Spread {
    static Spread FromJson(const base::Json& json);

    float Draw() const;

    float Min = 0;
    float Max = 0;
};

/// Where particles are born. `Ring` and `Disc` lie on the ground; `Circle` stands upright, for the canvas.
enum class EmitterShape { Sphere, Ring, Disc, Circle, Box };
DESCRIBE_ENUM(EmitterShape, Sphere, Ring, Disc, Circle, Box);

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

/// How particles are born, move and look over their life. Lengths are in the units of the emitting object.
struct ParticleRecipe {
    static void Describe(base::Type<ParticleRecipe>& type);

    /// A new particle in the emitting object's space.
    Particle Spawn() const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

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

    /// Each particle draws one colour from it.
    Gradient StartColor;
    /// These three run over a particle's life, and multiply what it was born with.
    Gradient Tint;
    Curve Alpha{List<CurveKey>{{0, 0}, {0.1f, 1}, {0.5f, 1}, {1, 0}}};
    Curve Growth = Curve::Constant(1);
};

}  // namespace engine
