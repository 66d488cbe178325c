/*
 * Lets callers localize without checking whether the manager exists.
 */
#include "client/data/localization/localize.h"

#include "client/data/localization/localization_manager.h"

std::string Localize(std::string_view input)
{
    const auto manager = LocalizationManager::Instance();
    return manager ? manager->Localize(input) : std::string(input);
}
