/*
 * Loads the level registry from one JSON document and answers questions about a level's scene,
 * camera sequences and run-ins. Ids are put in lower case both when stored and when looked up.
 * Battle queries go through LevelOrDefaults, which falls back to the first level and then to a
 * default one, while the music uses FindLevel and stays with an exact match. Each loaded scene
 * triggers OnSceneLoaded, which starts the music of a known level.
 */
#include "battle/flow/level_info_list.h"

#include "app/setup.h"
#include "base/json_binding.h"
#include "base/text.h"
#include "battle/actors/owners.h"
#include "engine/assets/content.h"
#include "engine/assets/scene_loading.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/camera/super_cam_manager.h"

namespace {

constexpr float MusicDelay = 1;

}  // namespace

void LevelInfoList::ModeSpec::Describe(base::Type<ModeSpec>& type)
{
    type.Field("target", &ModeSpec::Target).Field("fighttype", &ModeSpec::FightType);
}

void LevelInfoList::LevelInfo::Describe(base::Type<LevelInfo>& type)
{
    // The keys are those of the document and differ from the members: "music" fills defaultMusic
    // and "layout" fills layouts. A member can be renamed freely, a key only together with the
    // data.
    type.Field("assetpath", &LevelInfo::assetPath)
        .Field("has_additive_scene", &LevelInfo::HasAdditiveScene)
        .Field("music", &LevelInfo::defaultMusic)
        .Field("musicvol", &LevelInfo::musicVolume)
        .Field("ambience", &LevelInfo::defaultAmbience)
        .Field("ambientvol", &LevelInfo::ambienceVolume)
        .Field("ambienceFX", &LevelInfo::defaultAmbienceFX)
        .Field("ambiencefxfrequency", &LevelInfo::ambiencefxfrequency)
        .Field("layout", &LevelInfo::layouts)
        .Field("intro_sequences", &LevelInfo::introSequences)
        .Field("idle_sequences", &LevelInfo::idleSequences)
        .Field("wave_transition_out_sequences", &LevelInfo::WaveTransitionOutSequences)
        .Field("wave_transition_in_sequences", &LevelInfo::WaveTransitionInSequences)
        .Field("player_run_intro", &LevelInfo::PlayerHasRunIntro)
        .Field("opponent_run_intro", &LevelInfo::OpponentHasRunIntro)
        .Field("player_run_outro", &LevelInfo::PlayerHasRunOutro)
        .Field("opponent_run_outro", &LevelInfo::OpponentHasRunOutro);
}

void LevelInfoList::OnCreated()
{
    Object()->KeepAcrossScenes();
    engine::SceneLoaded.Add(this, &LevelInfoList::OnSceneLoaded);
    // Without this load the registry stays empty, and LevelOrDefaults answers with default levels.
    if (Setup::fromMenu)
        Load();
}

void LevelInfoList::Load()
{
    // Cleared before the document is read, so a missing one leaves an empty registry and not the
    // old levels.
    levelInfoList.Clear();
    const Ptr<base::Json> document = engine::Content::Load<base::Json>("DB/LevelInfo");
    if (!document)
        return;
    for (const auto& [id, level] : base::FromJson<decltype(levelInfoList)>(*document))
        levelInfoList.Set(base::ToLower(id), level);
}

Ptr<LevelInfoList::LevelInfo> LevelInfoList::FindLevel(std::string_view id) const
{
    return levelInfoList.Get(base::ToLower(id));
}

Ptr<LevelInfoList::LevelInfo> LevelInfoList::ActiveLevel() const
{
    return FindLevel(engine::Scene::Active()->Name());
}

Ptr<LevelInfoList::LevelInfo> LevelInfoList::GetLevel(std::string_view id) const
{
    if (const Ptr<LevelInfo> level = FindLevel(id))
        return level;
    // The first entry that is not null, in the order of the map; null when there is none.
    return List<Ptr<LevelInfo>>(levelInfoList.Values()).Find([](const auto& level) { return level != nullptr; });
}

