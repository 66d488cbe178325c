#include "client/client.h"
#include "client/client_error_manager.h"
#include "client/client_manager.h"
#include "core/encrypted_player_prefs.h"

namespace QEL::Client {
namespace {

void Store(const std::string& key, std::string_view token)
{
    EncryptedPlayerPrefs::SetString(key, token);
    EncryptedPlayerPrefs::Save();
}

void Delete(const std::string& key)
{
    EncryptedPlayerPrefs::DeleteKey(key);
    EncryptedPlayerPrefs::Save();
}

}  // namespace

std::string ClientManager::GetAccessToken()
{
    return EncryptedPlayerPrefs::GetString(VORTAN_ACCESS_TOKEN_KEY);
}

void ClientManager::SetAccessToken(std::string_view token)
{
    Store(VORTAN_ACCESS_TOKEN_KEY, token);
}

void ClientManager::DeleteAccessToken()
{
    Delete(VORTAN_ACCESS_TOKEN_KEY);
}

std::string ClientManager::GetUserGuestAccessToken()
{
    return EncryptedPlayerPrefs::GetString(VORTAN_GUEST_USER_TOKEN_KEY);
}

void ClientManager::SetUserGuestAccessToken(std::string_view token)
{
    Store(VORTAN_GUEST_USER_TOKEN_KEY, token);
}

void ClientManager::DeleteUserGuestAccessToken()
{
    Delete(VORTAN_GUEST_USER_TOKEN_KEY);
}

void ClientManager::UpgradeUserAccount()
{
    // A second link finds no guest token, and must not wipe the backup that the first one made.
    if (const std::string token = GetUserGuestAccessToken(); !token.empty())
        Store(VORTAN_GUEST_USER_TOKEN_BACKUP_KEY, token);
    DeleteUserGuestAccessToken();
}

void ClientManager::RenewToken()
{
    DeleteAccessToken();
    // The token is dead: what the screens would send until the title's new login could only be turned away again.
    if (_client)
        _client->End();
    ClientErrorManager::OnConfirmQuit();
}

void ClientManager::Logout()
{
    // Logging out is not only a reconnection: the screens would be left with no player and nothing to sign in again,
    // and the new login would go on with the old token. It ends the session as a lost one ends instead.
    DeleteAccessToken();
    ClientErrorManager::EndSession();
    ClientErrorManager::OnConfirmQuit();
}

void ClientManager::SwitchAccount()
{
    ClientErrorManager::ShowQuitGameMessage();
}

}  // namespace QEL::Client
