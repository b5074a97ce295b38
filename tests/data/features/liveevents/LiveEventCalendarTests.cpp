/*
 * Checks the live event calendar, which works out event instances from a place number or a time,
 * together with the rewards and the remote setting that must agree with it. Places count instances
 * from the epoch on, two to a rotation, with the Christmas event on even places and the Blacklist
 * event on odd ones. The first test fixes the order and the gaps of the instances by place; the
 * following tests then sample ServedAt and FindServed over time and compare their answers with
 * InstanceAt. Times are in milliseconds throughout.
 */
#include "data/features/liveevents/LiveEventCalendar.h"

#include "platform/device/Files.h"
#include "data/features/contracts/ContractsConfig.h"
#include "data/features/liveevents/LiveEventRewards.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "support/ContentFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

using namespace ServerData;

namespace
{

constexpr std::int64_t Day = CLiveEventCalendar::DayInMs;
// Both units stay in 64-bit milliseconds; a rotation of several weeks would not fit in 32 bits.
constexpr std::int64_t Hour = Day / 24;

std::string IdOf(const CLiveEventDto& instance)
{
    return CLiveEventExtensions::GetInstanceId(instance);
}

} // namespace

TEST(LiveEventCalendar, EveryInstanceOrdersItsTimesAndClosesBeforeTheNextIsAnnounced)
{
    // Two years of places, from the epoch on.
    for (std::int64_t place = 0; place < 60; ++place)
    {
        const CLiveEventDto instance = CLiveEventCalendar::InstanceAt(place);
        SCOPED_TRACE(IdOf(instance));
        EXPECT_LT(instance.UpcomingStateStartTimeInMs(), instance.StartTimeInMs());
        EXPECT_LT(instance.StartTimeInMs(), instance.EndTimeInMs());
        // Together with the two checks above, this fixes the order announced, started, ended,
        // claim closed, with no two of these times equal.
        EXPECT_LT(instance.EndTimeInMs(), instance.LastChanceClaimStateEndTimeInMs());
        // Days, not minutes: a week of play, and a day or more to be told and to claim.
        EXPECT_GE(instance.EndTimeInMs() - instance.StartTimeInMs(), 5 * Day);
        EXPECT_GE(instance.StartTimeInMs() - instance.UpcomingStateStartTimeInMs(), Day);
        EXPECT_GE(instance.LastChanceClaimStateEndTimeInMs() - instance.EndTimeInMs(), Day);
        EXPECT_GE(instance.NumCompletedNormalMissionsToUnlock(), CLiveEventCalendar::UnlockMissions);
        EXPECT_EQ(instance.EventId(), place % 2 == 0 ? ELiveEvent::ChristmasEvent : ELiveEvent::BlacklistEvent);
        const CLiveEventDto next = CLiveEventCalendar::InstanceAt(place + 1);
        // The gap is strict, so two neighbouring instances are never open at the same moment.
        // Serving a single current instance relies on this.
        EXPECT_LT(instance.LastChanceClaimStateEndTimeInMs(), next.UpcomingStateStartTimeInMs());
    }
}

TEST(LiveEventCalendar, ServesTheCurrentAndTheNextInstanceAtAnyTime)
{
    // Starting three days before the epoch also covers times at which the calendar has only its
    // first instances to offer.
    const std::int64_t from = CLiveEventCalendar::EpochInMs - 3 * Day;
    std::set<std::string> met;
    // Every seven hours for a year and a half, so that the steps fall at every hour of the day.
    for (std::int64_t now = from; now < from + 550 * Day; now += 7 * Hour)
    {
        const auto served = CLiveEventCalendar::ServedAt(now);
        // The size must hold before served[0] and served[1] are read; the current instance comes
        // first and its successor second.
        ASSERT_EQ(served.size(), 2u);
        const CLiveEventDto& current = served[0];
        const CLiveEventDto& next = served[1];
        EXPECT_FALSE(CLiveEventExtensions::IsExpired(current, now));
        EXPECT_GT(next.UpcomingStateStartTimeInMs(), current.LastChanceClaimStateEndTimeInMs());
        EXPECT_NE(current.EventId(), next.EventId());
        // Nothing open was left out: the instance before the current one has closed.
        const std::int64_t place = current.CycleIndex() * 2 + (current.EventId() == ELiveEvent::BlacklistEvent ? 1 : 0);
        if (place > 0)
        {
            EXPECT_TRUE(CLiveEventExtensions::IsExpired(CLiveEventCalendar::InstanceAt(place - 1), now));
        }
        // Pure: the same time gives the same instances.
        const auto again = CLiveEventCalendar::ServedAt(now);
        EXPECT_EQ(IdOf(again[0]), IdOf(current));
        EXPECT_EQ(IdOf(again[1]), IdOf(next));
        // Both ends of the play time are inclusive. The set shows at the end that the sampling
        // really fell inside a running instance of both events.
        if (current.StartTimeInMs() <= now && now <= current.EndTimeInMs())
        {
            met.insert(std::string(Platform::EnumName(current.EventId())));
        }
    }
    EXPECT_EQ(met, (std::set<std::string>{"ChristmasEvent", "BlacklistEvent"}));
}

