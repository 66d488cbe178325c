#pragma once

#include "client/data/model/heroes/i_card.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Text;
}

namespace UI {

class AbilityBase;
class AbilityProgressBarController;
class AbilityRarityGem;
class FXUIController;

/// The parts of a card's face, which a card widget fills. A face has only those that its form shows.
class UICard : public Component {
public:
    static void Describe(base::Type<UICard>& type);

    /// A new face in the form that suits the widget's own class; none for any other class, even a derived one.
    static Ref<SceneObject> GetCardPrefab(ICardType cardType, const Ref<AbilityBase>& abilityBase);

    Ref<engine::Image> AbilityImage;
    Ref<AbilityRarityGem> RarityGem;
    Ref<SceneObject> ManaObj;
    Ref<engine::Text> ManaText;
    Ref<SceneObject> AffinityObj;
    Ref<engine::Image> AffinityImage;
    Ref<engine::Text> PowerText;
    Ref<engine::ClipPlayer> PowerTextAnimation;
    Ref<engine::Image> GlowImage;
    Ref<engine::ClipPlayer> StateAnimator;
    Ref<SceneObject> NewLabelObj;
    Ref<SceneObject> StatusIconPrefab;
    Ref<engine::Text> CardNameText;
    Ref<engine::Text> LevelText;
    Ref<engine::Image> CardBackground;
    Ref<engine::Image> CardRing;
    Ref<engine::Text> NotFoundTxt;
    Ref<SceneObject> InventoryCountObj;
    Ref<engine::Text> InventoryCountTxt;
    Ref<SceneObject> HideProgressBarObj;
    Ref<AbilityProgressBarController> AbilityProgressBar;
    Ref<SceneObject> EquippedContainer;
    Ref<engine::ClipPlayer> ButtonAnimator;
    Ref<engine::Image> ButtonFrame;
    Ref<engine::Animator> GlowAnimator;
    Ref<engine::Image> PowerIcon;
    Ref<engine::ClipPlayer> ReplaceGlow;
    Ref<FXUIController> EquipFX;
    Ref<SceneObject> InStoreBanner;
    ICardType CurrentCardType = ICardType::ABILITY;
};

}  // namespace UI

using UI::UICard;
