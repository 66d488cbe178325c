#pragma once

#include "base/json.h"

#include <string>

namespace sandbox {

/// A request to the API, whichever way it came.
struct Request {
    /// Empty when there is none.
    std::string Header(std::string_view name) const { return Headers[name].TextOr(""); }

    std::string Path;
    /// The HTTP verb. Empty for a request over the socket, which has none.
    std::string Method{};
    base::Json Headers{};
    /// For a GET over HTTP, the query. Its values are text, which `AsInt` and the like convert.
    base::Json Body{};
};

}  // namespace sandbox
