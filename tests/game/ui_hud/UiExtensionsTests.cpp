/*
 * Checks two tween helpers: a delayed integer count awaited in a coroutine, and the killing of a
 * sequence held in an optional. The count writes into the fixture's members, so a test can look at
 * them between time steps and see whether the coroutine has gone on.
 */
#include "platform/tween/Tweens.h"
#include "game/ui/hud/TweenExtensions.h"
#include "HudTestSupport.h"

namespace HudTests
{

namespace
{

class COwner final : public CLifetimeOwner
{
};

class CUiExtensionsTest : public CHudTest
{
protected:
    CTask<> CountUp(CCancellationToken token)
    {
        co_await CTweenExtensions::TweenValue(&Owner, 0, 100, 1, [this](int value) { Values.push_back(value); }, 0.5f, token);
        Finished = true;
    }

    COwner Owner;
    std::vector<int> Values;
    bool Finished = false;
};

} // namespace

TEST_F(CUiExtensionsTest, ACountWaitsForItsDelayAndACancelledOneStopsWithoutAnError)
{
    CCancellationSource source;
    auto task = CountUp(source.Token());
    // Short of the 0.5 s delay. The next step brings the total to 1.6 s, past delay and count
    // together (1.5 s).
    Seconds(0.4f);
    EXPECT_TRUE(Values.empty());
    Seconds(1.2f);
    ASSERT_TRUE(Finished);
    EXPECT_EQ(Values.back(), 100);

    Values.clear();
    Finished = false;
    CCancellationSource cancelled;
    auto second = CountUp(cancelled.Token());
    // 0.4 s into the one-second count: values have come, but not yet 100.
    Seconds(0.9f);
    ASSERT_FALSE(Values.empty());
    cancelled.Cancel();
    std::size_t seen = Values.size();
    Seconds(1.0f);
    // The awaiting caller goes on; no further values come.
    EXPECT_TRUE(Finished);
    EXPECT_EQ(Values.size(), seen);
    EXPECT_LT(Values.back(), 100);
}

TEST_F(CUiExtensionsTest, KillAndClearLetsGoOfAHeldSequenceOnly)
{
    std::optional<CSequence> none;
    // An empty optional is accepted and stays empty.
    CSequenceExtensions::TryKillAndClear(none, true);
    EXPECT_FALSE(none);

    float value = 0;
    std::optional<CSequence> held = MakeSequence(Owner);
    held->Append(TweenFloat(Owner, 0, 1, 1, [&](float v) { value = v; }));
    held->Play();
    Seconds(0.2f);
    CSequenceExtensions::TryKillAndClear(held, true);
    EXPECT_FALSE(held);
    // Completed on the way out.
    EXPECT_EQ(value, 1);
}

} // namespace HudTests
