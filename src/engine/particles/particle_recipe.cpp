/*
 * Makes new particles from a recipe and works out how a living one looks. `Spawn` draws a
 * birthplace, a direction and the spreads once, and the particle carries the results. `ColorOf`
 * and `CornersOf` change nothing: they combine those results with the curves at the particle's
 * progress, so they can be called for several views. Progress divides by the lifetime, which must
 * therefore be above zero.
 */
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
        // The root spreads births evenly over the area: a draw of 0.25 lands at half the radius,
        // within which a quarter of the disc lies.
        return {level * recipe.Radius * std::sqrt(Random::Value()), level};
    case EmitterShape::Circle:
        return {Vec3(level.x, level.z, 0) * recipe.Radius, {level.x, level.z, 0}};
    case EmitterShape::Box:
        return {(Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * recipe.BoxSize, Axis::Up};
    case EmitterShape::Sphere:
    case EmitterShape::Shell:
        break;
    }
    const Vec3 outwards = Random::OnUnitSphere();
    // The cube root does the same for a volume: 0.125 gives half the radius, which holds an eighth
    // of the ball.
    const float depth = recipe.Shape == EmitterShape::Shell ? 1 : std::cbrt(Random::Value());
    return {outwards * recipe.Radius * depth, outwards};
}

Vec3 Scattered(Vec3 direction, float cone, bool flat)
{
    // Turning about the forward axis keeps a direction in the x-y plane within it, as an upright
    // circle needs.
    if (flat)
        return AngleAxis(Random::Range(-cone, cone), Axis::Forward) * direction;
    const Vec3 axis = glm::cross(direction, Random::OnUnitSphere());
    return AngleAxis(cone * std::sqrt(Random::Value()), axis) * direction;
}

std::array<Vec3, 4> CornersAround(Vec3 center, Vec3 right, Vec3 up)
{
    return {center - right - up, center - right + up, center + right + up, center + right - up};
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
    // Equal ends give the exact number and use up no random one.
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
        .Field("sprite", &ParticleRecipe::Picture)
        .Field("glow", &ParticleRecipe::Glow)
        .Field("facing", &ParticleRecipe::Facing)
        .Field("stretch", &ParticleRecipe::Stretch)
        .Field("tumble", &ParticleRecipe::Tumble)
        .Field("color", &ParticleRecipe::StartColor)
        .Field("tint", &ParticleRecipe::Tint)
        .Field("alpha", &ParticleRecipe::Alpha)
        .Field("grow", &ParticleRecipe::Growth);
}

Particle ParticleRecipe::Spawn() const
{
    const Birthplace place = DrawBirthplace(*this);
    // A zero direction has no length to normalize, so it serves as the sign for outwards.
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
    // The curve is held between 0 and 1, so one that overshoots to 1.2 leaves the alpha as it was.
    return color.WithAlpha(color.a * Clamp01(Alpha.Evaluate(particle.Progress())));
}

std::array<Vec3, 4> ParticleRecipe::CornersOf(const Particle& particle, const ParticleStage& stage) const
{
    const float radius = particle.Size * Growth.Evaluate(particle.Progress()) * stage.Scale / 2;
    const Vec3 position = MultiplyPoint(stage.ToStage, particle.Position);
    if (Facing == ParticleFacing::Velocity) {
        // The streak trails behind the particle; with a negative length it reaches ahead, as a beam does.
        const Vec3 velocity = MultiplyVector(stage.ToStage, particle.Velocity);
        const Vec3 heading = velocity == Vec3() ? stage.Rotation * Axis::Forward : Normalized(velocity);
        // Half the streak. With a radius of 0.1, a `LengthScale` of 1, a speed of 4 and a
        // `Stretch` of 0.5 it is 0.1 + 1 = 1.1, so the whole streak is 2.2 long. Angle and tumble
        // play no part here.
        const Vec3 along = heading * (radius * stage.LengthScale) + velocity * (Stretch / 2);
        // Square to both the flight and the viewer's line of sight, which turns the flat streak
        // towards the viewer.
        const Vec3 across = Normalized(glm::cross(heading, glm::cross(stage.Right, stage.Up))) * radius;
        return CornersAround(position - along, across, along);
    }

    const bool lies = Facing == ParticleFacing::Ground;
    const Vec3 right = lies ? stage.Rotation * Axis::Right : stage.Right;
    const Vec3 up = lies ? stage.Rotation * Axis::Forward : stage.Up;
    const float cos = std::cos(particle.Angle * DegreesToRadians) * radius;
    const float sin = std::sin(particle.Angle * DegreesToRadians) * radius;
    // The width shrinks to nothing and turns negative, which mirrors the picture. With a tumble of
    // 0.5 and a phase of 0, it is edge-on at age 0.5 and fully mirrored at age 1.
    const float width = Tumble == 0 ? 1 : std::cos((particle.Age * Tumble + particle.Phase) * 2 * Pi);
    return CornersAround(position, (right * cos + up * sin) * width, up * cos - right * sin);
}

TextureRegion ParticleRecipe::PictureRegion() const
{
    // One rendition serves every size: the pictures are soft, and they move.
    constexpr float Pixels = 110;
    const Ptr<Sprite> sprite = Picture ? Picture : Sprite::Named("particles/art/glow");
    // A sprite 220 wide is asked for at a scale of 0.5.
    return sprite->RegionAt(Pixels / sprite->FullSize().x);
}

}  // namespace engine
