/*
 * Defines the remote keys through one macro list, expanded here into the enum and in the source
 * file into the row and name tables, so a key is added or removed in one place. Each expansion
 * passes its own X and uses the columns it needs. Row order becomes the order of
 * RemoteConfigKeyTable, and so the order in which CFirebaseRemoteConfig registers keys. An
 * enumerator's value is its id, not its position: ContractsUnlockLevel is 15 but sits at index 13
 * of the rows and 14 of the names, so neither table can be indexed by value.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Morvik
{

/// How the readers of a remote key take its value.
enum class ERemoteConfigValueKind
{
    /// BoolValue: only "true" or "1" is true.
    Bool,
    /// IntValue.
    Int,
    /// IntValue as the completed missions (normal and boss) at which a feature unlocks; 0 keeps it locked.
    Unlock,
    /// FloatValue, a factor in hundredths: 100 is 1.0.
    Percent,
    /// StringValue as a bracketed list of integers.
    IntList,
    /// StringValue; empty means not set.
    Text,
    /// StringValue read as an integer; empty or unparsable means not set.
    OptionalInt
};
// This list is kept by hand, unlike the names of ERemoteConfigKey, so a new kind has to be added
// both to the enum and here. A row of the key list can only use a kind that is an enumerator,
// because the row macro in the source file puts the word after ERemoteConfigValueKind:: and a
// misspelt one does not compile.
ENUM_NAMES(ERemoteConfigValueKind, Bool, Int, Unlock, Percent, IntList, Text, OptionalInt)

// Every remote key once: enumerator, value, the service's key string, kind and the compiled-in default
// text. The defaults are the game for a player who never reached the service, so they stay as they are.
// clang-format off
#define MORVIK_REMOTE_CONFIG_KEYS(X) \
    X(MinLevelToShowInterstitialAd, 1, "interstitial_ad_min_level", Int, "3") \
    X(MinTimeBetweenInterstitials, 2, "interstitial_ad_time_between", Int, "20") \
    X(RewardedAdMultiplierOnMissionEnd, 3, "rewarded_ad_multiplier_on_mission_end", Int, "2") \
    X(RewardedAdMultiplierRequiredMission, 4, "rewarded_ad_multiplier_required_mission", Int, "2") \
    X(RateUsScreeningBypass, 5, "rate_us_screening_bypass", Bool, "false") \
    X(MissionWeaponUpgradeBlock, 6, "mission_weapon_upgrade_block", Int, "3") \
    X(MissionCampaignVariant, 7, "mission_campaign_variant", Int, "0") \
    X(BulletTimeChanceMultiplier, 8, "bullettime_chance_multiplier", Percent, "100") \
    X(MaxEnergy, 9, "max_energy", Int, "20") \
    X(SubscriptionPremiumVariant, 10, "subscription_premium_variant", Int, "2") \
    X(NativeRateUs, 11, "native_rate_us", Int, "3") \
    X(HeadshotManiaEvent, 12, "headshotmania_toggle", Bool, "true") \
    X(PlayButtonArrowNavigation, 14, "play_button_arrow_navigation_mission_tier", Int, "6") \
    X(ContractsUnlockLevel, 15, "contracts_unlock_level", Unlock, "25") \
    X(DailyRewards, 17, "daily_rewards_toggle", Bool, "false") \
    X(MissionVideoRewardButtonInfo, 18, "mission_video_reward_button_info", Bool, "true") \
    X(UpgradeCostPercentage, 20, "upgrade_cost_percentage", Percent, "100") \
    X(UpgradeCostPercentageMinLevel, 21, "upgrade_cost_percentage_min_level", Int, "6") \
    X(NoAdsInMissionResultScreen, 22, "no_ads_in_mission_result_screen", Bool, "false") \
    X(DetailedWeaponUpgradeTutorialToggle, 24, "detailed_weapon_upgrade_tutorial_toggle", Bool, "false") \
    X(GameplayTutorialUnZoomToggle, 25, "gameplay_tutorial_unzoom_toggle", Bool, "true") \
    X(HeadshotManiaEvent2Variant, 26, "headshotmania_2variant_toggle", Bool, "true") \
    X(DuelUnlockLevel, 27, "duel_unlock_level", Unlock, "0") \
    X(EnergyRefreshSeconds, 28, "energy_refresh_seconds", Int, "420") \
    X(SkipItsToggle, 29, "skipIts_toggle", Bool, "true") \
    X(MissionRewardMultiplierVariant, 30, "mission_reward_multiplier_variant", Int, "0") \
    X(LuckyWheelInterstitial, 31, "lucky_wheel_interstitial_enabled", Bool, "false") \
    X(WeaponForHcTrayIcon, 32, "weapon_for_hc_tray_propagation_enabled", Bool, "true") \
    X(TutorialSlideShowToggle, 33, "tutorial_slideShow_toggle", Bool, "false") \
    X(InterstitialAdPlacement, 34, "interstitial_ad_placement", Int, "0") \
    X(MissionRewardHeadshotBonusEnabled, 35, "mission_reward_headshot_bonus_enabled", Bool, "false") \
    X(LuckyWheelsClaimWithHcEnabled, 36, "lucky_wheels_claim_with_hc_enabled", Bool, "true") \
    X(TreasureJourneyVariant, 37, "treasure_journey_variant", Int, "1") \
    X(LuckyWheelsVariant, 38, "lucky_wheels_variant", Int, "1") \
    X(BubbleOfferVariant, 39, "bubble_offer_variant", Int, "0") \
    X(MissionInternetRequiredVariant, 40, "mission_internet_required_variant", Int, "0") \
    X(WeaponHcPriceScalingVariant, 41, "weapon_hc_price_scaling_variant", Int, "1") \
    X(OfferNoAdsWithScIsOn, 42, "offer_noads_with_sc_is_on", Bool, "false") \
    X(SubscriptionPriceVisualVariant, 44, "subscription_price_visual_variant", Int, "1") \
    X(LeagueUnlockLevel, 45, "league_unlock_level", Unlock, "40") \
    X(NewControlFeel, 46, "new_control_feel_toggle", Bool, "false") \
    X(MotionBlurIntensity, 47, "motion_blur_intensity", Percent, "0") \
    X(WeaponSmartUpgradeEnabled, 48, "weapon_smart_upgrade_enabled", Bool, "false") \
    X(BankBundleVariant, 49, "bank_bundle_variant", Int, "0") \
    X(TreasureJourneyMarkerVariant, 50, "treasure_journey_marker_variant", Int, "3") \
    X(GameSurveyLink1, 51, "game_survey_link_1", Text, "") \
    X(GameSurveyMissionTrigger1, 52, "game_survey_mission_trigger_1", Int, "0") \
    X(GameSurveyLink2, 53, "game_survey_link_2", Text, "") \
    X(GameSurveyMissionTrigger2, 54, "game_survey_mission_trigger_2", Int, "0") \
    X(HeadshotEventKillsMultiplierPercent, 55, "headshot_even_kills_multiplier_percent", Percent, "100") \
    X(LiveEventsEnabled, 56, "live_events_enabled", Bool, "false") \
    X(SkipItsPrice, 57, "skipIts_price", Int, "0") \
    X(EconomyScalingVariant, 58, "economy_scaling_variant", Int, "0") \
    X(LuckyWheelRewardsPercent, 59, "lucky_wheel_rewards_percent", Percent, "50") \
    X(MissionExtraRewardsPercent, 60, "mission_extra_rewards_percent", Percent, "50") \
    X(HeadshotManiaScRewardsPercent, 61, "headshotmania_sc_rewards_percent", Percent, "50") \
    X(CampaignMapIconsIsOn, 62, "campaign_map_icons_is_on", Bool, "false") \
    X(ChapterCampaignVariant, 63, "chapter_campaign_variant", Int, "0") \
    X(GoreHeadshotVariant, 64, "gore_headshot_variant", Int, "1") \
    X(NoAdsVariant, 65, "noads_variant", Int, "0") \
    X(HeadshotmaniaWeaponVariant, 66, "headshotmania_weapon_variant", Int, "2") \
    X(AttShowVariant, 67, "att_show_variant", Int, "0") \
    X(AttShowPrePrompt, 68, "att_show_preprompt", Bool, "true") \
    X(WeaponZoomVariant, 69, "weapon_zoom_variant", Int, "0") \
    X(LuckyWheelHcRewardsVariant, 70, "lucky_wheel_hc_rewards_variant", Int, "0") \
    X(HeadshotManiaHcRewardsPercent, 71, "headshotmania_hc_rewards_percent", Percent, "25") \
    X(EnableRadialBlur, 72, "enable_radial_blur", Bool, "true") \
    X(FinalBossMissionScRewardIsOn, 73, "final_boss_mission_sc_reward_is_on", Bool, "true") \
    X(LuckyWheelRewardsVariant, 74, "lucky_wheel_rewards_variant", Int, "0") \
    X(HeadshotManiaQueueMinutes, 75, "headshotmania_queue_minutes", Int, "10") \
    X(HeadshotManiaEventDurationMinutes, 76, "headshotmania_event_duration_minutes", Int, "1800") \
    X(HeadshotManiaSkipButtonsVariant, 77, "headshotmania_skip_buttons_variant", Int, "2") \
    X(SubscriptionShowPriceDescription, 78, "subscription_show_price_description", Bool, "false") \
    X(ContractsScRewardsPercent, 79, "contracts_sc_rewards_percent", Percent, "100") \
    X(DoYouWantAdsVariant, 80, "do_you_want_ads_variant", Int, "0") \
    X(TrayIconHcRewardAmount, 81, "tray_icon_hc_reward_amount", Int, "0") \
    X(IosDefaultQualityOnlyHigh, 82, "ios_default_quality_only_high", Bool, "true") \
    X(MissionShowRewards, 83, "mission_show_rewards", Bool, "false") \
    X(PerksUnlockLevel, 84, "perks_unlock_level", Unlock, "0") \
    X(UxButtonLayoutVariant, 85, "ux_button_layout_variant", Int, "0") \
    X(UxButtonMissionResultTextVariant, 86, "ux_button_mission_result_text_variant", Int, "0") \
    X(CameraAnimationsVariant, 87, "camera_animations_variant", Int, "0") \
    X(EdgeScrollEnabled, 88, "edge_scroll_enabled", Bool, "false") \
    X(SkipBulletTimeUnlockLevel, 89, "bullettime_skip_unlock_level", Unlock, "0") \
    X(LuckyWheelsClaimWithHcVariant, 90, "lucky_wheels_claim_with_hc_variant", Int, "0") \
    X(DisplayOptionShootVariant, 91, "display_option_shoot_variant", Int, "3") \
    X(WeaponForHcObtainUpgradedVariant, 92, "weapon_for_hc_obtain_upgraded_variant", Int, "0") \
    X(ShowEnemyMarkerInScope, 93, "show_enemy_marker_in_scope", Bool, "false") \
    X(PerkActiveDuration, 94, "perk_active_duration", Int, "5") \
    X(CampaignMapPostersEnabled, 95, "campaign_map_posters_enabled", Bool, "false") \
    X(TutorialExplosiveBarrelToggle, 96, "tutorial_explosive_barrel_toggle", Bool, "false") \
    X(TutorialHelicopterDriverToggle, 97, "tutorial_helicopter_driver_toggle", Bool, "false") \
    X(TutorialTankExplosiveToggle, 98, "tutorial_tank_explosive_toggle", Bool, "false") \
    X(InterstitialAdExcludedMissions, 99, "interstitial_ad_excluded_missions", IntList, "[]") \
    X(NotEnoughScVariant, 100, "not_enough_sc_variant", Int, "1") \
    X(PlaystyleMethodsParams, 101, "playstyle_methods_params", IntList, "[35, 17, 45, 80, 27, 8, 15, 1, 30]") \
    X(PlaystyleMethodsUnlockLevel, 102, "playstyle_methods_unlock_level", Unlock, "1") \
    X(CrossPromoDisplayGateLevel, 103, "cross_promo_display_gate_level", Int, "0") \
    X(InterstitialFallbackForRewardedToggle, 104, "interstitial_fallback_for_rewarded_toggle", Bool, "false") \
    X(OfflineRewardedAdToggle, 105, "offline_rewarded_ad_toggle", Bool, "false") \
    X(OfflineModeMaxSignal, 106, "offline_mode_max_signal", Int, "0") \
    X(OfflineModeSignalRefreshRateSeconds, 107, "offline_mode_signal_refresh_rate_seconds", Int, "300") \
    X(BlacklistEventUnlockMission, 108, "blacklist_event_unlock_mission", OptionalInt, "") \
    X(TryGunForAd, 109, "try_gun_for_ad", Bool, "false") \
    X(MissionPanelChapterLogoOnly, 110, "mission_panel_chapter_logo_only", Bool, "false") \
    X(MissionResultDynamicMultiplierRewards, 111, "mission_result_dynamic_multiplier_rewards", Bool, "false") \
    X(ScriptedBulletTimeEnabled, 112, "scripted_bullet_time_enabled", Bool, "false") \
    X(MissionResultMenuVariant, 113, "mission_result_menu_variant", Int, "3") \
    X(ChestRoomUnlockLevel, 114, "chest_room_unlock_level", Int, "0") \
    X(SideJobUnlockLevel, 115, "side_job_unlock_level", Unlock, "0") \
    X(CampaignLocationChoiceVariant, 116, "campaign_location_choice_variant", Int, "0") \
    X(SideJobMissionForAd, 117, "side_job_mission_for_ad", Bool, "false") \
    X(HideDroneAfterKill, 118, "hide_drone_after_kill", Int, "0") \
    X(UnzoomButtonEnabled, 119, "unzoom_button_enabled", Bool, "false") \
    X(NewScopesEnabled, 120, "new_scopes_enabled", Bool, "false") \
    X(WeaponFirstPremiumVariant, 121, "weapon_first_premium_variant", Int, "0") \
    X(DioramaUnlockLevel, 122, "diorama_unlock_level", Unlock, "0") \
    X(ScopeZoomVariant, 123, "scope_zoom_variant", Int, "0") \
    X(AdBeforeMissionVariant, 124, "ad_before_mission_variant", Int, "0") \
    X(ShopPerksUnlockLevel, 125, "shop_perks_unlock_level", Unlock, "0") \
    X(BlacklistPopUpFrequencyVariant, 126, "blacklist_popup_frequency_variant", Int, "0") \
    X(PerksPopUpFrequencyVariant, 127, "perks_popup_frequency_variant", Int, "0") \
    X(BlacklistEventDurationHours, 128, "blacklist_event_duration_hours", OptionalInt, "") \
    X(BlacklistContractTargetsVariant, 129, "blacklist_contract_targets_variant", Int, "0") \
    X(PerksTutorialUxVariant, 130, "perks_tutorial_ux_variant", Int, "0") \
    X(FirstPerkVariant, 131, "perks_first_perk_variant", Int, "0") \
    X(PerksLevelsVariant, 132, "perks_levels_variant", Int, "0") \
    X(LeagueStarsToRankUpPercent, 133, "league_stars_to_rank_up_percent", Percent, "100") \
    X(LeaguePopUpFrequencyVariant, 134, "league_popup_frequency_variant", Int, "0") \
    X(HeadshotManiaPopUpFrequencyVariant, 135, "headshotmania_popup_frequency_variant", Int, "0") \
    X(LocalAdsFailure, 136, "local_ads_failure", Text, "") \
    X(LocalStoreFailure, 137, "local_store_failure", Text, "")
// clang-format on

/// The game's remote-configuration keys. Values are used only in memory; the service knows the key strings.
/// 13, 16, 19, 23 and 43 are not used, and None is never registered.
enum class ERemoteConfigKey : std::int32_t
{
    // Zero is kept for the absence of a key, so a value-initialised ERemoteConfigKey is None, and
    // the weapon replacement types start from it too. No row may take id 0: it would compile, but
    // that key would then compare equal to None. Having no row also means None is never passed to
    // AddKey and has no default text.
    None = 0,
// Takes all five columns because the list passes five arguments, though only the name and id are
// used. The row X(MaxEnergy, 9, "max_energy", Int, "20") becomes MaxEnergy = 9, with its comma,
// and an enum allows the comma after the last one. Commas inside a quoted default, as in "[35, 17,
// 45, 80, 27, 8, 15, 1, 30]", do not split the arguments, but the quotes are needed for that.
#define MORVIK_REMOTE_CONFIG_ENUMERATOR(name, id, key, kind, text) name = id,
    // A repeated name stops the build here, but a repeated id does not: both enumerators would
    // share one value and two rows would carry the same Key, so a new row needs an unused id. When
    // a row is appended, the row before it needs a trailing backslash, or the list ends early. A
    // line comment inside the list would swallow the rows after it, since the backslashes join
    // them into one line.
    MORVIK_REMOTE_CONFIG_KEYS(MORVIK_REMOTE_CONFIG_ENUMERATOR)
#undef MORVIK_REMOTE_CONFIG_ENUMERATOR
};

/// The names of every key, None first; too many for ENUM_NAMES, so the key table provides them.
std::span<const Platform::SEnumEntry<ERemoteConfigKey>> EnumTable(ERemoteConfigKey);

/// One row of the key table.
struct SRemoteConfigKeyInfo
{
    // The row macro fills this struct by position, in the order key, string, kind, default. The
    // member order must match it. Exchanging StringKey and DefaultText would still compile, as
    // both are string views, and would register each default as a key string and each key string
    // as a default.
    ERemoteConfigKey Key;
    // Written out for each row because it cannot be derived from the enumerator:
    // HeadshotManiaEvent is "headshotmania_toggle", and "skipIts_price" has a capital inside.
    // Renaming an enumerator therefore leaves the string sent to registration unchanged, though it
    // does change the name in EnumTable. The view points at a string literal, which lives as long
    // as the program, so copies of a row stay valid.
    std::string_view StringKey;
    // Describes how a value is meant to be read and converts nothing itself, so the reader must
    // pick the matching accessor and scaling. LuckyWheelRewardsPercent has the default "50", which
    // as a Percent stands for a factor of 0.5, while MaxEnergy has "20" as an Int and means 20.
    // Changing a row's kind does not change the code that reads the key.
    ERemoteConfigValueKind Kind;
    // Kept as text for every kind, so one row type serves them all and a number is written in
    // quotes, such as "420" for EnergyRefreshSeconds. The compiler cannot check it against Kind,
    // so a mistyped number still builds. For an IntList, "[]" goes through
    // CRemoteConfigIntArrayParser as an empty list without a warning.
    std::string_view DefaultText;
};

/// Every registered key in the order of the table (None excluded).
std::span<const SRemoteConfigKeyInfo> RemoteConfigKeyTable();

} // namespace Morvik
