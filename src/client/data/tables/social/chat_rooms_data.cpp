/*
 * Binds the short column names of a chat room row to its fields, and finds a room by its kind. The
 * lookup goes through the loaded rows and compares one number.
 */
#include "client/data/tables/social/chat_rooms_data.h"

#include "base/type.h"

namespace QEL::Client::Gamedata {

void ChatRoomsData::Describe(base::Type<ChatRoomsData>& type)
{
    type.Field("id", &ChatRoomsData::Id)
        .Field("tloc", &ChatRoomsData::TitleLocId)
        .Field("srt", &ChatRoomsData::SortOrder)
        .Field("en", &ChatRoomsData::IsEnable)
        .Field("fh", &ChatRoomsData::FetchHistoryCount)
        .Field("priv", &ChatRoomsData::IsPrivate)
        .Field("prf", &ChatRoomsData::Prefix)
        .Field("rpen", &ChatRoomsData::ReplyEnable)
        .Field("dreply", &ChatRoomsData::DefaultReplyLocId)
        .Field("wn", &ChatRoomsData::WelcomeNoteEnable)
        .Field("wnl", &ChatRoomsData::WelcomeNoteLocId)
        .Field("iip", &ChatRoomsData::IncludeInPreview)
        .Field("prof", &ChatRoomsData::IsProfanityEnable);
}

Ptr<ChatRoomsData> ChatRoomsDataWrapper::GetUnitModelByType(int type) const
{
    // Only `IsPrivate` is compared, so type 1 can find a room whose `IsEnable` is 0. A caller that
    // wants rooms in use has to check that itself.
    return Items.Find([type](const auto& room) { return room->IsPrivate == type; });
}

}  // namespace QEL::Client::Gamedata
