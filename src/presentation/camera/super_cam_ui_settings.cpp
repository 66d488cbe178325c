/*
 * Ties each group id to its list of colours through one table, which serves both to register the
 * lists as fields and to look a colour up. A new group needs a list in the class and a row here;
 * without a row its splines come out white and its colours are not registered.
 */
#include "presentation/camera/super_cam_ui_settings.h"

#include "base/type.h"
#include "presentation/camera/super_cam_sequence.h"

namespace {

struct Palette {
    std::string_view GroupId;
    std::string_view FieldName;
    // A pointer to member, so the table holds no colours itself and one row serves any settings
    // object.
    List<Color> SuperCamUISettings::* Colors;
};

constexpr Palette Palettes[] = {
    {SuperCamSequence::MOVE_ID, "MoveColors", &SuperCamUISettings::MoveColors},
    {SuperCamSequence::INTEREST_ID, "LookColors", &SuperCamUISettings::LookColors},
    {SuperCamSequence::ROLL_ID, "RollColors", &SuperCamUISettings::RollColors},
    {SuperCamSequence::FOV_ID, "FOVColors", &SuperCamUISettings::FOVColors},
    {SuperCamSequence::MOVE_BLEND_ID, "MoveBlendColors", &SuperCamUISettings::MoveBlendColors},
    {SuperCamSequence::INTEREST_BLEND_ID, "InterestBlendColors", &SuperCamUISettings::InterestBlendColors},
    {SuperCamSequence::ROLL_BLEND_ID, "RollBlendColors", &SuperCamUISettings::RollBlendColors},
    {SuperCamSequence::FOV_BLEND_ID, "FOVBlendColors", &SuperCamUISettings::FOVBlendColors},
    {SuperCamSequence::START_MOVE_BLEND_ID, "StartMoveBlendColors", &SuperCamUISettings::StartMoveBlendColors},
    {SuperCamSequence::START_INTEREST_BLEND_ID, "StartInterestBlendColors",
        &SuperCamUISettings::StartInterestBlendColors},
    {SuperCamSequence::START_ROLL_BLEND_ID, "StartRollBlendColors", &SuperCamUISettings::StartRollBlendColors},
    {SuperCamSequence::START_FOV_BLEND_ID, "StartFOVBlendColors", &SuperCamUISettings::StartFOVBlendColors},
    {SuperCamSequence::PLAYER_INTEREST_BLEND_ID, "PlayerBlendColors", &SuperCamUISettings::PlayerBlendColors},
    {SuperCamSequence::OPPONENT_INTEREST_BLEND_ID, "OpponentBlendColors", &SuperCamUISettings::OpponentBlendColors},
    {SuperCamSequence::PLAYER_MOVE_BLEND_ID, "PlayerMoveBlendColors", &SuperCamUISettings::PlayerMoveBlendColors},
    {SuperCamSequence::OPPONENT_MOVE_BLEND_ID, "OpponentMoveBlendColors", &SuperCamUISettings::OpponentMoveBlendColors},
    {SuperCamSequence::ADD_MOVE_ID, "AddMoveBlendColors", &SuperCamUISettings::AddMoveBlendColors},
    {SuperCamSequence::ADD_INTEREST_ID, "AddInterestBlendColors", &SuperCamUISettings::AddInterestBlendColors},
};

}  // namespace

void SuperCamUISettings::Describe(base::Type<SuperCamUISettings>& type)
{
    type.Base<Component>();
    // FieldName is the key under which the list is registered and need not resemble the group id:
    // "Interest" goes with "LookColors".
    for (const Palette& palette : Palettes)
        type.Field(palette.FieldName, palette.Colors);
}

Color SuperCamUISettings::GetSplineColor(const CurveGroup* group, int spline) const
{
    for (const Palette& palette : Palettes) {
        const List<Color>& colors = this->*palette.Colors;
        // The index check covers lists that are empty or too short: with two colours set for
        // "Move", splines 0 and 1 get theirs and spline 2 falls through to white. A null group
        // matches no row.
        if (group && group->Name() == palette.GroupId && colors.HasIndex(spline))
            return colors[spline];
    }
    return Color::White;
}
