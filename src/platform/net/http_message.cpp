/*
 * Answers header lookups with a scan through the response's headers, where the first match wins.
 */
#include "platform/net/http_message.h"

#include "base/text.h"

namespace platform {

std::string HttpResponse::Header(std::string_view name) const
{
    for (const auto& [key, value] : Headers) {
        if (base::EqualsIgnoreCase(key, name))
            return value;
    }
    return {};
}

}  // namespace platform
