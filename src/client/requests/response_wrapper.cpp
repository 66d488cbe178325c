/*
 * Maps the JSON keys of an envelope to its members, for the binding that fills one from an answer.
 */
#include "client/requests/response_wrapper.h"

#include "client/data/model/account/user.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/model/store/inventory.h"

namespace QEL::Client {

void BaseResponseWrapper::Describe(base::Type<BaseResponseWrapper>& type)
{
    // Neither httpResponse nor OriginalRequest is bound here, so reading an answer through this
    // description leaves them null.
    type.Field("user", &BaseResponseWrapper::user)
        .Field("stat", &BaseResponseWrapper::stat)
        .Field("inventory", &BaseResponseWrapper::Inventory)
        .Field("headers", &BaseResponseWrapper::headers)
        .Field("gamedata", &BaseResponseWrapper::gamedata)
        .Field("ts", &BaseResponseWrapper::TS)
        .Field("error", &BaseResponseWrapper::error)
        .Field("res_id", &BaseResponseWrapper::ResponseId);
}

}  // namespace QEL::Client
