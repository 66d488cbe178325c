/*
 * Describes the component's five texts to the type system under their own names, and adds no
 * behaviour to them.
 */
#include "core/components/message.h"

#include "base/type.h"

void Message::Describe(base::Type<Message>& type)
{
    type.Base<Component>()
        .Field("SUBJECT_ID", &Message::SUBJECT_ID)
        .Field("FROM_ID", &Message::FROM_ID)
        .Field("HEADER_URI", &Message::HEADER_URI)
        .Field("BODY_TXT", &Message::BODY_TXT)
        .Field("REWARDS_URI", &Message::REWARDS_URI);
}
