#include "platform/net/url.h"

#include "base/numbers.h"
#include "base/text.h"

#include <curl/curl.h>
#include <memory>

namespace platform {

namespace {

std::string TakeText(char* text)
{
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text ? text : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        curl_url_get(parsed.get(), which, &value, 0);
        return TakeText(value);
    };

    const std::string scheme = part(CURLUPART_SCHEME);
    Url url;
    url.Secure = scheme == "https" || scheme == "wss";
    if (!url.Secure && scheme != "http" && scheme != "ws")
        return std::nullopt;
    url.Host = base::Trim(part(CURLUPART_HOST), "[]");
    url.Port = base::ParseInt(part(CURLUPART_PORT)).value_or(url.Secure ? 443 : 80);
    url.Path = part(CURLUPART_PATH);
    if (const std::string query = part(CURLUPART_QUERY); !query.empty())
        url.Path += "?" + query;
    return url;
}

bool Url::IsLoopback() const
{
    return Host == "127.0.0.1" || Host == "::1" || Host == "localhost";
}

std::string PercentEncode(std::string_view text)
{
    // A length of 0 would make the library look for a terminator.
    return text.empty() ? "" : TakeText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace platform
