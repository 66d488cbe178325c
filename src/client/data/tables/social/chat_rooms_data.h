#pragma once

#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// A room of the hosted chat. Its switches are 0 or 1.
struct ChatRoomsData {
    static void Describe(base::Type<ChatRoomsData>& type);

    std::string Id;
    std::string TitleLocId;
    int SortOrder = 0;
    int IsEnable = 0;
    int FetchHistoryCount = 0;
    int IsPrivate = 0;  ///< Also serves as the room's type.
    List<std::string> Prefix;
    int ReplyEnable = 0;
    std::string DefaultReplyLocId;
    int WelcomeNoteEnable = 0;
    std::string WelcomeNoteLocId;
    int IncludeInPreview = 0;
    int IsProfanityEnable = 0;
};

/// The chat rooms.
class ChatRoomsDataWrapper : public BaseGameData<ChatRoomsData> {
public:
    /// The first room whose `IsPrivate` is `type`.
    Ptr<ChatRoomsData> GetUnitModelByType(int type) const;

    List<std::string> _keys;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::ChatRoomsData;
