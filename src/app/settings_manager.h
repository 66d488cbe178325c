#pragma once

#include "client/client_listener.h"
#include "client/data/model/account/user_settings.h"
#include "client/response_error.h"

/// The player's options and finished tutorials, as the back end keeps them.
class SettingsManager : public Singleton<SettingsManager, ClientListener> {
public:
    using SettingsCompletion = Completion<Ptr<UserSettings>>;

    static constexpr auto PLAYER_PREFS_KEY_FTE_IDS = "PLAYER_PREFS_KEY_FTE_IDS";

    /// Empty until the login has fetched them. Changes reach the server in `SaveOptions`.
    Ptr<UserSettings> Settings() const { return _settings; }
    void GetSettings(SettingsCompletion callback);
    void SaveOptions();
    void CompleteRateMyApp();
    /// Gives the audio manager the volumes of the settings.
    void ApplyVolumes() const;

    /// Notes the tutorial as done, with those that it lets the player skip. The server hears of it only if the
    /// tutorial has a checkpoint; otherwise the callback gets neither an error nor settings.
    void CompleteFTECheckpoint(const std::string& id, SettingsCompletion callback);
    /// Sends every finished id to the server.
    void BatchUpdateFTE(SettingsCompletion callback);
    void SetCompletedFteIds(const List<std::string>& fteIds);
    /// In the order in which this device learnt of them.
    List<std::string> GetCompletedFteIds();

protected:
    void OnCreated() override;

private:
    static std::string GetFtePrefsKey(std::string_view prefix);
    void UpdateFteListWithPlayerPrefs();
    /// Says whether any of them was new.
    bool AddCompletedFteIds(const List<std::string>& fteIds);
    /// Keeps the settings of an answer, and then passes it on.
    SettingsCompletion SettingsCallback(SettingsCompletion callback);

    Ptr<UserSettings> _settings;
    List<std::string> _completedFteIds;
};
