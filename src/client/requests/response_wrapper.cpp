#include "client/requests/response_wrapper.h"

namespace QEL::Client {

void BaseResponseWrapper::Describe(base::Type<BaseResponseWrapper>& type)
{
    type.Field("headers", &BaseResponseWrapper::headers)
        .Field("gamedata", &BaseResponseWrapper::gamedata)
        .Field("ts", &BaseResponseWrapper::TS)
        .Field("error", &BaseResponseWrapper::error)
        .Field("res_id", &BaseResponseWrapper::ResponseId);
}

}  // namespace QEL::Client
