#pragma once

#include "app/modes/game_mode.h"

/// The first mode of every run, and the one that a fatal error leads back to. Its window does the logging in.
class TitleScreenMode : public GameMode {
public:
    static void Describe(base::Type<TitleScreenMode>& type);

    Routine OnLoad() override;
    Routine OnUnload() override;
    void OnReady() override;
    Routine FadeIn() override { return UncoverScreen(); }
    Routine FadeOut() override { return CoverScreen(); }

    /// Refreshes the window, or loads the mode anew if something has closed it.
    void Refresh();

private:
    Ref<SceneObject> titleScreen;
};
