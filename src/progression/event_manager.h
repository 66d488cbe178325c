#pragma once

#include "engine/scene/singleton.h"

/// The timed events, and the road to their battles and their ranking.
class EventManager : public Singleton<EventManager> {};
