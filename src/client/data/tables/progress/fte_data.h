#pragma once

#include "base/json.h"
#include "client/data/tables/base_game_data.h"
#include "client/data/tables/gamedata_wrapper.h"

namespace QEL::Client::Gamedata {

/// One step of a tutorial sequence.
struct FTEData {
    static constexpr std::string_view PLAYERLEVEL = "playerlevel";
    static constexpr std::string_view HAVEITEM = "haveitem=";
    static constexpr std::string_view HAVEANYITEM = "haveanyitem=";
    static constexpr std::string_view FIRSTITEM = "firstitem=";
    static constexpr std::string_view GEMEQUIPPED = "gemequipped_";
    static constexpr std::string_view HAVESOFTCURRENCY = "softcurrency";
    static constexpr std::string_view CHARHASEVO = "characterevo_";
    static constexpr std::string_view CHARACTERCANLEVEL = "charactercanlevel_";
    /// At least so many story missions finished and not yet claimed, as their badges count them.
    static constexpr std::string_view STORYTOCLAIM = "storytoclaim";
    /// A road of the event is running now (any value): a lesson that leads there must not wait in front of a closed
    /// one.
    static constexpr std::string_view ROADRUNNING = "roadrunning";
    /// The sequence named after the "=" is not done yet (any value): a lesson that another one makes needless, for
    /// players who finished that one before this one was written.
    static constexpr std::string_view UNFINISHED = "unfinished=";

    static void Describe(base::Type<FTEData>& type);

    int CompareTo(const Ptr<FTEData>& other) const { return other ? Sequence - other->Sequence : 1; }
    /// Stops at the first condition that fails. A "characterevo_" condition that holds also selects its hero.
    bool ContextualConditionsMet() const;

    std::string ID;  ///< Shared by all steps of the sequence.
    bool Checkpoint = false;
    List<std::string> Prereq_IDS;
    std::string event_id;
    List<std::string> ComponentIDs;
    bool WaitForPlayerTurnReady = false;
    std::string Dialogue;
    int Sequence = 0;  ///< From 1.
    std::string Speaker;
    std::string SpeakerName;
    int rotation = 0;
    float radius = 0;
    bool ShowArrow = false;
    bool ShowMask = false;
    bool ShowPulse = false;
    bool AllowPopup = false;
    bool ContinueSequence = false;
    List<std::string> SkipIds;
    int PlayerLevelReq = 0;
    bool EventOnly = false;
    bool ContextualEnabled = false;
    OrderedMap<std::string, base::Json> ContextualConditions;
    std::string TemplateToLoad;
};

/// The steps of all tutorial sequences.
class FTEWrapper : public BaseGameData<FTEData> {
public:
    /// In the order in which they are played.
    List<Ptr<FTEData>> GetFTESequence(std::string_view id) const;
    /// The first steps of the sequences whose id contains `id`.
    List<Ptr<FTEData>> GetAvailableFTE(std::string_view id, bool isContextual) const;
};

}  // namespace QEL::Client::Gamedata

using QEL::Client::Gamedata::FTEData;
