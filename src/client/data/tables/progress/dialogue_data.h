#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// One line of a story dialogue.
struct DialogueData {
    static void Describe(base::Type<DialogueData>& type);

    int CompareTo(const Ptr<DialogueData>& other) const { return other ? Sequence - other->Sequence : 1; }

    std::string ID;  ///< Shared by all lines of the dialogue.
    std::string Dialogue;
    std::string Background;
    int Sequence = 0;
    std::string Speaker;
    std::string PortraitLeftBack;
    std::string PortraitLeftFront;
    std::string PortraitRightFront;
    std::string PortraitRightBack;
    float LineSpeed = 0;
    std::string Effect;
    List<std::string> SlideTransitions;
    std::string OverrideName;
};

/// The lines of all dialogues.
class DialogueWrapper : public BaseGameData<DialogueData> {
public:
    /// In the order in which they are spoken.
    List<Ptr<DialogueData>> GetDialogueSequence(std::string_view id) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::DialogueData;
