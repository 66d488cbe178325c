#pragma once

#include "engine/scene/decoration.h"
#include "engine/ui/text.h"

/// Fades a text in or out after a delay, and may then destroy its object.
class TextFader : public Component, public engine::IDecoration {
public:
    enum class Fade { IN, OUT };

    static void Describe(base::Type<TextFader>& type);

    /// Carries on from where the fade was; it never starts again.
    virtual void Activate();
    virtual void Deactivate();

    bool Active() const { return _active; }
    float LifeTimer() const { return _lifeTimer; }
    float StartTime() const { return _startTime; }

    bool PlayOnStart = false;
    Fade FadeType = Fade::IN;
    float Lifetime = 1;
    float StartDelay = 1;
    bool DestroyAtLifetimeEnd = false;
    Ref<engine::Text> Target;

protected:
    virtual void UpdateAction();

    void OnStarted() override;
    void Tick() override;

private:
    bool _active = false;
    float _lifeTimer = 0;
    float _startTime = 0;
};

DESCRIBE_ENUM(TextFader::Fade, IN, OUT);
