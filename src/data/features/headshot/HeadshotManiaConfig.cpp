/*
 * Fills the headshot event's tables of prizes, tiers, milestones and bots, and holds its timing.
 * The tables are written by the constructor into each config object, while the timing sits in one
 * static object shared by the whole process. SetupAbTest changes that shared object, and the
 * timing getters read it on every call, so a value fetched before SetupAbTest may be out of date
 * afterwards. The tables themselves are not rewritten by it; EventDurationMultiplier tells how the
 * current event length compares with the length the bots' times assume.
 */
#include "data/features/headshot/HeadshotManiaConfig.h"

#include "data/values/ConsumableValueEntity.h"
#include "data/values/TagValueEntity.h"
#include "data/values/rewards/DynamicRewardGenerator.h"

namespace ServerData
{

namespace HeadshotManiaDetail
{

using OrvaneEngine::CTimeConst;
using OrvaneEngine::CTimeValue;

/// The length the bots' times are written for.
constexpr std::int64_t TableEventMinutes = 3600;

// The defaults describe an event of the table's own length, which is why the multiplier starts at
// 1. Both buttons are on, the same as buttons variant 2 in SetupAbTest.
struct STiming
{
    CTimeValue EventDuration{TableEventMinutes * CTimeConst::Minute.InSeconds};
    CTimeValue QueueDuration{TableEventMinutes * CTimeConst::Minute.InSeconds};
    bool ShowSkipQueueHardCurrencyButton = true;
    bool ShowSkipQueueAdButton = true;
    float EventDurationMultiplier = 1.0f;
};

// The object is built on the first call and lives until the program ends. It is returned by
// reference so that SetupAbTest can write to it; a copy would lose the changes.
STiming& Timing()
{
    static STiming timing;
    return timing;
}

} // namespace HeadshotManiaDetail

using HeadshotManiaDetail::Timing;

CHeadshotManiaConfig::CHeadshotManiaConfig()
{
    using Currency = CConsumableValueEntity;

    AddPrizePoolReward(Currency::SoftCurrency(30000));
    AddPrizePoolReward(Currency::HardCurrency(1000));
    // The third prize is a generator over three weapons rather than a fixed amount.
    AddPrizePoolReward(CDynamicRewardGenerator::CreateNew()
                           ->AddCyclingReward(CTagValueEntity::Weapon(EValueEntity::NeoMorvikRed))
                           ->AddCyclingReward(CTagValueEntity::Weapon(EValueEntity::SRS96))
                           ->AddCyclingReward(CTagValueEntity::Weapon(EValueEntity::Headsplitter_SPX20)));

    // clang-format off
    //                 tier  headshot kills
    AddLeaderboardTier(1,    0,   4);
    // Each tier starts one kill above the end of the tier before, here 5 after 4. Move both
    // numbers together, or a kill count will fall into no tier or into two.
    AddLeaderboardTier(2,    5,   29);
    AddLeaderboardTier(3,    30,  49);
    AddLeaderboardTier(4,    50,  79);
    AddLeaderboardTier(5,    80,  119);
    AddLeaderboardTier(6,    120, 170);

    // Percent of each prize-pool reward per row; the 50 rows share out 100.
    AddLeaderboardRelativeRewardPerPosition(1,          10.0f);
    AddLeaderboardRelativeRewardPerPosition(2,          6.0f);
    AddLeaderboardRelativeRewardPerPosition(3,          5.0f);
    AddLeaderboardRelativeRewardPerPosition(4,          4.0f);
    // Both ends of a range count, so this is 6 rows at 3.5, or 21 percent in all.
    AddLeaderboardRelativeRewardPerPosition({5, 10},    3.5f);
    AddLeaderboardRelativeRewardPerPosition({11, 20},   2.0f);
    AddLeaderboardRelativeRewardPerPosition({21, 30},   1.8f);
    AddLeaderboardRelativeRewardPerPosition({31, 40},   1.5f);
    // The sum to keep when a share changes is 25 for rows 1 to 4, then 21 + 20 + 18 + 15 + 1 =
    // 100. Of the 1000 hard currency, 10 percent is 100 and 0.1 percent is 1.
    AddLeaderboardRelativeRewardPerPosition({41, 50},   0.1f);

    //                         tier  cumulative kills
    AddPersonalRewardMilestone(1,    5,   Currency::HardCurrency(2));
    // Kill counts are running totals and must rise with the tier: tier 2 needs 10 kills
    // altogether, 5 more than tier 1.
    AddPersonalRewardMilestone(2,    10,  Currency::SoftCurrency(100));
    AddPersonalRewardMilestone(3,    20,  Currency::HardCurrency(3));
    AddPersonalRewardMilestone(4,    30,  Currency::SoftCurrency(120));
    AddPersonalRewardMilestone(5,    50,  Currency::SoftCurrency(140));
    AddPersonalRewardMilestone(6,    70,  Currency::HardCurrency(4));
    AddPersonalRewardMilestone(7,    90,  Currency::SoftCurrency(160));
    AddPersonalRewardMilestone(8,    110, Currency::SoftCurrency(180));
    AddPersonalRewardMilestone(9,    130, Currency::SoftCurrency(200));
    AddPersonalRewardMilestone(10,   150, Currency::HardCurrency(5));
    // The step from 150 to 500 goes with the largest reward: 100 of the 114 hard currency in tiers
    // 1 to 11. Those tiers also hold 900 soft currency.
    AddPersonalRewardMilestone(11,   500, Currency::HardCurrency(100));
    // The endless milestone takes no tier number, unlike the eleven numbered ones above.
    SetEndlessPersonalRewardMilestone(100, Currency::Energy(5));

    // The player's own row, then the bots in leaderboard order: final headshots and hours to reach them.
    Leaderboard().AddTotalPositions(1);
    constexpr auto Hours = ETimeRange::InHours;
    //                            bots  competitive until  final headshots  hours
    SetCompetitiveLeaderboardBots(1,    40,                {40, 100},       {20, 30, Hours});
    // For both competitive bots the ceiling equals the low end of the final range, here 20 and 20.
    SetCompetitiveLeaderboardBots(1,    20,                {20, 100},       {20, 30, Hours});
    // Equal ends leave no spread: this bot's unscaled final count is exactly 19, one below the
    // ceiling of the competitive bot before it.
    SetLeaderboardBots(           1,                       {19, 19},        {5, 10, Hours});
    // Order matters, because GetBotPrototype counts through the prototypes from the first. Three
    // single bots come before this row, so its 5 bots take positions 4 to 8.
    SetLeaderboardBots(           5,                       {5, 10},         {5, 10, Hours});
    SetLeaderboardBots(           3,                       {20, 40},        {5, 10, Hours});
    SetLeaderboardBots(           3,                       {20, 40},        {5, 10, Hours});
    SetLeaderboardBots(           3,                       {50, 60},        {5, 10, Hours});
    SetLeaderboardBots(           3,                       {60, 75},        {5, 10, Hours});
    SetLeaderboardBots(           2,                       {80, 90},        {5, 10, Hours});
    SetLeaderboardBots(           2,                       {90, 100},       {5, 10, Hours});
    SetLeaderboardBots(           1,                       {90, 100},       {11, 13, Hours});
    SetLeaderboardBots(           1,                       {100, 110},      {11, 13, Hours});
    SetLeaderboardBots(           1,                       {100, 110},      {17, 19, Hours});
    SetLeaderboardBots(           1,                       {110, 120},      {17, 19, Hours});
    SetLeaderboardBots(           1,                       {110, 120},      {22, 25, Hours});
    SetLeaderboardBots(           1,                       {120, 130},      {22, 25, Hours});
    SetLeaderboardBots(           3,                       {5, 10},         {30, 40, Hours});
    SetLeaderboardBots(           3,                       {10, 30},        {30, 40, Hours});
    SetLeaderboardBots(           3,                       {30, 60},        {30, 40, Hours});
    SetLeaderboardBots(           3,                       {60, 80},        {15, 30, Hours});
    SetLeaderboardBots(           3,                       {80, 100},       {30, 40, Hours});
    SetLeaderboardBots(           3,                       {100, 125},      {30, 40, Hours});
    // The longest time in the table, 45 hours, stays inside the 60 hours (3600 minutes) of the
    // table's event length. A longer time here would run past the end of such an event.
    SetLeaderboardBots(           1,                       {149, 150},      {40, 45, Hours});
    // clang-format on
}

OrvaneEngine::CTimeValue CHeadshotManiaConfig::EventDuration()
{
    return Timing().EventDuration;
}

OrvaneEngine::CTimeValue CHeadshotManiaConfig::QueueDuration()
{
    return Timing().QueueDuration;
}

bool CHeadshotManiaConfig::ShowSkipQueueHardCurrencyButton()
{
    return Timing().ShowSkipQueueHardCurrencyButton;
}

bool CHeadshotManiaConfig::ShowSkipQueueAdButton()
{
    return Timing().ShowSkipQueueAdButton;
}

float CHeadshotManiaConfig::EventDurationMultiplier()
{
    return Timing().EventDurationMultiplier;
}

// Replaces every timing value at once for the whole process, including for configs that already
// exist.
void CHeadshotManiaConfig::SetupAbTest(int queueMinutes, int eventMinutes, int buttonsVariant)
{
    using OrvaneEngine::CTimeConst;
    auto& timing = Timing();
    timing.EventDuration = OrvaneEngine::CTimeValue(eventMinutes * CTimeConst::Minute.InSeconds);
    // Reads the duration set just above, so the two assignments must keep this order. An event of
    // 1800 minutes gives 1800 / 3600 = 0.5; the casts to float keep that fraction.
    timing.EventDurationMultiplier = static_cast<float>(timing.EventDuration.InSeconds) /
                                     static_cast<float>(CTimeConst::Minute.InSeconds * HeadshotManiaDetail::TableEventMinutes);
    timing.QueueDuration = OrvaneEngine::CTimeValue(queueMinutes * CTimeConst::Minute.InSeconds);
    // Variant 0 shows only the hard currency button, 1 only the ad button and 2 both; any other
    // number hides both.
    timing.ShowSkipQueueHardCurrencyButton = buttonsVariant == 0 || buttonsVariant == 2;
    timing.ShowSkipQueueAdButton = buttonsVariant == 1 || buttonsVariant == 2;
}

} // namespace ServerData
