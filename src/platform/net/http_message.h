#pragma once

#include "base/ordered_map.h"

#include <string>
#include <string_view>

namespace platform {

using HttpHeaders = OrderedMap<std::string, std::string>;

/// What a client asks. At a server, `Url` is only the path, and `Query` holds the decoded query string.
struct HttpRequest {
    std::string Method = "GET";
    std::string Url;
    HttpHeaders Headers{};
    std::string Body{};
    OrderedMap<std::string, std::string> Query{};
};

/// What a server answers.
struct HttpResponse {
    /// The value of a header, whatever the case of its name; empty when there is none.
    std::string Header(std::string_view name) const;

    int Status = 200;
    HttpHeaders Headers{};
    std::string Body{};
};

}  // namespace platform