TEST(LiveEventCalendar, StepsOfADayMeetBothEventsRunningWithinARotationFromAnyDate)
{
    // However the first day falls in the rotation, and at whatever hour.
    for (std::int64_t offset = 0; offset < CLiveEventCalendar::RotationInMs; offset += 5 * Hour)
    {
        const std::int64_t start = CLiveEventCalendar::EpochInMs + 40 * CLiveEventCalendar::RotationInMs + offset;
        std::map<ELiveEvent, std::set<std::string>> running;
        // One sample a day is enough because play lasts at least five days, as the first test
        // checks. The extra day lets the samples span a full rotation, even when its length is not
        // a whole number of days.
        for (std::int64_t now = start; now <= start + CLiveEventCalendar::RotationInMs + Day; now += Day)
        {
            for (const auto& instance : CLiveEventCalendar::ServedAt(now))
            {
                if (instance.StartTimeInMs() <= now && now <= instance.EndTimeInMs())
                {
                    running[instance.EventId()].insert(IdOf(instance));
                }
            }
        }
        // operator[] makes an empty set for an event that was never met running, so a miss shows
        // up as a failed expectation with its offset in hours.
        EXPECT_FALSE(running[ELiveEvent::ChristmasEvent].empty()) << offset / Hour;
        EXPECT_FALSE(running[ELiveEvent::BlacklistEvent].empty()) << offset / Hour;
    }
}

TEST(LiveEventCalendar, FindsOnlyTheInstancesItHasServedByTheirOwnIds)
{
    // Ten days into cycle 31 the Christmas event, place 62, is current and the Blacklist event,
    // place 63, is next. The checks below depend on that pairing, so a change to the slots or the
    // rotation may call for another moment.
    const std::int64_t now = CLiveEventCalendar::EpochInMs + 31 * CLiveEventCalendar::RotationInMs + 10 * Day;
    const auto served = CLiveEventCalendar::ServedAt(now);
    for (const auto& instance : served)
    {
        const auto found = CLiveEventCalendar::FindServed(IdOf(instance), now);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->StartTimeInMs(), instance.StartTimeInMs());
        EXPECT_EQ(found->EventId(), instance.EventId());
    }
    // Place 3 is the Blacklist event of the second cycle, closed long before now. Its id must
    // still resolve, so that an instance can be looked up after it has ended.
    const CLiveEventDto past = CLiveEventCalendar::InstanceAt(3);
    EXPECT_TRUE(CLiveEventCalendar::FindServed(IdOf(past), now));

    // Zero stands for "the next instance is not the Blacklist event" and ends the test below,
    // since the made-up ids need a real start time to differ from.
    const std::int64_t blacklistStart = served[1].EventId() == ELiveEvent::BlacklistEvent ? served[1].StartTimeInMs() : 0;
    ASSERT_NE(blacklistStart, 0);
    // 31 * 2 + 2 = 64 is the place right after the next instance, the first one not yet served at
    // this moment.
    const CLiveEventDto beyondNext = CLiveEventCalendar::InstanceAt(31 * 2 + 2);
    // Each id breaks one rule of the form name, underscore, start time. The "None" and
    // "WinterEvent" ids carry a valid start, so only the name can rule them out. The last number
    // is too large for 64 bits and must give an empty result instead of an exception.
    for (const std::string& id :
         std::vector<std::string>{IdOf(beyondNext),                                         // not served to anybody yet
                                  "BlacklistEvent_" + std::to_string(blacklistStart + 1),   // a start the event never has
                                  "ChristmasEvent_" + std::to_string(blacklistStart),       // the other event's start
                                  "BlacklistEvent_0" + std::to_string(blacklistStart),      // not the id the calendar writes
                                  "BlacklistEvent_" + std::to_string(blacklistStart) + "x", // trailing text
                                  "BlacklistEvent_-" + std::to_string(blacklistStart),      // before the epoch
                                  "None_" + std::to_string(blacklistStart), "WinterEvent_" + std::to_string(blacklistStart),
                                  "BlacklistEvent", "_", "", "BlacklistEvent_99999999999999999999999"})
    {
        EXPECT_FALSE(CLiveEventCalendar::FindServed(id, now)) << id;
    }
}

