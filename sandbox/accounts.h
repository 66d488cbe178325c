#pragma once

#include "sandbox/call.h"

/// Accounts, and the credentials that lead to them. A credential is a secret of some kind ("access", "guest",
/// "google"), of which only a digest is stored.
namespace sandbox::Accounts {

/// Makes a new player, and returns the account's id.
std::string Create(const Call& call);

/// The id of the account that a credential leads to; empty when there is none.
std::string Find(const Call& call, std::string_view kind, std::string_view secret);
void AddCredential(const Call& call, const std::string& accountId, std::string_view kind, std::string_view secret);
/// Makes up a new secret that leads to the account.
std::string IssueToken(const Call& call, const std::string& accountId, std::string_view kind);
void RemoveCredential(const Call& call, std::string_view kind, std::string_view secret);

}  // namespace sandbox::Accounts
