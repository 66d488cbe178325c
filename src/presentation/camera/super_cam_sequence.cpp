/*
 * Holds a sequence's curve groups to a fixed table of ids, spline counts and labels. Groups read
 * from JSON are taken as they come; ValidateCurveGroups then drops those whose id or spline count
 * does not fit the table and adds the ids left out. Lookups search the list by id, and LookUp
 * appends what it does not find, so a caller always gets a group to work on.
 */
#include "presentation/camera/super_cam_sequence.h"

#include "base/type.h"

namespace {

constexpr float ShortestDuration = 0.01f;

struct GroupKind {
    std::string_view Id;
    int Splines;
    std::string_view FriendlyName;
};

// ValidateCurveGroups adds missing groups in this order, and the rotation in Init relies on where
// the start, target and add rows stand.
constexpr GroupKind GroupKinds[] = {
    {SuperCamSequence::MOVE_ID, 3, "Camera"},
    {SuperCamSequence::INTEREST_ID, 3, "Interest"},
    {SuperCamSequence::ROLL_ID, 1, "Roll"},
    {SuperCamSequence::FOV_ID, 1, "FOV"},
    {SuperCamSequence::MOVE_BLEND_ID, 3, "Camera To Sequence Out"},
    {SuperCamSequence::INTEREST_BLEND_ID, 3, "Interest To Sequence Out"},
    {SuperCamSequence::ROLL_BLEND_ID, 1, "Roll To Sequence Out"},
    {SuperCamSequence::FOV_BLEND_ID, 1, "FOV To Sequence Out"},
    {SuperCamSequence::START_MOVE_BLEND_ID, 3, "Camera From Start"},
    {SuperCamSequence::START_INTEREST_BLEND_ID, 3, "Interest From Start"},
    {SuperCamSequence::START_ROLL_BLEND_ID, 1, "Roll From Start"},
    {SuperCamSequence::START_FOV_BLEND_ID, 1, "FOV From Start"},
    {SuperCamSequence::PLAYER_INTEREST_BLEND_ID, 3, "Interest To Player Blend"},
    {SuperCamSequence::OPPONENT_INTEREST_BLEND_ID, 3, "Interest To Target Blend"},
    {SuperCamSequence::PLAYER_MOVE_BLEND_ID, 3, "Camera To Player Blend"},
    {SuperCamSequence::OPPONENT_MOVE_BLEND_ID, 3, "Camera To Target Blend"},
    {SuperCamSequence::ADD_MOVE_ID, 3, "Camera Add"},
    {SuperCamSequence::ADD_INTEREST_ID, 3, "Interest Add"},
};

const GroupKind* FindKind(std::string_view id)
{
    const GroupKind* kind = std::ranges::find(GroupKinds, id, &GroupKind::Id);
    return kind == std::end(GroupKinds) ? nullptr : kind;
}

}  // namespace

void SuperCamSequence::Describe(base::Type<SuperCamSequence>& type)
{
    // Duration is bound through its setter, so a value set by this property is clamped too.
    type.Base<Component>()
        .Property("Duration", &SuperCamSequence::Duration, &SuperCamSequence::SetDuration)
        .Field("Looping", &SuperCamSequence::_looping)
        .Field("HoldOnFinish", &SuperCamSequence::_holdOnFinish)
        .Field("BlendWhenInterrupted", &SuperCamSequence::_blendWhenInterrupted)
        .Field("OverrideInterruptBlend", &SuperCamSequence::_overrideInterruptBlend)
        .Field("CurveGroups", &SuperCamSequence::_curveGroups)
        .OptionalField("PrevSequence", &SuperCamSequence::PrevSequence)
        .OptionalField("BlendSequence", &SuperCamSequence::BlendSequence);
}

SuperCamSequence::GroupList SuperCamSequence::GroupList::FromJson(const base::Json& json)
{
    GroupList list;
    for (const auto& [id, keys] : json.Members()) {
        // An unknown id is read as one spline; ValidateGroup turns it down whatever its count,
        // since the table has no row for it.
        const GroupKind* kind = FindKind(id);
        list.Groups.push_back(CurveGroup::Read(id, keys, kind ? kind->Splines : 1));
    }
    return list;
}

bool SuperCamSequence::ValidateGroup(std::string_view id, int count)
{
    const GroupKind* kind = FindKind(id);
    return kind && kind->Splines == count;
}

std::string SuperCamSequence::GetFriendlyName(std::string_view id)
{
    const GroupKind* kind = FindKind(id);
    return kind ? std::string(kind->FriendlyName) : "ERR - NO FID: " + std::string(id);
}

void SuperCamSequence::SetDuration(float duration)
{
    // A duration of 0 or -2 becomes 0.01, and 0.5 stays.
    _duration = std::max(ShortestDuration, duration);
}

CurveGroup* SuperCamSequence::GetById(std::string_view id)
{
    const auto group = std::ranges::find(_curveGroups.Groups, id, &CurveGroup::Name);
    return group == _curveGroups.Groups.end() ? nullptr : &*group;
}

CurveGroup& SuperCamSequence::LookUp(std::string_view id, int groupSize)
{
    CurveGroup* group = GetById(id);
    // The size counts only for a group that is added; one already there is returned with the
    // splines it has.
    return group ? *group : _curveGroups.Groups.emplace_back(std::string(id), groupSize);
}

void SuperCamSequence::Init()
{
    _curveGroups.Groups.clear();
    ValidateCurveGroups();

    // A new sequence lists the pulls toward the targets before those toward the start.
    const auto place
        = [this](std::string_view id) { return std::ranges::find(_curveGroups.Groups, id, &CurveGroup::Name); };
    // The list was just refilled in table order, so the three places stand at 8, 12 and 16,
    // ascending as rotate needs. Entries 12 to 15 move to 8 to 11, and the four start groups
    // follow at 12 to 15.
    std::rotate(place(START_MOVE_BLEND_ID), place(PLAYER_INTEREST_BLEND_ID), place(ADD_MOVE_ID));
}

void SuperCamSequence::ValidateCurveGroups()
{
    // Erasing comes first, so a "Move" group with one spline is replaced by an empty one of three
    // instead of being found by LookUp. It can move groups, so references taken earlier may not
    // survive it.
    std::erase_if(_curveGroups.Groups,
        [](const CurveGroup& group) { return !ValidateGroup(group.Name(), group.Splines().Count()); });
    for (const GroupKind& kind : GroupKinds)
        LookUp(kind.Id, kind.Splines);
}
