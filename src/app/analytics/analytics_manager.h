#pragma once

#include "app/analytics/report_info.h"
#include "base/event.h"
#include "base/json.h"
#include "engine/scene/singleton.h"

namespace QEL::Client::Model {
class Product;
}

/// The one place where the game reports what players do. Every report is safe to make without a manager.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    using RankInfo = ::RankInfo;
    using BattleStatsInfo = ::BattleStatsInfo;
    using BattleInteractionInfo = ::BattleInteractionInfo;
    using EconomyInfo = ::EconomyInfo;
    using InventoryInfo = ::InventoryInfo;
    using SocialGroupInfo = ::SocialGroupInfo;
    using BattleStartInfo = ::BattleStartInfo;
    using BattleResultInfo = ::BattleResultInfo;

    static constexpr auto EVENT_NAME_REVENUE = "purchase_f";

    static void SetupUserId();
    /// Names the battle that has just been initialised, for the reports about it.
    static void SetupUserBattleId();

    // These reach an outside service whenever they are called.

    static void ReportAdRequested();
    static void ReportAdImpressionSeen();
    static void ReportAdOnScreen();
    static void ReportAdClicked();
    static void ReportAdClosed();
    static void ReportAdRewardGrant();
    static void ReportInAppViewOpen();
    static void ReportInAppViewClose();
    /// Before the login, and in play without a server, only the hosted chat hears of it.
    static void ReportRevenueEvent(const Ptr<QEL::Client::Model::Product>& product, const std::string& receipt);

    // These are gated: they do nothing before the login or without a server. Past the gate they are only `Assembled`.

    static void ReportActivityEvent(const std::string& action, const std::string& target);
    static void ReportFunnelEvent(const std::string& id, const std::string& step, bool skipped = false);
    static void ReportProgressionEvent(const std::string& id, int major_balance, int minor_balance,
        int major_advancement, int minor_advancement, const std::string& tgt);
    static void ReportRankEvent(const RankInfo& info);
    static void ReportBattleStatsEvent(const BattleStatsInfo& info);
    static void ReportBattleInteractionEvent(const BattleInteractionInfo& info);
    static void ReportEconomyEvent(const EconomyInfo& info);
    static void ReportInventoryEvent(const InventoryInfo& info);
    static void ReportSocialEvent(const SocialGroupInfo& info);
    static void ReportBattleStartEvent(const BattleStartInfo& info);
    static void ReportBattleResultsEvent(const BattleResultInfo& info);
    static void ReportUserEvent(const std::string& userName);
    static void ReportChatEvent(const std::string& chatChannel, const std::string& guildId, int messageLength);
    static void ReportGuildEvent() {}

    /// The name and the fields of each gated report. No service listens to it at present.
    Event<const std::string&, const base::Json&> Assembled;

private:
    using Fields = std::initializer_list<std::pair<std::string_view, base::Json>>;

    static bool IsGateOpen();
    /// The player's id, followed by the fields.
    static base::Json OfPlayer(Fields fields);
    /// The same with the battle's id between them.
    static base::Json OfBattle(Fields fields);
    static void AssembleWithCommonFields(const std::string& name, base::Json report);

    std::string userId;
    std::string battleId;
};
