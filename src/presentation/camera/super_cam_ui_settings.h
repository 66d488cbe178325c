#pragma once

#include "engine/scene/color.h"
#include "engine/scene/component.h"

class CurveGroup;

/// The colours in which a curve editor shows the splines of each group of a sequence.
class SuperCamUISettings : public Component {
public:
    static void Describe(base::Type<SuperCamUISettings>& type);

    /// White when none is set.
    Color GetSplineColor(const CurveGroup* group, int spline) const;

    List<Color> MoveColors;
    List<Color> LookColors;
    List<Color> RollColors;
    List<Color> FOVColors;
    List<Color> MoveBlendColors;
    List<Color> InterestBlendColors;
    List<Color> RollBlendColors;
    List<Color> FOVBlendColors;
    List<Color> StartMoveBlendColors;
    List<Color> StartInterestBlendColors;
    List<Color> StartRollBlendColors;
    List<Color> StartFOVBlendColors;
    List<Color> PlayerBlendColors;
    List<Color> OpponentBlendColors;
    List<Color> PlayerMoveBlendColors;
    List<Color> OpponentMoveBlendColors;
    List<Color> AddMoveBlendColors;
    List<Color> AddInterestBlendColors;
};
