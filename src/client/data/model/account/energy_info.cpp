#include "client/data/model/account/energy_info.h"

#include "base/numbers.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"

namespace QEL::Client::Model {

EnergyInfo::EnergyInfo(double recover, int max, int extra)
    : _recover(recover)
    , _max(max)
    , _extra(extra)
{
}

double EnergyInfo::TimeLeft() const
{
    return _recover - CurrentPlayer::ServerTime();
}

double EnergyInfo::RecoverSeconds() const
{
    return Tables()->Constants->GetEnergyRecoverMinutes() * 60;
}

int EnergyInfo::FreeEnergyAvailable() const
{
    const double left = TimeLeft();
    if (left <= 0 || RecoverSeconds() == 0)
        return _max;
    return base::FloorToInt(static_cast<float>(_max - left / RecoverSeconds()));
}

double EnergyInfo::GetTimeForNextEnergyPoint() const
{
    if (EnergyLeft() >= _max || RecoverSeconds() == 0)
        return 0;
    return std::fmod(TimeLeft(), RecoverSeconds());
}

}  // namespace QEL::Client::Model
