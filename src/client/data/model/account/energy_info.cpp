#include "client/data/model/account/energy_info.h"

#include "base/numbers.h"
#include "client/data/model/current_player.h"
#include "client/data/tables/constant_data.h"

#include <algorithm>
#include <cmath>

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
    // A pool that is full further ahead than an empty one takes to fill (a server clock that went back) is empty.
    return std::max(base::FloorToInt(static_cast<float>(_max - left / RecoverSeconds())), 0);
}

double EnergyInfo::GetTimeForNextEnergyPoint() const
{
    if (EnergyLeft() >= _max || RecoverSeconds() == 0)
        return 0;
    // Beyond an empty pool, the first point that shows is the pool's first.
    const double left = TimeLeft();
    if (left > _max * RecoverSeconds())
        return left - (_max - 1) * RecoverSeconds();
    return std::fmod(left, RecoverSeconds());
}

}  // namespace QEL::Client::Model
