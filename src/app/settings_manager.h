#pragma once

#include "client/client_listener.h"
#include "client/data/model/account/user_settings.h"
#include "client/response_error.h"

/// The player's options and finished tutorials, as the back end keeps them.
class SettingsManager : public Singleton<SettingsManager, ClientListener> {
public:
    using SettingsCompletion = Completion<Ptr<UserSettings>>;

    static constexpr auto PLAYER_PREFS_KEY_FTE_IDS = "PLAYER_PREFS_KEY_FTE_IDS";
    static constexpr auto PLAYER_PREFS_KEY_FTE_WAY = "PLAYER_PREFS_KEY_FTE_WAY";

    /// Empty until the login has fetched them. Changes reach the server in `SaveOptions`.
    Ptr<UserSettings> Settings() const { return _settings; }
    /// Also sends, without waiting on it, the finished tutorials that this device has stored and the server lacks.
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
    /// The tutorials done since the last checkpoint that pointed the way to another screen. Until the lesson there
    /// reaches the server they may be taken up again, so that a player who left on the way is led back.
    static List<std::string> GetFteWay();

protected:
    void OnCreated() override;

private:
    static std::string GetFtePrefsKey(std::string_view prefix);
    /// A checkpoint ends the way; a tutorial that ends on an anchor without one is a step along it.
    static void NoteFteWay(const std::string& id, bool hasCheckpoint, bool endsOnAnchor);
    /// Steps that the server has recorded are no longer taken up again.
    static void ForgetFteWayKnownTo(const List<std::string>& recorded);
    void UpdateFteListWithPlayerPrefs();
    /// A checkpoint that the server refused, or never answered, is sent again: the last of a line has none after it
    /// to carry it. Steps along the way wait for their checkpoint, or they would no longer be taken up again.
    void SendFteIdsTheServerLacks();
    /// Says whether any of them was new.
    bool AddCompletedFteIds(const List<std::string>& fteIds);
    /// Keeps the settings of an answer, and then passes it on.
    SettingsCompletion SettingsCallback(SettingsCompletion callback);

    Ptr<UserSettings> _settings;
    List<std::string> _completedFteIds;
};
