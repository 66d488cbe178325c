/*
 * Gathers the ids by which the client asks for its screens, popups, cells, effects and icons,
 * grouped by the part of the game that shows them. Most values are full paths without a file
 * extension, and are usable as they stand. Others are pieces: bare names that need a directory,
 * directories that end in a slash, and prefixes that end in an underscore. Folder names and
 * leading numbers are part of the id, so changing one here without changing the asset breaks the
 * lookup.
 */
#pragma once

/// Asset ids of the screens, popups, cells and widgets.
namespace ConstantsManager::CM {

// Scenes and maps.
inline constexpr auto WORLD_MAP_SCENE = "World_Map_merged_Bundle/World_Map_merged";
// The map templates sit under "Gameboard/Prefabs", while their unlock effects sit under "UI/FX".
// The world map has a scene id as well as this kind of template id, and the two are not
// interchangeable.
inline constexpr auto GAME_MAP_TEMPLATE = "Gameboard/Prefabs/GameMap";
inline constexpr auto WORLD_MAP_TEMPLATE = "Gameboard/Prefabs/WorldMap";
inline constexpr auto FX_GATE_UNLOCK_TEMPLATE = "UI/FX/GameMapGateUnlockFX";
inline constexpr auto FX_NODE_UNLOCK_TEMPLATE = "UI/FX/GameMapNodeActivateFX";

// The frame around every screen.
inline constexpr auto MAIN_UI_TEMPLATE = "UI/MainUI";
inline constexpr auto GENERIC_ALERT_TEMPLATE = "UI/Windows/GenericPopupDialogue";
inline constexpr auto DEFAULT_LOADING_TEMPLATE = "UI/LoadingView/LoadingView";
// The fader has an id of its own beside the loading view, so the two can be shown independently of
// each other.
inline constexpr auto FADER_TEMPLATE = "UI/LoadingView/FaderView";
inline constexpr auto CENTER_THROBBER_TEMPLATE = "UI/LoadingView/CenterThrobber";
inline constexpr auto CORNER_THROBBER_TEMPLATE = "UI/LoadingView/CornerThrobber";
// The throbbers differ in template, not in a setting: center, corner and invisible are three
// separate ids, so the choice is made by picking the constant.
inline constexpr auto INVISIBLE_THROBBER_TEMPLATE = "UI/LoadingView/InvisibleThrobber";
// The next four are the messages of a live match that is held up or resumed: waiting,
// reconnecting, opponent left and opponent entered. They share the folder of the general
// throbbers, not the folder of the other live match screens.
inline constexpr auto PVP_WAITING_THROBBER_TEMPLATE = "UI/LoadingView/PVPWaitingThrobber";
inline constexpr auto PVP_RECONNECT_THROBBER_TEMPLATE = "UI/LoadingView/PVPReconnectingThrobber";
inline constexpr auto PVP_OPP_LEFT_THROBBER_TEMPLATE = "UI/LoadingView/PVPOpponentLeftThrobber";
inline constexpr auto PVP_OPP_ENTERED_THROBBER_TEMPLATE = "UI/LoadingView/PVPOpponentEnteredThrobber";
inline constexpr auto CONNECTION_CORNER_THROBBER_TEMPLATE = "UI/LoadingView/ConnectionCornerThrobber";
inline constexpr auto OPPONENT_CORNER_THROBBER_TEMPLATE = "UI/LoadingView/OpponentCornerThrobber";
// There are two blockers, one plain and one for throbbers. Keep them apart when closing one, as
// each has its own id.
inline constexpr auto INPUT_BLOCKER_TEMPLATE = "UI/LoadingView/InputBlocker";
inline constexpr auto THROBBER_INPUT_BLOCKER_TEMPLATE = "UI/LoadingView/ThrobberInputBlocker";
// The ending "_v2" is part of the id. Other ids carry such endings too, for example "_v9" and
// "_v10" on the battle HUDs, so a name without its ending does not match.
inline constexpr auto GLOBAL_TOP_BAR_TEMPLATE = "UI/0.0_Global/GlobalTopBar_v2";
inline constexpr auto WORLD_SIDE_BAR_TEMPLATE = "UI/0.0_Global/WorldHUDSidebar";
inline constexpr auto WORLD_BOTTOM_BAR_TEMPLATE = "UI/0.0_Global/WorldHUDFooter";
inline constexpr auto FX_ORIGIN_CENTER = "UI/0.0_Global/FXOriginCenter";
// Has no "_TEMPLATE" in its name, but the value is a full path like its neighbours. The suffix of
// a constant therefore does not tell whether its value is complete; the value does.
inline constexpr auto CARD_HERO = "UI/0.0_Global/Card_Hero";
inline constexpr auto RATE_MY_APP_TEMPLATE = "UI/0.0_Global/19_Rate_App";

// Tooltips and item cards.
inline constexpr auto TOOLTIP_CONTROLLER_TEMPLATE = "UI/Tooltips/TooltipController";
// The enemy, item and affinity views are in the global folder, not in "UI/Tooltips" with the
// controller, so the folder cannot be derived from the TOOLTIP prefix.
inline constexpr auto TOOLTIP_ENEMYVIEW_TEMPLATE = "UI/0.0_Global/0.4.1_EnemyView";
inline constexpr auto TOOLTIP_ITEMVIEW_TEMPLATE = "UI/0.0_Global/0.4.2_ItemView";
inline constexpr auto TOOLTIP_AFFINITYVIEW_TEMPLATE = "UI/0.0_Global/0.4.3_AffinityView";
// One card for each kind of item. These share the folder "UI/ItemCards/", and the file name ends
// in "Card" after the kind, as in "GemCard" and "KeyCard".
inline constexpr auto TOOLTIP_GEMCARD_TEMPLATE = "UI/ItemCards/GemCard";
inline constexpr auto TOOLTIP_ENEMYCARD_TEMPLATE = "UI/ItemCards/EnemyCard";
inline constexpr auto TOOLTIP_KEYCARD_TEMPLATE = "UI/ItemCards/KeyCard";
inline constexpr auto TOOLTIP_CURRENCYCARD_TEMPLATE = "UI/ItemCards/CurrencyCard";
inline constexpr auto TOOLTIP_EVOPEARLCARD_TEMPLATE = "UI/ItemCards/EvoPearlCard";
inline constexpr auto TOOLTIP_POTIONCARD_TEMPLATE = "UI/ItemCards/PotionCard";
inline constexpr auto TOOLTIP_GACHACARD_TEMPLATE = "UI/ItemCards/GachaCard";

// Floating combat texts: bare names under CALLOUT_DIR.
inline constexpr auto DAMAGE_TEMPLATE = "DamageText";
// Joined with its directory this becomes the directory followed by "HealText". Passed on alone it
// names no folder, unlike the ids above. The same goes for the rest of this group.
inline constexpr auto HEAL_TEMPLATE = "HealText";
inline constexpr auto CRIT_TEMPLATE = "CriticalHitText";
inline constexpr auto BUFF_TEMPLATE = "BuffText";
inline constexpr auto STATUS_TEMPLATE = "StatusText";
inline constexpr auto BONUS_TEMPLATE = "BonusText";
inline constexpr auto MANATEXT_TEMPLATE = "ManaText";
inline constexpr auto COMMONTEXT_TEMPLATE = "CommonText";
inline constexpr auto DODGETEXT_TEMPLATE = "DodgeText";
inline constexpr auto WAVE_START_TEMPLATE = "WaveStart";
// A bare name too, although the other ids of the rainbow screens, further down, are full paths.
// Code that handles both must not prepend the directory to those.
inline constexpr auto RAINBOW_START_TEMPLATE = "RainbowStart";

// Card views: bare names.
inline constexpr auto CARD_VIEW_TEMPLATE = "AbilityCardView";
// The button and the book view are templates of their own, not states of the card view, so code
// that shows a card has to pick the one that fits its place.
inline constexpr auto CARD_VIEW_BUTTON_TEMPLATE = "AbilityCardButton";
inline constexpr auto CARD_VIEW_BOOK_TEMPLATE = "AbilityCardBookView";

// Battle.
inline constexpr auto BATTLE_HUD_TEMPLATE = "UI/Hud/1.2.1_Battle_HUD_v9";
// Ordinary and live battles use separate HUD templates. Both file names begin with "1.2.1", and
// what differs is the rest, so a change to one HUD does not reach the other.
inline constexpr auto PVP_BATTLE_HUD_TEMPLATE = "UI/Hud/1.2.1_PVPBattle_HUD_v10";
inline constexpr auto PLAYER_RETICLE_TEMPLATE = "UI/Hud/PlayerTargetUI3D";
inline constexpr auto STATUS_EFFECT_CARD_ICON_TEMPLATE = "UI/Hud/StatusEffectCardIcon";
inline constexpr auto RIBBON_TEMPLATE = "UI/Hud/TurnRibbon";
inline constexpr auto PROPERTY_TEMPLATE = "UI/Hud/StatusProperty";
inline constexpr auto ABILITY_BATTLE_BUTTON_TEMPLATE = "UI/Hud/AbilityBattleButton";
inline constexpr auto SPECIAL_BAR_PIP_TEMPLATE = "UI/Hud/SpecialBarPip";
// The value says "ManaPip" where the constant says MANA_BAR_PIP, while the special bar above keeps
// "BarPip" in both. Search for the value as well as the constant when looking for uses.
inline constexpr auto MANA_BAR_PIP_TEMPLATE = "UI/Hud/ManaPip";
inline constexpr auto ENEMY_BAR_TEMPLATE = "UI/Hud/EnemyBarInfo_v8";
// The number "17.4" also begins the id of the opponent search screen, in another folder. Leading
// numbers are not unique, so identify a template by its whole path.
inline constexpr auto TURN_ANIM_TEMPLATE = "UI/Hud/17.4_TurnAnim";
inline constexpr auto EMOTES_EXPRESSION_BUTTON_TEMPLATE = "UI/Hud/Emotes/ExpressionButton";
inline constexpr auto EMOTES_TEXT_BUTTON_TEMPLATE = "UI/Hud/Emotes/TextButton";

// Results and level-ups.
inline constexpr auto BATTLE_REVIVE_TEMPLATE = "UI/1.0_Results/1.6_Revive";
inline constexpr auto BATTLE_RESULTS_TEMPLATE = "UI/1.0_Results/1_PostBattleResults";
// Differs from the winning screen's id only by the run-on ending "lose", in lower case and with no
// separator. The losing screen of the rainbow road ends the same way; keep the case as written.
inline constexpr auto BATTLE_RESULTS_LOSE_TEMPLATE = "UI/1.0_Results/1_PostBattleResultslose";
// Player, team and character change places between constants and values here: PLAYER_LEVEL_UP
// opens "TeamLevelUp", and CHARACTERS_STATS_UP below opens "PlayerStatsUp". Go by the value to
// find the asset, and by the constant to find the code.
inline constexpr auto PLAYER_LEVEL_UP_TEMPLATE = "UI/1.0_Results/0.3_TeamLevelUp";
inline constexpr auto CHARACTERS_STATS_UP_TEMPLATE = "UI/1.0_Results/0.6_PlayerStatsUp";
inline constexpr auto CHARACTER_LEVEL_UP_TEMPLATE = "UI/1.0_Results/1_CharacterLevelUpNew";
inline constexpr auto ENEMY_INFO_POPUP_TEMPLATE = "UI/1.0_Results/1.3.1_EnemyInfo";
inline constexpr auto INFO_STATUS_CELL_TEMPLATE = "UI/1.0_Results/StatusEffectCell";
// The widget is one entry, and CHARACTERS_STATS_UP_TEMPLATE above is the popup. The names differ
// by an S and by WIDGET, so they are easy to mix up.
inline constexpr auto CHARACTER_STATS_UP_WIDGET_TEMPLATE = "UI/1.0_Results/PlayerStatsUpWidget";

// Campaign and quests.
inline constexpr auto GATE_UNLOCK_TEMPLATE = "UI/2.0_Campaign/2.2.3_GateLock";
inline constexpr auto TREASURE_SUMMARY_TEMPLATE = "UI/2.0_Campaign/2.2.4.2_TreasureSummary";
// Four popups share the number "2.2.5": this one, the warning about low might, the hero selection
// and the star info. The words after the number are what tells them apart.
inline constexpr auto NODE_POPUP_TEMPLATE = "UI/2.0_Campaign/2.2.5_BattleNode_1";
inline constexpr auto MIGHT_TOO_LOW_TEMPLATE = "UI/2.0_Campaign/2.2.5_MightTooLow";
inline constexpr auto NODE_HERO_POPUP_TEMPLATE = "UI/2.0_Campaign/2.2.5_SelectHero";
inline constexpr auto STAR_INFO_POPUP_TEMPLATE = "UI/2.0_Campaign/2.2.5_StarInfoPopup";
inline constexpr auto TREASURE_SUMMARY_WIDGET_TEMPLATE = "UI/2.0_Campaign/TreasureSummaryWidget";
// The constant speaks of a chapter and the value of an area. Both stand for the same popup, shown
// for a part of the campaign that cannot be entered.
inline constexpr auto CHAPTER_UNAVAILABLE_TEMPLATE = "UI/2.0_Campaign/2.2.8_AreaLocked";
inline constexpr auto BOOK_OF_RECORDS_TEMPLATE = "UI/3.0_Quests/3_BookOfRecords";
inline constexpr auto QUEST_HUD_TEMPLATE = "UI/3.0_Quests/3.1_Quest";
inline constexpr auto QUEST_BOOK_LAYOUT_TEMPLATE = "UI/3.0_Quests/QuestLayout";
inline constexpr auto QUEST_CELL_TEMPLATE = "UI/3.0_Quests/QuestCell";
// One letter and a word separate this from the next constant: the plural is the achievements
// screen, numbered 4, and the singular is the popup for an unlocked achievement, numbered 4.1.
inline constexpr auto ACHIEVEMENTS_UNLOCKED_TEMPLATE = "UI/4.0_Achievements/4_Achievements";
inline constexpr auto ACHIEVEMENT_UNLOCKED_POPUP_TEMPLATE = "UI/4.0_Achievements/4.1_AchievementUnlocked";

// Cards and loadouts.
inline constexpr auto ABILITY_BUTTON_TRAY_TEMPLATE = "UI/7.0_Abilities/AbilityTrayButton";
// Cards and buttons each come in an ability and a companion form, which gives four ids. When a
// companion is shown, both the card and the button have to be taken from the companion pair.
inline constexpr auto CARD_VIEW_ABILITY = "UI/7.0_Abilities/Card_Ability";
inline constexpr auto CARD_VIEW_COMPANION = "UI/7.0_Abilities/Card_Companion";
inline constexpr auto BUTTON_VIEW_ABILITY = "UI/7.0_Abilities/Button_Ability";
inline constexpr auto BUTTON_VIEW_COMPANION = "UI/7.0_Abilities/Button_Companion";
inline constexpr auto ABILITY_LOADOUT_TEMPLATE = "UI/7.0_Abilities/7.1.1_AbilityLoadout";
// A second layout of the same loadout screen, with "43" at the end of its id. A change to the
// layout has to be made in both templates, as nothing here links them.
inline constexpr auto ABILITY_LOADOUT_TEMPLATE_4_3 = "UI/7.0_Abilities/7.1.1_AbilityLoadout43";
inline constexpr auto ABILITIES_BOOK_LAYOUT_TEMPLATE = "UI/7.0_Abilities/AbilitiesLayout";
inline constexpr auto ABILITY_CARD_POPUP_TEMPLATE = "UI/7.0_Abilities/7.3.1_CardView";
// Stands in the abilities folder although its number begins with 17, the number of the live match
// folder. Look for it by folder, not by number.
inline constexpr auto COMPANION_CARD_POPUP_TEMPLATE = "UI/7.0_Abilities/17.3.3_CompanionCardView";
inline constexpr auto ABILITY_LOADOUT_CHARACTER_BUTTON_TEMPLATE = "UI/7.0_Abilities/ButtonCharacterImage";
// Cells and widgets like the ones from here to the end of the group are repeated inside a screen,
// one for each entry, and are not opened by themselves.
inline constexpr auto ABILITY_CELL_WIDGET_TEMPLATE = "UI/7.0_Abilities/AbilityCellWidget";
inline constexpr auto ABILITY_LOCATION_WIDGET_TEMPLATE = "UI/7.0_Abilities/AbilityLocationWidget";
inline constexpr auto COMPANION_ABILITY_CELL_TEMPLATE = "UI/7.0_Abilities/CompanionAbilityCell";
inline constexpr auto CARD_CELL_WIDGET_TEMPLATE = "UI/7.0_Abilities/CardCellWidget";

// Hero management.
inline constexpr auto CHARACTER_MANAGEMENT_TEMPLATE = "UI/8.0_Character/8.2_CharacterManagementMain";
// The pages of the hero screen are separate templates numbered from "8.3.1", beside the main
// screen "8.2". A new page needs an id of its own here.
inline constexpr auto CHARACTER_MANAGEMENT_INFO_TEMPLATE = "UI/8.0_Character/8.3.1_CharacterInfo";
inline constexpr auto CHARACTER_MANAGEMENT_SKILLS_TEMPLATE = "UI/8.0_Character/8.3.2_SkillPoints";
inline constexpr auto CHARACTER_MANAGEMENT_EVOLVE_TEMPLATE = "UI/8.0_Character/8.3.3_EvolveCharacters";
inline constexpr auto CHARACTER_MANAGEMENT_GEM_EQUIPPING_TEMPLATE = "UI/8.0_Character/8.3.4.1_GemEquipping";
inline constexpr auto CHARACTER_MANAGEMENT_SELECT_GEM_TEMPLATE = "UI/8.0_Character/8.3.4.2_SelectGem";
inline constexpr auto CHARACTER_MANAGEMENT_REMOVE_GEM_TEMPLATE = "UI/8.0_Character/8.3.4.3_RemoveGem";
inline constexpr auto CHARACTER_MANAGEMENT_SKINS_TEMPLATE = "UI/8.0_Character/8.3.4_Skins";
inline constexpr auto CHARACTER_EVO_ICON_TEMPLATE = "UI/8.0_Character/IconEvo";
inline constexpr auto CHARACTER_GEM_SLOT_TEMPLATE = "UI/8.0_Character/BtnGemSlot";
inline constexpr auto CHARACTER_SELECT_GEM_CELL_TEMPLATE = "UI/8.0_Character/SelectGemCell";
inline constexpr auto CHARACTER_SKIN_CELL_TEMPLATE = "UI/8.0_Character/SkinCell";
inline constexpr auto CHARACTER_SKILL_CELL_TEMPLATE = "UI/8.0_Character/SkillCell";
inline constexpr auto SELECT_POTION_SCREEN_TEMPLATE = "UI/8.0_Character/8.4_SelectPotion";
// The cell goes into the potion screen above. Its words are in another order, "PotionSelectCell"
// against "SelectPotion", so one search does not find both.
inline constexpr auto SELECT_POTION_CELL_TEMPLATE = "UI/8.0_Character/PotionSelectCell";
inline constexpr auto CHARACTER_VIEW_CONTROLLER_TEMPLATE = "UI/8.0_Character/CharacterViewController";
// STATS in the constants is "Attributes" in the assets, for both the popup and its cell.
inline constexpr auto STATS_INFO_POPUP_TEMPLATE = "UI/8.0_Character/AttributesPopup";
inline constexpr auto STATS_INFO_POPUP_CELL_TEMPLATE = "UI/8.0_Character/AttributesCell";
// Numbered "0.3", as is the team level-up screen in the results folder. This one is the summary
// after an evolution, and belongs to the character folder.
inline constexpr auto CHARACTER_EVO_UP_TEMPLATE = "UI/8.0_Character/0.3_EvoSummary";

// Inventory and gem crafting.
inline constexpr auto INVENTORY_TEMPLATE = "UI/13.0_Inventory/13_InventoryScreen";
// The popup for selling lies in the inventory folder; it is not one of the store ids below, which
// deal with buying.
inline constexpr auto INVENTORY_SELL_POPUP_TEMPLATE = "UI/13.0_Inventory/13.5_InventorySellPopup";
inline constexpr auto GEM_CRAFTING_TEMPLATE = "UI/15.0_Gem_Crafting/15.1_CraftGems";
// The button and the cell are parts placed inside the crafting screen, which is the one id of the
// three that stands for a whole screen.
inline constexpr auto GEM_MENU_BUTTON_TEMPLATE = "UI/15.0_Gem_Crafting/BtnGemMenu";
inline constexpr auto GEM_CRAFT_CELL_TEMPLATE = "UI/15.0_Gem_Crafting/GemCraftCell";

// Store.
inline constexpr auto STORE_SCREEN_TEMPLATE = "UI/9.0_Store/9.2_Store";
// This is the summon screen in use. GACHA_SUMMON_TEMPLATE, without NEW, is in the reserved group
// at the end and has no template, so swapping the two would leave the summon without a screen.
inline constexpr auto NEW_GACHA_SUMMON_TEMPLATE = "UI/9.0_Store/9.1.1_GachaSummon02";
inline constexpr auto GACHA_INFO_TEMPLATE = "UI/9.0_Store/9.1.2_GachaInfo";
// The name ends in POPUP_SCREEN where others end in TEMPLATE, but the value is a template path
// like them. It confirms a summon, while POPUP_CONFIRMATION further down reports a finished
// purchase.
inline constexpr auto GACHA_CONFIRMATION_POPUP_SCREEN = "UI/9.0_Store/9.5.2.6_GachaConfirmation";
inline constexpr auto GACHA_BUNDLE_CELL_TEMPLATE = "UI/9.0_Store/GachaBundleCell";
inline constexpr auto GACHA_WIDGET_TEMPLATE = "UI/9.0_Store/GachaWidget";
inline constexpr auto STORE_SUBSCRIPTION_INFO_TEMPLATE = "UI/9.0_Store/9.5.2.5_SubscriptionInfo";
// Bundles, single items and subscriptions have separate info popups, all numbered under "9.5.2".
// The cell is what the store list shows for a bundle, and the info popup gives its details.
inline constexpr auto STORE_BUNDLE_INFO_TEMPLATE = "UI/9.0_Store/9.5.2.1_BundleInfo";
inline constexpr auto STORE_BUNDLE_CELL_TEMPLATE = "UI/9.0_Store/BundleCell";
inline constexpr auto STORE_ITEM_INFO_TEMPLATE = "UI/9.0_Store/9.5.2.2_ItemInfo";
// Numbered "22.1" yet kept in the store folder. The constant says DAILY_MESSAGE and the value
// "MessageOfTheDay".
inline constexpr auto DAILY_MESSAGE_SCREEN = "UI/9.0_Store/22.1_MessageOfTheDay";
inline constexpr auto TOGGLE_PIP_TEMPLATE = "UI/9.0_Store/PipGroup";
inline constexpr auto TREASURE_OPENING_TEMPLATE = "UI/9.0_Store/9.3_TreasureOpening";
inline constexpr auto UPSELL_POPUP_TEMPLATE = "UI/9.0_Store/9.5.3_Upsell";
// A special form of the offer popup for energy. It has its own template, so a change to the
// general one above does not carry over.
inline constexpr auto UPSELL_ENERGY_POPUP_TEMPLATE = "UI/9.0_Store/9.5.3.5_EnergyUpsell";
inline constexpr auto POPUP_CONFIRMATION = "UI/9.0_Store/9.5.3.3_PurchaseConfirmed";
inline constexpr auto DAILY_WIDGET_TEMPLATE = "UI/9.0_Store/StoreDailyWidget";

// Options.
inline constexpr auto OPTIONS_TEMPLATE = "UI/18.0_Options/18.1_Options";
// The options opened from a battle are a template of their own, apart from the full options
// screen. An option wanted in both places has to be added to both.
inline constexpr auto BATTLE_OPTIONS_TEMPLATE = "UI/18.0_Options/18.2_HUDOptions";
inline constexpr auto KOREA_AGE_INFO_TEMPLATE = "UI/18.0_Options/AgeInfoPopup";
inline constexpr auto REPLAY_KIT_OPTIONS_MENU_PREFAB = "UI/18.0_Options/2.5.1.1_ReplayKit";
inline constexpr auto REPLAY_KIT_COUNTDOWN_TEMPLATE = "UI/18.0_Options/RecordTimeCallout";

// Mail and daily rewards.
inline constexpr auto MAILBOX_TEMPLATE = "UI/10.0_Mailbox/10_Mailbox";
inline constexpr auto MAILBOX_MESSAGE_TEMPLATE = "UI/10.0_Mailbox/10.2_Letter";
// Letters with and without rewards have different templates, so the choice has to be made before
// the letter opens, from whether it carries a reward.
inline constexpr auto MAILBOX_MESSAGE_GIFT_TEMPLATE = "UI/10.0_Mailbox/10.3_LetterWithRewards";
inline constexpr auto MAILBOX_WIDGET_TEMPLATE = "UI/10.0_Mailbox/MailboxWidget";
// Named for live matches but kept with the mailbox, because the season rewards arrive as a letter.
// The rewards screen of the live matches is PVP_SEASON_REWARDS_TEMPLATE.
inline constexpr auto PVP_SEASON_RESULTS_TEMPLATE = "UI/10.0_Mailbox/10.4_SeasonRewardsMail";
// This and the next are icons, not screens. They come from the quest icons in "UI/CommonIcons", so
// replacing them there changes the mailbox as well.
inline constexpr auto ICON_MAILBOX_GIFT = "UI/CommonIcons/Quests/icon_quests_gift";
inline constexpr auto ICON_MAILBOX_LETTER = "UI/CommonIcons/Quests/icon_quests_mail";
inline constexpr auto DAILY_REWARDS_SCREEN_TEMPLATE = "UI/24.0_DailyLogin/24_DailyLogin";
inline constexpr auto DAILY_REWARDS_DAY_CELL_TEMPLATE = "UI/24.0_DailyLogin/DailyLoginWidget";
// Writes its number as "24_3", with an underscore, where most ids use a dot. Keep it so, as the
// lookup goes by the exact text.
inline constexpr auto DAILY_BONUS_REWARDS_SCREEN_TEMPLATE = "UI/24.0_DailyLogin/24_3_DailyLogin_RewardList";
inline constexpr auto DAILY_BONUS_REWARDS_WIDGET_TEMPLATE = "UI/24.0_DailyLogin/RewardListWidget";

// Live matches.
inline constexpr auto PVP_LOCKED_POPUP_TEMPLATE = "UI/17.0_DailyPvp/17.0.2_PVPLocked";
inline constexpr auto PVP_MAIN_SCREEN_TEMPLATE = "UI/17.0_DailyPvp/17.1_PVPMain";
// Callers have to use the spelling PRFAB, which is part of the name. The value is an ordinary full
// path.
inline constexpr auto PVP_FINDING_PRFAB = "UI/17.0_DailyPvp/17.1.3_Find";
inline constexpr auto PVP_SEARCH_OPPONENT_SCREEN_TEMPLATE = "UI/17.0_DailyPvp/17.4_SearchOpponent";
inline constexpr auto PVP_POST_BATTLE_SCREEN_TEMPLATE = "UI/17.0_DailyPvp/17.4.2_PostBattle";
// The numbers follow the course of a match: "17.4" searches for an opponent, "17.4.1" is shown
// before the battle and "17.4.2" after it.
inline constexpr auto PVP_VS_SCREEN_TEMPLATE = "UI/17.0_DailyPvp/17.4.1_PreBattle";
inline constexpr auto PVP_SELECT_CHARACTER = "UI/17.0_DailyPvp/17.3.1_PVPSelectCharacter";
inline constexpr auto PVP_LEAGUE_INFO_SCREEN_TEMPLATE = "UI/17.0_DailyPvp/17.6_Leagues";
inline constexpr auto PVP_LEAGUE_INFO_POPUP_TEMPLATE = "UI/17.0_DailyPvp/17.6.1_LeagueInfoPopup";
inline constexpr auto PVP_LEAGUE_BANNER_INFO_TEMPLATE = "UI/17.0_DailyPvp/LeagueBannerInfo";
// A dot, not an underscore, comes after the number: "17.4.1.PVPForfeit". The screen before the
// battle also begins with "17.4.1", so the number alone does not name this popup.
inline constexpr auto PVP_FORFEIT_TEMPLATE = "UI/17.0_DailyPvp/17.4.1.PVPForfeit";
inline constexpr auto PVP_USERNAME_SELECT_SCREEN = "UI/17.0_DailyPvp/17_EnterName";
inline constexpr auto PVP_LEAGUE_LEVEL_UP_POPUP_TEMPLATE = "UI/17.0_DailyPvp/17.4.3.1_NewLeaguePopup";
inline constexpr auto PVP_CHEST_UNLOCK_POPUP_TEMPLATE = "UI/17.0_DailyPvp/17.5_ChestUnlock";
inline constexpr auto PVP_CHEST_CONTENT_CELL_TEMPLATE = "UI/17.0_DailyPvp/ChestAmountContents";
// Not an asset id but the start of a key, as the closing underscore shows. Append what tells one
// chest slot from another; without it, the slots would share one key.
inline constexpr auto PVP_CHEST_SLOT_PREF_PREFIX = "PVP_CHEST_SLOT_PREF_INFO_";
inline constexpr auto PVP_CHEST_SLOT_TEMPLATE = "UI/17.0_DailyPvp/PVPRewardChest";
inline constexpr auto PVP_TURN_TIMEOUT_TEMPLATE = "UI/17.0_DailyPvp/PvPTimeCallout";
inline constexpr auto PVP_CHEST_CAM_TEMPLATE = "UI/17.0_DailyPvp/PVPChestCam";
inline constexpr auto PVP_SEASON_REWARDS_TEMPLATE = "UI/17.0_DailyPvp/17.9_Rewards";
inline constexpr auto PVP_SEASON_REWARDS_CELL_TEMPLATE = "UI/17.0_DailyPvp/PVPRewardWidget";
// Ends in a slash, so the file name is joined on directly. Directory, prefix and the ending "0"
// give "UI/CommonIcons/LeagueIcons/icon_league_0", which is the placeholder below. If the
// directory or the prefix changes, the placeholder must be changed too, since it is written out in
// full.
inline constexpr auto PVP_LEAGUE_ICONS_DIR = "UI/CommonIcons/LeagueIcons/";
inline constexpr auto PVP_LEAGUE_ICON_PREFIX = "icon_league_";
inline constexpr auto PVP_LEAGUE_ICON_PLACEHOLDER = "UI/CommonIcons/LeagueIcons/icon_league_0";

// Guilds.
inline constexpr auto GUILDS_ICONS_DIR = "UI/CommonIcons/GuildIcons/";
// Works like the league icons: directory, prefix and "default" give the value of
// GUILDS_ICON_DEFAULT. The prefix puts "guild" before "icon", while the league prefix puts "icon"
// first, so the two cannot share one pattern.
inline constexpr auto GUILDS_ICON_PREFIX = "guild_icon_";
inline constexpr auto GUILDS_ICON_DEFAULT = "UI/CommonIcons/GuildIcons/guild_icon_default";
inline constexpr auto GUILDS_GROUP_CELL_TEMPLATE = "UI/20.0_Guilds/GuildGroupCell";
inline constexpr auto GUILDS_MEMBER_CELL_TEMPLATE = "UI/20.0_Guilds/GuildMemberCell";
inline constexpr auto SEARCH_USER_CELL_TEMPLATE = "UI/20.0_Guilds/PlayerCell";
inline constexpr auto GUILD_LOCATION_BUTTON_CELL = "UI/20.0_Guilds/BtnLocation";
inline constexpr auto GUILDS_BADGE_CELL_TEMPLATE = "UI/20.0_Guilds/GuildBadgeCell";
inline constexpr auto GUILDS_SELECT_CARD_HERO_BUTTON_TEMPLATE = "UI/20.0_Guilds/SelectCardHeroButton";
// The character selection for friendly battles is kept in the guild folder, with its button here
// and its popup below. Live matches have their own, PVP_SELECT_CHARACTER.
inline constexpr auto SELECT_CHARACTER_BUTTON_TEMPLATE = "UI/20.0_Guilds/SelectCharacterButton";
inline constexpr auto SELECT_CHARACTER_POPUP_TEMPLATE = "UI/20.0_Guilds/20.4.2_FriendlyBattleCharacterSelect";
inline constexpr auto GUILDS_FEED_TEMPLATE = "UI/20.0_Guilds/20.1.1_GuildFeed";
inline constexpr auto GUILDS_RECOMMENDED_TEMPLATE = "UI/20.0_Guilds/20.2.1_RecommendedGuilds";
inline constexpr auto GUILDS_CREATE_TEMPLATE = "UI/20.0_Guilds/20.3.1_CreateGuild";
inline constexpr auto GUILDS_GUILD_INFO_POPUP_TEMPLATE = "UI/20.0_Guilds/20.1.2.1.2_GuildInfoPopup";
inline constexpr auto GUILDS_LOCATION_SELECT_SCREEN_TEMPLATE = "UI/20.0_Guilds/20.2.2.2_GuildLocation";
inline constexpr auto GUILDS_BADGE_SELECT_SCREEN_TEMPLATE = "UI/20.0_Guilds/20.3.2_GuildBadgeSelection";
inline constexpr auto GUILDS_REQUEST_CARD_TEMPLATE = "UI/20.0_Guilds/20.1.4_RequestCards";
inline constexpr auto GUILDS_USER_PROFILE_TEMPLATE = "UI/20.0_Guilds/20.1.3_PlayerProfile";
inline constexpr auto CHAT_MESSAGE_CELL_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatMessageCell";
// A chat line takes one bubble for the user's own messages and another for those of other members.
// Requests, notices, donations and friendly battles have further templates below, so the kind of
// message decides the id.
inline constexpr auto CHAT_USER_MESSAGE_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatUserChatBubble";
inline constexpr auto CHAT_MEMBER_MESSAGE_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatMemberChatBubble";
inline constexpr auto CHAT_JOIN_REQUEST_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatGuildRequest";
inline constexpr auto CHAT_NOTIFICATION_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatNotification";
inline constexpr auto CHAT_DONATE_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatRequestCard";
inline constexpr auto CHAT_FRIENDLY_BATTLE_TEMPLATE = "UI/20.0_Guilds/ChatCells/ChatUserFriendlyBattle";

// Chat rooms and leaderboards.
inline constexpr auto FIZZ_CHAT_TEMPLATE = "UI/25.0_FizzChat/25.0.1_FizzChat";
// The rules and the chat itself both begin with "25.0.1"; the name after it tells them apart.
inline constexpr auto FIZZ_CHAT_RULES_TEMPLATE = "UI/25.0_FizzChat/25.0.1_ChatRules";
inline constexpr auto FIZZ_CHAT_MESSAGE_CELL_TEMPLATE = "UI/25.0_FizzChat/FizzChatCells/FizzChatMessageCell";
// These repeat the pattern of the guild chat cells, with a "Fizz" prefix and a folder of their
// own. The two chats share no templates, so a change in how bubbles look has to be made twice.
inline constexpr auto FIZZ_CHAT_USER_MESSAGE_TEMPLATE = "UI/25.0_FizzChat/FizzChatCells/FizzChatUserChatBubble";
inline constexpr auto FIZZ_CHAT_MEMBER_MESSAGE_TEMPLATE = "UI/25.0_FizzChat/FizzChatCells/FizzChatMemberChatBubble";
inline constexpr auto LEADERBOARDS_SCREEN_TEMPLATE = "UI/21.0_Leaderboards/21.0_Leaderboards";
inline constexpr auto LEADERBOARDS_CELL_USER = "UI/21.0_Leaderboards/LeaderboardWidget";
// Rows for guilds use a different template from rows for players. The list has to pick by what it
// ranks, since the screen above is the same id for both.
inline constexpr auto LEADERBOARDS_CELL_GUILD = "UI/21.0_Leaderboards/LeaderboardWidgetGuild";

// Title screen, tutorial and dialogues.
inline constexpr auto DIALOG_TEMPLATE = "UI/DialogContainer";
// The tutorial parts are spelled FTE in the constants, but "Ftue", "FTUE" or "FTE" in the values,
// and this arrow is in the widget folder. Search for all of these when looking for tutorial
// assets.
inline constexpr auto FTE_ARROW_TEMPLATE = "UI/Widgets/FtueArrow";
inline constexpr auto TITLE_SCREEN_TEMPLATE = "UI/16.0_FTUE/16.1_TitleScreen";
inline constexpr auto FTE_DIALOG_TEMPLATE = "UI/16.0_FTUE/FTUE_dialog";
inline constexpr auto FTE_DIMMER_TEMPLATE = "UI/16.0_FTUE/FTEDimmer";
inline constexpr auto FTE_FINGER_DRAG_TEMPLATE = "UI/16.0_FTUE/TutorialFinger";
// Dragging a companion has its own finger template, so a tutorial step has to choose by what is
// being dragged.
inline constexpr auto FTE_FINGER_DRAG_COMPANION_TEMPLATE = "UI/16.0_FTUE/TutorialFinger_Companion";
inline constexpr auto FTE_FINGER_RIGHT_TEMPLATE = "UI/16.0_FTUE/FTE_finger_right";

// Shared widgets.
inline constexpr auto INVENTORY_WIDGET_TEMPLATE = "UI/Widgets/InventoryWidget";
inline constexpr auto STORE_WIDGET_TEMPLATE = "UI/Widgets/StoreWidget";
// The event store has its own widget beside the general one, so a change to one leaves the other
// as it is.
inline constexpr auto EVENT_STORE_WIDGET_TEMPLATE = "UI/Widgets/EventStoreWidget";
inline constexpr auto STAT_WIDGET_TEMPLATE = "UI/Widgets/StatWidget";
// The form with a delta is a separate template, for places that show a change in a stat and not
// just its value.
inline constexpr auto STAT_WIDGET_DELTA_TEMPLATE = "UI/Widgets/StatWidgetDelta";
inline constexpr auto ITEM_CELL_WIDGET_TEMPLATE = "UI/Widgets/ItemCellWidget";
inline constexpr auto TEXT_CALLOUT_WIDGET_TEMPLATE = "UI/Widgets/TextCalloutWidget";
inline constexpr auto ENEMY_CELL_WIDGET_TEMPLATE = "UI/Widgets/EnemyCellWidget";
inline constexpr auto CHARACTER_CELL_WIDGET_TEMPLATE = "UI/Widgets/CharacterCellWidget";
inline constexpr auto SKIP_MOVIE_BUTTON_TEMPLATE = "UI/Widgets/ButtonMovieSkip";

// The Zudazov Ariv event.
inline constexpr auto EVENT_INFO_CELL_DEFAULT_IMAGE = "UI/CommonIcons/Events/rodevoverez_info_01";
// Constants of this group say RAINBOW_ROAD or EVENT_INFO, while the folder is "23.0_RodevovErez"
// and many file names say "Rainbow". The folder name is repeated in each value, so renaming it
// means editing all of them.
inline constexpr auto EVENT_INFO_CELL_TEMPLATE = "UI/23.0_RodevovErez/EventInfoGroup";
inline constexpr auto RAINBOW_ROAD_LOCKED_POPUP_TEMPLATE = "UI/23.0_RodevovErez/23.0.2_RainbowLocked";
inline constexpr auto RAINBOW_ROAD_MAIN_SCREEN_TEMPLATE = "UI/23.0_RodevovErez/23.0_RainbowMain";
inline constexpr auto RAINBOW_ROAD_WAVE_CELL_TEMPLATE = "UI/23.0_RodevovErez/WaveCell";
inline constexpr auto RAINBOW_ROAD_HERO_SELECT_TEMPLATE = "UI/23.0_RodevovErez/23.1.1_RainbowCharacterSelect";
// POTION_SELECT in the constant is "RainbowInventory" in the asset. The hero selection above keeps
// closer to its name.
inline constexpr auto RAINBOW_ROAD_POTION_SELECT_TEMPLATE = "UI/23.0_RodevovErez/23.7_RainbowInventory";
inline constexpr auto RAINBOW_ROAD_RESULTS_WIN_TEMPLATE = "UI/23.0_RodevovErez/23.1.4_PostBattleResultsWin";
// The results of a run have separate templates for winning, for losing, for a checkpoint and for
// finishing all waves; the last two are further down. The code that ends a run has to choose among
// the four.
inline constexpr auto RAINBOW_ROAD_RESULTS_LOSE_TEMPLATE = "UI/23.0_RodevovErez/23.1.6_PostBattleResultslose";
inline constexpr auto RAINBOW_ROAD_RESULTS_WIN_CELL_TEMPLATE = "UI/23.0_RodevovErez/PlayerWinWidget";
// The number "23.0" is also that of the main screen of the event, so only the words after it tell
// the two apart.
inline constexpr auto RAINBOW_ROAD_LEADERBOARDS_SCREEN_TEMPLATE = "UI/23.0_RodevovErez/23.0_RainbowLeaderboards";
inline constexpr auto RAINBOW_ROAD_PLAYER_CELL_TEMPLATE = "UI/23.0_RodevovErez/RainbowLeaderboardWidget";
// As in the general leaderboards, guild rows have a template of their own with "Guild" at the end.
inline constexpr auto RAINBOW_ROAD_GUILD_CELL_TEMPLATE = "UI/23.0_RodevovErez/RainbowLeaderboardWidgetGuild";
inline constexpr auto RAINBOW_ROAD_INFO_TEMPLATE = "UI/23.0_RodevovErez/23.1.3_RodevovErezInfo";
inline constexpr auto RAINBOW_ROAD_ITEM_CELL_TEMPLATE = "UI/23.0_RodevovErez/SelectRainbowItemCell";
inline constexpr auto RAINBOW_ROAD_REWARDS_SCREEN_TEMPLATE = "UI/23.0_RodevovErez/23.6_RainbowRewards";
inline constexpr auto RAINBOW_ROAD_REWARD_CELL_TEMPLATE = "UI/23.0_RodevovErez/RainbowRewardWidget";
inline constexpr auto RAINBOW_ROAD_CHECKPOINT_TEMPLATE = "UI/23.0_RodevovErez/23.1.5_PostBattleResultsCheckpoint";
inline constexpr auto RAINBOW_ROAD_ALL_WAVES_TEMPLATE = "UI/23.0_RodevovErez/23.5.4_PostBattleResultsAllWaves";
inline constexpr auto RAINBOW_ROAD_LEADERBOARD_RESULTS_TEMPLATE = "UI/23.0_RodevovErez/23.5.2_LeaderboardResults";

// Reserved: no screen opens these, and they have no template.
inline constexpr auto MAP_OBJECT_TEMPLATE = "Gameboard/Prefabs/MapObject";
// An id from this group needs a template before any code may open it. The names are still taken: a
// new constant in this namespace cannot reuse one.
inline constexpr auto HUB_TEMPLATE = "Gameboard/Prefabs/HubMap";
inline constexpr auto WIN_CALLOUT_TEMPLATE = "UI/Hud/Callouts/WinCallout";
inline constexpr auto LOSE_CALLOUT_TEMPLATE = "UI/Hud/Callouts/LoseCallout";
// A bare name like the floating combat texts, so it would need their directory in front of it if
// it came into use.
inline constexpr auto ARMOR_TEMPLATE = "ArmorText";
inline constexpr auto HUD_EMPTY_SLOT_TEMPLATE = "UI/Hud/EmptySlot";
inline constexpr auto TOOLTIP_TEMPLATE = "UI/Tooltips/Tooltip";
inline constexpr auto TOOLTIP_ITEM_TEMPLATE = "UI/Tooltips/TooltipItem";
inline constexpr auto VERBOSE_SLOW_CONNECTION_TEMPLATE = "UI/0.0_Global/SlowConnectionDetails";
inline constexpr auto NODE_CHARACTER_BUTTON_TEMPLATE = "UI/2.0_Campaign/NodeCharacterButton";
inline constexpr auto ACHIEVEMENTS_HUD_TEMPLATE = "UI/4.0_Achievements/AchievementsHud";
inline constexpr auto ACHIEVEMENTS_BOOK_LAYOUT_TEMPLATE = "UI/4.0_Achievements/AchievementsBookLayout";
inline constexpr auto ACHIEVEMENT_CELL_TEMPLATE = "UI/4.0_Achievements/AchievementCell";
inline constexpr auto ABILITY_LOADOUT_EMPTY_SLOT_TEMPLATE = "UI/7.0_Abilities/LoadoutEmptySlot";
inline constexpr auto ABILITY_LOADOUT_LOCKED_SLOT_TEMPLATE = "UI/7.0_Abilities/LoadoutLockedSlot";
inline constexpr auto LOCKED_SLOT_NO_LEVEL_TEMPLATE = "UI/7.0_Abilities/LockedSlotNoLevel";
inline constexpr auto CHARACTER_MANAGEMENT_SELECT_BUTTON_TEMPLATE = "UI/8.0_Character/CharacterSelectButton";
inline constexpr auto GACHA_FREE_CELL_TEMPLATE = "UI/9.0_Store/GachaFreeCell";
// The store group above has the ids that are in use for gacha, such as NEW_GACHA_SUMMON_TEMPLATE
// and GACHA_INFO_TEMPLATE. Take one of those, not one of these.
inline constexpr auto GACHA_SCREEN_TEMPLATE = "UI/9.0_Store/GachaScreen";
inline constexpr auto GACHA_SUMMON_TEMPLATE = "UI/9.0_Store/GachaSummon";
inline constexpr auto STORE_GENERIC_CHECKOUT = "UI/9.0_Store/GenericCheckout";
inline constexpr auto FTE_FINGER_TEMPLATE = "UI/16.0_FTUE/Finger";
inline constexpr auto FTE_FINGER_PULSE_TEMPLATE = "UI/16.0_FTUE/FingerPulse";
inline constexpr auto PVP_SCREEN_TEMPLATE = "UI/17.0_DailyPvp/PVPScreen";
inline constexpr auto PVP_BANNER_YOUR_TURN_TEMPLATE = "UI/17.0_DailyPvp/BannerYourTurn";
inline constexpr auto PVP_BANNER_OPPONENT_TURN_TEMPLATE = "UI/17.0_DailyPvp/BannerOpponentTurn";
// Fits the pattern of directory, prefix and ending, here "none". For a guild without a usable
// icon, GUILDS_ICON_DEFAULT is the one outside this reserved group.
inline constexpr auto GUILDS_ICON_NONE = "UI/CommonIcons/GuildIcons/guild_icon_none";
inline constexpr auto FIZZ_CHAT_TRANS_MESSAGE_CELL_TEMPLATE = "UI/25.0_FizzChat/FizzChatCells/TranslatedMessageCell";
inline constexpr auto FIZZ_CHAT_USER_TRANS_MESSAGE_TEMPLATE = "UI/25.0_FizzChat/FizzChatCells/UserTranslatedMessage";
// The value is on its own line for length only; it is a single path like the others.
inline constexpr auto FIZZ_CHAT_MEMBER_TRANS_MESSAGE_TEMPLATE
    = "UI/25.0_FizzChat/FizzChatCells/MemberTranslatedMessage";
inline constexpr auto ICON_WIDGET_TEMPLATE = "UI/Widgets/IconWidget";
inline constexpr auto RECIPE_CELL_TEMPLATE = "UI/Widgets/RecipeCell";
inline constexpr auto ITEM_CELL_WIDGET_HORIZONTAL_TEMPLATE = "UI/Widgets/ItemCellHorizontal";
inline constexpr auto FRAGMENT_CARD_TEMPLATE = "UI/ItemCards/FragmentCard";

}
