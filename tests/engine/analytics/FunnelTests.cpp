/*
 * Checks that an analytics funnel sends an event only when a step moves it forward, and that its
 * place is kept in the player prefs under the funnel's name. Steps go in through Send, come out as
 * events recorded by the fake analytics, and the last one taken is read back with CurrentValue.
 * The prefs have to be open before a funnel is built, which is why the fixture opens them in
 * SetUp.
 */
#include "engine/analytics/AnalyticsFunnel.h"
#include "engine/services/PlayerPrefs.h"
#include "support/FakeAnalytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace OrvaneEngine;
using namespace OrvaneEngine::Analytics;
namespace fs = std::filesystem;

namespace
{

/// The funnel's step numbers, in the order its events went.
std::vector<int> Steps(const TestSupport::CFakeAnalytics& analytics)
{
    std::vector<int> steps;
    for (const auto& [name, parameters] : analytics.Events)
    {
        // std::get throws if the step was stored as another type than a 64-bit integer, so this
        // also checks the parameter's type.
        steps.push_back(static_cast<int>(std::get<std::int64_t>(parameters.At("Step"))));
    }
    return steps;
}

/// A step of a named series, as the game's own funnels write them.
enum class ELoadingStep
{
    Started = 1,
    ConfigLoaded = 2,
};

// Keeps the enum value next to the name and number, so a test can tell that the funnel held on to
// this very type of step.
struct SLoadingStep final : IFunnelStep
{
    explicit SLoadingStep(ELoadingStep step) : Value(step) {}
    std::string StepName() const override { return Value == ELoadingStep::Started ? "Started" : "ConfigLoaded"; }
    int Step() const override { return static_cast<int>(Value); }
    ELoadingStep Value;
};

class CFunnelTest : public testing::Test
{
protected:
    void SetUp() override { CPlayerPrefs::Open(Root); }
    // Runs before the members are destroyed, so the prefs are closed while Root still exists.
    void TearDown() override { CPlayerPrefs::Close(); }

    TestSupport::CTempFolder Root{"funnels"};
    TestSupport::CFakeAnalytics Analytics;
};

} // namespace

TEST_F(CFunnelTest, FreshInstallationReportsEachLaterStepOnce)
{
    CBaseAnalyticsFunnel funnel("LoadingTechnicalFlow", Analytics);
    EXPECT_EQ(funnel.CurrentValue().Step(), 0);
    // The second 2 and 3 are not past the stored step 3, so five sends make three events.
    for (int step : {1, 2, 3, 2, 3})
    {
        funnel.Send(SFunnelStepInt(step));
    }
    EXPECT_EQ(Steps(Analytics), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CPlayerPrefs::GetInt("LoadingTechnicalFlow"), 3);
    EXPECT_EQ(Analytics.Events.front().Name, "LoadingTechnicalFlow");
}

TEST_F(CFunnelTest, PlainFunnelSkipsAheadAndStrictOneWaitsForTheNextStep)
{
    CBaseAnalyticsFunnel plain("Plain", Analytics);
    plain.Send(SFunnelStepInt(1));
    plain.Send(SFunnelStepInt(4));
    EXPECT_EQ(Steps(Analytics), (std::vector<int>{1, 4}));

    Analytics.Events.clear();
    CStrictAnalyticsFunnel strict("Strict", Analytics);
    // After 1 the strict funnel takes nothing but 2: the 4 is dropped without moving the current
    // step, so the 2 that follows is still accepted.
    for (int step : {1, 4, 2})
    {
        strict.Send(SFunnelStepInt(step));
    }
    EXPECT_EQ(Steps(Analytics), (std::vector<int>{1, 2}));
    EXPECT_EQ(strict.CurrentValue().Step(), 2);
}

TEST_F(CFunnelTest, AStoredStepSurvivesARestart)
{
    CPlayerPrefs::SetInt("ServiceTechnicalFlow", 3);
    // Closing and opening again makes the funnel read what was stored, not what was in memory.
    // From the stored 3, sending 3 is a repeat and 4 is the next step.
    CPlayerPrefs::Close();
    CPlayerPrefs::Open(Root);
    CStrictAnalyticsFunnel funnel("ServiceTechnicalFlow", Analytics);
    EXPECT_EQ(funnel.CurrentValue().StepName(), "3");
    funnel.Send(SFunnelStepInt(3));
    funnel.Send(SFunnelStepInt(4));
    EXPECT_EQ(Steps(Analytics), (std::vector<int>{4}));
}

TEST_F(CFunnelTest, EventParametersAreTheStepsNameThenItsNumber)
{
    CBaseAnalyticsFunnel funnel("Numbers", Analytics);
    funnel.Send(SFunnelStepInt(5));
    const auto& parameters = Analytics.Events.at(0).Parameters;
    ASSERT_EQ(parameters.Size(), 2u);
    EXPECT_EQ(parameters.AtIndex(0).first, "StepName");
    EXPECT_EQ(parameters.AtIndex(0).second, CAnalyticsValue(std::string("5")));
    EXPECT_EQ(parameters.AtIndex(1).first, "Step");
    EXPECT_EQ(parameters.AtIndex(1).second, CAnalyticsValue(std::int64_t{5}));

    CStrictAnalyticsFunnel named("Loading", Analytics);
    named.Send(SLoadingStep(ELoadingStep::Started));
    EXPECT_EQ(std::get<std::string>(Analytics.Events.back().Parameters.At("StepName")), "Started");
    // The cast is valid because the last step sent was an SLoadingStep. The funnel has to keep the
    // step with its type, since the object passed to Send is gone by now.
    EXPECT_EQ(static_cast<const SLoadingStep&>(named.CurrentValue()).Value, ELoadingStep::Started);
}