Ptr<LevelInfoList::LevelInfo> LevelInfoList::LevelOrDefaults(std::string_view lvl) const
{
    const Ptr<LevelInfo> level = GetLevel(lvl);
    // The result is never null, so callers use it without a test. A default level is made anew for
    // each call, and changes to it are not kept.
    return level ? level : New<LevelInfo>();
}

std::string LevelInfoList::GetLevelAsset(std::string_view id) const
{
    const Ptr<LevelInfo> level = FindLevel(id);
    return level ? level->assetPath : "";
}

// The first entry for this kind of battle with a target wins; null entries and empty targets are
// passed over. If TYPE_PVP is listed with an empty target and then with "a", a live match gets
// "a", and a TYPE_NORMAL battle gets the default.
std::string LevelInfoList::GetModeSpecTarget(
    FightType fightType, const ModeSpecs& specs, std::string_view defaultTarget)
{
    const Ptr<ModeSpec> match = specs.Find(
        [fightType](const auto& spec) { return spec && spec->FightType == fightType && !spec->Target.empty(); });
    return match ? match->Target : std::string(defaultTarget);
}

std::string LevelInfoList::GetLevelLayout(std::string_view lvl, FightType fightType) const
{
    // With its folder in front this default names no layout, and the battle falls back to its own.
    return GetModeSpecTarget(fightType, LevelOrDefaults(lvl)->layouts, "LevelLayouts/Default_Level_Layout");
}

// For an unknown id the first level's sequences are searched, and the default applies only if they
// hold none for this kind of battle.
std::string LevelInfoList::GetLevelIntroSequence(std::string_view lvl, FightType fightType) const
{
    return GetModeSpecTarget(fightType, LevelOrDefaults(lvl)->introSequences, "s_battle_intro");
}

std::string LevelInfoList::GetLevelIdleSequence(std::string_view lvl, FightType fightType) const
{
    return GetModeSpecTarget(fightType, LevelOrDefaults(lvl)->idleSequences, SuperCamManager::DEFAULT_IDLE_SEQUENCE);
}

std::string LevelInfoList::GetWaveTransitionOutSequence(std::string_view lvl, FightType fightType) const
{
    return GetModeSpecTarget(
        fightType, LevelOrDefaults(lvl)->WaveTransitionOutSequences, "s_battle_wave_transition_out_default");
}

std::string LevelInfoList::GetWaveTransitionInSequence(std::string_view lvl, FightType fightType) const
{
    return GetModeSpecTarget(
        fightType, LevelOrDefaults(lvl)->WaveTransitionInSequences, "s_battle_wave_transition_in_default");
}

bool LevelInfoList::HasRunIntro(std::string_view ownerID, std::string_view lvl) const
{
    const Ptr<LevelInfo> level = LevelOrDefaults(lvl);
    // Any owner other than the player is answered with the opponent's setting.
    return ownerID == Owners::Player ? level->PlayerHasRunIntro : level->OpponentHasRunIntro;
}

bool LevelInfoList::HasRunOutro(std::string_view ownerID, std::string_view lvl) const
{
    const Ptr<LevelInfo> level = LevelOrDefaults(lvl);
    return ownerID == Owners::Player ? level->PlayerHasRunOutro : level->OpponentHasRunOutro;
}

void LevelInfoList::OnSceneLoaded()
{
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (levelInfoList.empty() && audio) {
        audio->StopMusic();
        audio->StopAmbience();
    }
    // A scene without an entry starts nothing, and while the registry has levels it leaves the
    // current music playing.
    if (ActiveLevel())
        StartRoutine(KickOffMusic(engine::Scene::Active()->Name()));
}

// Takes the id by value, because the routine outlives the caller's string while it waits.
Routine LevelInfoList::KickOffMusic(std::string id)
{
    co_await Seconds(MusicDelay);

    // Looked up after the delay, so the routine works with the registry and the audio manager as
    // they are then, and ends quietly if either has nothing to offer.
    const Ptr<LevelInfo> level = FindLevel(id);
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (!level || !audio)
        co_return;
    audio->PlayMusic(level->defaultMusic, level->musicVolume);
    audio->PlayAmbience(level->defaultAmbience, level->ambienceVolume);
    audio->SetupRandomAmbience(level->defaultAmbienceFX, level->ambiencefxfrequency);
}