TEST(LiveEventRewards, RiseWithinTheSideContractsPointsAndEndInTheEventsRifle)
{
    CWeaponsConfig weapons;
    CContractsConfig contracts;
    // The points every side contract of the live event pays, in the leanest of the variants.
    int leanestPoints = std::numeric_limits<int>::max();
    for (int variant = 0; variant < 3; ++variant)
    {
        contracts.SetLiveEventContractsVariant(variant);
        int points = 0;
        for (const auto& [id, instances] : contracts.GetContractsByType(EContractType::LiveEvent))
        {
            for (const auto& instance : instances)
            {
                EXPECT_EQ(instance.Reward->Id(), EValueEntity::EventPoint);
                // The reward is asked for by contract id, type and slot, so each instance adds its
                // own amount rather than one amount per contract.
                points += contracts.GetContractReward(id, EContractType::LiveEvent, instance.Slot)->Count();
            }
        }
        leanestPoints = std::min(leanestPoints, points);
    }
    for (const auto& slot : CLiveEventCalendar::Slots())
    {
        SCOPED_TRACE(std::string(Platform::EnumName(slot.Event)));
        const auto milestones = CLiveEventRewards::Of(slot.Event);
        ASSERT_FALSE(milestones.empty());
        int previous = 0;
        for (const auto& milestone : milestones)
        {
            // previous starts at 0, so the first milestone must need at least one point, and each
            // later one more than the milestone before it.
            EXPECT_GT(milestone.RequiredPoints(), previous);
            previous = milestone.RequiredPoints();
            ASSERT_TRUE(milestone.RewardGenerator());
        }
        // previous now holds the last milestone's requirement. Comparing it with the smallest sum
        // keeps the last reward within reach whichever contract variant is active.
        EXPECT_LE(previous, leanestPoints);
        // The last milestone pays a rifle of the live events, or gold to a player who has it.
        const auto* rifle = dynamic_cast<const COwnedFallbackRewardGeneratorDto*>(milestones.back().RewardGenerator().get());
        ASSERT_TRUE(rifle);
        ASSERT_TRUE(dynamic_cast<const CTagValueEntityDto*>(rifle->Reward().get()));
        // The reward's id doubles as the key of the weapon table; a reward that is not a weapon
        // finds no config and stops the test here.
        const CWeaponConfig* config = weapons.TryGetWeaponConfig(rifle->Reward()->Id());
        ASSERT_TRUE(config);
        EXPECT_EQ(config->Rarity(), EWeaponRarity::LiveEvent);
        ASSERT_TRUE(rifle->FallbackReward());
        EXPECT_EQ(rifle->FallbackReward()->Id(), EValueEntity::HardCurrency);
    }
    EXPECT_EQ(static_cast<int>(CLiveEventRewards::Of(ELiveEvent::BlacklistEvent).size()), CLiveEventRewards::BlacklistRewardCardCount);
    EXPECT_TRUE(CLiveEventRewards::Of(ELiveEvent::None).empty());
}

TEST(LiveEventCalendar, TheShippedRemoteConfigurationMakesUpTheOfflineBlacklistEventAtTheCalendarsUnlock)
{
    const auto text = Platform::ReadFile(std::filesystem::path(TestSupport::ContentFolder()) / "settings" / "remote_config.yaml");
    ASSERT_TRUE(text);
    const std::string line =
        "blacklist_event_unlock_mission: \"" + std::to_string(CLiveEventCalendar::SlotOf(ELiveEvent::BlacklistEvent).UnlockMissions) + "\"";
    // The newlines on both sides make this a match of a whole line, so an indented key, a longer
    // key or a trailing comment does not pass. The line also has to have another line before it
    // and end in a plain '\n'.
    EXPECT_NE(text->find("\n" + line + "\n"), std::string::npos) << line;
}
