/*
 * Draws a card on a widget and keeps it in step with the card's data. Init picks the face for the
 * type of card, caches level figures, fills in picture, cost and status icons, then derives one
 * state from newness, upgradeability and unlocking. OnCardUpdate and Refresh repeat just the parts
 * that change with progress. SetCardState hands the state to hooks that derived classes implement,
 * and remembers it so that a repeat does nothing. The popup gets a callback that feeds an updated
 * card back through OnCardUpdate.
 */
#include "ui/battle/cards/ability_base.h"

#include "app/modes/game_mode_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type.h"
#include "battle/actors/actor_controller.h"
#include "battle/flow/battle_manager.h"
#include "battle/rules/card_figures.h"
#include "client/data/constants/data_constants.h"
#include "client/data/constants/ui_constants.h"
#include "client/data/model/current_player.h"
#include "client/data/model/store/prism_shop.h"
#include "client/data/tables/battle/ability_data.h"
#include "client/data/tables/battle/property_data.h"
#include "client/data/tables/constant_data.h"
#include "core/color_util.h"
#include "core/game_events_manager.h"
#include "core/utils.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "presentation/audio/ui_audio_controller.h"
#include "progression/character_manager.h"
#include "progression/products_manager.h"
#include "progression/tutorial/ftue_manager.h"
#include "ui/battle/callouts/status_icon_controller.h"
#include "ui/battle/cards/ability_rarity_gem.h"
#include "ui/battle/cards/ability_ui_helper.h"
#include "ui/battle/cards/card_art.h"
#include "ui/battle/cards/i_card_popup.h"
#include "ui/framework/assets/ui_manager.h"
#include "ui/framework/widgets/display/ui_card.h"
#include "ui/framework/widgets/display/ui_colors_helper.h"
#include "ui/framework/windows/windows_manager.h"

