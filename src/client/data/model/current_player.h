#pragma once

#include "base/ptr.h"

namespace QEL::Client::Model {

class UserStat;

/// What the rules of the player's records need to know of the session.
namespace CurrentPlayer {

/// None before the first login.
Ptr<UserStat> Stat();
int Level();
/// In UTC seconds.
double ServerTime();

}  // namespace CurrentPlayer

}  // namespace QEL::Client::Model

namespace CurrentPlayer = QEL::Client::Model::CurrentPlayer;
