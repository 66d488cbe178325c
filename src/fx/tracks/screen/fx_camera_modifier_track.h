#pragma once

#include "fx/core/fx_track.h"

class ActorController;
class SuperCamController;
class SuperCamSequence;

/// Starts a camera sequence with the effect: the one it names, or else "s_move_x" for "m_x" and "s_ec_x" for "ec_x".
class FXCameraModifierTrack : public FXTrack {
public:
    /// Against the computer; the player's own move against another player; that other player's move.
    enum class CamCategories { PVE, PVP, PVP_OPP, NONE };

    static void Describe(base::Type<FXCameraModifierTrack>& type);

    static std::string GetCategorySuffix(CamCategories category);

    bool UsesPrefab() const override { return false; }
    void Reset() override;
    void Initialize() override;
    void Stop() override { LowerUIRequests(); }
    void UpdateTrack(float time) override;

    Ref<SuperCamSequence> Sequence() const { return _currentSequence; }
    CamCategories GetCurrentCategory() const;
    std::string GetCurrentSequenceID(CamCategories category) const;
    std::string GetDefaultSequenceID(CamCategories category) const;
    Ref<SuperCamSequence> LoadSequence(std::string_view id) const;

    /// The templates that an editor picked. Setting one also stores its name as that category's id.
    Ref<SceneObject> GetSequenceFromCat(CamCategories category) const;
    void SetSequenceFromCat(CamCategories category, const Ref<SceneObject>& sequence);
    Ref<SceneObject> PVESequence() const { return _pveSeq; }
    Ref<SceneObject> PVPSequence() const { return _pvpSeq; }
    Ref<SceneObject> PVPOppSequence() const { return _pvpOppSeq; }

    /// Forces the category of every such track.
    static inline CamCategories OverrideMode = CamCategories::NONE;

    /// The requests for post effects on the interface that this track's events have raised and not yet lowered.
    int UIToggleCount = 0;
    /// Against another player, also film that player's moves.
    bool PlayForOpponent = false;
    std::string PVPSequenceID;
    std::string PVESequenceID;
    std::string PVPOppSequenceID;

protected:
    std::string_view MainEventId() const override { return "FXToggleUIFXCameraEvent"; }

private:
    /// Notes whose move this is. False when it is not to be filmed.
    bool ChooseActor();
    void LowerUIRequests();

    Ref<SuperCamSequence> _currentSequence;
    Ref<SuperCamController> _controller;
    /// What a preview films.
    List<Ref<SceneObject>> _testPlayerTargets;
    List<Ref<SceneObject>> _testOpponentTargets;
    Ref<SceneObject> _pvpSeq;
    Ref<SceneObject> _pvpOppSeq;
    Ref<SceneObject> _pveSeq;
    Ref<ActorController> _currentActor;
};

DESCRIBE_ENUM(FXCameraModifierTrack::CamCategories, PVE, PVP, PVP_OPP, NONE);
