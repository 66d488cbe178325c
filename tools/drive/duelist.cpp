/*
 * Finds an opponent and plays battles by tapping, at the pace of a person. Seek sends the match
 * request and leaves a callback that launches the battle; Fight looks at the turn before each
 * frame and plays once the lead has waited long enough; Report describes the battle as JSON. The
 * thinking time and the moment the lead was last busy are kept between calls.
 */
#include "tools/drive/duelist.h"

#include "app/modes/battle_mode.h"
#include "base/clock.h"
#include "base/json_binding.h"
#include "battle/actors/actor_controller.h"
#include "battle/actors/actor_factory.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/effects/actor_properties_control.h"
#include "battle/rules/outputs/output_data.h"
#include "battle/rules/outputs/output_manager.h"
#include "client/client_manager.h"
#include "client/services/pvp_service.h"
#include "engine/scene/frame.h"
#include "progression/character_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/object_names.h"
#include "ui/battle/battle_hud_controller.h"
#include "ui/battle/cards/ability_button_battle_controller.h"

namespace drive {
namespace {

using base::Json;

/// As a person takes to choose.
double thinkingTime = 1.5;

/// When the lead was last seen not to be waiting for a card.
double busyAt = 0;

// Null while there is no battle. Fight and Report check for that before they call the helpers that
// use the result unchecked.
Ref<BattleManager> Battle()
{
    return BattleManager::Instance();
}

bool LeadWaitsForCard()
{
    // May be null, so it is tested below before it is used.
    const Ref<ActorController> actor = ActorController::CurrentTurn();
    return Battle() && !Battle()->PauseTurns() && actor && actor->IsPC()
        && actor->ActionPhase() == ActionPhases::PLAYER_ACTIONS && !actor->InAction();
}

/// The choice changes from turn to turn, and uses no random source.
void TapOneOf(const List<Ref<SceneObject>>& objects)
{
    // The driver taps by name, so each object is turned into its unique path, which cannot lead to
    // a namesake.
    const auto tappable = objects.Map(UniquePath).FindAll(Driver::IsTappable);
    // On turn 3 with health 20 and 4 objects, 23 % 4 = 3 picks the last one. The check above keeps
    // the divisor from being zero.
    if (!tappable.IsEmpty())
        Driver::Tap(tappable[(Battle()->TurnCount + ActorController::CurrentTurn()->Health) % tappable.Count()]);
}

void PlayTurn()
{
    // The target is chosen before the card.
    TapOneOf(Battle()->GetOwnerObjects(Owners::Opponent));
    // The tap has run frames, in which the turn or even the battle may have ended, so everything
    // is asked again.
    if (!LeadWaitsForCard())
        return;

    List<Ref<SceneObject>> cards;
    for (const auto& button : Battle()->BattleHud()->GetComponentsInChildren<AbilityButtonBattleController>()) {
        if (button->CanClick())
            cards.Add(button->Object());
    }
    // If no card can be tapped, nothing happens here, and as the lead is still waiting, Fight
    // tries the whole turn again at its next check.
    TapOneOf(cards);
}

Json Describe(const Ref<ActorController>& actor)
{
    return Json::Object({{"id", actor->CharacterBase()->ID}, {"health", actor->Health.GetValue()},
        {"effects", Json::ArrayOf(actor->PropertiesControl()->GetActiveIDs())}});
}

bool OpponentLeadIsAI()
{
    const Ref<ActorController> lead = Battle()->Factory()->GetActorByOwnerAndPosition(Owners::Opponent, 0);
    // Also false when nobody stands in that position.
    return lead && lead->AIActive();
}

}  // namespace

void Duelist::Seek(const std::string& heroId)
{
    engine::RunUntil(
        [] { return GameModeManager::Instance() && !GameModeManager::Instance()->IsBusy(); }, Driver::DefaultTimeout);
    // Comes before the team is put together, because the companions are read from the selected
    // character.
    CharacterManager::Instance()->SelectCharacterById(heroId);
    List<std::string> team{heroId};
    team.AddRange(CharacterManager::Instance()->SelectedCharacter()->SelectedCompanions);

    // Captures nothing of this call, since the match may be found long after Seek has returned.
    const auto onMatch = [](Ptr<MatchFoundResponse> match, Ptr<ResponseError> /*error*/) {
        BattleMode::QuickLaunch(BattleMode::CreateModeDataFromMatch(match, false));
    };
    ClientManager::Instance()->PVPService()->SendMatchRequest(onMatch, team);
    // Once the server has the request, whoever seeks next is paired with this player in the same seats every time.
    engine::RunFrame();
    Driver::CatchUpWithTheServer();
}

// Holds for all later fights until it is set again.
void Duelist::SetThinkingTime(double seconds)
{
    thinkingTime = seconds;
}

void Duelist::Fight(double seconds)
{
    Driver::Run(seconds, [] {
        // While the lead is busy the mark moves along with the clock. If it stops at 20 with 1.5
        // seconds to think, the turn is played at the first check at or past 21.5.
        if (!LeadWaitsForCard())
            busyAt = base::Clock::Seconds();
        else if (base::Clock::Seconds() >= busyAt + thinkingTime)
            PlayTurn();
    });
}

Json Duelist::Report()
{
    if (!Battle() || !Battle()->Factory())
        return {};

    Json living = Json::Object();
    // Keyed by each actor's own number, so two actors with the same character id stay apart.
    for (const Ref<ActorController>& actor : Battle()->Factory()->GetLivingActors())
        living.Set(std::to_string(actor->UniqueGameID), Describe(actor));
    return Json::Object({
        {"state", EnumName(Battle()->BattleState())},
        {"phase", EnumName(Battle()->BattlePhase())},
        {"turn", Battle()->TurnCount},
        {"living", living},
        {"hands", base::ToJson(QEL::Client::Service::PVPService::GetEquippedAbilitySet())},
        {"outputs", base::ToJson(OutputManager::GetAllOutputData())},
        {"opponent_ai", OpponentLeadIsAI()},
    });
}

}  // namespace drive
