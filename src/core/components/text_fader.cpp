/*
 * Runs a timer while active and derives the text's alpha from it. The end of the fade deactivates
 * the component, which may destroy the object.
 */
#include "core/components/text_fader.h"

#include "base/type.h"

void TextFader::Describe(base::Type<TextFader>& type)
{
    type.Base<Component>()
        .Field("PlayOnStart", &TextFader::PlayOnStart)
        .Field("FadeType", &TextFader::FadeType)
        .Field("Lifetime", &TextFader::Lifetime)
        .Field("StartDelay", &TextFader::StartDelay)
        .Field("DestroyAtLifetimeEnd", &TextFader::DestroyAtLifetimeEnd)
        .OptionalField("Target", &TextFader::Target)
        .Method("Activate", &TextFader::Activate);
}

void TextFader::OnStarted()
{
    if (PlayOnStart)
        Activate();
}

void TextFader::Tick()
{
    if (_active)
        UpdateAction();
}

void TextFader::Activate()
{
    _active = true;
    _startTime = engine::Time::Now();
}

void TextFader::Deactivate()
{
    _active = false;
    if (DestroyAtLifetimeEnd)
        Destroy(Object());
}

void TextFader::UpdateAction()
{
    _lifeTimer += engine::Time::Delta();
    // Negative during the delay. With a delay and a lifetime of 1, a timer of 1.5 gives a progress
    // of 0.5.
    const float fading = _lifeTimer - StartDelay;
    if (Target) {
        // Outside 0 to 1 during the delay, which drawing takes for the nearer end.
        const float progress = fading / Lifetime;
        Target->SetColor(Target->GetColor().WithAlpha(FadeType == Fade::IN ? progress : 1 - progress));
    }
    // Tested after the colour is set, so the last tick has already drawn the text at its final
    // alpha.
    if (fading > Lifetime)
        Deactivate();
}
