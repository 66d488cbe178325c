/*
 * Picks a camera sequence for an effect and plays or poses it. Initialize finds out whose move it
 * is, derives the category from that, turns the category into a sequence id and loads it. From the
 * menu, SuperCamManager then plays the sequence by itself; otherwise UpdateTrack poses the camera
 * for each given time. Reset and Stop also lower the interface requests that are still counted.
 */
#include "fx/tracks/screen/fx_camera_modifier_track.h"

#include "app/setup.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "fx/core/fx_globals.h"
#include "fx/core/move.h"
#include "presentation/camera/super_cam_manager.h"
#include "presentation/camera/super_cam_utility.h"
#include "presentation/render/render_globals.h"

void FXCameraModifierTrack::Describe(base::Type<FXCameraModifierTrack>& type)
{
    type.Base<FXTrack>()
        .Field("UIToggleCount", &FXCameraModifierTrack::UIToggleCount)
        .Field("PlayForOpponent", &FXCameraModifierTrack::PlayForOpponent)
        .Field("PVPSequenceID", &FXCameraModifierTrack::PVPSequenceID)
        .Field("PVESequenceID", &FXCameraModifierTrack::PVESequenceID)
        .Field("PVPOppSequenceID", &FXCameraModifierTrack::PVPOppSequenceID);
}

std::string FXCameraModifierTrack::GetCategorySuffix(CamCategories category)
{
    return category == CamCategories::PVP ? "_pvp" : category == CamCategories::PVP_OPP ? "_pvpopp" : "";
}

void FXCameraModifierTrack::Reset()
{
    FXTrack::Reset();
    LowerUIRequests();
    // Puts the camera back to the start of the sequence, with no targets to film.
    if (_currentSequence && _controller)
        _controller->UpdateCamera(0.0f, _currentSequence, {}, {});
}

void FXCameraModifierTrack::Initialize()
{
    FXTrack::Initialize();
    // Must come before the category is asked for, because GetCurrentCategory reads the actor noted
    // here.
    if (!ChooseActor())
        return;
    _controller = SuperCamUtility::FindCamera();
    if (!_controller)
        return;
    _currentSequence = LoadSequence(GetCurrentSequenceID(GetCurrentCategory()));
    if (Setup::fromMenu && _currentSequence) {
        SuperCamManager::StopSequence();
        SuperCamManager::PlaySequence(_currentSequence);
    }
}

void FXCameraModifierTrack::UpdateTrack(float time)
{
    FXTrack::UpdateTrack(time);
    // Once the manager plays the sequence, it must not be posed from here as well.
    if (Setup::fromMenu || !_currentSequence || !_controller)
        return;
    // Ends what the manager plays, so that the pose set next is the one that counts.
    SuperCamManager::StopSequence();
    _controller->UpdateCamera(SuperCamUtility::NormalizeTime(time, _currentSequence->Duration()), _currentSequence,
        _testPlayerTargets, _testOpponentTargets);
}

// The override wins over everything. Without a noted actor, or outside a match between players,
// the answer is PVE.
FXCameraModifierTrack::CamCategories FXCameraModifierTrack::GetCurrentCategory() const
{
    if (OverrideMode != CamCategories::NONE)
        return OverrideMode;
    if (!_currentActor || !FXGlobals::InPlayerMatch())
        return CamCategories::PVE;
    return _currentActor->OwnerID == Owners::Player ? CamCategories::PVP : CamCategories::PVP_OPP;
}

// Tries the ids from the most to the least specific. For PVP_OPP that is its own id if such a
// sequence exists, then the PVP id, then the default name with "_pvpopp". The PVP and PVE ids are
// taken without a check that they exist.
std::string FXCameraModifierTrack::GetCurrentSequenceID(CamCategories category) const
{
    const bool isOpponent = category == CamCategories::PVP_OPP;
    if (category == CamCategories::PVE && !PVESequenceID.empty())
        return PVESequenceID;
    if (isOpponent && !PVPOppSequenceID.empty() && SuperCamUtility::SequenceExists(PVPOppSequenceID))
        return PVPOppSequenceID;
    if ((isOpponent || category == CamCategories::PVP) && !PVPSequenceID.empty())
        return PVPSequenceID;
    return GetDefaultSequenceID(category);
}

