#include "client/services/chat/fizz_manager.h"

#include "base/not_built.h"

void FizzManager::Open(const std::string&)
{
    NOT_BUILT();
}

void FizzManager::ReportProductPurchased(const std::string&, float, const std::string&, const std::string&)
{
    NOT_BUILT();
}
