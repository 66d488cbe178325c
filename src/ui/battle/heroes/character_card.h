#pragma once

#include "client/data/model/heroes/character.h"
#include "client/data/tables/battle/character_data.h"
#include "client/data/tables/battle/evolution_data.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}

namespace UI {

class AbilityRarityGem;

/// The card of a hero or an enemy. Its template may leave out any part.
class CharacterCard : public Component {
public:
    static void Describe(base::Type<CharacterCard>& type);
    /// The picture for a card. One who has none borrows a relative's, or else a stand-in.
    static Ptr<engine::Sprite> GetCharacterIcon(const CharacterData& charactedData);

    void Init(const Ptr<Character>& character);
    /// A card ignores taps until this allows them.
    void SetInteractable(bool interactable) { _allowInput = interactable; }
    void OnClick();
    /// Has a light sweep over the frame.
    void SetShimmer();
    /// One pip for each evolution, lit up to that one.
    void FillEvoGroup(const EvolutionData& data);

private:
    void ShowPictures(const CharacterData& data);
    void ShowTexts(const CharacterData& data);

    Ref<engine::Image> _AffinityIcon;
    Ref<engine::Image> _CharacterIcon;
    Ref<engine::Text> _LevelText;
    Ref<AbilityRarityGem> _RarityGem;
    Ref<engine::Text> _NameText;
    Ref<engine::Text> _DescriptionText;
    Ref<engine::Text> _MightText;
    Ref<SceneObject> _EvoGroup;
    Ref<engine::Image> _FrameImage;
    bool _allowInput = false;
    Ptr<Character> _character;
};

}  // namespace UI

using UI::CharacterCard;
