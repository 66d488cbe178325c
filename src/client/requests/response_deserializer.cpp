/*
 * Turns an answer, which comes as text over HTTPS or as an argument array over the socket, into
 * either an error or a new record of the type chosen at run time. Both ways end in Read, which
 * catches what the JSON binding throws while it fills the record and gives a parsing error
 * instead.
 */
#include "client/requests/response_deserializer.h"

#include "base/json_binding.h"
#include "base/log.h"

namespace QEL::Client::ResponseDeserializer {
namespace {

using base::Json;

DecodedResponse Read(const Json& error, const Json& envelope, const base::TypeInfo& envelopeType)
{
    try {
        // An error object wins over whatever else the envelope holds; one that is null or plain
        // text is passed over.
        if (error.IsObject())
            return {.Error = base::FromJson<Ptr<ResponseError>>(error)};
        if (!envelope.IsObject())
            return {.Error = ResponseError::ParsingError()};
        Ptr<base::Object> record = envelopeType.Create();
        base::ReadJson(envelope, envelopeType.AddressIn(record.Get()), envelopeType);
        return {.Envelope = std::move(record)};
    } catch (const std::exception&) {
        // The reason is left out because it may quote the answer, and with it a token.
        base::LogWarning("An answer of the server does not fit {}", envelopeType.QualifiedName());
        return {.Error = ResponseError::ParsingError()};
    }
}

DecodedResponse ReadEnvelope(const Json& envelope, const base::TypeInfo& envelopeType)
{
    return Read(envelope["error"], envelope, envelopeType);
}

}  // namespace

DecodedResponse DeserializeHTTPResponse(std::string_view text, const base::TypeInfo& envelopeType)
{
    return ReadEnvelope(Json::TryParse(text).value_or(nullptr), envelopeType);
}

DecodedResponse DeserializeSocketResponse(const Json& arguments, const base::TypeInfo& envelopeType)
{
    const Json& error = arguments[0];
    const Json& envelope = arguments[1];
    if (error.IsObject())
        return Read(error, {}, envelopeType);
    // Once parsed, the text takes the HTTPS path, so an error inside the envelope still counts.
    if (envelope.IsString())
        return DeserializeHTTPResponse(envelope.AsString(), envelopeType);
    return ReadEnvelope(envelope, envelopeType);
}

}  // namespace QEL::Client::ResponseDeserializer
