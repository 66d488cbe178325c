#pragma once

#include "engine/scene/singleton.h"

/// Directs a battle. It exists only while one does.
class BattleManager : public Singleton<BattleManager> {};
