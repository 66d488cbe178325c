#pragma once

#include "engine/scene/component.h"
#include "ui/framework/windows/ui_layer.h"

/// A full-screen area of the game, on the root of the template "GameMode/" and its class name.
/// `GameModeManager` awaits each hook before it takes the next step.
class GameMode : public Component {
public:
    /// Loads the mode's scene and windows, behind the loading view.
    virtual Routine OnLoad() = 0;
    /// Closes what the mode opened.
    virtual Routine OnUnload() = 0;
    /// The mode is fully shown.
    virtual void OnReady() = 0;
    virtual Routine FadeIn() = 0;
    /// Also runs on a new mode, before `OnLoad`.
    virtual Routine FadeOut() = 0;

    /// The config that the switch was given, if any.
    Ptr<base::Object> Data;

protected:
    /// Empty when there is no config, or one of another mode.
    template<class Config>
    Ptr<Config> ConfigAs() const
    {
        return Data.As<Config>();
    }

    /// The usual fades: to the loading view and back from it. Each ends when its fade does.
    static Routine CoverScreen();
    static Routine UncoverScreen();
    /// Ends when the scene has taken the place of the last one.
    static Routine LoadScene(std::string sceneName);
    /// Closes every window of these layers, in this order, at once. A window cut off in its outro never reports
    /// back, so the dimmer is put right afterwards: it would otherwise stay over the next mode.
    static void CloseLayers(std::initializer_list<UILayer> layers);
};
