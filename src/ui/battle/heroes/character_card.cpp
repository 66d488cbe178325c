/*
 * Fills a card from one `Character`: `Init` stores it, then sets pictures, texts and evolution
 * pips from its data rows. Parts that the template leaves out stay null, so each is tested before
 * it is set. The stored character also feeds `OnClick`, which opens the info popup once input is
 * allowed. `GetCharacterIcon` is static and needs no card, so other widgets can use the same chain
 * of fallbacks.
 */
#include "ui/battle/heroes/character_card.h"

#include "base/format.h"
#include "base/keep.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/rules/might.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/template_paths.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/tables/constant_data.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/heroes/hero_looks.h"
#include "ui/battle/heroes/i_character_info_popup.h"
#include "ui/framework/assets/ui_manager.h"

namespace UI {

namespace CM = ConstantsManager::CM;

namespace {

Ptr<engine::Sprite> FigureIcon(std::string_view name)
{
    return UIManager::LoadSprite(Format("UI/CommonIcons/Characters/icon_{0}", name));
}

/// "comp_burr2" is a kind of "burr".
std::string KindOf(std::string id)
{
    constexpr std::string_view CompanionPrefix = "comp_";
    if (id.find(CompanionPrefix) != std::string::npos)
        id.erase(0, CompanionPrefix.size());
    // Drops one trailing digit, so "burr2" becomes "burr". The test for empty must come first, as
    // `back()` on an empty string is undefined.
    if (!id.empty() && id.back() >= '0' && id.back() <= '9')
        id.pop_back();
    return id;
}

}  // namespace

void CharacterCard::Describe(base::Type<CharacterCard>& type)
{
    type.Base<Component>()
        .OptionalField("AffinityIcon", &CharacterCard::_AffinityIcon)
        .OptionalField("CharacterIcon", &CharacterCard::_CharacterIcon)
        .OptionalField("LevelText", &CharacterCard::_LevelText)
        .OptionalField("RarityGem", &CharacterCard::_RarityGem)
        .OptionalField("NameText", &CharacterCard::_NameText)
        .OptionalField("DescriptionText", &CharacterCard::_DescriptionText)
        .OptionalField("MightText", &CharacterCard::_MightText)
        .OptionalField("EvoGroup", &CharacterCard::_EvoGroup)
        .OptionalField("FrameImage", &CharacterCard::_FrameImage)
        .Method("OnClick", &CharacterCard::OnClick);
}

// A hero is looked up by `ID` alone. Anyone else is tried by model and then by kind. Whichever way
// fails, the toxic spider's icon is the last resort, so a hero without a picture goes straight to
// it.
Ptr<engine::Sprite> CharacterCard::GetCharacterIcon(const CharacterData& charactedData)
{
    Ptr<engine::Sprite> icon;
    if (CharacterData::IsHeroCharacter(charactedData.ClassType)) {
        icon = UIManager::LoadSprite(Format("UI/CommonIcons/HeroCards/icon_herocard_{0}", charactedData.ID));
    } else {
        // A `ModelID` of "chr_burr" asks for "icon_burr".
        icon = FigureIcon(base::Replace(charactedData.ModelID, "chr_", ""));
        if (!icon)
            icon = FigureIcon(KindOf(charactedData.ID));
    }
    return icon ? icon : UIManager::LoadSprite("UI/CommonIcons/Characters/icon_spider_toxic");
}

// A null character leaves the card as it was. Otherwise its `GetCharacterData()` must give a row,
// since both helpers take it by reference.
void CharacterCard::Init(const Ptr<Character>& character)
{
    if (!character)
        return;
    // Set before the helpers run, because `ShowTexts` reads the level and might from `_character`
    // and not from the row.
    _character = character;
    const Ptr<CharacterData> data = character->GetCharacterData();
    ShowPictures(*data);
    ShowTexts(*data);

    if (!_EvoGroup)
        return;
    const Ptr<EvolutionData> evolution = character->GetEvolutionData();
    // Switched both ways, so a card that is filled again hides the pips of an earlier character
    // when the new one has no evolution.
    _EvoGroup->SetActive(evolution != nullptr);
    if (evolution)
        FillEvoGroup(*evolution);
}

void CharacterCard::ShowPictures(const CharacterData& data)
{
    if (_AffinityIcon)
        _AffinityIcon->SetSprite(HeroLooks::AffinityIcon(data));
    if (_CharacterIcon)
        _CharacterIcon->SetSprite(GetCharacterIcon(data));
    if (_RarityGem)
        _RarityGem->Init(HeroLooks::Rarity);
}

void CharacterCard::ShowTexts(const CharacterData& data)
{
    if (_LevelText)
        _LevelText->SetText(std::to_string(int{_character->Level}));
    if (_NameText)
        _NameText->SetText(data.GetLocalizedName());
    if (_DescriptionText)
        _DescriptionText->SetText(data.GetLocalizedDescription());
    if (_MightText) {
        // The inner `Format` makes the inline might icon, and the outer one puts the number after
        // it.
        _MightText->SetText(Format("{0} {1}", Format(CM::INLINE_CURRENCY_TEXT, CM::INLINE_CURRENCY_MIGHT),
            GameplayUtility::CalculateActorMight(_character, _character->Evolution)));
    }
}

// Uses `_EvoGroup` without a test; `Init` calls it only once the group is known to exist.
void CharacterCard::FillEvoGroup(const EvolutionData& data)
{
    // Clears the old pips first, or a second call would add another row to them.
    _EvoGroup->DestroyChildren();
    const int evolutions = Tables()->Constants->GetIntConstant(ConstantsManager::DataConstants::MAX_CHARACTER_EVO);
    for (int step = 0; step < evolutions; ++step) {
        const Ref<SceneObject> pip = UIManager::Create(CM::CHARACTER_EVO_ICON_TEMPLATE, _EvoGroup);
        // Levels count from 0: with three evolutions and `Level` 1, steps 0 and 1 are lit and step
        // 2 is dark.
        pip->FindDescendant("IconUpgradePip")->SetActive(step <= data.Level);
    }
}

void CharacterCard::OnClick()
{
    if (_character && _allowInput)
        ICharacterInfoPopup::Show(_character);
}

void CharacterCard::SetShimmer()
{
    if (!_FrameImage)
        return;
    // The shader may arrive after the card is gone; `WhileAlive` ties the callback to the card,
    // whose `_FrameImage` it uses.
    const auto apply = WhileAlive(this, [this](Ptr<engine::Shader> shader) {
        if (!shader)
            return;
        // The frame gets a material of its own, so the keyword is not set on one that other images
        // share.
        _FrameImage->CustomMaterial = New<engine::Material>(shader);
        _FrameImage->CustomMaterial->EnableKeyword("UI_SHIMMER_SOLID");
    });
    AssetManager::Instance()->LoadAsset<engine::Shader>(
        "shaders_bundle/qel_ui_shimmer.shader", apply, AssetStorage::PERMANENT);
}

}  // namespace UI
