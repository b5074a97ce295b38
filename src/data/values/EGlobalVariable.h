/*
 * Numbers the player's stored variables and lists the same enumerators again for name lookup. A
 * variable is known to storage by its identity here, not by its line, so the numbers are written
 * out and lines may move while numbers may not. The enum says nothing about whether a variable is
 * a flag, a counter or a time; the code that reads and writes it has to agree on that.
 */
#pragma once

#include "platform/core/text/EnumNames.h"

namespace ServerData
{

/// A named number or flag of the player that is stored and synchronised as a plain value (20 and 34 are not used).
enum class EGlobalVariable : int
{
    // Zero is kept for no variable, so a value-initialised EGlobalVariable does not name a real
    // one.
    None = 0,
    RateUsGranted = 1,
    HeadshotEventVisited = 2,
    HeadshotEventStartAnalyticsSent = 3,
    HeadshotEventEndAnalyticsSent = 4,
    HeadshotEventLeaderboardTierUp = 5,
    LuckyWheelCountBoostedSpins = 6,
    SeenClaimedDailyWeaponReward = 7,
    SeenHeadshotEventWeaponReward = 8,
    LuckyWheelShowed = 9,
    LuckyWheelCountFreeSpins = 10,
    ActiveDuelNavigationMarker = 11,
    MainMenuMapButtonCountCustomMarkersVisited = 12,
    DuelPlayCount = 13,
    HeadshotEvent2PlayerPosition = 14,
    LeagueSeenPlayerPosition = 15,
    LeagueSeenPlayerRank = 16,
    NewContractsGenerated = 17,
    LeagueSeenRefreshPlayersByChapter = 18,
    LastBubbleOfferMissionActivated = 19,
    // Comes straight after 19. Closing the gap by renumbering would shift this and the later
    // variables, so that a value stored under 21 would be read as EnableWeaponTrayIconScaleMarker
    // before and as DuelLastWinDayTimeUnix after.
    EnableWeaponTrayIconScaleMarker = 21,
    DuelLastWinDayTimeUnix = 22,
    SeenTreasureJourneyMarker = 23,
    SurveyCompleted1 = 24,
    SurveyCompleted2 = 25,
    HeadshotEvent2LastSeenProgress = 26,
    NextWeaponOfferIndex = 27,
    HeadshotEventPopUpSeen = 28,
    NewGamePlusCycle = 29,
    NewGamePlusWelcomeShownCycle = 30,
    NativeRateUsShown = 31,
    MissionResultMultiplierTier = 32,
    MissionResultMultiplierSkipCount = 33,
    // The same holds for the step from 33 to 35.
    ScopeZoomLevel = 35,
    ScopeZoomHandShownMissions = 36,
    // The highest number in use; a further variable can take 38.
    ChestRoomKeyDroneKillMission = 37,
};
// Repeats every enumerator in declaration order. After the gaps, index and value part:
// EnableWeaponTrayIconScaleMarker is at index 20 with the value 21.
ENUM_NAMES(EGlobalVariable, None, RateUsGranted, HeadshotEventVisited, HeadshotEventStartAnalyticsSent, HeadshotEventEndAnalyticsSent,
           HeadshotEventLeaderboardTierUp, LuckyWheelCountBoostedSpins, SeenClaimedDailyWeaponReward, SeenHeadshotEventWeaponReward,
           LuckyWheelShowed, LuckyWheelCountFreeSpins, ActiveDuelNavigationMarker, MainMenuMapButtonCountCustomMarkersVisited,
           DuelPlayCount, HeadshotEvent2PlayerPosition, LeagueSeenPlayerPosition, LeagueSeenPlayerRank, NewContractsGenerated,
           LeagueSeenRefreshPlayersByChapter, LastBubbleOfferMissionActivated, EnableWeaponTrayIconScaleMarker, DuelLastWinDayTimeUnix,
           SeenTreasureJourneyMarker, SurveyCompleted1, SurveyCompleted2, HeadshotEvent2LastSeenProgress, NextWeaponOfferIndex,
           HeadshotEventPopUpSeen, NewGamePlusCycle, NewGamePlusWelcomeShownCycle, NativeRateUsShown, MissionResultMultiplierTier,
           MissionResultMultiplierSkipCount, ScopeZoomLevel, ScopeZoomHandShownMissions, ChestRoomKeyDroneKillMission)

} // namespace ServerData
