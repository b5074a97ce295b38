/*
 * Checks that the two sets of perks, the shop's and the user's, are reported under event names of
 * their own. Both reporters listen on the world's bus and write to one fake analytics, so the
 * lines stand in the order in which the perks were switched.
 */
#include "platform/core/DeviceClock.h"
#include "data/features/perks/PerkId.h"
#include "game/analytics/reporters/ShopPerksAnalytics.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/perks/UserPerks.h"
#include "game/player/perks/UserShopPerks.h"
#include "support/FakeAnalytics.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace Morvik;
using ServerData::EPerkId;

TEST(CPerksAnalyticsTest, EachSetReportsItsPerksSwitchedOnAndThoseSwitchedOffByHandWithTheWholeSecondsLeft)
{
    MorvikTest::CPlayerWorld world;
    world.Start();
    TestSupport::CFakeAnalytics analytics;
    CPerksAnalytics perks(analytics, world.Bus);
    CShopPerksAnalytics shopPerks(analytics, world.Bus);
    // Both reporters start before the first perk is switched, so no activation goes by unheard.
    perks.Initialize();
    shopPerks.Initialize();
    auto& user = world.Get<CUser>();

    user.ShopPerks().ActivatePerk(EPerkId::ShopPerkCash);
    user.Perks().ActivatePerk(EPerkId::Silencer);
    // The half second shows that the time left is cut and not rounded: 600 - 30.5 = 569.5 gives
    // 569, and 300 - 30.5 = 269.5 gives 269.
    Platform::CDeviceClock::Advance(std::chrono::milliseconds(30'500));
    user.ShopPerks().DeactivatePerk(EPerkId::ShopPerkCash);
    user.Perks().DeactivatePerk(EPerkId::Silencer);
    EXPECT_EQ(analytics.EventLines(),
              (std::vector<std::string>{"ShopPerkActivate Name=ShopPerkCash", "PerkActivate Name=Silencer",
                                        "ShopPerkDeactivate Name=ShopPerkCash TimeLeft=569", "PerkDeactivate Name=Silencer TimeLeft=269"}));

    // A perk that runs out is told by its card, as not activated, and is not a switch-off.
    analytics.Events.clear();
    user.ShopPerks().ActivatePerk(EPerkId::ShopPerkGold);
    Platform::CDeviceClock::Advance(std::chrono::minutes(11));
    world.Bus.Send(CShopPerkStatusChangedSignal(EPerkId::ShopPerkGold, false));
    // Silencer was already switched off by hand above, and a signal that it is not active adds no
    // second line.
    world.Bus.Send(CPerkStatusChangedSignal(EPerkId::Silencer, false));
    EXPECT_EQ(analytics.EventLines(), std::vector<std::string>{"ShopPerkActivate Name=ShopPerkGold"});
}
