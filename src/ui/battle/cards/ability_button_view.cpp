/*
 * Runs the dip and spring of a card button as a small state machine. The pointer methods keep two
 * flags, pressed and finger inside, and ask for a state; SetCurrentButtonState turns a change of
 * state into a clip on the button's animator. DOWN holds the dip, while RELEASE is only passed
 * through on the way to ACTIVE.
 */
#include "ui/battle/cards/ability_button_view.h"

#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/card_art.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_card.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;

const char* ClipOf(AbilityButtonView::AbilityButtonStates state)
{
    using enum AbilityButtonView::AbilityButtonStates;
    if (state == DOWN)
        return CM::CLIP_ABILITY_BUTTON_DOWN;
    return state == RELEASE ? CM::CLIP_ABILITY_BUTTON_RELEASE : CM::CLIP_ABILITY_BUTTON_ACTIVE;
}

}  // namespace

void AbilityButtonView::Describe(base::Type<AbilityButtonView>& type)
{
    type.Base<AbilityBase>();
}

void AbilityButtonView::Init(Ptr<ICard> ability, CardMode cardMode)
{
    // The widget may still be dipped from the card it showed before. Then it springs back instead
    // of jumping to rest.
    AbilityBase::Init(std::move(ability), cardMode);
    if (IsDipped())
        Release();
    else
        SetCurrentButtonState(AbilityButtonStates::ACTIVE, false);
}

void AbilityButtonView::SetUpStaticViewElements()
{
    AbilityBase::SetUpStaticViewElements();
    const UICard& face = *_uiCardView;
    if (face.ButtonFrame)
        face.ButtonFrame->SetSprite(UIManager::LoadSprite(_iCardData->ButtonFramePath()));
    // The icon changes only if both the sprite and its image exist; otherwise the image keeps what
    // it shows.
    if (const Ptr<engine::Sprite> icon = UIManager::LoadSprite(_iCardData->PowerIconPath()); icon && face.PowerIcon)
        face.PowerIcon->SetSprite(icon);
    if (face.LevelText)
        face.LevelText->SetText(CardArt::LevelCaption(_iCardData->Level()));
    face.RarityGem->ToggleGlow(false);
}

void AbilityButtonView::SetCardStateActive()
{
    PlayStateClip(CM::CLIP_ABILITY_BTN_STATUS_ENABLED);
}

void AbilityButtonView::SetCardStateInactive()
{
    PlayStateClip(CM::CLIP_ABILITY_BTN_STATUS_DISABLED);
}

void AbilityButtonView::SetGlow(const std::string& parameter, bool on) const
{
    if (_uiCardView->GlowAnimator)
        AnimatorExtension::SetBoolIgnore(_uiCardView->GlowAnimator, parameter, on);
}

bool AbilityButtonView::IsDipped() const
{
    return _uiCardView->ButtonAnimator->IsPlaying(CM::CLIP_ABILITY_BUTTON_DOWN);
}

void AbilityButtonView::SetCurrentButtonState(AbilityButtonStates state, bool playQueued)
{
    // The new state is stored even when there is no view to animate. Asking for the current state
    // again plays nothing, so a clip is not restarted.
    if (std::exchange(_currentButtonState, state) == state || !_uiCardView)
        return;
    // There is nothing to spring back from unless the down clip is playing. The state has changed
    // all the same, so the ACTIVE that follows in Release counts as a change.
    if (state == AbilityButtonStates::RELEASE && !IsDipped())
        return;
    if (playQueued)
        _uiCardView->ButtonAnimator->PlayQueued(ClipOf(state));
    else
        _uiCardView->ButtonAnimator->Play(ClipOf(state));
}

void AbilityButtonView::Release()
{
    SetCurrentButtonState(AbilityButtonStates::RELEASE, false);
    // Queued, so that the resting clip does not cut off the spring that was just started.
    SetCurrentButtonState(AbilityButtonStates::ACTIVE, true);
}

void AbilityButtonView::OnButtonPointerDown()
{
    if (!_allowInput)
        return;
    _buttonDown = true;
    SetCurrentButtonState(AbilityButtonStates::DOWN, false);
}

void AbilityButtonView::OnButtonPointerUp()
{
    if (!_allowInput || !_buttonDown)
        return;
    _buttonDown = false;
    Release();
}

void AbilityButtonView::OnButtonPointerExit()
{
    // _buttonDown is left alone: a finger that slides off and returns while pressed dips the
    // button again on entering. A second exit in a row does nothing.
    if (std::exchange(_pointerIn, false))
        Release();
}

void AbilityButtonView::OnButtonPointerEnter()
{
    _pointerIn = true;
    if (_buttonDown)
        SetCurrentButtonState(AbilityButtonStates::DOWN, false);
}

}  // namespace UI
