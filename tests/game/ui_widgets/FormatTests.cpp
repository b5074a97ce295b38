/*
 * Checks how amounts and seconds become text, then how a countdown label follows a clock. The
 * formatter cases are tables of inputs with their expected text. The countdown tests mostly run on
 * a clock moved by hand: a step adds milliseconds, runs one frame, and the label is read back from
 * the text component on the same object. A time provider has to be set before a target time, and
 * the countdown has to be made active before frames keep it running.
 */
#include "platform/core/DeviceClock.h"
#include "engine/time/UnixTime.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiCountdown.h"
#include "game/clock/ServerTime.h"
#include "game/ui/widgets/MorvikCountdown.h"
#include "game/ui/widgets/ValueFormatter.h"
#include "WidgetsTestSupport.h"

namespace WidgetsTests
{
namespace
{

// From 100 000 up an amount is shortened, while a negative one is grouped in full. The suffix is
// picked before rounding: 999999 is 999.999 thousand, which rounds to "1000k" and not to "1.000M".
// Thousands drop a trailing zero, but millions and up keep four digits.
TEST(CValueFormatterTest, ShortAmounts)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0"},
        {-1234567, "-1 234 567"},
        {999, "999"},
        {12345, "12 345"},
        {99999, "99 999"},
        {100000, "100k"},
        {123456, "123.5k"},
        {150000, "150k"},
        {150500, "150.5k"},
        {999999, "1000k"},
        {1000000, "1.000M"},
        {1234567, "1.235M"},
        {12345678, "12.35M"},
        {123456789, "123.5M"},
        {2147483647, "2.147B"},
        {1'500'000'000'000, "1.500T"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(CValueFormatter::GetValueShort(value), text) << value;
    }
    EXPECT_EQ(CValueFormatter::GetValueShort(static_cast<int>(150500)), "150.5k");
    EXPECT_THROW(CValueFormatter::GetValueShort(std::int64_t{2'000'000'000'000'000'000}), std::out_of_range);
}

// 0.125 is exact in binary, so it is a true tie and has to go up to 0.13; rounding half to even
// would give 0.12.
TEST(CValueFormatterTest, SecondsKeepTwoDecimalsAndRatiosTwoAtMostWithoutTrailingZeros)
{
    const std::vector<std::pair<float, std::string>> cases = {
        {4, "4.00s"}, {2.5f, "2.50s"}, {3.25f, "3.25s"}, {0.75f, "0.75s"}, {0.125f, "0.13s"}, {0, "0.00s"},
    };
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(CValueFormatter::ReloadSeconds(seconds), text) << seconds;
    }
    EXPECT_EQ(CValueFormatter::UpToTwoDecimals(12.5f), "12.5");
    EXPECT_EQ(CValueFormatter::UpToTwoDecimals(25), "25");
    EXPECT_EQ(CValueFormatter::UpToTwoDecimals(2.8f), "2.8");
}

class CTestClock final : public ICurrentTimeProvider
{
public:
    std::int64_t GetTimestampInMs() const override { return Now; }
    std::int64_t Now = 1'000'000;
};

class CCountdownTest : public CWidgetTest
{
protected:
    CMorvikCountdown& MakeCountdown()
    {
        return Make("name: Timer\ncomponents:\n  - {type: CRectTransform}\n  - {type: CUiText}\n  - {type: CUiComponentText}\n"
                    "  - {type: CMorvikCountdown, fields: {text: \".#CUiComponentText\"}}\n")
            .RequireComponent<CMorvikCountdown>();
    }
    static std::string Shown(CMorvikCountdown& countdown) { return countdown.Object().RequireComponent<CUiComponentText>().Text(); }
    // The clock moves before the frame, so that frame already sees the new time. A step of 0 runs
    // a frame with no time passed.
    void Step(std::int64_t ms)
    {
        Clock.Now += ms;
        Frames(1);
    }

    CTestClock Clock;
};

TEST_F(CCountdownTest, ItCountsTheCeilingOfTheSecondsLeftAndFreezesASecondAfterTheTarget)
{
    auto& countdown = MakeCountdown();
    countdown.SetTimeProvider(Clock);
    // 65.5 s left rounds up to 66, hence "1m 6s".
    countdown.SetTargetTime(Clock.Now + 65'500);
    EXPECT_EQ(Shown(countdown), "1m 6s");
    // Not yet activated: its first update switches it off.
    Step(1000);
    EXPECT_FALSE(countdown.IsEnabled());
    countdown.SetActive(true);
    Step(5000); // 59.5 s left
    EXPECT_EQ(Shown(countdown), "1m 0s");
    Step(59'600); // 0.1 s past the target
    EXPECT_EQ(Shown(countdown), "0s");
    // This function would show at the next write of the label, so the "0s" still read 1.1 s past
    // the target proves that no write took place. Setting a new target writes at once.
    countdown.SetTimeTextFunc([] { return std::string("soon"); });
    Step(1000); // a second past: the label keeps its last text
    EXPECT_EQ(Shown(countdown), "0s");
    countdown.SetTargetTime(Clock.Now + 10'000);
    EXPECT_EQ(Shown(countdown), "soon");
    countdown.SetActive(false);
    EXPECT_FALSE(countdown.IsEnabled());
}

TEST_F(CCountdownTest, CallbacksFireWhenDueOnceOrEveryFrame)
{
    auto& countdown = MakeCountdown();
    countdown.SetTimeProvider(Clock);
    countdown.SetTargetTime(Clock.Now + 12'000);
    countdown.SetActive(true);
    std::vector<std::string> calls;
    countdown.AddTimeCallback([&calls] { calls.push_back("ten"); }, 10, true);
    countdown.AddTimeCallback([&calls] { calls.push_back("every"); }, 10, false);
    countdown.AddTimeCallback([&calls] { calls.push_back("nine"); }, 9, true);
    Step(0);
    EXPECT_TRUE(calls.empty());
    // Callbacks run in the order they were added, and "every" sits between two that are removed,
    // so a removal that skipped its neighbour would show here.
    Step(3000); // 9 s left: both removable ones are due in the same frame
    EXPECT_EQ(calls, (std::vector<std::string>{"ten", "every", "nine"}));
    Step(100);
    EXPECT_EQ(calls, (std::vector<std::string>{"ten", "every", "nine", "every"}));
}

TEST_F(CCountdownTest, TheServerClockStandsInForTheDeviceClockUntilItIsKnown)
{
    auto& countdown = MakeCountdown();
    EXPECT_THROW(countdown.SetTargetTime(0), std::logic_error);
    auto& serverTime = Player.Get<CServerTime>();
    countdown.SetTimeProvider(serverTime);
    // The few milliseconds that pass after this reading are absorbed by rounding up, so the label
    // still says 30s.
    const std::int64_t device = OrvaneEngine::CUnixTime::TimestampInMs();
    countdown.SetTargetTime(device + 30'000);
    EXPECT_EQ(Shown(countdown), "30s");
    serverTime.Init(device + 20'000);
    countdown.ForceUpdate();
    EXPECT_EQ(Shown(countdown), "10s");
}

} // namespace
} // namespace WidgetsTests
