#pragma once

#include "engine/scene/component.h"

/// The clock of a change that runs for a set time: once, there and back, or for ever.
class ShiftBase : public Component {
public:
    static void Describe(base::Type<ShiftBase>& type);

    virtual void Init();
    /// Starts a pass.
    virtual void Activate();
    /// Ends the pass, and starts the next if one is due.
    virtual void Deactivate();
    virtual void UpdateAction();

    bool Active() const { return _active; }
    Vec3 InitialPosition() const { return _initialPosition; }
    float ScreenScale() const { return _screenScale; }
    float LifeTimer() const { return _lifeTimer; }
    float StartTime() const { return _startTime; }
    /// 1 on the way there, and -1 on the way back.
    float Norm() const { return _norm; }
    float Progress() const { return _progress; }

    bool PlayOnStart = false;
    /// The seconds of one pass.
    float Lifetime = 1;
    bool DestroyAtLifetimeEnd = false;
    /// Distances are in the units of the `ShiftRoot`'s canvas.
    bool ConvertToScreenSpace = false;
    bool Loop = false;
    bool PingPong = false;

protected:
    void OnStarted() override { Init(); }
    void Tick() override;

private:
    bool _initialized = false;
    bool _active = false;
    float _lifeTimer = 0;
    float _screenScale = 1;
    float _startTime = 0;
    Vec3 _initialPosition;
    float _norm = 1;
    int _playCount = 0;
    float _progress = 0;
};
