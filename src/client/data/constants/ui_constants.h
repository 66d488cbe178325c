/*
 * Fixes asset paths, pieces of names, text formats, animator names and limits at compile time. The
 * strings are plain character pointers, so joining two of them with + needs a std::string on one
 * side, and == between them compares addresses, not text. Several values are only pieces that need
 * a folder before them or a number or key after them. Many literals repeat the text of another
 * constant instead of using it, so a renamed folder or sprite sheet has to be changed in each of
 * them.
 */
#pragma once

/// Names and numbers that the interface shares with its templates.
namespace ConstantsManager::CM {

// Folders of templates and icons.
inline constexpr auto UI_DIR = "UI/";
// The folders end in a slash, so an asset name is appended directly: this one and "x" give
// "UI/Hud/Callouts/x".
inline constexpr auto CALLOUT_DIR = "UI/Hud/Callouts/";
inline constexpr auto EMOTES_DIR = "UI/Hud/Emotes/";
inline constexpr auto HUD_DIR = "UI/Hud/";
inline constexpr auto WIDGETS_DIR = "UI/Widgets/";
inline constexpr auto COMMON_ICONS_DIR = "UI/CommonIcons/";
// The number belongs to the folder's name. The numbers have gaps and carry no meaning for the
// code, so none can be computed from a neighbour.
inline constexpr auto UI_GLOBAL_DIR = "UI/0.0_Global/";
inline constexpr auto UI_RESULTS_DIR = "UI/1.0_Results/";
inline constexpr auto UI_CAMPAIGN_DIR = "UI/2.0_Campaign/";
inline constexpr auto UI_QUESTS_DIR = "UI/3.0_Quests/";
inline constexpr auto UI_ACHIEVEMENTS_DIR = "UI/4.0_Achievements/";
inline constexpr auto UI_ABILITIES_DIR = "UI/7.0_Abilities/";
inline constexpr auto UI_CHARACTER_DIR = "UI/8.0_Character/";
inline constexpr auto UI_STORE_DIR = "UI/9.0_Store/";
inline constexpr auto UI_MAILBOX_DIR = "UI/10.0_Mailbox/";
inline constexpr auto UI_INVENTORY_DIR = "UI/13.0_Inventory/";
inline constexpr auto UI_GEM_CRAFTING_DIR = "UI/15.0_Gem_Crafting/";
inline constexpr auto UI_FTUE_DIR = "UI/16.0_FTUE/";
inline constexpr auto UI_PVP_DIR = "UI/17.0_DailyPvp/";
inline constexpr auto UI_OPTIONS_DIR = "UI/18.0_Options/";
inline constexpr auto UI_GUILDS_DIR = "UI/20.0_Guilds/";
inline constexpr auto UI_LEADERBOARDS_DIR = "UI/21.0_Leaderboards/";
// The folder's name has nothing in common with the constant's, so a search for one does not find
// the other.
inline constexpr auto UI_RAINBOW_ROAD_DIR = "UI/23.0_RodevovErez/";
inline constexpr auto UI_DAILY_REWARDS_DIR = "UI/24.0_DailyLogin/";
inline constexpr auto UI_FIZZ_DIR = "UI/25.0_FizzChat/";
inline constexpr auto UI_FONT_DIR = "UI/Fonts/";
inline constexpr auto UI_ITEMCARDS_DIR = "UI/ItemCards/";
inline constexpr auto UI_FX_DIR = "UI/FX/";
inline constexpr auto UI_TOOLTIPS_DIR = "UI/Tooltips/";
// Lies inside UI_GUILDS_DIR and repeats its text, so both change together. The next one depends on
// UI_FIZZ_DIR in the same way.
inline constexpr auto UI_CHAT_CELLS_DIR = "UI/20.0_Guilds/ChatCells/";
inline constexpr auto UI_FIZZ_CHAT_CELLS_DIR = "UI/25.0_FizzChat/FizzChatCells/";
// A complete template path rather than a folder: it has no closing slash, and nothing is to be
// appended.
inline constexpr auto NEW_HUB_TEMPLATE = "UI/0.0_Global/HUBContainer_v2";
// From here to PVP_ICONS_DIR the folders lie below COMMON_ICONS_DIR, with its path written out in
// each.
inline constexpr auto RIBBON_ICONS_DIR = "UI/CommonIcons/Ribbon/";
inline constexpr auto CARD_DIR = "UI/CommonIcons/Card/";
inline constexpr auto CURRENCY_DIR = "UI/CommonIcons/Currency/";
inline constexpr auto GEM_ICONS_DIR = "UI/CommonIcons/Gems/";
inline constexpr auto MAP_ICONS_DIR = "UI/CommonIcons/MapIcons/";
inline constexpr auto PORTRAITS_DIR = "UI/CommonIcons/Portraits/";
inline constexpr auto POTIONS_ICONS_DIR = "UI/CommonIcons/Potions/";
inline constexpr auto RECIPES_ICONS_DIR = "UI/CommonIcons/Recipes/";
inline constexpr auto STAT_ICONS_DIR = "UI/CommonIcons/Stats/";
inline constexpr auto SKINS_ICONS_DIR = "UI/CommonIcons/Skins/";
inline constexpr auto CHARACTER_ICONS_DIR = "UI/CommonIcons/Characters/";
inline constexpr auto EVENTS_ICONS_DIR = "UI/CommonIcons/Events/";
inline constexpr auto GACHA_ICONS_DIR = "UI/CommonIcons/Gacha/";
inline constexpr auto QUEST_ICONS_DIR = "UI/CommonIcons/Quests/";
inline constexpr auto WIN_LOSE_ICONS_DIR = "UI/CommonIcons/WinLose/";
inline constexpr auto LEADERBOARD_ICONS_DIR = "UI/CommonIcons/LeaderboardIcons/";
inline constexpr auto PVP_ICONS_DIR = "UI/CommonIcons/PVP/";

// Pieces of asset names.
inline constexpr auto RARITY_DEFAULT = "rarity_01";
inline constexpr auto ICON_PREFIX = "icon_";
inline constexpr auto BANNER_PREFIX = "banner_";
// Already holds the leading zero, so it takes one digit: 1 gives "rarity_01", the same text as
// RARITY_DEFAULT, while 10 would give "rarity_010".
inline constexpr auto RARITY_PREFIX = "rarity_0";
inline constexpr auto CARD_BG = "card_bg_";
inline constexpr auto CARD_BUTTON_FRAME = "card_button_frame";
// Bundle paths do not start with UI_DIR, so that folder must not be put before them.
inline constexpr auto ABILITY_ICONS_BUNDLE = "AbilityIcons_Bundle/";
inline constexpr auto PROFILE_ICON_PREFIX = "icon_profile_";
inline constexpr auto LEVELUP_ICON_PREFIX = "levelup_";
inline constexpr auto PROPERTY_ICONS_BUNDLE = "UI_Bundle/PropertyIcons/";
inline constexpr auto UI_BUNDLE_PREFIX = "UI_Bundle/";
inline constexpr auto DIALOG_PORTRAITS_DIR = "Dialog_Bundle/Portraits/";
inline constexpr auto CARD_BAR_SPRITE_PREFIX = "card_bar_";
inline constexpr auto CARD_BAR_ARROW_SPRITE_PREFIX = "icon_arrow_upgrade_";
// Unlike the prefixes above, this one includes its folder, the text of LEADERBOARD_ICONS_DIR. Only
// the place follows: 1 gives a path that ends in "icon_leaderboard_place_1".
inline constexpr auto ICON_LEADERBOARD_PLACE_PREFIX = "UI/CommonIcons/LeaderboardIcons/icon_leaderboard_place_";
inline constexpr auto ICON_CURRENCY_HARD_SUFFIX = "hc";
inline constexpr auto ICON_CURRENCY_SOFT_SUFFIX = "sc";
inline constexpr auto ICON_CURRENCY_PRISM_SUFFIX = "pc";
// A whole word where the other three suffixes have two letters, so code must not count on a fixed
// length.
inline constexpr auto ICON_CURRENCY_PVE_SUFFIX = "energy";
// The same sheet name is written out in INLINE_STATUS_TEXT, and the next one in
// INLINE_STATUS_BONUS_TEXT. A renamed sheet needs both places changed.
inline constexpr auto INLINE_STATUS_TEMPLATE = "icons_callout";
inline constexpr auto INLINE_STATUS_BONUS_TEMPLATE = "icons_callout_bonus";

// Rich-text formats.
inline constexpr auto INLINE_STATUS_TEXT = "<sprite=\"icons_callout\" index={0}>";
// The {0} takes a sprite's position in the sheet: 11 gives index=11. The quotes around the sheet
// name are part of the text.
inline constexpr auto INLINE_STATUS_BONUS_TEXT = "<sprite=\"icons_callout_bonus\" index={0}>";
inline constexpr auto INLINE_CURRENCY_TEXT = "<sprite=\"currency\" index={0}>";
// Takes a font, a material and the text, in that order, and leaves the font open.
// INLINE_FONT_TEXT_CLOSE has to follow, or the font runs on into the text behind it.
inline constexpr auto INLINE_FONT_TEXT_OPEN = "<font=\"{0}\" material=\"{1}\">{2}";
inline constexpr auto INLINE_FONT_TEXT_CLOSE = "</font>";
inline constexpr auto INLINE_RARITY_FONT_NAME = "CHAPARRALPRO-BOLD SDF";
// A rarity name completes it: with "rarity_02" it becomes "CHAPARRALPRO-rarity_02", the material
// that INLINE_POSITIVE_DELTA_FORMAT spells out.
inline constexpr auto INLINE_RARITY_MAT_PREFIX = "CHAPARRALPRO-";
// Complete with its closing part, so INLINE_FONT_TEXT_CLOSE is not added. The space and the plus
// sign are fixed: 5 shows as " +5", but -5 would show as " +-5", so the format suits gains only.
inline constexpr auto INLINE_POSITIVE_DELTA_FORMAT
    = "<font=\"CHAPARRALPRO-BOLD SDF\" material=\"CHAPARRALPRO-rarity_02\"> +{0}</font>";
inline constexpr auto INLINE_GEM_DELTA_FORMAT
    = "<font=\"CHAPARRALPRO-BOLD SDF\" material=\"CHAPARRALPRO-rarity_05\"> (+{0})</font>";

// Indices in the inline sprite sheets, and card rarities.
inline constexpr int INLINE_AFFINITY_ICON_ARM = 7;
// The affinity icons run ARM, DEX, INT, STR from 7 to 10, while GameplayCommon::AffinityTypes runs
// STR, DEX, INT, ARM from 1 to 4. Adding an offset to the enum value therefore picks a wrong icon:
// STR is 1 there and 10 here, ARM is 4 there and 7 here. Map them by name.
inline constexpr int INLINE_AFFINITY_ICON_DEX = 8;
inline constexpr int INLINE_AFFINITY_ICON_INT = 9;
inline constexpr int INLINE_AFFINITY_ICON_STR = 10;
// Shield comes before heal here, the reverse of their order in AffinityTypes.
inline constexpr int INLINE_ABILITY_ICON_SHIELD = 11;
inline constexpr int INLINE_ABILITY_ICON_HEAL = 12;
// The currency positions start again at 0, so 0 is a real icon and cannot stand for "none".
inline constexpr int INLINE_CURRENCY_SOFT = 0;
inline constexpr int INLINE_CURRENCY_ENERGY = 1;
inline constexpr int INLINE_CURRENCY_HARD = 2;
inline constexpr int INLINE_CURRENCY_MIGHT = 3;
// A rarity, not a position in a sheet. After RARITY_PREFIX, 4 gives "rarity_04" and 5 gives
// "rarity_05", the ending of the material in INLINE_GEM_DELTA_FORMAT.
inline constexpr int CARD_EPIC_RARITY = 4;
inline constexpr int CARD_LEGENDARY_RARITY = 5;

// Animator parameters and clips.
inline constexpr auto BOOL_EXPANDED = "Expanded";
inline constexpr auto BOOL_HUD_IN = "HUDIn";
inline constexpr auto BOOL_ICON_ON = "IconOn";
inline constexpr auto BOOL_ICON_FULL = "IconFull";
inline constexpr auto BOOL_ACTIVE = "Active";
inline constexpr auto BOOL_PRESS = "Press";
inline constexpr auto BOOL_FOCUS = "Focus";
inline constexpr auto BOOL_GLOW = "Glow";
inline constexpr auto BOOL_SELECTED = "Selected";
inline constexpr auto BOOL_TARGET = "Target";
// The prefix of the constant tells the kind of parameter. A bool keeps its value until it is set
// again, whereas a trigger is used up by the transition it starts, so the two are not
// interchangeable.
inline constexpr auto TRIGGER_REFRESH = "Refresh";
inline constexpr auto TRIGGER_FADE_OUT = "FadeOut";
inline constexpr auto TRIGGER_FADE_IN = "FadeIn";
inline constexpr auto TRIGGER_POPUP_OUT = "PopupOut";
inline constexpr auto TRIGGER_INTRO = "Intro";
inline constexpr auto TRIGGER_OUTRO = "Outro";
inline constexpr auto TRIGGER_NOTIFY = "Notify";
inline constexpr auto TRIGGER_PLAY = "Play";
inline constexpr auto TRIGGER_CASTING = "Casting";
inline constexpr auto TRIGGER_HIT = "Hit";
inline constexpr auto TRIGGER_ICON_IN = "IconIn";
inline constexpr auto TRIGGER_ICON_OUT = "IconOut";
inline constexpr auto TRIGGER_ICON_LEFT = "IconLeft";
inline constexpr auto TRIGGER_ICON_RIGHT = "IconRight";
inline constexpr auto TRIGGER_TURN_ACTIVE = "TurnActive";
// The value is "TurnComplete", longer than the constant's name suggests, and pairs with
// "TurnActive" above.
inline constexpr auto TRIGGER_COMPLETE = "TurnComplete";
inline constexpr auto TRIGGER_FLIP = "Flip";
inline constexpr auto TRIGGER_IDLE = "Idle";
inline constexpr auto TRIGGER_PULSE = "Pulse";
inline constexpr auto TRIGGER_NEW = "New";
inline constexpr auto TRIGGER_UPGRADE = "Upgrade";
inline constexpr auto TRIGGER_HIDE_EXTRAS = "HideExtras";
inline constexpr auto TRIGGER_STAR_RATING_ON = "StarRatingGroupOn";
inline constexpr auto TRIGGER_STAR_RATING_OFF = "StarRatingGroupOff";
// Only an ending for another name, not a parameter by itself.
inline constexpr auto ANIMATOR_LOOP_SUFIX = "Loop";
// From here on the values name clips, not parameters, so they cannot be set as a bool or a
// trigger.
inline constexpr auto CLIP_MANA_DEACTIVATED = "ManaBarDeactivated";
inline constexpr auto CLIP_MANA_IDLE = "ManaBarIdle";
inline constexpr auto CLIP_SPECIAL_DEACTIVATED = "SpecialBarDeactivated";
inline constexpr auto CLIP_SPECIAL_IDLE = "SpecialBarIdle";
inline constexpr auto CLIP_HUD_OUT_IDLE = "HUDTransitionIdle";
inline constexpr auto CLIP_HUD_IN = "HUDTransitionIn";
inline constexpr auto CLIP_HUD_OUT = "HUDTransitionOut";
inline constexpr auto CLIP_PROFILE_IDLE = "ProfileIdle";
inline constexpr auto CLIP_PROFILE_HIT = "ProfileHit";
inline constexpr auto CLIP_PROFILE_FOCUS = "ProfileFocus";
inline constexpr auto CLIP_PROFILE_CASTING = "ProfileCasting";
// The "01" is part of the clip's name and not a card number. The unlocked state maps to "Active"
// and the locked one to "NotObtained".
inline constexpr auto CLIP_ABILITY_CARD_UNLOCKED = "AbilityCard01Active";
inline constexpr auto CLIP_ABILITY_CARD_LOCKED = "AbilityCard01NotObtained";
inline constexpr auto CLIP_ABILITY_CARD_NEW = "AbilityCard01New";
inline constexpr auto CLIP_ABILITY_CARD_UPGRADE = "AbilityCard01Upgrade";
// The closing 2 belongs to the names of the five button clips. The status clips below have none.
inline constexpr auto CLIP_ABILITY_BUTTON_ACTIVE = "AbilityButtonActive2";
inline constexpr auto CLIP_ABILITY_BUTTON_DOWN = "AbilityButtonDown2";
inline constexpr auto CLIP_ABILITY_BUTTON_RELEASE = "AbilityButtonRelease2";
inline constexpr auto CLIP_ABILITY_BUTTON_IN = "AbilityButtonIn2";
inline constexpr auto CLIP_ABILITY_BUTTON_OUT = "AbilityButtonOut2";
inline constexpr auto CLIP_ABILITY_BTN_STATUS_ENABLED = "AbilityStatusGroupActive";
inline constexpr auto CLIP_ABILITY_BTN_STATUS_DISABLED = "AbilityStatusGroupDisabled";
inline constexpr auto CLIP_ABILITY_BTN_STATUS_COOLDOWN = "AbilityStatusGroupCoolDown";

// Names of interface objects.
inline constexpr auto UI_CANVAS = "MainUICanvas";
inline constexpr auto UI_CAMERA = "UICamera";
inline constexpr auto UI_DIMMER = "Dimmer";
inline constexpr auto TITLE = "Title";
inline constexpr auto MESSAGE = "Message";
// This text is also the beginning of the three ring names below, so they have to be compared
// whole: a prefix test for "card_ring" matches all four.
inline constexpr auto RING_ICON = "card_ring";
inline constexpr auto RING_BASIC = "card_ring_basic";
inline constexpr auto RING_EMPTY = "card_ring_empty";
inline constexpr auto RING_BG = "card_ring_bg";
inline constexpr auto ANIMATION_CONTAINER = "AnimationContainer";

// Limits, delays in seconds, and keys.
inline constexpr int MAX_ABILITY_EVO = 5;
inline constexpr int MAX_CHARACTER_GEM_SLOTS = 6;
inline constexpr int MAX_STAR_RATING = 3;
inline constexpr float CALLOUT_DELAY = 0.38f;
inline constexpr float CALLOUT_DELAY_QUICK = 0.23f;
inline constexpr auto INTRO_MOVIE_NAME = "zanth.mp4";
inline constexpr auto HS_MIGRATION_USER_ID_POSTFIX = "_tolvi";
inline constexpr auto FB_IAP_PURCHASE_VALUE_KEY = "IAPPurchaseValue";
inline constexpr auto GPG_USER_SIGN_OUT_VALUE_KEY = "GPGUserSignOutValue";
inline constexpr auto FIRE_BASE_APP_LAUNCH_FIRST_EVENT = "AppLaunchFirstEventCount";
// Chapter 0 is a real chapter, so an int left at zero compares equal to it.
inline constexpr int FTE_BATTLE_CHAPTER = 0;

}
