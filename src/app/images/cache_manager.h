#pragma once

#include "engine/scene/singleton.h"

/// Keeps the newest downloaded pictures on the device.
class CacheManager : public Singleton<CacheManager> {
protected:
    void OnCreated() override;
};
