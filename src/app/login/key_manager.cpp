/*
 * Attaches the Android component if the core object exists, while the store's own calls log,
 * ignore their arguments and report failure or an empty string.
 */
#include "app/login/key_manager.h"

#include "app/setup.h"

void KeyManager::Initialize()
{
    if (const auto core = SceneObject::Find(Setup::CoreObjectName))
        core->AddComponent<KeyManager_Android>();
}

bool KeyManager::SetKey(const std::string&, const std::string&)
{
    base::LogInfo("TODO");
    return false;
}

std::string KeyManager::GetKey(const std::string&)
{
    base::LogInfo("TODO");
    return "";
}
