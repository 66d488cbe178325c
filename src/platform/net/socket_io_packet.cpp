#include "platform/net/socket_io_packet.h"

#include "base/numbers.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

/// In the order of `SocketIoPacket::Kind`.
constexpr std::array<std::string_view, 9> Prefixes = {"0", "1", "2", "3", "40", "41", "42", "43", "44"};

}  // namespace

std::optional<SocketIoPacket> SocketIoPacket::Decode(std::string_view message)
{
    const auto prefix
        = std::ranges::find_if(Prefixes, [&](std::string_view text) { return message.starts_with(text); });
    if (prefix == Prefixes.end())
        return std::nullopt;
    message.remove_prefix(prefix->size());
    if (message.starts_with('/'))
        return std::nullopt;

    SocketIoPacket packet{.Type = static_cast<Kind>(prefix - Prefixes.begin())};
    const size_t digits = std::min(message.find_first_not_of("0123456789"), message.size());
    if (digits > 0)
        packet.AckId = base::ParseInt(message.substr(0, digits));
    if (digits < message.size())
        packet.Data = base::Json::TryParse(message.substr(digits)).value_or(nullptr);
    return packet;
}

SocketIoPacket SocketIoPacket::ForEvent(std::string_view name, base::Json arguments, std::optional<int> ackId)
{
    auto& items = arguments.EditItems();
    items.insert(items.begin(), name);
    return {.Type = Kind::Event, .AckId = ackId, .Data = std::move(arguments)};
}

std::string SocketIoPacket::Encode() const
{
    std::string message(Prefixes.at(static_cast<size_t>(Type)));
    if (AckId)
        message += std::to_string(*AckId);
    if (!Data.IsNull())
        message += Data.Write();
    return message;
}

std::optional<std::string> SocketIoPacket::TakeEventName()
{
    if (!Data.IsArray() || !Data[0].IsString())
        return std::nullopt;
    std::string name = Data[0].AsString();
    auto& items = Data.EditItems();
    items.erase(items.begin());
    return name;
}

}  // namespace platform
