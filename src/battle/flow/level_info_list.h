#pragma once

#include "base/ordered_map.h"
#include "battle/flow/fight_type.h"
#include "engine/scene/singleton.h"

/// The registry of what belongs to each scene that the game loads by name: its file, its music, and the layout and
/// camera sequences of a battle there. Level ids match in any case.
class LevelInfoList : public Singleton<LevelInfoList> {
public:
    /// What one kind of battle uses in place of the default.
    struct ModeSpec {
        static void Describe(base::Type<ModeSpec>& type);

        std::string Target;
        ::FightType FightType = ::FightType::TYPE_NORMAL;
    };

    using ModeSpecs = List<Ptr<ModeSpec>>;

    struct LevelInfo {
        static void Describe(base::Type<LevelInfo>& type);

        std::string assetPath;
        bool HasAdditiveScene = false;

        // The volumes are in decibels.
        std::string defaultMusic = "TODO";
        float musicVolume = 0;
        std::string defaultAmbience = "TODO";
        float ambienceVolume = 0;
        std::string defaultAmbienceFX = "TODO";
        float ambiencefxfrequency = 5;

        ModeSpecs layouts;
        ModeSpecs introSequences;
        ModeSpecs idleSequences;
        ModeSpecs WaveTransitionOutSequences;
        ModeSpecs WaveTransitionInSequences;

        // Whether a side runs in before a wave, and out after it.
        bool PlayerHasRunIntro = true;
        bool OpponentHasRunIntro = true;
        bool PlayerHasRunOutro = true;
        bool OpponentHasRunOutro = true;
    };

    static std::string GetModeSpecTarget(FightType fightType, const ModeSpecs& specs, std::string_view defaultTarget);

    /// Exactly that level, or none.
    Ptr<LevelInfo> FindLevel(std::string_view id) const;
    /// The level of the active scene, or none.
    Ptr<LevelInfo> ActiveLevel() const;
    /// An unknown id gives the first level.
    Ptr<LevelInfo> GetLevel(std::string_view id) const;
    /// Empty for an unknown id.
    std::string GetLevelAsset(std::string_view id) const;

    std::string GetLevelLayout(std::string_view lvl, FightType fightType) const;
    std::string GetLevelIntroSequence(std::string_view lvl, FightType fightType) const;
    std::string GetLevelIdleSequence(std::string_view lvl, FightType fightType) const;
    std::string GetWaveTransitionOutSequence(std::string_view lvl, FightType fightType) const;
    std::string GetWaveTransitionInSequence(std::string_view lvl, FightType fightType) const;
    bool HasAdditiveScene(std::string_view lvl) const { return LevelOrDefaults(lvl)->HasAdditiveScene; }
    bool HasRunIntro(std::string_view ownerID, std::string_view lvl) const;
    bool HasRunOutro(std::string_view ownerID, std::string_view lvl) const;

    /// Starts the level's music and ambience a second from now.
    Routine KickOffMusic(std::string id);

    /// By their ids in lower case.
    base::OrderedMap<std::string, Ptr<LevelInfo>> levelInfoList;

protected:
    void OnCreated() override;

private:
    void Load();
    void OnSceneLoaded();
    /// An empty registry answers with the defaults of a level.
    Ptr<LevelInfo> LevelOrDefaults(std::string_view lvl) const;
};
