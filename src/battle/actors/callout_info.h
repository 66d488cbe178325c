#pragma once

#include <string>

#include "base/enum.h"
#include "base/list.h"
#include "base/ptr.h"

namespace QEL::Client::Gamedata {
struct PropertyData;
}

namespace UI {

/// A text that floats over an actor; also known as `CalloutController::CalloutInfo`.
struct CalloutInfo {
    enum class InfoTypes {
        NONE,
        DAMAGE,
        HEAL,
        AILMENT,
        BUFF,
        DEBUFF,
        RESIST,
        NULLIFY,
        DODGE,
        DRAIN,
        AFFINITY_DAMAGE,
        ELEMENTAL_DAMAGE,
        CRITICAL,
        TEXT,
        MANA,
        SHIELD
    };

    InfoTypes InfoType = InfoTypes::NONE;
    bool CriticalHit = false;
    bool Dodged = false;
    std::string CalloutText;  ///< Localised, with its icon tags.
    std::string IconString;
    std::string PropertyID;
    Ptr<QEL::Client::Gamedata::PropertyData> PropertyData;
    bool QuickCallout = false;  ///< Follows the callout before it after a shorter pause.
    List<std::string> StartAdditionalCallouts;
    List<std::string> EndAdditionalCallouts;
};

DESCRIBE_ENUM(CalloutInfo::InfoTypes, NONE, DAMAGE, HEAL, AILMENT, BUFF, DEBUFF, RESIST, NULLIFY, DODGE, DRAIN,
    AFFINITY_DAMAGE, ELEMENTAL_DAMAGE, CRITICAL, TEXT, MANA, SHIELD);

}  // namespace UI
