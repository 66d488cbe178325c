#pragma once

#include <string>

namespace UI {

/// Decides when the player is asked to rate the game: at the first quiet moment after a good one.
class RateMyAppUtil {
public:
    /// The user's id follows it directly.
    static constexpr auto RMA_USER_PREFS_TIMER_KEY = "RMA_USER_PREFS_TIMER_KEY";

    /// Something good has happened.
    static void Flag();
    static bool IsFlagged();
    /// A quiet moment. It uses up the flag, unless the feature is off.
    static void Trigger();

    static bool Enabled();
    static bool IsRMAComplete();
    static bool CanStartRMASequence();
    /// When the player may be asked again, on the server's clock.
    static double GetExpireTime(const std::string& userId);
    /// In seconds.
    static double GetRMACooldownValue();

    static std::string GetRateLinkAndroid();
    static std::string GetFeedbackLinkAndroid();
    static std::string GetRateLinkIOS();
    static std::string GetFeedbackLinkIOS();

private:
    static void StartRateMyApp();
    static void UpdateRMAProgress(bool isComplete);
    static void GoToRateApp();
    static void GoToGiveFeedback();
};

}  // namespace UI

using UI::RateMyAppUtil;
