/*
 * Keeps a growing list of finished tutorial ids in step between the device's preferences and the
 * server, beside the settings from the last good answer. Answers to fetches and batch updates pass
 * through `SettingsCallback`, which stores them and merges their ids before the caller's callback
 * runs. Completions are written to the preferences first and sent afterwards, so one that the
 * server missed is found again by a later `GetSettings`. A second stored list, the way, holds ids
 * back from that resending.
 */
#include "app/settings_manager.h"

#include "base/keep.h"
#include "client/client_manager.h"
#include "client/data/model/account/user.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "client/data/tables/progress/fte_data.h"
#include "client/services/user_settings_service.h"
#include "platform/storage/preferences.h"
#include "presentation/audio/audio_manager.h"

namespace {

// Needs an existing `ClientManager`; of the functions here, `GetFtePrefsKey` is the one that copes
// without it.
auto Service()
{
    return ClientManager::Instance()->UserSettingsService();
}

}  // namespace

void SettingsManager::OnCreated()
{
    ClientListener::OnCreated();
    UpdateFteListWithPlayerPrefs();
}

void SettingsManager::GetSettings(SettingsCompletion callback)
{
    // `SettingsCallback` wraps the inner callback, so `_settings` already holds the new answer,
    // with its ids merged, when the comparison with the server runs. On an error the comparison is
    // skipped and the caller still gets the answer.
    Service()->GetSettings(
        SettingsCallback(Keep(this, [this, callback](Ptr<ResponseError> error, Ptr<UserSettings> settings) {
            if (!error && settings)
                SendFteIdsTheServerLacks();
            if (callback)
                callback(error, settings);
        })));
}

// Relies on `_settings` being set. With completed ids A, B and C, a way of B and a server that
// holds A, `done` becomes A and C; C is missing there, so both are sent. Had the server held A and
// C, nothing would be sent.
void SettingsManager::SendFteIdsTheServerLacks()
{
    UpdateFteListWithPlayerPrefs();
    const List<std::string> way = GetFteWay();
    const List<std::string> recorded = _settings->FTE.value_or(List<std::string>());
    List<std::string> done;
    bool serverLacksAny = false;
    for (const std::string& id : _completedFteIds) {
        if (way.Contains(id))
            continue;
        done.Add(id);
        serverLacksAny = serverLacksAny || !recorded.Contains(id);
    }
    if (serverLacksAny)
        Service()->BatchUpdateFTEInBackground(done, SettingsCallback({}));
}

SettingsManager::SettingsCompletion SettingsManager::SettingsCallback(SettingsCompletion callback)
{
    return Keep(this, [this, callback](Ptr<ResponseError> error, Ptr<UserSettings> settings) {
        if (!error && settings) {
            _settings = settings;
            // `ApplyVolumes` dereferences the options without a check, so they must exist in any
            // settings kept here.
            if (!_settings->Options)
                _settings->Options = New<QEL::Client::Model::Options>();
            if (settings->FTE) {
                // Merged in memory only; the preferences are next written when
                // `SetCompletedFteIds` meets a new id.
                AddCompletedFteIds(*settings->FTE);
                ForgetFteWayKnownTo(*settings->FTE);
            }
        }
        if (callback)
            callback(error, settings);
    });
}

void SettingsManager::SaveOptions()
{
    Service()->SaveOptions(_settings);
}

void SettingsManager::CompleteRateMyApp()
{
    Service()->CompleteRateMyApp(_settings);
}

void SettingsManager::ApplyVolumes() const
{
    const auto audio = AudioManager::Instance();
    // Before the first good answer there are no settings, and the audio manager keeps the volumes
    // it has.
    if (!audio || !_settings)
        return;
    const auto& options = *_settings->Options;
    audio->SetVolume(AudioManager::MUSIC, options.musicVol);
    audio->SetVolume(AudioManager::AMBIENCE, options.ambienceVol);
    audio->SetVolume(AudioManager::SFX, options.sfxVol);
    // Interface sounds have no volume of their own and follow the effects.
    audio->SetVolume(AudioManager::UI, options.sfxVol);
}

// Walks the steps up to and including the first checkpoint. If the steps skip X, then Y with a
// checkpoint, then Z, the finished ids are `id`, X and Y, and Z is left out. Both flags describe
// the last step visited. An unknown id with no steps stores nothing, and the callback gets two
// nulls.
void SettingsManager::CompleteFTECheckpoint(const std::string& id, SettingsCompletion callback)
{
    List<std::string> finished;
    bool hasCheckpoint = false;
    bool endsOnAnchor = false;
    for (const Ptr<FTEData>& step : Tables()->FTE->GetFTESequence(id)) {
        if (finished.IsEmpty())
            finished.Add(id);
        finished.AddRange(step->SkipIds);
        hasCheckpoint = step->Checkpoint;
        endsOnAnchor = !step->ComponentIDs.IsEmpty();
        if (hasCheckpoint)
            break;
    }

    // Stored on the device before anything is sent, so the completion outlasts a failed request.
    SetCompletedFteIds(finished);
    // A checkpoint clears the way here, and the batch that follows carries the ids that were on
    // it, as they are in the completed list too.
    NoteFteWay(id, hasCheckpoint, endsOnAnchor);
    if (hasCheckpoint)
        BatchUpdateFTE(std::move(callback));
    else if (callback)
        callback(nullptr, nullptr);
}

