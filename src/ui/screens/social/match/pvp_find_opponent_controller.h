#pragma once

#include "base/event.h"
#include "client/services/pvp_service.h"
#include "ui/framework/windows/window_controller.h"

class BattleModeData;

namespace engine {
class Image;
class Text;
}

namespace UI {

/// Shows tips while the server looks for an opponent, and starts the battle. Only the player gives the search up.
class PVPFindOpponentController : public WindowController {
public:
    static void Describe(base::Type<PVPFindOpponentController>& type);
    /// The selected hero and its companions.
    static QEL::Client::Service::PVPService::Team LineUp();

    /// `onCancel` runs when the search ends without a battle.
    void Init(Delegate<> onCancel, bool training);
    void OnClickCancel();
    void NextTip() { TurnTips(1); }
    void PreviousTip() { TurnTips(-1); }

private:
    void SetupTips();
    void TurnTips(int step);
    void UpdateTip();
    void FindOpponent(bool training);
    void RequestMatch(bool training);
    void OnMatchFound(const Ptr<MatchFoundResponse>& result, const Ptr<ResponseError>& error, bool training);
    void StartPVPBattle(const Ptr<BattleModeData>& data);
    void GiveUp();

    Ref<engine::Text> _SearchOpponentText;
    Ref<engine::Text> _TipText;
    Ref<engine::Text> _LeagueText;
    Ref<engine::Image> _LeagueIcon;
    int _tipsAmount = 3;
    List<std::string> _tips;
    int _currentTip = 0;
    Delegate<> _onCancel;
};

}  // namespace UI
