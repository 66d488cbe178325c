/*
 * Replaces any earlier billing object with a new one that outlives scene changes and already
 * counts as initialized.
 */
#include "progression/in_app_purchase_manager.h"

#include "base/not_built.h"

void InAppPurchaseManager::Initialize(const std::string&)
{
    NOT_BUILT();
    engine::Destroy(SceneObject::Find("InAppPurchaseManager"));
    const auto object = SceneObject::Create("InAppPurchaseManager");
    object->KeepAcrossScenes();
    object->AddComponent<InAppPurchaseManager>()->_isBillingInitialized = true;
}
