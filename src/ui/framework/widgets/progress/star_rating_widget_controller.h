#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace UI {

/// A row of stars that light up. A rating only lights stars; those beyond it stay as they are.
class StarRatingWidgetController : public Component {
public:
    static void Describe(base::Type<StarRatingWidgetController>& type);

    /// One star after the other, each with its chime.
    void SetStarRating(int count, std::function<void()> onComplete = {});
    /// Also shows those stars if they were hidden.
    void SetStarRatingImmediate(int count);
    void ToggleStars(bool on);

    List<Ref<engine::Animator>> StarAnimators;

private:
    static constexpr int Unrated = -1;

    void OnEnabled() override;
    void OnStarted() override;

    bool Remember(int count);
    Routine SetStarsRoutine(int count, std::function<void()> onComplete);

    int _startCount = Unrated;
    float _starDelay = 0.4f;
};

}  // namespace UI

using UI::StarRatingWidgetController;
