/*
 * Replaces the billing bridge with a fresh one: the previous bridge, if any, hands over its
 * pending work before its object is destroyed, and only then does billing start.
 */
#include "progression/billing/in_app_purchase_manager.h"

#include "progression/billing/in_app_purchase_android.h"

void InAppPurchaseManager::Initialize(const std::string& key)
{
    const auto previous = InAppPurchase_Android::Current();
    const auto object = SceneObject::Create("InAppPurchaseManager");
    object->KeepAcrossScenes();
    const auto bridge = object->AddComponent<InAppPurchase_Android>();
    if (previous) {
        bridge->TakeOver(previous);
        engine::Destroy(previous->Object());
    }
    bridge->StartInAppManager(key);
}