void SettingsManager::BatchUpdateFTE(SettingsCompletion callback)
{
    Service()->BatchUpdateFTE(_completedFteIds, SettingsCallback(std::move(callback)));
}

// Adds to the list and never removes from it. The preferences are written only when an id was new,
// which keeps repeated reads from saving each time.
void SettingsManager::SetCompletedFteIds(const List<std::string>& fteIds)
{
    if (!AddCompletedFteIds(fteIds))
        return;
    base::Json stored = base::Json::Object();
    // The ids are the keys of a JSON object; the zeros carry nothing and are ignored on reading.
    for (const std::string& id : _completedFteIds)
        stored.Set(id, 0);
    platform::Preferences::SetString(GetFtePrefsKey(PLAYER_PREFS_KEY_FTE_IDS), stored.Write());
    platform::Preferences::Save();
}

bool SettingsManager::AddCompletedFteIds(const List<std::string>& fteIds)
{
    // Comparing the count before and after makes duplicates in the input harmless: they are added
    // once.
    const int known = _completedFteIds.Count();
    for (const std::string& id : fteIds) {
        if (!_completedFteIds.Contains(id))
            _completedFteIds.Add(id);
    }
    return _completedFteIds.Count() > known;
}

List<std::string> SettingsManager::GetCompletedFteIds()
{
    UpdateFteListWithPlayerPrefs();
    return _completedFteIds;
}

// Keeps the lists of several accounts on one device apart: user 42 gets the prefix followed by
// "_42". Without a client or user the key ends in the underscore.
std::string SettingsManager::GetFtePrefsKey(std::string_view prefix)
{
    const auto client = ClientManager::Instance();
    return fmt::format("{}_{}", prefix, client && client->User() ? client->User()->Id : "");
}

List<std::string> SettingsManager::GetFteWay()
{
    List<std::string> way;
    const auto stored
        = base::Json::TryParse(platform::Preferences::GetString(GetFtePrefsKey(PLAYER_PREFS_KEY_FTE_WAY)));
    // A missing or malformed value counts as an empty way.
    if (!stored || !stored->IsArray())
        return way;
    for (const base::Json& id : stored->Items()) {
        if (id.IsString())
            way.Add(id.AsString());
    }
    return way;
}

void SettingsManager::NoteFteWay(const std::string& id, bool hasCheckpoint, bool endsOnAnchor)
{
    List<std::string> way = GetFteWay();
    // Leaves early when the stored way would not change: a checkpoint with no way to clear, or a
    // tutorial that does not end on an anchor or is already listed.
    if (hasCheckpoint ? way.IsEmpty() : !endsOnAnchor || way.Contains(id))
        return;
    if (hasCheckpoint)
        way.Clear();
    else
        way.Add(id);
    platform::Preferences::SetString(GetFtePrefsKey(PLAYER_PREFS_KEY_FTE_WAY), base::Json::ArrayOf(way).Write());
    platform::Preferences::Save();
}

void SettingsManager::ForgetFteWayKnownTo(const List<std::string>& recorded)
{
    // The server learns of a step along the way only with a later checkpoint, so one it holds lies behind the player,
    // perhaps on another device.
    List<std::string> way = GetFteWay();
    // Keeps the order of what remains. A way of A and B with A recorded leaves B; if nothing was
    // recorded, the counts match and nothing is written.
    List<std::string> ahead;
    for (const std::string& id : way) {
        if (!recorded.Contains(id))
            ahead.Add(id);
    }
    if (ahead.Count() == way.Count())
        return;
    platform::Preferences::SetString(GetFtePrefsKey(PLAYER_PREFS_KEY_FTE_WAY), base::Json::ArrayOf(ahead).Write());
    platform::Preferences::Save();
}

void SettingsManager::UpdateFteListWithPlayerPrefs()
{
    const auto stored
        = base::Json::TryParse(platform::Preferences::GetString(GetFtePrefsKey(PLAYER_PREFS_KEY_FTE_IDS)));
    if (!stored || !stored->IsObject())
        return;
    List<std::string> ids;
    for (const auto& [id, unused] : stored->Members())
        ids.Add(id);
    SetCompletedFteIds(ids);
}
