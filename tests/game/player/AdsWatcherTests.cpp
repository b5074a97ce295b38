/*
 * Sends ad-success signals over the world's bus and checks which of them raise the ad watcher's
 * daily count and when that count returns to zero. Tests first win campaign missions, because ads
 * watched before the eighth win are not counted. The day boundary depends on three things the
 * tests move separately: the server clock, the connection status and the midnight signal.
 */
#include "services/ads/AdSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/AdData.h"
#include "game/player/ads/UserAdsWatcher.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/CampaignMission.h"
#include "support/game/CampaignWins.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;
using MorvikTest::Day;

namespace
{

class CAdsWatcherTest : public testing::Test
{
protected:
    // User refers to what World.Start() returns, so World has to stay declared above User: members
    // are initialised in declaration order.
    CAdsWatcherTest() : User(World.Start()) {}

    CUserAdsWatcher& Ads() { return World.Get<CUserAdsWatcher>(); }

    void CompleteMissions(int count)
    {
        CCampaign& campaign = User.PlayModes().GetCampaign();
        MorvikTest::WinCampaignMissions(campaign, count);
    }

    void Watch(Tessaro::EAdUnit unit, EAdPlacement placement = EAdPlacement::None, bool fallback = false)
    {
        // The ad is reported just as a finished one would be, so the watcher learns of it through
        // the bus and no test calls it directly.
        World.Bus.Send(
            Tessaro::CAdSucceededSignal(std::make_shared<CAdData>(placement, fallback), nullptr, Tessaro::EAdSuccessType::Standard, unit));
    }

    CPlayerWorld World;
    CUser& User;
};

} // namespace

TEST_F(CAdsWatcherTest, RewardedAdsCountFromTheEighthMissionAndTheLuckyWheelsInterstitialsToo)
{
    int changes = 0;
    World.Bus.Subscribe<CUserAdsWatcherDataChangedSignal>([&changes](const CUserAdsWatcherDataChangedSignal&) { ++changes; });
    CompleteMissions(7);
    Watch(Tessaro::EAdUnit::Rewarded);
    EXPECT_EQ(Ads().CountAdsWatchedToday(), 0) << "7 missions are too few";

    // The eighth win opens the counting from here on; the rewarded ad watched at seven wins is not
    // added afterwards.
    CompleteMissions(1);
    Watch(Tessaro::EAdUnit::Rewarded);
    Watch(Tessaro::EAdUnit::Interstitial, EAdPlacement::LuckyWheel);
    Watch(Tessaro::EAdUnit::Interstitial, EAdPlacement::DuelEnd);
    Watch(Tessaro::EAdUnit::Interstitial, EAdPlacement::DuelEnd, true);
    // Three of the four ads count: the rewarded one, the lucky wheel's interstitial and the
    // DuelEnd interstitial marked as a fallback. The plain DuelEnd interstitial does not.
    EXPECT_EQ(Ads().CountAdsWatchedToday(), 3);
    EXPECT_EQ(changes, 3);
}

TEST_F(CAdsWatcherTest, TheCountStartsAnewOnlyWhenTheServersDayHasMovedOn)
{
    CompleteMissions(8);
    World.Connect(CPlayerWorld::StartUnixMs + 1000);
    const std::int64_t firstMidnight = Ads().TargetMidnightToResetProgress();
    // The target is in seconds while the world's times are in milliseconds, hence the division by
    // 1000.
    EXPECT_EQ(firstMidnight, (CPlayerWorld::StartUnixMs + Day) / 1000);
    Watch(Tessaro::EAdUnit::Rewarded);
    Watch(Tessaro::EAdUnit::Rewarded);

    World.Connect(CPlayerWorld::StartUnixMs + 2000);
    EXPECT_EQ(Ads().CountAdsWatchedToday(), 2) << "the same day";

    // Offline, a midnight is not trusted; at the next connect the new day begins.
    World.Get<CServerTime>().Init(CPlayerWorld::StartUnixMs + Day + 1000);
    World.Bus.Send(CConnectionStatusRefreshSignal(EConnectionStatus::Offline));
    World.Bus.Send(CServerTimeMidnightSignal(STime(CPlayerWorld::StartUnixMs + Day)));
    EXPECT_EQ(Ads().CountAdsWatchedToday(), 2);
    World.Connect(CPlayerWorld::StartUnixMs + Day + 1000);
    EXPECT_EQ(Ads().CountAdsWatchedToday(), 0);
    EXPECT_EQ(Ads().TargetMidnightToResetProgress(), firstMidnight + Day / 1000);

    // One ad brings the count back to 1, so the 0 expected below can come only from the reset.
    Watch(Tessaro::EAdUnit::Rewarded);
    World.Get<CServerTime>().Init(CPlayerWorld::StartUnixMs + 2 * Day + 1000);
    World.Bus.Send(CServerTimeMidnightSignal(STime(CPlayerWorld::StartUnixMs + 2 * Day)));
    EXPECT_EQ(Ads().CountAdsWatchedToday(), 0) << "a midnight while connected";
}
