#pragma once

#include "engine/scene/singleton.h"

/// A store of secrets in the device's keychain. No platform has one, so nothing is ever stored.
class KeyManager : public Singleton<KeyManager> {
public:
    /// Adds a `KeyManager_Android` to the core object. `Instance` stays empty.
    static void Initialize();

    virtual bool SetKey(const std::string& id, const std::string& data);
    virtual std::string GetKey(const std::string& id);

protected:
    void OnCreated() override { Object()->KeepAcrossScenes(); }
};

/// Holds the place of Android's key store.
class KeyManager_Android : public Component {};
