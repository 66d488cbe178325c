/*
 * Loads a sound's template by its name and plays it once the load calls back. It stays silent
 * outside the game proper, without an effect, an id or an asset manager.
 */
#include "fx/events/fx_play_audio_event.h"

#include "base/text.h"
#include "base/type.h"
#include "battle/flow/battle_manager.h"
#include "core/asset_manager.h"
#include "engine/assets/content.h"
#include "fx/core/fx.h"
#include "fx/core/fx_globals.h"
#include "presentation/audio/audio_event.h"
#include "presentation/audio/audio_manager.h"

void FXPlayAudioEvent::Describe(base::Type<FXPlayAudioEvent>& type)
{
    type.Base<FXEvent>()
        .Field("audioId", &FXPlayAudioEvent::audioId)
        .Field("OneShot", &FXPlayAudioEvent::OneShot)
        .Field("CheckLastPlayed", &FXPlayAudioEvent::CheckLastPlayed);
}

void FXPlayAudioEvent::StartEvent()
{
    const Ref<FXBase> effect = Effect();
    if (!effect || audioId.empty() || !FXGlobals::InGameProper() || !AssetManager::Instance())
        return;
    // The exact type counts here: a Move, or another effect derived from FXBase, repeats its sound
    // even with OneShot set.
    if (hasPlayedEvent && OneShot && effect->IsExactly<FX>())
        return;

    // Captures values instead of the event itself, so the callback does not need the event to be
    // alive still.
    const auto play = [checkTime = CheckLastPlayed, source = effect->Object()](const Ref<SceneObject>& sound) {
        if (const Ref<AudioManager> audio = AudioManager::Instance(); audio && sound)
            audio->PlayUI(sound->GetComponent<AudioEvent>(), checkTime, BattleManager::Instance() ? source : nullptr);
    };
    AssetManager::Instance()->LoadAsset(AssetId(), play, AssetStorage::TEMPORARY);
}

std::string FXPlayAudioEvent::AssetId() const
{
    const size_t mark = base::ToLower(audioId).find("_ui_");
    // The mark must not open the name: "Menu_UI_Open" has it at 4 and goes to "UI", while
    // "_ui_open" has it at 0 and goes to "General".
    const bool isInterface = mark != std::string::npos && mark > 0;
    return fmt::format(
        "Audio_Bundle/Events/{}/{}{}", isInterface ? "UI" : "General", audioId, engine::Content::TemplateExtension);
}
