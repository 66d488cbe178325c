/*
 * Hides the pages with one animator trigger, lets the caller change them, and shows them again
 * with another.
 */
#include "ui/screens/heroes/spellbook/book_layout_base_controller.h"

#include "base/keep.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "core/animator_extension.h"
#include "engine/animation/animator.h"

namespace CM = ConstantsManager::CM;

void BookLayoutBaseController::Describe(base::Type<BookLayoutBaseController>& type)
{
    type.Base<Component>().Field("LayoutAnim", &BookLayoutBaseController::LayoutAnim);
}

void BookLayoutBaseController::ChangePage(Action onFadeOut)
{
    // The Action parameter selects the other overload; without it this would call itself. An empty
    // callback still leads to the fade-in.
    ChangePage([onFadeOut = std::move(onFadeOut)](Action fadeIn) {
        if (onFadeOut)
            onFadeOut();
        fadeIn();
    });
}

void BookLayoutBaseController::ChangePage(std::function<void(Action)> onFadeOut)
{
    // The callback may keep this action and run it later.
    const Action fadeIn = WhileAlive(this, [this] { LayoutAnim->SetTrigger(CM::TRIGGER_FADE_IN); });
    StartRoutine(AnimatorExtension::TriggerWithCallback(LayoutAnim, CM::TRIGGER_FADE_OUT, [onFadeOut, fadeIn] {
        if (onFadeOut)
            onFadeOut(fadeIn);
    }));
}
