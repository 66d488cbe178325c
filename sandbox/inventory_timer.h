#pragma once

#include "sandbox/call.h"

namespace sandbox {

/// One of the timers in the caller's inventory. The constant with the given key holds its id.
class InventoryTimer {
public:
    InventoryTimer(Call& call, std::string_view constant);

    bool Exists() const { return Find() != nullptr; }
    /// 0 when it has run out or does not exist.
    int64_t SecondsLeft() const;
    /// What it times; null when it does not exist.
    Json Subject() const;

    /// These attach the inventory, so call them after paying and before granting drops.
    void Start(int64_t seconds, const Json& subject = "");
    void Remove();

private:
    Json* Find() const;

    Call& _call;
    Json _id;
};

}  // namespace sandbox
