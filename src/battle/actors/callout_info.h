#pragma once

#include <string>

#include "base/enum.h"
#include "base/list.h"
#include "base/ptr.h"

class OutputData;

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

    /// What there is to say of an output, in order. Some of the texts may be empty.
    static List<Ptr<CalloutInfo>> ConvertOutputInfoToCalloutInfo(const Ptr<OutputData>& output);
    static Ptr<CalloutInfo> TextToCalloutInfo(std::string text);
    /// Damage over time counts too.
    static bool IsDamageType(const Ptr<CalloutInfo>& info);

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
