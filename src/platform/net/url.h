#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The parts of an http, https, ws or wss address.
struct Url {
    static std::optional<Url> Parse(const std::string& text);

    /// Whether the host names this machine.
    bool IsLoopback() const;

    bool Secure = false;
    std::string Host;
    int Port = 0;
    /// With the query.
    std::string Path;
};

/// Escapes a key or value of a query string.
std::string PercentEncode(std::string_view text);

}  // namespace platform
