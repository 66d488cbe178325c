/*
 * Keeps accounts and credentials as documents. A credential's document is keyed by its kind and
 * the digest of its secret, and its value is an account id; adding, finding and removing all build
 * that key in one place, so they agree. Create adds no credential: a caller that wants one passes
 * the returned id to AddCredential or IssueToken.
 */
#include "sandbox/accounts.h"

#include "platform/digest.h"
#include "platform/guid.h"

namespace sandbox::Accounts {

namespace {

Json& Credential(const Call& call, std::string_view kind, std::string_view secret)
{
    return call.Documents().Edit("credential", std::string(kind) + ":" + platform::Sha256Hex(secret));
}

}  // namespace

std::string Create(const Call& call)
{
    // Clients keep preferences by this id, so it must not come again in a sandbox that starts afresh.
    const std::string id = platform::Guid::New().ToText();
    Player(call.Documents().Edit("account", id), call.Data())
        .SetUp(id, call.Documents().NextNumber("account"), call.Now());
    return id;
}

std::string Find(const Call& call, std::string_view kind, std::string_view secret)
{
    return Credential(call, kind, secret).TextOr("");
}

void AddCredential(const Call& call, const std::string& accountId, std::string_view kind, std::string_view secret)
{
    Credential(call, kind, secret) = accountId;
}

std::string IssueToken(const Call& call, const std::string& accountId, std::string_view kind)
{
    std::string token = platform::Guid::New().ToText();
    AddCredential(call, accountId, kind, token);
    return token;
}

void RemoveCredential(const Call& call, std::string_view kind, std::string_view secret)
{
    // The document stays, holding null, which Find reads as no account.
    Credential(call, kind, secret) = nullptr;
}

}  // namespace sandbox::Accounts
