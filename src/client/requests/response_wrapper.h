#pragma once

#include "base/type.h"
#include "client/response_error.h"
#include "client/response_game_data.h"
#include "platform/net/http_message.h"

namespace QEL::Client {

class RequestBuilder;

namespace Model {
class Inventory;
class User;
class UserStat;
}  // namespace Model

/// The envelope of every answer: whatever the server thinks that the client should know beside the call's result.
class BaseResponseWrapper : public base::Object {
public:
    static void Describe(base::Type<BaseResponseWrapper>& type);

    Ptr<Model::User> user;
    Ptr<Model::UserStat> stat;
    Ptr<Model::Inventory> Inventory;
    OrderedMap<std::string, std::string> headers;
    Ptr<ResponseGameData> gamedata;
    /// Server time, in seconds since 1970.
    std::optional<double> TS;
    Ptr<ResponseError> error;
    /// Lets an answer that comes twice be applied once.
    std::string ResponseId;

    /// Only for a `RawResponse` request, whose envelope holds nothing else.
    Ptr<platform::HttpResponse> httpResponse;
    Ptr<RequestBuilder> OriginalRequest;
};

/// An envelope with the call's own result: a `Ptr` to a record, a `List` or a plain value.
template<class T>
class ResponseWrapper : public BaseResponseWrapper {
public:
    static void Describe(base::Type<ResponseWrapper>& type)
    {
        type.template Base<BaseResponseWrapper>().Field("result", &ResponseWrapper::result);
    }

    T result{};
};

template<class T>
using ZANTHResponseWrapper = ResponseWrapper<T>;

}  // namespace QEL::Client

using QEL::Client::BaseResponseWrapper;
using QEL::Client::ZANTHResponseWrapper;
