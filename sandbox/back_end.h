#pragma once

#include "sandbox/call.h"

#include <filesystem>
#include <functional>

namespace sandbox {

/// What serving a request came to.
struct Outcome {
    /// Holds "error" when the request was refused.
    Json Envelope;
    /// The account that the request acted for, if any.
    std::string Account{};
    std::vector<Push> Pushes{};
};

/// The rules of the API without its wires: finds the caller and the handler, runs it in one transaction, recognises
/// a repeated request, and writes the envelope.
class BackEnd {
public:
    /// An empty `database` path keeps the accounts in memory.
    BackEnd(const std::filesystem::path& database, const std::filesystem::path& content);

    Outcome Serve(const Request& request);
    /// The envelope that carries an error record.
    Json ErrorEnvelope(Json error);
    /// Runs `work` in a transaction of its own, for that account unless the id is empty. Returns what it pushed.
    std::vector<Push> Run(const std::string& accountId, const std::function<void(Call&)>& work);

    /// Server time, in seconds since 1970. It runs with `base::Clock`.
    double Now() const;
    void SetNow(double seconds);

    GameData& Data() { return _data; }
    void SetBaseUrl(std::string url) { _baseUrl = std::move(url); }
    const std::string& BaseUrl() const { return _baseUrl; }

private:
    Json Answer(const Request& request, Call& call);
    Json Stamp(Json envelope);

    Store _store;
    GameData _data;
    std::string _baseUrl;
    double _clockOffset = 0;
};

}  // namespace sandbox
