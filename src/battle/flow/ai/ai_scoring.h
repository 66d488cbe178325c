#pragma once

#include "base/numbers.h"
#include "base/ref.h"
#include "engine/scene/curve.h"

class AbilityController;
class ActorController;

/// What the game's two schemes share.
namespace AIScoring {

/// The values of the attributes run from 0 to this.
inline constexpr float Full = 100;

/// How a candidate stands to the owner of an ability. Both schemes' `AttributeSetIDs` begin with these.
enum class Relation { SOURCE, FRIENDLY, ENEMY };

Relation RelationOf(const Ref<AbilityController>& ability, const Ref<ActorController>& actor);
/// The living or the dead that the ability may aim at, its owner among them.
List<Ref<ActorController>> CandidateTargets(const Ref<AbilityController>& ability);
/// Whether the card is in the actor's hand and can be played now.
bool IsPlayable(const Ref<AbilityController>& ability, const Ref<ActorController>& actor);

inline float Percent(int part, int whole)
{
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole) * Full;
}

/// The part counts only up to the whole.
inline float CappedPercent(int part, int whole)
{
    return Percent(std::min(std::max(part, 0), whole), whole);
}

/// The whole-numbered mean of the scores that curves give; 0 of none.
class MeanScore {
public:
    void Add(const engine::Curve& curve, float value)
    {
        _sum += base::ToInt(static_cast<double>(curve.Evaluate(base::Clamp(value, 0, Full))));
        ++_count;
    }

    int Value() const { return base::Div(_sum, _count); }

private:
    int _sum = 0;
    int _count = 0;
};

}  // namespace AIScoring
