#pragma once

#include "base/json.h"
#include "base/type_info.h"
#include "client/response_error.h"

namespace QEL::Client {

/// An answer or a push, read: either an error or an envelope.
struct DecodedResponse {
    Ptr<ResponseError> Error;
    Ptr<base::Object> Envelope;
};

/// Reads what the server sent into an envelope of the given type. What cannot be read gives `ParsingError`.
namespace ResponseDeserializer {

DecodedResponse DeserializeHTTPResponse(std::string_view text, const base::TypeInfo& envelopeType);
/// The arguments are an error slot, then the envelope as an object or as JSON text.
DecodedResponse DeserializeSocketResponse(const base::Json& arguments, const base::TypeInfo& envelopeType);

}  // namespace ResponseDeserializer

}  // namespace QEL::Client
