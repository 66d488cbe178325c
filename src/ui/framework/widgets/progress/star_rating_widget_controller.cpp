/*
 * Lights the first `count` animators of a row of stars, either one by one with sounds or all at
 * once. Both ways pass through `Remember`, which stores the rating or refuses one that is larger
 * than the row. The stored rating is shown again on each enable, and `OnStarted` sends the off
 * trigger to the stars beyond it.
 */
#include "ui/framework/widgets/progress/star_rating_widget_controller.h"

#include "base/log.h"
#include "base/type.h"
#include "client/data/constants/ui_constants.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "presentation/audio/audio_manager.h"

namespace UI {

namespace CM = ConstantsManager::CM;

void StarRatingWidgetController::Describe(base::Type<StarRatingWidgetController>& type)
{
    type.Base<Component>().Field("StarAnimators", &StarRatingWidgetController::StarAnimators);
}

void StarRatingWidgetController::OnEnabled()
{
    // Uses the immediate way, so a rating that was first shown star by star comes back without
    // pauses or sounds.
    if (_startCount != Unrated)
        SetStarRatingImmediate(_startCount);
}

void StarRatingWidgetController::OnStarted()
{
    // The stars of a rating that came before the first frame are lighting up already.
    for (int i = std::max(_startCount, 0); i < StarAnimators.Count(); ++i)
        StarAnimators[i]->SetTrigger(CM::TRIGGER_STAR_RATING_OFF);
}

bool StarRatingWidgetController::Remember(int count)
{
    // A count equal to the number of stars is allowed. A refused one leaves the former rating
    // stored.
    if (count > StarAnimators.Count()) {
        base::LogError("Trying to set more stars than is available!");
        return false;
    }
    _startCount = count;
    return true;
}

void StarRatingWidgetController::SetStarRating(int count, std::function<void()> onComplete)
{
    // If the count is refused, `onComplete` is never called.
    if (Remember(count))
        StartRoutine(SetStarsRoutine(count, std::move(onComplete)));
}

void StarRatingWidgetController::SetStarRatingImmediate(int count)
{
    if (!Remember(count))
        return;
    for (int i = 0; i < count; ++i) {
        // Brings back a star that `ToggleStars` has hidden; `SetStarsRoutine` does not do this.
        StarAnimators[i]->Object()->SetActive(true);
        StarAnimators[i]->SetTrigger(CM::TRIGGER_STAR_RATING_ON);
    }
}

Routine StarRatingWidgetController::SetStarsRoutine(int count, std::function<void()> onComplete)
{
    for (int i = 0; i < count; ++i) {
        StarAnimators[i]->SetTrigger(CM::TRIGGER_STAR_RATING_ON);
        // Sound names count from 1: the star at index 0 plays "ui_fx_star_1".
        AudioManager::PlaySound("ui_fx_star_" + std::to_string(i + 1));
        // The pause also follows the last star, so the callback comes one delay after it. With a
        // count of 0 the callback runs without any pause.
        co_await Seconds(_starDelay);
    }
    if (onComplete)
        onComplete();
}

void StarRatingWidgetController::ToggleStars(bool on)
{
    for (const Ref<engine::Animator>& star : StarAnimators)
        star->Object()->SetActive(on);
}

}  // namespace UI