std::string FXCameraModifierTrack::GetDefaultSequenceID(CamCategories category) const
{
    // Anywhere in the name, not only at its start: stored sequences are named that way.
    const std::string& effect = Object()->Name();
    // An exact Move is needed for the "m_" rule; any other container, or none, falls under the
    // "ec_" rule.
    const bool isMove = parentContainer && parentContainer->IsExactly<Move>();
    // A Move named "m_kick" gives "s_move_kick" in PVE and "s_move_kick_pvp" in PVP; an effect
    // "ec_glow" gives "s_ec_glow_pvpopp" in PVP_OPP.
    return (isMove ? base::Replace(effect, "m_", "s_move_") : base::Replace(effect, "ec_", "s_ec_"))
        + GetCategorySuffix(category);
}

Ref<SuperCamSequence> FXCameraModifierTrack::LoadSequence(std::string_view id) const
{
    const Ref<SceneObject> container = SuperCamUtility::GetSequenceContainer();
    const Ref<SuperCamSequence> sequence = SuperCamUtility::LoadAndCreateSequence(id, container);
    if (!sequence || Setup::fromMenu)
        return sequence;

    // A preview has no idle sequence to start from and to return to.
    const std::string_view idleId = GetCurrentCategory() == CamCategories::PVE ? SuperCamManager::DEFAULT_IDLE_SEQUENCE
                                                                               : SuperCamManager::PVP_IDLE_SEQUENCE;
    if (const Ref<SuperCamSequence> idle = SuperCamUtility::LoadAndCreateSequence(idleId, container)) {
        // One idle sequence serves both as the one before and as the one to blend with. If it
        // can't be loaded, the sequence is still returned without them.
        sequence->PrevSequence = idle;
        sequence->BlendSequence = idle;
    }
    return sequence;
}

Ref<SceneObject> FXCameraModifierTrack::GetSequenceFromCat(CamCategories category) const
{
    switch (category) {
    case CamCategories::PVE:
        return _pveSeq;
    case CamCategories::PVP:
        return _pvpSeq;
    case CamCategories::PVP_OPP:
        return _pvpOppSeq;
    // NONE has no template of its own.
    default:
        return nullptr;
    }
}

void FXCameraModifierTrack::SetSequenceFromCat(CamCategories category, const Ref<SceneObject>& sequence)
{
    const auto store = [&sequence](Ref<SceneObject>& picked, std::string& id) {
        picked = sequence;
        // Clearing the template with null keeps the stored id, so the sequence is still found by
        // name.
        if (sequence)
            id = sequence->Name();
    };
    if (category == CamCategories::PVE)
        store(_pveSeq, PVESequenceID);
    else if (category == CamCategories::PVP)
        store(_pvpSeq, PVPSequenceID);
    else if (category == CamCategories::PVP_OPP)
        store(_pvpOppSeq, PVPOppSequenceID);
}

bool FXCameraModifierTrack::ChooseActor()
{
    // An effect plays on the model, which hangs two levels below its actor.
    const Ref<SceneObject> model = parentContainer ? parentContainer->targetEntity : nullptr;
    const Ref<SceneObject> owner = model && model->Parent() ? model->Parent()->Parent() : nullptr;
    // Outside this case every effect is filmed, and the noted actor stays as it was.
    if (!Setup::fromMenu || !FXGlobals::InPlayerMatch() || !owner)
        return true;
    _currentActor = owner->GetComponent<ActorController>();
    // An owner without an ActorController is not filmed. The opponent's move is filmed only with
    // PlayForOpponent.
    return _currentActor && (PlayForOpponent || _currentActor->OwnerID != Owners::Opponent);
}

void FXCameraModifierTrack::LowerUIRequests()
{
    // Each raised request is lowered by its own call, so a count of 2 gives two calls and ends at
    // 0. The count falls even when the render globals are gone, and a further call does nothing.
    for (; UIToggleCount > 0; --UIToggleCount) {
        if (const Ref<RenderGlobals> globals = RenderGlobals::Instance())
            globals->SetPfxOnUICamera(false);
    }
}
