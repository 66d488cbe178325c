#pragma once

#include "app/modes/book_mode_config.h"
#include "app/modes/game_mode.h"

class BookModeController;

/// The open book on its table, under the loadout screen or the quests.
class BookMode : public GameMode {
public:
    using Config = BookModeConfig;

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override {}
    Routine FadeIn() override;
    Routine FadeOut() override;

private:
    bool UsesFader() const;

    Ref<BookModeController> _bookController;
};
