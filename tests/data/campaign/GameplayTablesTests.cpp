/*
 * Checks three campaign gameplay tables through their lookups: scope zoom levels, bullet time
 * chances by number of passed missions, and play style shares. The shipped configs are
 * default-constructed and compared with literal values, while the empty subclasses of the base
 * configs start without rows, so a test can reach states such as an empty table or a repeated key.
 * Each test builds its own config, so rows added in one never reach another. Most rejected input
 * is compared by its full message text, which makes the wording itself part of what is pinned.
 */
#include "data/campaign/gameplay/BulletTimeChanceByMissionConfig.h"
#include "data/campaign/gameplay/PlayStylesConfig.h"
#include "data/campaign/gameplay/ScopeZoomConfig.h"
#include "support/ErrorOf.h"

#include <gtest/gtest.h>

using namespace ServerData;

namespace
{

class CTestScopeZoom final : public CScopeZoomConfigBase
{
};

class CTestBulletTime final : public CBulletTimeChanceByMissionConfigBase
{
};

} // namespace

TEST(ScopeZoom, LevelsClampAndCycle)
{
    CScopeZoomConfig zoom;
    ASSERT_EQ(zoom.ZoomOptions().size(), 3u);
    EXPECT_EQ(zoom.GetZoomOption(2).RealMultiplier, 2.0f);
    EXPECT_EQ(zoom.GetZoomOption(3).DisplayMultiplier, 3.0f);
    // The results are those of clamping to 1..3 first and then stepping with a wrap: -5 becomes 1
    // and moves to 2, while 9 becomes 3 and wraps to 1.
    const std::pair<int, int> next[] = {{1, 2}, {2, 3}, {3, 1}, {0, 2}, {-5, 2}, {9, 1}};
    for (auto [level, expected] : next)
    {
        EXPECT_EQ(zoom.GetNextLevel(level), expected) << level;
    }
    EXPECT_EQ(zoom.ClampLevel(0), 1);
    EXPECT_EQ(zoom.ClampLevel(4), 3);
    EXPECT_EQ(zoom.ClampLevel(2), 2);
    // Unlike GetNextLevel and ClampLevel, this lookup refuses a level outside 1..3 instead of
    // pulling it into range.
    EXPECT_EQ(TestSupport::ErrorOf([&] { zoom.GetZoomOption(0); }), "Scope zoom level 0 is out of range, configured options: 3.");
    EXPECT_EQ(TestSupport::ErrorOf([&] { zoom.GetZoomOption(4); }), "Scope zoom level 4 is out of range, configured options: 3.");
}

TEST(ScopeZoom, TutorialHandMissionsCompareByLevelAndVariant)
{
    CScopeZoomConfig zoom;
    EXPECT_TRUE(zoom.IsTutorialHandMission(
        {EMissionId::SiberiaArcticBase01Mission1, EMissionVariant::Variant7, EMissionIcon::GasIcon, EMissionPoster::Boat}));
    EXPECT_TRUE(zoom.IsTutorialHandMission({EMissionId::AfghanistanHideout01Mission1, EMissionVariant::Variant1}));
    EXPECT_FALSE(zoom.IsTutorialHandMission({EMissionId::SiberiaArcticBase01Mission1, EMissionVariant::Variant1}));
}

TEST(ScopeZoom, BadTablesFail)
{
    CTestScopeZoom zoom;
    EXPECT_EQ(TestSupport::ErrorOf([&] { zoom.Validate(); }), "Scope zoom options are not configured.");
    EXPECT_EQ(TestSupport::ErrorOf([&] { zoom.AddZoomOption(2.0f, 0.0f); }), "Scope zoom real multiplier must be positive, got 0.");
    EXPECT_EQ(TestSupport::ErrorOf([&] { zoom.AddZoomOption(2.0f, -1.5f); }), "Scope zoom real multiplier must be positive, got -1.5.");
    // Every ordered comparison with NaN is false, so a check written as "value <= 0" would let it
    // through.
    EXPECT_THROW(zoom.AddZoomOption(2.0f, std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    // The additions so far all threw, so this covers a table without options: level 1 leads back
    // to 1 instead of failing.
    EXPECT_EQ(zoom.GetNextLevel(1), 1);
    zoom.AddTutorialHandMission(EMissionId::IraqStreets01Mission1, EMissionVariant::Variant2);
    EXPECT_EQ(TestSupport::ErrorOf([&] { zoom.AddTutorialHandMission(EMissionId::IraqStreets01Mission1, EMissionVariant::Variant2); }),
              "Scope zoom tutorial hand mission IraqStreets01Mission1 Variant2 is defined more than once.");
}

TEST(BulletTime, ChancesGrowWithPassedMissions)
{
    CBulletTimeChanceByMissionConfig chances;
    EXPECT_EQ(chances.GetBulletTimeChance(-1), nullptr);
    // A row holds from its threshold up to the next one: 0 to 29 share the first row, and 30
    // starts a row that still serves 500.
    for (int passed : {0, 15, 29})
    {
        ASSERT_NE(chances.GetBulletTimeChance(passed), nullptr);
        EXPECT_EQ(chances.GetBulletTimeChance(passed)->KillBulletTimeChance, 0.0f);
        EXPECT_EQ(chances.GetBulletTimeChance(passed)->LastKillBulletTimeChance, 1.0f);
    }
    for (int passed : {30, 31, 500})
    {
        EXPECT_EQ(chances.GetBulletTimeChance(passed)->KillBulletTimeChance, 0.05f);
        EXPECT_EQ(chances.GetBulletTimeChance(passed)->HeadshotKillBulletTimeChance, 0.0f);
    }
}

TEST(BulletTime, RowsAddedOutOfOrderAreFoundOnceSorted)
{
    CTestBulletTime chances;
    chances.AddBulletTimeChance(50, 0.0f, 1.0f, 0.0f, 0.3f);
    chances.AddBulletTimeChance(10, 0.0f, 1.0f, 0.0f, 0.1f);
    chances.AddBulletTimeChance(30, 0.0f, 1.0f, 0.0f, 0.2f);
    chances.AddBulletTimeChance(10, 0.0f, 1.0f, 0.0f, 0.15f);
    chances.SortConfig();
    // Once sorted, the thresholds run 10, 10, 30, 50. A count of 9 lies before the first and gets
    // null, while 45 gets the row for 30.
    EXPECT_EQ(chances.GetBulletTimeChance(9), nullptr);
    // Of two rows with one threshold the later one wins, as it did before sorting.
    EXPECT_EQ(chances.GetBulletTimeChance(10)->KillBulletTimeChance, 0.15f);
    EXPECT_EQ(chances.GetBulletTimeChance(45)->KillBulletTimeChance, 0.2f);
    EXPECT_EQ(chances.GetBulletTimeChance(50)->KillBulletTimeChance, 0.3f);
}

TEST(PlayStyles, SharesInTheirOrder)
{
    CPlayStylesConfig styles;
    using enum EPlayStyleId;
    // The keys are compared as a vector, so their order counts as well as their presence.
    EXPECT_EQ(styles.PlayStylePercentageMap().Keys(),
              (std::vector{Ghost, Pyromaniac, HeadHunter, DeadEye, Ranger, Butcher, Predictor, MultiKiller, Survivor}));
    EXPECT_EQ(styles.PlayStylePercentageMap().At(DeadEye), 0.8f);
    EXPECT_EQ(styles.PlayStylePercentageMap().At(MultiKiller), 0.01f);
    EXPECT_THROW(styles.AddPlayStylePercentage(Ghost, 0.5f), std::invalid_argument);
}
