#include "engine/particles/particle_recipe.h"

#include "base/type.h"
#include "engine/scene/random.h"

namespace engine {

namespace {

struct Birthplace {
    Vec3 Position;
    Vec3 Outwards;
};

Birthplace DrawBirthplace(const ParticleRecipe& recipe)
{
    const float angle = Random::Range(0.0f, 2 * Pi);
    const Vec3 level(std::cos(angle), 0, std::sin(angle));
    switch (recipe.Shape) {
    case EmitterShape::Ring:
        return {level * recipe.Radius, level};
    case EmitterShape::Disc:
        return {level * recipe.Radius * std::sqrt(Random::Value()), level};
    case EmitterShape::Circle:
        return {Vec3(level.x, level.z, 0) * recipe.Radius, {level.x, level.z, 0}};
    case EmitterShape::Box:
        return {(Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * recipe.BoxSize, Axis::Up};
    case EmitterShape::Sphere:
        break;
    }
    const Vec3 outwards = Random::OnUnitSphere();
    return {outwards * recipe.Radius * std::cbrt(Random::Value()), outwards};
}

Vec3 Scattered(Vec3 direction, float cone, bool flat)
{
    if (flat)
        return AngleAxis(Random::Range(-cone, cone), Axis::Forward) * direction;
    const Vec3 axis = glm::cross(direction, Random::OnUnitSphere());
    return AngleAxis(cone * std::sqrt(Random::Value()), axis) * direction;
}

}  // namespace

Spread Spread::FromJson(const base::Json& json)
{
    if (!json.IsArray())
        return {json.AsFloat(), json.AsFloat()};
    if (json.Size() != 2)
        json.Fail("expected a number or [least, most]");
    return {json[0].AsFloat(), json[1].AsFloat()};
}

float Spread::Draw() const
{
    return Min == Max ? Min : Random::Range(Min, Max);
}

void ParticleRecipe::Describe(base::Type<ParticleRecipe>& type)
{
    type.Field("shape", &ParticleRecipe::Shape)
        .Field("radius", &ParticleRecipe::Radius)
        .Field("box", &ParticleRecipe::BoxSize)
        .Field("direction", &ParticleRecipe::Direction)
        .Field("cone", &ParticleRecipe::Cone)
        .Field("life", &ParticleRecipe::Lifetime)
        .Field("speed", &ParticleRecipe::Speed)
        .Field("size", &ParticleRecipe::Size)
        .Field("angle", &ParticleRecipe::Angle)
        .Field("spin", &ParticleRecipe::Spin)
        .Field("gravity", &ParticleRecipe::Gravity)
        .Field("drag", &ParticleRecipe::Drag)
        .Field("wander", &ParticleRecipe::Wander)
        .Field("swirl", &ParticleRecipe::Swirl)
        .Field("color", &ParticleRecipe::StartColor)
        .Field("tint", &ParticleRecipe::Tint)
        .Field("alpha", &ParticleRecipe::Alpha)
        .Field("grow", &ParticleRecipe::Growth);
}

Particle ParticleRecipe::Spawn() const
{
    const Birthplace place = DrawBirthplace(*this);
    Vec3 direction = Direction == Vec3() ? place.Outwards : Normalized(Direction);
    if (Cone > 0)
        direction = Scattered(direction, Cone, Shape == EmitterShape::Circle);
    return {
        .Position = place.Position,
        .Velocity = direction * Speed.Draw(),
        .Lifetime = Lifetime.Draw(),
        .Size = Size.Draw(),
        .Angle = Angle.Draw(),
        .Spin = Spin.Draw(),
        .Phase = Random::Value(),
        .Tint = StartColor.Evaluate(Random::Value()),
    };
}

Color ParticleRecipe::ColorOf(const Particle& particle) const
{
    const Color color = particle.Tint * Tint.Evaluate(particle.Progress());
    return color.WithAlpha(color.a * Clamp01(Alpha.Evaluate(particle.Progress())));
}

float ParticleRecipe::SizeOf(const Particle& particle) const
{
    return particle.Size * Growth.Evaluate(particle.Progress());
}

}  // namespace engine
