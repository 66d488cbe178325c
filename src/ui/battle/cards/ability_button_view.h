#pragma once

#include "engine/input/pointer_handlers.h"
#include "ui/battle/cards/ability_base.h"

namespace UI {

/// A card in the form of a button, which dips under the finger.
class AbilityButtonView : public AbilityBase, public engine::IPressHandler, public engine::IHoverHandler {
public:
    enum class AbilityButtonStates { ACTIVE, DOWN, RELEASE };

    static void Describe(base::Type<AbilityButtonView>& type);

    void Init(Ptr<ICard> ability, CardMode cardMode) override;
    /// A tray card is too narrow for the power and its gain side by side: the gain has a line of its own under it.
    std::string GetPowerText() override { return PowerWithGain("\n"); }
    virtual void SetCurrentButtonState(AbilityButtonStates state, bool playQueued);
    bool IsButtonDown() const { return _buttonDown; }

    void OnPointerDown(const PointerEvent&) override { OnButtonPointerDown(); }
    void OnPointerUp(const PointerEvent&) override { OnButtonPointerUp(); }
    void OnPointerExit(const PointerEvent&) override { OnButtonPointerExit(); }
    void OnPointerEnter(const PointerEvent&) override { OnButtonPointerEnter(); }

protected:
    virtual void OnButtonPointerDown();
    virtual void OnButtonPointerUp();
    virtual void OnButtonPointerExit();
    virtual void OnButtonPointerEnter();

    void SetUpStaticViewElements() override;
    void SetCardStateActive() override;
    void SetCardStateInactive() override;
    void SetCardStateNew() override { SetCardStateActive(); }
    void SetCardStateUpgradeable() override { SetCardStateActive(); }

    /// Springs back, and then comes to rest.
    void Release();
    void SetGlow(const std::string& parameter, bool on) const;

    AbilityButtonStates _currentButtonState = AbilityButtonStates::ACTIVE;
    bool _buttonDown = false;
    bool _pointerIn = false;

private:
    bool IsDipped() const;
};

}  // namespace UI

using UI::AbilityButtonView;
