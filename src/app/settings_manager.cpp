#include "app/settings_manager.h"

#include "base/not_built.h"

void SettingsManager::GetSettings(Completion<Ptr<UserSettings>> done)
{
    NOT_BUILT();
    done(nullptr, nullptr);
}