namespace UI {
namespace {

namespace CM = ConstantsManager::CM;

constexpr Color GainColor{0, 1, 0};

bool IsEditingMode(CardMode mode)
{
    return mode == CardMode::LOADOUT || mode == CardMode::PRE_BATTLE;
}

// STORE_POPUP and DONATION_REQUEST are in neither this set nor the editing one: their popup is not
// read-only, yet their cards are not offered an upgrade.
bool IsReadOnlyMode(CardMode mode)
{
    return mode == CardMode::PREVIEW || mode == CardMode::BATTLE || mode == CardMode::STORE || mode == CardMode::GACHA;
}

bool IsStoreOpen()
{
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    return windows
        && (windows->IsWindowOpen("UI/9.0_Store/9.2_Store")
            || windows->IsWindowOpen("UI/9.0_Store/22.1_MessageOfTheDay"));
}

bool IsInPrismShop(const std::string& cardId)
{
    const Ptr<PrismShop> shop = ProductsManager::Instance() ? ProductsManager::Instance()->PrismShop() : nullptr;
    return shop && std::ranges::any_of(shop->Products, [&](const auto& item) { return item->GetID() == cardId; });
}

/// What the player's hero would do with the card now; 0 when it is not one of theirs.
int PowerInBattle(const std::string& cardId)
{
    // Each link may be missing, and a gap ends in 0, which GetPowerText takes as having no
    // preview.
    const Ref<BattleManager> battle = BattleManager::Instance();
    const Ref<ActorController> player = battle ? battle->GetPlayerActor(true) : nullptr;
    const Ref<AbilityController> ability = player ? player->GetAbility(cardId) : nullptr;
    return ability ? GameplayUtility::GetAbilityPowerValuePreview(ability).OutputPower : 0;
}

void AddFamilyIcons(List<std::string>& ids, const PropertyData& property)
{
    if (property.Family.empty() || ids.Contains(property.Family))
        return;
    const Ptr<FamilyData> family = property.GetFamilyData();
    if (!family)
        return;
    for (const std::string& icon : family->Icon) {
        // Entries that are empty or read "hide" take up no slot.
        if (!icon.empty() && icon != "hide")
            ids.Add(icon);
    }
}

/// The card's element, its effects, and a mark for a chance of critical hits.
List<std::string> StatusIconIds(const ICard& card)
{
    List<std::string> ids;
    const Ptr<AbilityData> row = card.GetRelativeAbilitydata();
    // An element whose enumerator is named FIRE would give "element_fire".
    if (row && row->ElementType != GameplayCommon::ElementTypes::NONE)
        ids.Add("element_" + base::ToLower(base::EnumName(row->ElementType)));

    bool hasCrit = false;
    for (const Ptr<PropertyData>& property : card.GetRelativePropertyData()) {
        if (!property)
            continue;
        hasCrit |= property->CritRate > 0 || property->CritDamage > 0;
        AddFamilyIcons(ids, *property);
    }
    // One mark stands for all the properties with crit. It is added last, so when the element and
    // families already fill the three slots of UpdateStatusGroup, it is the one left out.
    if (hasCrit && Tables()) {
        const std::string critIcon
            = Tables()->Constants->GetStringConstant(ConstantsManager::DataConstants::CARD_CRIT_RATE_FAMILY);
        if (!critIcon.empty())
            ids.Add(critIcon);
    }
    return ids;
}

}  // namespace

void AbilityBase::Describe(base::Type<AbilityBase>& type)
{
    type.Base<Component>()
        .OptionalField("_AudioController", &AbilityBase::_AudioController)
        .Field("_UICardContainer", &AbilityBase::_UICardContainer)
        .Method("ShowCardPopup", &AbilityBase::ShowCardPopup);
}

bool AbilityBase::InBattleMode()
{
    const Ref<GameModeManager> modes = GameModeManager::Instance();
    return modes && modes->CurrentModeType == GameModeType::BattleMode;
}

void AbilityBase::OnEnabled()
{
    // A state that was set while the widget was hidden has not played its clip.
    _currentCardState = CardStates::NONE;
    // The widget can be enabled before its first Init, when there is neither card nor face to
    // refresh.
    if (_iCardData)
        Refresh();
}

void AbilityBase::Init(Ptr<ICard> iCardData, CardMode cardMode)
{
    iCardData->UpdateInfo();
    _cardMode = cardMode;
    _iCardData = std::move(iCardData);
    if (!_uiCardView || _uiCardView->CurrentCardType != _iCardData->GetCardType())
        ReplaceFace(_iCardData->GetCardType());

    // The order matters: the figures cached here feed the power text and the upgrade check in the
    // steps below.
    SetUpProperties();
    SetUpStaticViewElements();
    UpdateCardStateInternal();
    UpdateStatusGroup();
}

// Swaps the visible card for one of another type. Everything that points into the old face, its
// status group and icon slots included, has to be replaced along with it.
void AbilityBase::ReplaceFace(ICardType cardType)
{
    if (_uiCardView)
        Destroy(_uiCardView->Object());
    const Ref<SceneObject> face = UICard::GetCardPrefab(cardType, this);
    _statusGroup = Utils::FindSceneObject("StatusGroup", face);
    // The slots were made for the old status group; empty references make
    // GenerateStatusIconContainers build new ones under the new group.
    _statusIconControllers = {};
    face->SetParent(_UICardContainer, KeepPose::Local);
    _uiCardView = face->GetComponent<UICard>();
    // Init compares this type to decide whether the face can stay.
    _uiCardView->CurrentCardType = cardType;
    // With NONE, the next SetCardState runs in full on the new face, even for the state that the
    // old one had.
    _currentCardState = CardStates::NONE;
}

// Brings power and state up to date but leaves the face, picture, gem, cost and status icons as
// Init set them. A different card therefore needs Init.
void AbilityBase::OnCardUpdate(Ptr<ICard> ability)
{
    _iCardData = std::move(ability);
    Refresh();
}

void AbilityBase::Refresh()
{
    SetUpProperties();
    RefreshViewElements();
    UpdateCardStateInternal();
}

void AbilityBase::SetUpProperties()
{
    // The requirement is that of the next level: a card at level 4 asks for the duplicates of
    // level 5.
    _requiredDuplicatesForNextLevel = _iCardData->GetRequiredDuplicatesForRarity(_iCardData->Level() + 1);
    _isUnlocked = _iCardData->IsUnlocked();
    _initialPowerValue = _iCardData->Power();
}

void AbilityBase::SetUpStaticViewElements()
{
    _uiCardView->AbilityImage->SetSprite(CardArt::Picture(_iCardData->IconPath()));
    _uiCardView->RarityGem->Init(_iCardData->Rarity());
    ShowCost();
    RefreshViewElements();
    UpdateStoreBanner();
}

/// A companion costs no mana, and shows its affinity in that place.
void AbilityBase::ShowCost()
{
    const UICard& face = *_uiCardView;
    const bool isCompanion = _iCardData->GetCardType() == ICardType::COMPANION;
    if (face.AffinityObj) {
        face.AffinityObj->SetActive(isCompanion);
        if (isCompanion)
            face.AffinityImage->SetSprite(
                CardArt::Named(AbilityUIHelper::GetSpriteNameByAffinityType(_iCardData->AffinityType())));
    }
    if (face.ManaObj) {
        face.ManaObj->SetActive(!isCompanion);
        face.ManaText->SetText(std::to_string(_iCardData->ManaCost()));
    }
}

void AbilityBase::UpdateStoreBanner()
{
    // In battle, or while a store window is open, the banner keeps whatever visibility it had.
    if (_uiCardView->InStoreBanner && !InBattleMode() && !IsStoreOpen())
        _uiCardView->InStoreBanner->SetActive(IsInPrismShop(_iCardData->Id()));
}

void AbilityBase::GenerateStatusIconContainers()
{
    for (Ref<StatusIconController>& slot : _statusIconControllers) {
        if (!slot)
            slot = UIManager::Create<StatusIconController>("UI/Hud/StatusEffectCardIcon", _statusGroup);
    }
}

void AbilityBase::UpdateStatusGroup()
{
    if (!_statusGroup)
        return;
    GenerateStatusIconContainers();
    const List<std::string> ids = StatusIconIds(*_iCardData);
    _statusGroup->SetActive(!ids.IsEmpty());
    // Ids beyond the last slot are dropped and spare slots hidden: two ids fill slots 0 and 1 and
    // switch off slot 2.
    for (int i = 0; i < std::ssize(_statusIconControllers); ++i) {
        _statusIconControllers[i]->Object()->SetActive(ids.HasIndex(i));
        if (ids.HasIndex(i))
            _statusIconControllers[i]->Init(ids[i]);
    }
}

// Picks the state by priority. A new card in the loadout shows as NEW even if it could be
// upgraded. In BATTLE and STORE a card that is still locked counts as ACTIVE, while in GACHA a
// locked card that is not new is INACTIVE.
void AbilityBase::UpdateCardStateInternal()
{
    const bool showsAsNew = IsCardNew() && (IsEditingMode(_cardMode) || _cardMode == CardMode::GACHA);
    ToggleNewState(showsAsNew);
    if (showsAsNew)
        SetCardState(CardStates::NEW);
    else if (IsCardUpgradeable())
        SetCardState(CardStates::UPGRADEABLE);
    else if (_isUnlocked || _cardMode == CardMode::BATTLE || _cardMode == CardMode::STORE)
        SetCardState(CardStates::ACTIVE);
    else
        SetCardState(CardStates::INACTIVE);
}

// Runs the hook for a change of state. The new state is stored after the hook, so inside it
// GetCardState still tells the previous one.
void AbilityBase::SetCardState(CardStates state)
{
    if (state == _currentCardState)
        return;
    switch (state) {
    case CardStates::ACTIVE:
        SetCardStateActive();
        break;
    case CardStates::INACTIVE:
        SetCardStateInactive();
        break;
    case CardStates::NEW:
        SetCardStateNew();
        break;
    case CardStates::UPGRADEABLE:
        SetCardStateUpgradeable();
        break;
    // Plays nothing, but once stored it lets any real state that follows run its hook.
    case CardStates::NONE:
        break;
    }
    _currentCardState = state;
}

void AbilityBase::PlayStateClip(std::string_view clip) const
{
    _uiCardView->StateAnimator->Play(clip);
}

void AbilityBase::ToggleNewState(bool isNew)
{
    if (_uiCardView->NewLabelObj)
        _uiCardView->NewLabelObj->SetActive(isNew);
}

std::string AbilityBase::GetPowerText()
{
    // A preview of exactly 0 cannot be told from a missing one, so the card's own power is shown
    // then.
    const int preview = InBattleMode() ? PowerInBattle(_iCardData->Id()) : 0;
    return GetPowerIconInlineText() + " " + (preview != 0 ? std::to_string(preview) : PowerWithGain());
}

// With a power of 120 now and 135 at the next level, an upgradeable card reads "120 +15", the
// second part in green; otherwise it reads just "120".
std::string AbilityBase::PowerWithGain(std::string_view between) const
{
    const std::string power = std::to_string(std::abs(_initialPowerValue));
    if (!IsCardUpgradeable())
        return power;
    const int gain = _iCardData->GetPowerForNextLevel() - _initialPowerValue;
    return Format("{0}<#{1}>{2}+{3}</color>", power, ColorUtil::ColorToHex(GainColor), between, gain);
}

// An empty override means the widget's own text, so this cannot be used to blank the label.
void AbilityBase::UpdatePowerText(const std::string& overrideText)
{
    if (_uiCardView && _uiCardView->PowerText)
        _uiCardView->PowerText->SetText(overrideText.empty() ? GetPowerText() : overrideText);
}

std::string AbilityBase::GetPowerIconInlineText() const
{
    return Format(CM::INLINE_CURRENCY_TEXT, _iCardData->PowerInlineIconPath());
}

Color AbilityBase::GetRarityColor() const
{
    return UIColorsHelper::GetRarityColor(_iCardData->Rarity());
}

// Depends on the mode and on figures cached by SetUpProperties, so after SetCardMode the shown
// state stays as it was until the next Refresh.
bool AbilityBase::IsCardUpgradeable() const
{
    return TeamHasEnoughLevelToUpgrade() && HasEnoughDuplicatesToUpgrade() && !IsMaxLevel() && IsEditingMode(_cardMode)
        && CharacterUnlocked();
}

bool AbilityBase::TeamHasEnoughLevelToUpgrade() const
{
    // The comparison is strict: a card at level 10 needs a player of level 11 or more.
    return _iCardData->Level() < CurrentPlayer::Level();
}

bool AbilityBase::HasEnoughDuplicatesToUpgrade() const
{
    // The count is read live, but the requirement is the cached one and changes only with
    // SetUpProperties.
    return _iCardData->Accumulated() >= _requiredDuplicatesForNextLevel;
}

bool AbilityBase::CharacterUnlocked() const
{
    if (_iCardData->GetCardType() == ICardType::COMPANION)
        return true;
    const std::string id = _iCardData->Id();
    // The hero's id is the part before the first underscore, so "hero_slash" gives "hero". Without
    // an underscore, find returns npos and the whole id is used.
    return CharacterManager::Instance()->IsCharacterUnlocked(id.substr(0, id.find('_')));
}

void AbilityBase::ShowCardPopup()
{
    if (!_iCardData || !FtueManager::ShowPopups())
        return;
    // The state is worked out again once the notification is gone, so the card can move from NEW
    // to the next state that applies.
    if (_currentCardState == CardStates::NEW) {
        _iCardData->RemoveNewNotification();
        UpdateCardStateInternal();
    }
    GameEventsManager::Instance()->BroadcastMessage(GameEventsConstants::CARD_POPUP_ENABLED);
    OpenPopup();
}

void AbilityBase::OpenPopup()
{
    const Ref<ICardPopup> popup = ICardPopup::Open(_iCardData->GetCardType());
    if (!popup)
        return;
    // The popup may report back after this widget is gone, so the callback tests its reference
    // before use.
    const auto onUpdated = [widget = Ref<AbilityBase>(this)](Ptr<ICard> card) {
        if (widget)
            widget->OnCardUpdate(std::move(card));
    };
    // Set ahead of Init, so that the choice is already there when the popup is filled.
    popup->HideExtras = _hideExtrasInPopup;
    popup->Init(_iCardData, IsReadOnlyMode(_cardMode), onUpdated, _cardMode);
}

void AbilityBase::ReportClickToTutorial() const
{
    if (!FtueManager::Instance()->InTutorial())
        return;
    if (const Ref<engine::Button> button = GetComponent<engine::Button>())
        button->Clicked();
}

}  // namespace UI
