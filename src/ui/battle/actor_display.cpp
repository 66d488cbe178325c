/*
 * Holds the arithmetic, clips, icons and placement that several battle widgets share, as free
 * functions that store nothing between calls. Whatever depends on the battle is asked anew each
 * time: InMatch reads the BattleManager, and both IsMarked and HudLine build on its answer.
 */
#include "ui/battle/actor_display.h"

#include "base/text.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/battle/ability_data.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/windows/windows_manager.h"

namespace CM = ConstantsManager::CM;

namespace UI::ActorDisplay {
namespace {

// In canvas units: the height of the turn ribbon's row, and of the opponent's panel.
constexpr float HudTop = 84;
constexpr float MatchHudTop = 144;

}  // namespace

bool InMatch()
{
    // With no battle running this is false, so callers get the rules of a normal fight.
    const Ref<BattleManager> battle = BattleManager::Instance();
    return battle && battle->IsPVP();
}

float Share(int amount, int whole)
{
    // A whole of 0 or less gives 0 instead of a division by zero. The result is not clamped: 900
    // of 1000 gives 0.9, but 1200 of 1000 gives 1.2.
    return whole > 0 ? static_cast<float>(amount) / static_cast<float>(whole) : 0;
}

std::string OutOf(int amount, int whole)
{
    return fmt::format("{}/{}", amount, whole);
}

Routine FadeHealthTint(Ref<engine::Image> fill, float fromShare, float toShare, float seconds)
{
    const Color from = UIColorsHelper::GetHealthColor(fromShare);
    const Color to = UIColorsHelper::GetHealthColor(toShare);
    // The last pass overshoots the time and uses exactly 1, so the fill ends on the target color.
    // With 0.2 seconds and frames of 0.15, the blend is 0.75 and then 1. A duration of 0 takes one
    // pass and never divides.
    for (float time = 0; time <= seconds;) {
        time += engine::Time::Delta();
        fill->SetColor(Lerp(from, to, time < seconds ? time / seconds : 1));
        co_await NextFrame();
    }
}

void Replay(const Ref<engine::ClipPlayer>& player, std::string_view clip)
{
    player->Stop();
    player->Play(clip);
}

void LightPips(const List<Ref<engine::ClipPlayer>>& pips, int count, std::string_view onClip, std::string_view offClip)
{
    // With five pips and a count of 3, pips 0 to 2 get the first clip and the other two the
    // second. A count beyond the list lights them all. Unchanged pips restart their clip too.
    for (int i = 0; i < pips.Count(); ++i)
        Replay(pips[i], i < count ? onClip : offClip);
}

Ptr<engine::Sprite> LoadCardIcon(std::string_view name)
{
    return UIManager::LoadSprite(fmt::format("{}{}{}", CM::CARD_DIR, CM::ICON_PREFIX, name));
}

std::string TypeIconName(const AbilityData& card)
{
    // Only attacks depend on the affinity. The result is a bare name; LoadCardIcon adds the
    // directory and prefix.
    switch (card.AbilityType) {
    case GameplayCommon::AbilityTypes::ATTACK:
        return "attack_" + base::ToLower(EnumName(card.AffinityType));
    case GameplayCommon::AbilityTypes::HEAL:
        return "heal";
    case GameplayCommon::AbilityTypes::SHIELD:
        return "shield";
    default:
        return {};
    }
}

bool IsMarked(const Ref<ActorController>& actor)
{
    const Ref<ActorController> acting = ActorController::CurrentTurn();
    // While nobody has the turn, no actor is marked, even if it is targeted. In a match the turn
    // of either side counts.
    return actor->Targeted() && acting && (acting->OwnerID == Owners::Player || InMatch());
}

float HudLine(const Ref<SceneObject>& screenLayer)
{
    // Measured down from the layer's top edge: with the top at 540, the line is at 456 in a normal
    // fight and at 396 in a match.
    return RectTransform::Of(screenLayer)->Area().Max().y - (InMatch() ? MatchHudTop : HudTop);
}

void KeepBelowHud(const Ref<SceneObject>& object, float clearance)
{
    Vec3 position = object->LocalPosition();
    // Only ever lowers the object: with the line at 456 and a clearance of 20, a y of 500 becomes
    // 436 while 300 stays. The parent has to be the screen layer, since the local position is
    // compared with its line.
    position.y = std::min(position.y, HudLine(object->Parent()) - clearance);
    object->SetLocalPosition(position);
}

Ref<SceneObject> CreateReticle(std::string_view path, const Ref<ActorController>& actor)
{
    const Ref<SceneObject> reticle = UIManager::Create(path, actor->Object());
    reticle->SetLocalPosition(Vec3(0));
    reticle->SetActive(false);
    return reticle;
}

Ref<IBattleInfoPopup> OpenInfoPopup(const Ref<ActorController>& actor, bool asCompanionCard)
{
    if (!FtueManager::ShowPopups())
        return {};
    const auto popup = WindowsManager::Open<IActorInfoPopup>(
        asCompanionCard ? CM::COMPANION_CARD_POPUP_TEMPLATE : CM::ENEMY_INFO_POPUP_TEMPLATE, UILayer::POPUP);
    // The popup can also be empty because opening it gave none, so callers have to check the
    // result in either case.
    if (popup)
        popup->Init(actor);
    return popup;
}

}  // namespace UI::ActorDisplay
