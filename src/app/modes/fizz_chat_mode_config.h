#pragma once

#include "app/modes/base_mode_config.h"

/// Where the chat rooms were entered from; also known as `FizzChatMode::Config`.
struct FizzChatModeConfig : BaseModeConfig {};
