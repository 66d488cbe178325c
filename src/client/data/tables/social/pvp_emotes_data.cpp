/*
 * Binds the rows for arena emotes and for the computer opponent's answers, and turns an emote row
 * into what the screen shows. The texts go from a stored text id through `Localize`, while the
 * picture is loaded from a path built out of the emote's id and the hero's.
 */
#include "client/data/tables/social/pvp_emotes_data.h"

#include "base/text.h"
#include "base/type.h"
#include "client/data/localization/localize.h"
#include "core/asset_manager.h"
#include "engine/assets/instantiate.h"

namespace QEL::Client::Gamedata {

void PvPEmotesData::Describe(base::Type<PvPEmotesData>& type)
{
    type.Field("id", &PvPEmotesData::ID)
        .Field("is_emote", &PvPEmotesData::IsEmote)
        .Field("emote_time", &PvPEmotesData::EmoteTime)
        .Field("button_string", &PvPEmotesData::_buttonLocID)
        .Field("hero_strings", &PvPEmotesData::_heroLocIDs);
}

std::string PvPEmotesData::GetButtonName() const
{
    return Localize(_buttonLocID);
}

std::string PvPEmotesData::GetHeroEmote(std::string_view hero) const
{
    // The key has to equal the hero id exactly, case included. What is found is a text id, which
    // still has to be localized.
    return Localize(_heroLocIDs.Find([hero](const auto& line) { return line.Key == hero; })._value);
}

Ref<engine::SceneObject> PvPEmotesData::GetEmoteTemplate(std::string_view hero) const
{
    // Only the hero is put in lower case; the emote's id goes in as it stands. Emote "wave" and
    // hero "Knight" give "ui_bundle/UI/Hud/Emotes/wave_knight.prefab".
    const std::string id = "ui_bundle/UI/Hud/Emotes/" + ID + "_" + base::ToLower(hero) + ".prefab";
    const auto emote = AssetManager::Instance()->LoadAsset(id, AssetStorage::TEMPORARY);
    // Only an asset that did load is instantiated.
    return emote ? Instantiate(emote) : nullptr;
}

void PVPEmotesAIData::Describe(base::Type<PVPEmotesAIData>& type)
{
    type.Field("action_id", &PVPEmotesAIData::ActionID)
        .Field("event", &PVPEmotesAIData::Event)
        .Field("interval", &PVPEmotesAIData::Interval)
        .Field("delay", &PVPEmotesAIData::Delay)
        .Field("condition_targ", &PVPEmotesAIData::ConditionTargets)
        .Field("condition_var", &PVPEmotesAIData::ConditionVariable)
        .Field("condition_op", &PVPEmotesAIData::ConditionOperator)
        .Field("condition_val", &PVPEmotesAIData::ConditionValue)
        .Field("res_emote_id", &PVPEmotesAIData::ResponseEmotes)
        .Field("condition_typ", &PVPEmotesAIData::ConditionType);
}

}  // namespace QEL::Client::Gamedata
