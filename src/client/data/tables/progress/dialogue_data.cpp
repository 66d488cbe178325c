/*
 * Binds the columns of dialogue lines and puts the lines of one dialogue in speaking order. The
 * lines of a dialogue share its id, so they are gathered by that id and then sorted by sequence
 * number.
 */
#include "client/data/tables/progress/dialogue_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void DialogueData::Describe(base::Type<DialogueData>& type)
{
    type.Field("id", &DialogueData::ID)
        .Field("dialogue", &DialogueData::Dialogue)
        .Field("background", &DialogueData::Background)
        .Field("seq", &DialogueData::Sequence)
        .Field("speaker", &DialogueData::Speaker)
        .Field("port_left_back", &DialogueData::PortraitLeftBack)
        .Field("port_left_front", &DialogueData::PortraitLeftFront)
        .Field("port_right_front", &DialogueData::PortraitRightFront)
        .Field("port_right_back", &DialogueData::PortraitRightBack)
        .Field("line_speed", &DialogueData::LineSpeed)
        .Field("effect", &DialogueData::Effect)
        .Field("slide_transitions", &DialogueData::SlideTransitions)
        .Field("override_name", &DialogueData::OverrideName);
}

List<Ptr<DialogueData>> DialogueWrapper::GetDialogueSequence(std::string_view id) const
{
    auto lines = FindMultipleByPK(id);
    // Table order need not be speaking order: rows numbered 2, 1, 3 come out as 1, 2, 3.
    lines.SortBy([](const auto& line) { return line->Sequence; });
    return lines;
}

}  // namespace QEL::Client::Gamedata
